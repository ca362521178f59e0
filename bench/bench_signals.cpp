// The signals overview's pages for a watch list of 200 entries, each with a
// quote file of 5 000 quotes: Charting reads only each file's last line,
// Trend and Oscillators read every file and compute from a few long-average
// periods before its last quote.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/shell/ProgramState.h"
#include "core/shell/UiServices.h"
#include "core/signals/SignalCalc.h"
#include "core/signals/SignalsList.h"

namespace {

using namespace chartelion;
using namespace chartelion::signalcalc;

// Each page run covers all 200 entries, and SetItemsProcessed counts entries, so the reported rate
// is entries per second.
constexpr int kEntries = 200;
constexpr int kQuotes = 5000;

struct WatchList {
    std::filesystem::path root;
    ProgramState st;
    ConsoleUiServices ui;

    // Starts from an empty folder by removing any left from an earlier run, then writes one quote
    // file per entry and one Signals.ini line naming it, built by AssembleSignalLine.
    WatchList() {
        root = std::filesystem::temp_directory_path() / "chartelion-bench-signals";
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "Quotes");
        st.setDataFolder(root.string());
        st.EvgPeriod1 = 13;
        st.EvgPeriod2 = 175;
        st.MACDperiod = 12;
        st.RSIperiod = 14;
        std::ofstream list(root / "Signals.ini", std::ios::binary);
        for (int e = 0; e < kEntries; ++e) {
            const std::string name = "Stock" + std::to_string(e);
            std::ofstream out(root / "Quotes" / (name + ".prn"), std::ios::binary);
            out << name << ",S" << e << "\r\n";
            // Entries start at different levels: e % 17 puts the first close between 20 and 36.
            float close = 20.0f + static_cast<float>(e % 17);
            for (int i = 0; i < kQuotes; ++i) {
                // 253 quotes make a year; day / 22 + 1 gives month 1 to 12 and day % 22 + 1 gives
                // day 1 to 22, so quote 4 999 = 19 × 253 + 192 falls on 09/17/09.
                const int year = 1990 + i / 253, day = i % 253;
                // ((i + e) * 7919) % 201 - 100 lies in -100..100, so each step moves the close by
                // at most 0.25; the floor keeps it at 1 or above.
                close += static_cast<float>(((i + e) * 7919) % 201 - 100) / 400.0f;
                if (close < 1.0f) close = 1.0f;
                char line[96];
                std::snprintf(line, sizeof line, "%02d/%02d/%02d,%.2f,%.2f,%.2f,%.2f,%d\r\n", day / 22 + 1,
                              day % 22 + 1, year % 100, static_cast<double>(close), static_cast<double>(close) * 1.01,
                              static_cast<double>(close) * 0.99, static_cast<double>(close), 100000 + i);
                out << line;
            }
            list << AssembleSignalLine(name, name + ".prn", "20", "30", "18") << "\r\n";
        }
    }
    ~WatchList() { std::filesystem::remove_all(root); }
};

// A function-local static: the folder is written once, on the first benchmark's first call and
// before its timed loop, and removed at program exit.
WatchList& List() {
    static WatchList list;
    return list;
}

void BM_SignalsChartingPage(benchmark::State& state) {
    WatchList& w = List();
    for (auto _ : state) {
        // Alerts start empty each iteration and Signals.ini is read again, so each iteration does
        // the page's whole work.
        SignalAlerts alerts;
        const auto lines = ReadSignalsLines(w.st, w.ui);
        for (std::size_t i = 0; i < lines.size(); ++i)
            SaveAlerts(alerts, static_cast<int>(i), calcSupResStopDistance(ReadChartingRow(w.st, w.ui, lines[i])));
        benchmark::DoNotOptimize(alerts.orange.data());
    }
    state.SetItemsProcessed(state.iterations() * kEntries);
}

void BM_SignalsTrendPage(benchmark::State& state) {
    WatchList& w = List();
    const bool running = true;
    for (auto _ : state) {
        // A fresh SignalWork per iteration, shared by its 200 entries, so nothing carries over
        // between iterations.
        SignalWork work = MakeSignalWork(w.st);
        for (int e = 0; e < kEntries; ++e) {
            const TrendRow r = ComputeTrendRow(work, w.st, w.ui, "Stock" + std::to_string(e) + ".prn", running);
            benchmark::DoNotOptimize(r.obv);
        }
    }
    state.SetItemsProcessed(state.iterations() * kEntries);
}

void BM_SignalsOscillatorsPage(benchmark::State& state) {
    WatchList& w = List();
    const bool running = true;
    for (auto _ : state) {
        SignalWork work = MakeSignalWork(w.st);
        for (int e = 0; e < kEntries; ++e) {
            const OscillatorRow r =
                ComputeOscillatorRow(work, w.st, w.ui, "Stock" + std::to_string(e) + ".prn", running);
            benchmark::DoNotOptimize(r.src.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * kEntries);
}

}  // namespace

BENCHMARK(BM_SignalsChartingPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SignalsTrendPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SignalsOscillatorsPage)->Unit(benchmark::kMillisecond);
