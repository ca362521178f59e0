// chartelion-cli signals --data DIR [--trend] [--oscillators] [--alerts-only]:
// what the signals overview computes for every entry of Signals.ini, for
// scripts that import the day's quotes and then list the alerts.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/CliCommon.h"
#include "core/shell/Catalog.h"
#include "core/shell/CatalogLines.h"
#include "core/signals/SignalCalc.h"
#include "core/signals/SignalsList.h"

namespace chartelion::cli {

namespace {

using namespace chartelion::signalcalc;

// Every message the routines show is a missing file or a reported error.
class CountingUi : public ConsoleUiServices {
public:
    // Counts each message before showing it, so that cmdSignals can turn any missing file or
    // reported error during the row computations into exit code 1.
    void showMessage(const std::string& text) override {
        ++messages;
        ConsoleUiServices::showMessage(text);
    }
    int messages = 0;
};

// Removes at most one leading space, so the CSV cell holds the symbol alone; an empty text stays
// empty.
std::string withoutLeadingSpace(const std::string& symbol) {
    return !symbol.empty() && symbol.front() == ' ' ? symbol.substr(1) : symbol;
}

// The columns grow with the flags: 11 base columns, 8 more with trend and 3 more with oscillators,
// matching the cells trendColumns and oscillatorColumns append.
std::string header(bool trend, bool oscillators) {
    std::string h = "entry,stock,file,close,high,low,support,resistance,stop_loss,band,alert";
    if (trend) h += ",short,long,position,obv,short_symbol,long_symbol,position_symbol,obv_symbol";
    if (oscillators) h += ",macd,rsi,src";
    return h + "\n";
}

// Appends the eight trend cells, each after a comma. The empty return holds exactly eight commas,
// so an entry without a quote file keeps the row's width. The symbol cells come from TrendSymbol
// and PositionSymbol, with one leading space dropped, and the position symbol uses the rounded
// position.
std::string trendColumns(SignalWork& w, ProgramState& st, UiServices& ui, const std::string& fileName) {
    // An entry without a quote file keeps its row, with nothing in it.
    if (fileName.empty()) return ",,,,,,,,";
    const bool running = true;
    const TrendRow t = ComputeTrendRow(w, st, ui, fileName, running);
    return "," + std::to_string(t.shortTrend) + "," + std::to_string(t.longTrend) + "," + Num(t.position) + "," +
           std::to_string(t.obv) + "," + withoutLeadingSpace(TrendSymbol(t.shortTrend)) + "," +
           withoutLeadingSpace(TrendSymbol(t.longTrend)) + "," +
           withoutLeadingSpace(PositionSymbol(t.roundedPosition())) + "," + withoutLeadingSpace(TrendSymbol(t.obv));
}

std::string oscillatorColumns(SignalWork& w, ProgramState& st, UiServices& ui, const std::string& fileName) {
    // Three commas leave the three oscillator cells empty for an entry without a quote file.
    if (fileName.empty()) return ",,,";
    const bool running = true;
    const OscillatorRow o = ComputeOscillatorRow(w, st, ui, fileName, running);
    return "," + o.macd + "," + o.rsi + "," + o.src;
}

}  // namespace

int cmdSignals(const Args& args) {
    const Options o = ParseOptions(args, {"--data"}, {"--trend", "--oscillators", "--alerts-only"});
    if (!o.error.empty() || !o.has("--data") || !o.positional.empty()) {
        std::fprintf(stderr,
                     "usage: chartelion-cli signals --data DIR [--trend] [--oscillators] [--alerts-only]\n%s\n",
                     o.error.c_str());
        return 2;
    }
    const bool trend = o.has("--trend"), oscillators = o.has("--oscillators"), alertsOnly = o.has("--alerts-only");
    ProgramState st;
    CountingUi ui;
    // A signals list or stock list that is absent passes; one that exists but cannot be read ends
    // the command with 1.
    if (!LoadSettings(st, ui, o.value("--data")) || !ReadableOrAbsent(st, kSignalsFileName) ||
        !ReadableOrAbsent(st, "StockList.clx"))
        return 1;
    // Reset after loading, so only messages shown while computing the rows decide the exit code.
    ui.messages = 0;

    const std::vector<std::string> lines = PeekSignalsLines(st);
    std::string out = header(trend, oscillators);
    // An empty signals list still prints the header; the catalog message goes to stderr, and exit
    // code 3 marks this case.
    if (lines.empty()) {
        std::fwrite(out.data(), 1, out.size(), stdout);
        std::fprintf(stderr, "%s\n", Catalog(st.sTaal).line(txt::signalsOverview::msgNoSignalsList).c_str());
        return 3;
    }

    // One SignalWork is made before the loop and passed to every entry's trend and oscillator
    // computation.
    SignalWork w = MakeSignalWork(st);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The band is the support, resistance and stop distance that ClassifyAlert turns into an
        // alert class. With --alerts-only, entries classed None are skipped, but each kept row
        // still carries its index i in the list, so gaps show which entries were dropped.
        const ChartingRow r = ReadChartingRow(st, ui, lines[i]);
        const float band = calcSupResStopDistance(r);
        const AlertClass alert = ClassifyAlert(band);
        if (alertsOnly && alert == AlertClass::None) continue;
        std::string row = std::to_string(i) + "," + r.stock + "," + r.fileName + "," + Num(r.lastClose) + "," +
                          Num(r.lastHigh) + "," + Num(r.lastLow) + "," + Num(r.support) + "," + Num(r.resistance) +
                          "," + Num(r.stopLoss) + "," + Num(band) + "," + AlertName(alert);
        if (trend) row += trendColumns(w, st, ui, r.fileName);
        if (oscillators) row += oscillatorColumns(w, st, ui, r.fileName);
        out += row + "\n";
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    // Exit 1 when any message was shown while computing rows, even though the full CSV was
    // written.
    return ui.messages > 0 ? 1 : 0;
}

}  // namespace chartelion::cli
