// Ranking gainers and losers over a large collection: 5 000 stocks whose
// quote files hold 5 000 quotes each, over a year and over a day. The
// ranking reads only the end of each file, so the file cache stays warm
// after the first run and the figures show the ranking's own cost.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "core/gainers/GainersLosers.h"
#include "core/shell/NumberText.h"
#include "core/shell/ProgramState.h"
#include "core/shell/UiServices.h"

namespace fs = std::filesystem;
using namespace chartelion;

namespace {

constexpr int kStocks = 5000;
constexpr std::size_t kQuotes = 5000;
// Lines that differ from stock to stock: more than a year's worth, so every
// period compares closes of the stock's own.
constexpr std::size_t kOwnLines = 300;

std::string QuoteLine(std::int64_t day, int stock, std::size_t k) {
    const int cents = 1000 + (stock * 37 + static_cast<int>(k) * 11) % 9000;
    const std::string p = std::to_string(cents / 100) + "." + std::to_string(cents % 100);
    return QuoteDateFromSerial(day) + "," + p + "," + p + "," + p + "," + p + "," + std::to_string(1000 + stock) +
           "\r\n";
}

// The collection, written once for all benchmarks of this file and removed
// when the program ends.
struct Collection {
    fs::path root;
    ProgramState st;
    RecordingUiServices ui;

    Collection() : root(fs::temp_directory_path() / ("chartelion-bench-gainers-" + std::to_string(std::random_device{}()))) {
        fs::create_directories(root / "Quotes");
        fs::create_directories(root / "Docs");
        st.setDataFolder(root.string());
        st.sTaal = "English";

        std::vector<std::int64_t> days;
        for (std::int64_t d = DaySerial(2000, 1, 3); days.size() < kQuotes; ++d)
            if (d % 7 >= 2) days.push_back(d);  // weekdays: serial 0 is a Saturday
        std::string shared;
        for (std::size_t k = 0; k < kQuotes - kOwnLines; ++k) shared += QuoteLine(days[k], 0, k);

        std::string list;
        for (int i = 0; i < kStocks; ++i) {
            const std::string name = "Stock " + std::to_string(i);
            const std::string file = "s" + std::to_string(i) + ".prn";
            list += "Shares," + name + ",C" + std::to_string(i) + "," + file + "\r\n";
            std::string text = name + ",C" + std::to_string(i) + "\r\n" + shared;
            for (std::size_t k = kQuotes - kOwnLines; k < kQuotes; ++k) text += QuoteLine(days[k], i, k);
            std::ofstream(root / "Quotes" / file, std::ios::binary) << text;
        }
        std::ofstream(root / "StockList.clx", std::ios::binary) << list;
    }
    ~Collection() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

Collection& TheCollection() {
    static Collection collection;
    return collection;
}

void BM_GainersLosers(benchmark::State& state) {
    Collection& c = TheCollection();
    RankingOptions options;
    options.period = static_cast<int>(state.range(0));
    const std::vector<TypeFilter> filters = {{true, kAllStocks}};
    // One run outside the measurement fills the file cache.
    RankingRun warm = CalcAll(c.st, c.ui, filters, options);
    if (warm.rows.size() != kStocks || warm.missingFiles != 0 || warm.failedFiles != 0) {
        state.SkipWithError("the collection did not rank");
        return;
    }
    for (auto _ : state) {
        RankingRun run = CalcAll(c.st, c.ui, filters, options);
        const GainersLosersChoice choice = ChooseGainersAndLosers(run.rows);
        benchmark::DoNotOptimize(choice);
    }
    state.SetItemsProcessed(state.iterations() * kStocks);
}
BENCHMARK(BM_GainersLosers)
    ->ArgName("period")
    ->Arg(3)  // Year: 18 290 bytes of each file
    ->Arg(0)  // Day: 160 bytes of each file
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
