// Cost of each indicator series for a long synthetic stock: 10 000 records
// with a 25-year view, and 100 000 records with the same view and with all
// quotes in view, to show which series grow with the view and which with the
// whole history.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/charting/View.h"
#include "core/indicators/IndicatorData.h"
#include "core/indicators/MovingAverages.h"
#include "core/indicators/Oscillators.h"
#include "core/indicators/RelativeStrength.h"
#include "core/indicators/Volatility.h"
#include "core/indicators/VolumeTrend.h"
#include "core/shell/NumberText.h"
#include "core/shell/UiServices.h"

using namespace chartelion;

namespace {

class QuietUi : public UiServices {
public:
    void showMessage(const std::string&) override {}
    bool askYesNo(const std::string&) override { return false; }
    std::string documentsFolder() override { return "/tmp/"; }
};

struct Stock {
    QuietUi ui;
    ProgramState st;
    IndicatorData ind;
    ChartView view;
    std::string comparison;  // the comparison quote file, one weekday in nine missing
};

// Weekdays ending on Tuesday 31 December 2024, a wandering close with a
// weekly rhythm, and volumes with the odd burst.
std::unique_ptr<Stock> makeStock(std::int32_t records, std::int16_t months) {
    auto s = std::make_unique<Stock>();
    ProgramState& st = s->st;
    st.sTaal = "English";
    st.FileNameQuotes = "stock.prn";
    st.EvgPeriod1 = 13;
    st.EvgPeriod2 = 150;
    st.AvgVolPeriod = 21;
    st.BolBandWidth = 1.5f;
    st.MACDperiod = 12;
    st.RSIperiod = 14;
    st.ADXperiod = 13;
    st.StochIndPeriod = 5;
    st.WmRperiod = 7;
    st.DataPeriod = months;

    std::vector<std::int64_t> days;
    for (std::int64_t day = DaySerial(2024, 12, 31); static_cast<std::int32_t>(days.size()) < records; --day)
        if ((day + 5) % 7 < 5) days.push_back(day);
    st.Datum.resize(records);
    st.QuoteOpen.resize(records);
    st.QuoteHigh.resize(records);
    st.QuoteLow.resize(records);
    st.QuoteClose.resize(records);
    st.QuoteVolume.resize(records);
    s->comparison = "Index,IDX\r\n";
    float close = 50.0f;
    for (std::int32_t i = 0; i < records; ++i) {
        st.Datum[i] = QuoteDateFromSerial(days[records - 1 - i]);
        const float open = close;
        close = open * (1.0f + 0.01f * std::sin(0.37f * static_cast<float>(i)) + 0.0004f);
        st.QuoteOpen[i] = open;
        st.QuoteClose[i] = close;
        st.QuoteHigh[i] = std::max(open, close) * 1.01f;
        st.QuoteLow[i] = std::min(open, close) * 0.99f;
        st.QuoteVolume[i] = 100000.0f + static_cast<float>((i * 7919) % 50000) + (i % 97 == 0 ? 2e6f : 0.0f);
        if (i % 9 != 4)
            s->comparison += st.Datum[i] + ",1,1,1," + FormatGeneral(close * 0.9f + 3.0f) + ",0\r\n";
    }
    st.NrOfRecords = records - 1;
    PrepareQuoteView(st, s->ui, s->view);
    return s;
}

// With CHARTELION_QUOTES_CSV set, the quotes of each stock made are written
// there as CSV (date,open,high,low,close,volume; %.9g), so that another
// program (bench/ttr_compare.R) can time its indicators on the same numbers.
void writeQuotesCsv(const ProgramState& st) {
    const char* path = std::getenv("CHARTELION_QUOTES_CSV");
    if (!path || !*path) return;
    std::FILE* out = std::fopen(path, "wb");
    if (!out) return;
    std::fputs("date,open,high,low,close,volume\n", out);
    for (std::size_t i = 0; i < st.QuoteClose.size(); ++i)
        std::fprintf(out, "%s,%.9g,%.9g,%.9g,%.9g,%.9g\n", st.Datum[i].c_str(), static_cast<double>(st.QuoteOpen[i]),
                     static_cast<double>(st.QuoteHigh[i]), static_cast<double>(st.QuoteLow[i]),
                     static_cast<double>(st.QuoteClose[i]), static_cast<double>(st.QuoteVolume[i]));
    std::fclose(out);
}

Stock& stock(std::int32_t records, std::int16_t months) {
    static std::map<std::pair<std::int32_t, std::int16_t>, std::unique_ptr<Stock>> cache;
    auto& slot = cache[{records, months}];
    if (!slot) {
        slot = makeStock(records, months);
        writeQuotesCsv(slot->st);
    }
    return *slot;
}

void label(benchmark::State& state, const Stock& s) {
    state.SetLabel(std::to_string(s.st.NrOfRecords + 1) + " records, " +
                   std::to_string(s.st.NrOfRecords - s.view.TellerStart + 1) + " in view");
}

// The body runs once before it is timed, as a redraw follows the first
// drawing of a stock: what the routines keep between runs (the relative
// strength's comparison lines) is in place. BM_RelativeStrengthFirstRun
// measures the first run.
template <typename Body>
void run(benchmark::State& state, Body body) {
    Stock& s = stock(static_cast<std::int32_t>(state.range(0)), static_cast<std::int16_t>(state.range(1)));
    body(s);
    for (auto _ : state) {
        body(s);
        benchmark::ClobberMemory();
    }
    label(state, s);
}

void BM_View(benchmark::State& state) {
    run(state, [](Stock& s) { PrepareQuoteView(s.st, s.ui, s.view); });
}
void BM_Bollinger(benchmark::State& state) {
    run(state, [](Stock& s) { calcBollinger(s.st, s.ui, s.ind, s.view.TellerStart); });
}
void BM_Volume(benchmark::State& state) {
    run(state, [](Stock& s) {
        CalcAvgVolume(s.st, s.ui, s.ind, s.view.TellerStart, s.st.AvgVolPeriod);
        float limit = 0.0f;
        calcMaxVolume(s.st, s.ui, s.view.TellerStart, limit);
        benchmark::DoNotOptimize(limit);
    });
}
void BM_Macd(benchmark::State& state) {
    run(state, [](Stock& s) {
        calcMACD(s.st, s.ui, s.ind, s.st.QuoteClose, s.view.TellerStart, s.st.NrOfRecords, s.ind.MacdHistValues,
                 s.ind.MaxMacdValue);
    });
}
void BM_Rsi(benchmark::State& state) {
    run(state, [](Stock& s) {
        calcRSI(s.st, s.ui, s.ind, s.st.RSIperiod, s.view.TellerStart, s.st.NrOfRecords, s.st.QuoteClose,
                s.ind.RsiValues);
    });
}
void BM_AccumulationDistribution(benchmark::State& state) {
    run(state, [](Stock& s) { calcAD(s.st, s.ui, s.ind, s.view.TellerStart); });
}
void BM_OnBalanceVolume(benchmark::State& state) {
    run(state, [](Stock& s) {
        calcOBV(s.st, s.ui, s.ind, s.st.NrOfRecords, s.view.TellerStart, s.st.QuoteVolume, s.st.QuoteClose,
                s.ind.ObvValues);
    });
}
void BM_Adx(benchmark::State& state) {
    run(state, [](Stock& s) { calcADX(s.st, s.ui, s.ind, s.view.TellerStart); });
}
void BM_Src(benchmark::State& state) {
    run(state, [](Stock& s) {
        calcSRC(s.st, s.ui, s.ind, s.st.QuoteClose, s.view.TellerStart, s.st.NrOfRecords, s.ind.SrcValues);
    });
}
void BM_Stochastic(benchmark::State& state) {
    run(state, [](Stock& s) { CalcStochInd(s.st, s.ui, s.ind, s.view.TellerStart, s.st.StochIndPeriod); });
}
void BM_WilliamsR(benchmark::State& state) {
    run(state, [](Stock& s) { CalcWmR(s.st, s.ui, s.ind, s.view.TellerStart, s.st.WmRperiod); });
}
void BM_Volatility(benchmark::State& state) {
    run(state, [](Stock& s) { calcVolat(s.st, s.ui, s.ind, s.view.TellerStart); });
}
void BM_RelativeStrength(benchmark::State& state) {
    Stock& s = stock(static_cast<std::int32_t>(state.range(0)), static_cast<std::int16_t>(state.range(1)));
    if (calcRS(s.st, s.ui, s.ind, s.view.TellerStart, "idx.prn", s.comparison) != RsOutcome::Done) {
        state.SkipWithError("relative strength not computed");
        return;
    }
    run(state, [](Stock& s) { calcRS(s.st, s.ui, s.ind, s.view.TellerStart, "idx.prn", s.comparison); });
}

// The first run against a comparison file: its lines are split and their
// dates and closes read as the walk reaches them.
void BM_RelativeStrengthFirstRun(benchmark::State& state) {
    run(state, [](Stock& s) {
        s.ind.RsComparison.clear();
        calcRS(s.st, s.ui, s.ind, s.view.TellerStart, "idx.prn", s.comparison);
    });
}

// Everything the main window computes for one view, in its order.
void BM_AllSeries(benchmark::State& state) {
    run(state, [](Stock& s) {
        ProgramState& st = s.st;
        PrepareQuoteView(st, s.ui, s.view);
        SetIndicatorsFalse(st);
        std::int32_t& start = s.view.TellerStart;
        calcBollinger(st, s.ui, s.ind, start);
        CalcAvgVolume(st, s.ui, s.ind, start, st.AvgVolPeriod);
        float limit = 0.0f;
        calcMaxVolume(st, s.ui, start, limit);
        calcMACD(st, s.ui, s.ind, st.QuoteClose, start, st.NrOfRecords, s.ind.MacdHistValues, s.ind.MaxMacdValue);
        calcRSI(st, s.ui, s.ind, st.RSIperiod, start, st.NrOfRecords, st.QuoteClose, s.ind.RsiValues);
        calcAD(st, s.ui, s.ind, start);
        calcOBV(st, s.ui, s.ind, st.NrOfRecords, start, st.QuoteVolume, st.QuoteClose, s.ind.ObvValues);
        calcADX(st, s.ui, s.ind, start);
        calcSRC(st, s.ui, s.ind, st.QuoteClose, start, st.NrOfRecords, s.ind.SrcValues);
        CalcStochInd(st, s.ui, s.ind, start, st.StochIndPeriod);
        CalcWmR(st, s.ui, s.ind, start, st.WmRperiod);
        calcVolat(st, s.ui, s.ind, start);
        calcRS(st, s.ui, s.ind, start, "idx.prn", s.comparison);
        benchmark::DoNotOptimize(limit);
    });
}

// {records, months}: a 25-year view, and (5000 months) every quote in view.
void sizes(benchmark::internal::Benchmark* b) {
    b->Args({10000, 300})->Args({100000, 300})->Args({100000, 5000})->Unit(benchmark::kMicrosecond);
}

}  // namespace

BENCHMARK(BM_View)->Apply(sizes);
BENCHMARK(BM_Bollinger)->Apply(sizes);
BENCHMARK(BM_Volume)->Apply(sizes);
BENCHMARK(BM_Macd)->Apply(sizes);
BENCHMARK(BM_Rsi)->Apply(sizes);
BENCHMARK(BM_AccumulationDistribution)->Apply(sizes);
BENCHMARK(BM_OnBalanceVolume)->Apply(sizes);
BENCHMARK(BM_Adx)->Apply(sizes);
BENCHMARK(BM_Src)->Apply(sizes);
BENCHMARK(BM_Stochastic)->Apply(sizes);
BENCHMARK(BM_WilliamsR)->Apply(sizes);
BENCHMARK(BM_Volatility)->Apply(sizes);
BENCHMARK(BM_RelativeStrength)->Apply(sizes);
BENCHMARK(BM_RelativeStrengthFirstRun)->Apply(sizes);
BENCHMARK(BM_AllSeries)->Apply(sizes);
