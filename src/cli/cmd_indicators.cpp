// chartelion-cli indicators --data DIR FILE [--months M] [--end N] [--rs CODE]:
// every indicator series the main window computes for a view, as CSV.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/CliCommon.h"
#include "core/charting/View.h"
#include "core/indicators/IndicatorData.h"
#include "core/indicators/MovingAverages.h"
#include "core/indicators/Oscillators.h"
#include "core/indicators/RelativeStrength.h"
#include "core/indicators/Volatility.h"
#include "core/indicators/VolumeTrend.h"
#include "core/store/FileRoutines.h"

namespace chartelion::cli {

namespace {

const char* kUsage = "usage: chartelion-cli indicators --data DIR FILE [--months M] [--end N] [--rs CODE]\n";

// One column: a series and the indices its routine assigned.
struct Column {
    const std::vector<float>* values;
    FilledRange filled;

    std::string at(std::int32_t i) const {
        if (!filled.contains(i) || i < 0 || static_cast<std::size_t>(i) >= values->size()) return {};
        return Num((*values)[static_cast<std::size_t>(i)]);
    }
};

std::string footer(const char* name, const std::string& value) { return std::string("# ") + name + "=" + value + "\n"; }

std::string maybe(bool computed, float value) { return computed ? Num(value) : std::string(); }

// The comparison's quote-file name and text, read as the relative strength
// reads them; false when the code is not in the stock list.
bool readComparison(ProgramState& st, UiServices& ui, const std::string& item, std::string& fileName,
                    std::string& text) {
    const std::string list = ReadFileFromDisk(st, ui, st.Pad + "StockList.clx");
    fileName = RsComparisonFileName(list, item);
    if (fileName.empty()) return false;
    // A name from the stock list never reaches outside the quotes folder;
    // such a file reads as missing.
    text = IsSafeFileName(fileName) ? ReadFileFromDisk(st, ui, st.QuotesS + fileName) : std::string();
    return true;
}

}  // namespace

int cmdIndicators(const Args& args) {
    const Options o = ParseOptions(args, {"--data", "--months", "--end", "--rs"}, {});
    if (!o.error.empty() || !o.has("--data") || o.positional.size() != 1) {
        std::fprintf(stderr, "%s%s\n", kUsage, o.error.c_str());
        return 2;
    }
    int months = 0, end = 0;
    if (o.has("--months") && !ParseInt(o.value("--months"), "--months", months)) return 2;
    if (o.has("--end") && !ParseInt(o.value("--end"), "--end", end)) return 2;
    if (o.has("--months") && (months < 0 || months > 32767)) {
        std::fprintf(stderr, "--months must lie between 0 and 32767\n");
        return 2;
    }

    ProgramState st;
    ConsoleUiServices ui;
    if (!LoadSettings(st, ui, o.value("--data"))) return 1;
    const std::string file = o.positional[0];
    if (!LoadStock(st, ui, file)) return 1;

    if (o.has("--months")) st.DataPeriod = static_cast<std::int16_t>(months);
    if (o.has("--end")) {
        if (end < 0 || end > st.NrOfRecords) {
            std::fprintf(stderr, "--end must lie between 0 and %d\n", static_cast<int>(st.NrOfRecords));
            return 2;
        }
        st.NrOfRecords = end;
    }

    // The comparison stock: the one asked for, or the start-up choice of cboRS.
    const std::string rsItem = o.has("--rs") ? o.value("--rs") : StartupRSItem(st, ui);
    std::string rsFile, rsText;
    const bool haveComparison = !rsItem.empty() && readComparison(st, ui, rsItem, rsFile, rsText);
    if (o.has("--rs") && !haveComparison) {
        std::fprintf(stderr, "No stock with code %s in the stock list\n", rsItem.c_str());
        return 2;
    }

    // The view and averages as the quote graph computes them, then the cleared
    // cache, then each series in the order of the indicator graph's buttons.
    ChartView view;
    IndicatorData ind;
    FilledRange evg1, evg2;
    PrepareQuoteView(st, ui, view, &evg1, &evg2);
    SetIndicatorsFalse(st);

    std::int32_t& start = view.TellerStart;
    calcBollinger(st, ui, ind, start);
    CalcAvgVolume(st, ui, ind, start, st.AvgVolPeriod);
    float maxVolume = 0.0f;
    const bool haveMaxVolume = calcMaxVolume(st, ui, start, maxVolume);
    calcMACD(st, ui, ind, st.QuoteClose, start, st.NrOfRecords, ind.MacdHistValues, ind.MaxMacdValue);
    calcRSI(st, ui, ind, st.RSIperiod, start, st.NrOfRecords, st.QuoteClose, ind.RsiValues);
    calcAD(st, ui, ind, start);
    calcOBV(st, ui, ind, st.NrOfRecords, start, st.QuoteVolume, st.QuoteClose, ind.ObvValues);
    calcADX(st, ui, ind, start);
    calcSRC(st, ui, ind, st.QuoteClose, start, st.NrOfRecords, ind.SrcValues);
    CalcStochInd(st, ui, ind, start, st.StochIndPeriod);
    CalcWmR(st, ui, ind, start, st.WmRperiod);
    calcVolat(st, ui, ind, start);
    if (haveComparison) calcRS(st, ui, ind, start, rsFile, rsText);

    const FilledRange all{0, st.NrOfRecords};
    const Column columns[] = {
        {&st.QuoteClose, all},
        {&st.varEVG1, evg1},
        {&st.varEVG2, evg2},
        {&ind.BollingerUp, ind.BollingerRange},
        {&ind.BollingerDown, ind.BollingerRange},
        {&ind.AvgVolume, ind.AvgVolumeRange},
        {&ind.MacdHistValues, ind.MacdRange},
        {&ind.RsiValues, ind.RsiRange},
        {&ind.AdValues, ind.AdRange},
        {&ind.ObvValues, ind.ObvRange},
        {&ind.AdxValues, ind.AdxRange},
        {&ind.PlusDI, ind.AdxRange},
        {&ind.MinusDI, ind.AdxRange},
        {&ind.SrcValues, ind.SrcRange},
        {&ind.StochValues, ind.StochRange},
        {&ind.WmrValues, ind.WmrRange},
        {&ind.VolatValues, ind.VolatRange},
        {&ind.RsValues, ind.RsRange},
    };

    std::string out =
        "index,date,close,evg1,evg2,boll_up,boll_down,avg_volume,macd_hist,rsi,ad,obv,adx,plus_di,minus_di,src,"
        "stoch,wmr,volat,rs\n";
    for (std::int32_t i = start; i <= st.NrOfRecords; ++i) {
        out += std::to_string(i) + "," + st.Datum[static_cast<std::size_t>(i)];
        for (const Column& c : columns) out += "," + c.at(i);
        out += "\n";
    }
    out += footer("TellerStart", std::to_string(view.TellerStart));
    out += footer("NrOfRecords", std::to_string(st.NrOfRecords));
    out += footer("NrOfPoints", std::to_string(view.NrOfPoints));
    out += footer("MaxVolume", maybe(haveMaxVolume, maxVolume));
    out += footer("MaxMacdValue", maybe(st.MacdDone, ind.MaxMacdValue));
    out += footer("AdMax", maybe(st.AdDone, ind.AdMax));
    out += footer("AdMin", maybe(st.AdDone, ind.AdMin));
    out += footer("ObvMax", maybe(st.ObvDone, ind.ObvMax));
    out += footer("ObvMin", maybe(st.ObvDone, ind.ObvMin));
    out += footer("SrcMax", maybe(st.SrcDone, ind.SrcMax));
    out += footer("SrcMin", maybe(st.SrcDone, ind.SrcMin));
    out += footer("RsMax", maybe(st.RSdone, ind.RsMax));
    out += footer("RsMin", maybe(st.RSdone, ind.RsMin));
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}

}  // namespace chartelion::cli
