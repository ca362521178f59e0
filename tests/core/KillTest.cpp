// A run killed at any moment (kill -9, a power cut as far as the process can
// tell) leaves every quote file old or new and complete, and the stock list intact.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <filesystem>
#include <random>
#include <thread>

#include "TestSupport.h"
#include "core/import/DailyQuotes.h"
#include "core/import/HistoricalImport.h"
#include "core/shell/NumberText.h"
#include "core/store/Dates.h"
#include "core/store/FileRoutines.h"

using namespace chartelion;
using chartelion::testing::TempDataFolder;
namespace fs = std::filesystem;

namespace {

constexpr int kStocks = 40;
constexpr int kTrials = 6;

std::string code(int i) { return "C" + std::to_string(i); }

// A quote file as the program leaves it: its header, then whole quote lines,
// each ending in CR LF.
::testing::AssertionResult IsCompleteQuoteFile(const std::string& text, const std::string& header) {
    if (text.compare(0, header.size() + 2, header + "\r\n") != 0)
        return ::testing::AssertionFailure() << "header lost: " << text.substr(0, 80);
    if (text.size() < 2 || text.compare(text.size() - 2, 2, "\r\n") != 0)
        return ::testing::AssertionFailure() << "cut off: ..." << text.substr(text.size() > 80 ? text.size() - 80 : 0);
    auto lines = SplitLines(text);
    lines.pop_back();
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto fields = SplitFields(lines[i]);
        if (fields.size() != 6 || !IsQuoteFileDate(fields[0]))
            return ::testing::AssertionFailure() << "line " << i << " broken: " << lines[i];
    }
    return ::testing::AssertionSuccess();
}

// Runs `work` over and over in a child process and kills it after a random
// moment; returns once the child is gone.
void killWhileRunning(const std::function<void()>& work, std::mt19937& random) {
    const pid_t pid = fork();
    if (pid == 0) {
        for (;;) work();
    }
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(2000, 60000)(random)));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
}

void writeStocks(TempDataFolder& f, std::string& stockList) {
    stockList.clear();
    for (int i = 0; i < kStocks; ++i) {
        stockList += "Shares,Stock " + std::to_string(i) + "," + code(i) + ",s" + std::to_string(i) + ".prn\r\n";
        std::string quotes = "Stock " + std::to_string(i) + "," + code(i) + "\r\n";
        for (int day = 1; day <= 250; ++day)
            quotes += QuoteDateFromSerial(DaySerial(2003, 1, 1) + day * 2) + ",1,2,0.5,1.5,100\r\n";
        f.write("Quotes/s" + std::to_string(i) + ".prn", quotes);
    }
    f.write("StockList.clx", stockList);
}

}  // namespace

TEST(KilledRuns, ADailyRunKilledAtAnyMomentLeavesEveryQuoteFileWhole) {
    std::mt19937 random(20261213);
    for (int trial = 0; trial < kTrials; ++trial) {
        SCOPED_TRACE(trial);
        TempDataFolder f;
        std::string stockList;
        writeStocks(f, stockList);
        // Days inside the history, so that the date check rewrites the files.
        std::string daily;
        for (int i = 0; i < kStocks; ++i) daily += "Stock," + code(i) + ",01/10/03,3,4,2,3.5,300\r\n";
        f.write("Temp/d.csv", daily);
        DailyOptions options;
        options.checkDate = true;
        killWhileRunning([&] { RunDailyQuotes(f.st, f.ui, {f.path("Temp/d.csv")}, options); }, random);

        EXPECT_EQ(f.read("StockList.clx"), stockList);
        for (int i = 0; i < kStocks; ++i)
            EXPECT_TRUE(IsCompleteQuoteFile(f.read("Quotes/s" + std::to_string(i) + ".prn"),
                                            "Stock " + std::to_string(i) + "," + code(i)))
                << i;
    }
}

TEST(KilledRuns, AnImportKilledAtAnyMomentLeavesTheStockListAndEveryQuoteFileWhole) {
    std::mt19937 random(20261214);
    for (int trial = 0; trial < kTrials; ++trial) {
        SCOPED_TRACE(trial);
        TempDataFolder f;
        std::string stockList;
        writeStocks(f, stockList);
        // Files of listed stocks (replaced in the middle) and of new stocks.
        std::vector<std::string> paths;
        for (int i = 0; i < kStocks + 10; ++i) {
            std::string text;
            for (int day = 100; day < 160; ++day)
                text += "Stock " + std::to_string(i) + "," + code(i) + "," +
                        QuoteDateFromSerial(DaySerial(2003, 1, 1) + day) + ",5,6,4,5.5,500\r\n";
            const std::string name = "Temp/h" + std::to_string(i) + ".csv";
            f.write(name, text);
            paths.push_back(f.path(name));
        }
        killWhileRunning(
            [&] { RunHistoricalImport(f.st, f.ui, paths, "0,1,2,3,4,5,6,7,8,0,0,False,0,,0,0", false); }, random);

        // The old lines unchanged, then whole lines of new stocks whose quote files are whole.
        const std::string list = f.read("StockList.clx");
        ASSERT_EQ(list.compare(0, stockList.size(), stockList), 0) << list;
        auto lines = SplitLines(list);
        ASSERT_EQ(lines.back(), "") << "the last line is cut off";
        lines.pop_back();
        for (const auto& line : lines) {
            const auto fields = SplitFields(line);
            ASSERT_EQ(fields.size(), 4u) << line;
            EXPECT_TRUE(IsCompleteQuoteFile(f.read("Quotes/" + fields[3]), fields[1] + "," + fields[2])) << line;
        }
    }
}
