// Importing quotes at the scale of a large collection: a daily file with a
// line for each of 5 000 stocks, and 50 historical files of 5 000 lines
// merged into quote files of 5 000 lines.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "core/import/DailyQuotes.h"
#include "core/import/HistoricalImport.h"
#include "core/shell/NumberText.h"
#include "core/shell/ProgramState.h"
#include "core/shell/UiServices.h"
#include "core/store/FileRoutines.h"

namespace fs = std::filesystem;
using namespace chartelion;

namespace {

// Weekdays from 3 January 2000 on.
std::vector<std::int64_t> Weekdays(std::size_t count, std::size_t skip = 0) {
    std::vector<std::int64_t> days;
    for (std::int64_t d = DaySerial(2000, 1, 3); days.size() < count + skip; ++d)
        if (d % 7 >= 2) days.push_back(d);  // serial 0 is a Saturday
    return {days.begin() + static_cast<long>(skip), days.end()};
}

std::string QuoteLineFor(const std::string& date, int i) {
    const std::string p = std::to_string(10 + i % 90) + "." + std::to_string(i % 100);
    return date + "," + p + "," + p + "," + p + "," + p + "," + std::to_string(1000 + i);
}

void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

struct DataFolder {
    fs::path root;
    ProgramState st;
    RecordingUiServices ui;
    DataFolder() : root(fs::temp_directory_path() / ("chartelion-bench-" + std::to_string(std::random_device{}()))) {
        for (const char* sub : {"Quotes", "Backup", "Temp", "Docs"}) fs::create_directories(root / sub);
        st.setDataFolder(root.string());
        st.sTaal = "English";
    }
    ~DataFolder() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

// ---- daily run ---------------------------------------------------------------------------

constexpr int kStocks = 5000;

// Each quote file is written afresh, not truncated and rewritten: ext4 flushes
// a file truncated this way when it is next closed (its guard against a
// rewrite that loses data), a cost of this set-up that a daily run on files
// last written days ago never pays.
void PrepareDaily(DataFolder& f, const std::vector<std::string>& quoteTexts) {
    for (int i = 0; i < kStocks; ++i) {
        const fs::path path = f.root / "Quotes" / ("s" + std::to_string(i) + ".prn");
        fs::remove(path);
        WriteFile(path, quoteTexts[static_cast<std::size_t>(i)]);
    }
}

void BM_DailyRun(benchmark::State& state) {
    const bool checkDate = state.range(0) != 0;
    DataFolder f;
    std::string list;
    std::vector<std::string> quoteTexts;
    const auto history = Weekdays(21);
    for (int i = 0; i < kStocks; ++i) {
        list += "Shares,Stock " + std::to_string(i) + ",C" + std::to_string(i) + ",s" + std::to_string(i) + ".prn\r\n";
        std::string text = "Stock " + std::to_string(i) + ",C" + std::to_string(i) + "\r\n";
        for (std::size_t k = 0; k < 20; ++k) text += QuoteLineFor(QuoteDateFromSerial(history[k]), i) + "\r\n";
        quoteTexts.push_back(std::move(text));
    }
    WriteFile(f.root / "StockList.clx", list);
    // One line per stock, in another order than the stock list, codes in lower case.
    std::vector<int> order(kStocks);
    for (int i = 0; i < kStocks; ++i) order[static_cast<std::size_t>(i)] = (i * 2749) % kStocks;
    std::string daily;
    for (int i : order)
        daily += "Stock " + std::to_string(i) + ",c" + std::to_string(i) + "," + QuoteLineFor(QuoteDateFromSerial(history[20]), i) +
                 "\r\n";
    const fs::path dailyPath = f.root / "Temp" / "daily.csv";
    WriteFile(dailyPath, daily);

    DailyOptions options;
    options.checkDate = checkDate;
    for (auto _ : state) {
        state.PauseTiming();
        PrepareDaily(f, quoteTexts);
        state.ResumeTiming();
        const DailyRunResult r = RunDailyQuotes(f.st, f.ui, {dailyPath.string()}, options);
        if (r.quotesAdded != kStocks) state.SkipWithError("not every stock got its quote");
    }
    state.SetItemsProcessed(state.iterations() * kStocks);
}
BENCHMARK(BM_DailyRun)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// "Check date" when the daily file holds a day that the quote files lack,
// three days before their last: each quote goes in place, so each file is
// read and rewritten, and the new files replace the old ones together (one
// flush of the file system, the renames, one flush of the folder). The disk
// bounds this figure, so it counts wall time; bench/daily_disks.sh runs it on
// a journaled ext4 too, as a file system that discards each freed block at
// once makes every rename over an old file wait for the device. Run for several numbers of
// stocks: the time per stock (items per second) shows whether the run is linear.
void BM_DailyRunInserting(benchmark::State& state) {
    const int stocks = static_cast<int>(state.range(0));
    DataFolder f;
    std::string list;
    std::vector<std::string> quoteTexts;
    const auto history = Weekdays(21);
    const std::size_t missing = 17;
    for (int i = 0; i < stocks; ++i) {
        list += "Shares,Stock " + std::to_string(i) + ",C" + std::to_string(i) + ",s" + std::to_string(i) + ".prn\r\n";
        std::string text = "Stock " + std::to_string(i) + ",C" + std::to_string(i) + "\r\n";
        for (std::size_t k = 0; k < 21; ++k)
            if (k != missing) text += QuoteLineFor(QuoteDateFromSerial(history[k]), i) + "\r\n";
        quoteTexts.push_back(std::move(text));
    }
    WriteFile(f.root / "StockList.clx", list);
    std::string daily;
    for (int i = 0; i < stocks; ++i)
        daily += "Stock " + std::to_string(i) + ",C" + std::to_string(i) + "," +
                 QuoteLineFor(QuoteDateFromSerial(history[missing]), i) + "\r\n";
    const fs::path dailyPath = f.root / "Temp" / "daily.csv";
    WriteFile(dailyPath, daily);

    DailyOptions options;
    options.checkDate = true;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < stocks; ++i) {
            const fs::path path = f.root / "Quotes" / ("s" + std::to_string(i) + ".prn");
            fs::remove(path);
            WriteFile(path, quoteTexts[static_cast<std::size_t>(i)]);
        }
        ::sync();  // a collection is on the disk before a daily run: the run's flush should not write these files
        state.ResumeTiming();
        const DailyRunResult r = RunDailyQuotes(f.st, f.ui, {dailyPath.string()}, options);
        if (r.quotesAdded != stocks) state.SkipWithError("not every stock got its quote");
    }
    state.SetItemsProcessed(state.iterations() * stocks);
}
BENCHMARK(BM_DailyRunInserting)->Arg(200)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

// What matching every stock with every daily line costs by itself, for
// comparison: the run without its index of the daily lines would take this
// (quadratic in the stocks) on top of its own work.
void BM_DailyMatchingEveryStockWithEveryLine(benchmark::State& state) {
    std::vector<std::string> codes, lines;
    for (int i = 0; i < kStocks; ++i) {
        codes.push_back("C" + std::to_string(i));
        lines.push_back("Stock " + std::to_string((i * 2749) % kStocks) + ",c" +
                        std::to_string((i * 2749) % kStocks) + ",12/14/26,1,1,1,1,1");
    }
    for (auto _ : state) {
        long found = 0;
        for (const auto& code : codes)
            for (const auto& line : lines)
                if (UpperCp1252(SplitFields(line)[1]) == code) {
                    ++found;
                    break;
                }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_DailyMatchingEveryStockWithEveryLine)->Unit(benchmark::kMillisecond)->Iterations(1);

// ---- historical import ------------------------------------------------------------------

constexpr int kFiles = 50;
constexpr std::size_t kLines = 5000;

void BM_HistoricalImport(benchmark::State& state) {
    const bool add = state.range(0) != 0;
    DataFolder f;
    std::string list;
    std::vector<std::string> quoteTexts, importTexts;
    const auto existingDays = Weekdays(kLines);
    const auto newDays = Weekdays(kLines, kLines / 2);  // half inside the existing span, half after it
    for (int i = 0; i < kFiles; ++i) {
        const std::string code = "H" + std::to_string(i);
        list += "Shares,Hist " + std::to_string(i) + "," + code + "," + code + ".prn\r\n";
        std::string quotes = "Hist " + std::to_string(i) + "," + code + "\r\n";
        for (std::size_t k = 0; k < kLines; ++k) quotes += QuoteLineFor(QuoteDateFromSerial(existingDays[k]), static_cast<int>(k)) + "\r\n";
        quoteTexts.push_back(std::move(quotes));
        std::string file;
        for (std::size_t k = kLines; k-- > 0;)  // newest first, as many sources write them
            file += "Hist " + std::to_string(i) + "," + code + "," +
                    QuoteLineFor(QuoteDateFromSerial(newDays[k]), static_cast<int>(k + 7)) + ",0\r\n";
        importTexts.push_back(std::move(file));
    }
    WriteFile(f.root / "StockList.clx", list);
    std::vector<std::string> paths;
    for (int i = 0; i < kFiles; ++i) paths.push_back((f.root / "Temp" / ("h" + std::to_string(i) + ".csv")).string());
    const std::string settings = add ? "0,1,2,3,4,5,6,7,8,0,0,True,0,,0,0" : "0,1,2,3,4,5,6,7,8,0,0,False,0,,0,0";

    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < kFiles; ++i) {
            WriteFile(f.root / "Quotes" / ("H" + std::to_string(i) + ".prn"), quoteTexts[static_cast<std::size_t>(i)]);
            WriteFile(paths[static_cast<std::size_t>(i)], importTexts[static_cast<std::size_t>(i)]);
        }
        state.ResumeTiming();
        const ImportRunResult r = RunHistoricalImport(f.st, f.ui, paths, settings, false);
        if (r.filesMerged != kFiles) state.SkipWithError("not every file was merged");
    }
    state.SetItemsProcessed(state.iterations() * kFiles * static_cast<long>(kLines));
}
BENCHMARK(BM_HistoricalImport)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
