// A run killed at any step of a file replacement (before each flush, link,
// rename and folder flush, and after the last) leaves every data file whole:
// as it was, as the finished run leaves it, or as one of the run's own
// finished replacements left it on the way. The kill is injected at the n-th step of a
// forked child, for every n until the child finishes.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "TestSupport.h"
#include "core/import/DailyQuotes.h"
#include "core/portfolio/PortfolioEdit.h"
#include "core/signals/SignalsList.h"
#include "core/stocklist/StockListEdit.h"
#include "core/store/FileRoutines.h"
#include "core/store/QuoteFiles.h"

using namespace chartelion;
using chartelion::testing::TempDataFolder;
namespace fs = std::filesystem;

namespace {

using Files = std::map<std::string, std::string>;

bool endsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// The data files, without temporaries, backups and the error log.
Files dataFiles(const TempDataFolder& f) {
    Files files;
    const fs::path root = fs::path(f.path(""));
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string relative = fs::relative(entry.path(), root).string();
        if (!entry.is_regular_file() || endsWith(relative, ".partial") || endsWith(relative, ".bak") ||
            relative.rfind("Docs", 0) == 0)
            continue;
        files[relative] = f.read(relative);
    }
    return files;
}

int stepsLeft = 0;
void killAtStep(ReplacementStep) {
    if (--stepsLeft == 0) raise(SIGKILL);
}

// Runs `work` in a child killed just before its n-th replacement step; true
// when the child was killed, false when it finished first.
bool runKilledAtStep(int n, const std::function<void()>& work) {
    const pid_t pid = fork();
    if (pid == 0) {
        stepsLeft = n;
        SetReplacementStepHook(killAtStep);
        work();
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFSIGNALED(status)) return WTERMSIG(status) == SIGKILL;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    return false;
}

// Every state each file passes through in a run that is not killed; absent
// counts as a state too.
using States = std::map<std::string, std::set<std::string>>;
const std::string kAbsent = "<absent>";

States statesOf(const std::vector<Files>& snapshots) {
    States states;
    for (const Files& files : snapshots)
        for (const auto& [name, bytes] : files) states[name].insert(bytes);
    for (auto& [name, seen] : states)
        for (const Files& files : snapshots)
            if (!files.count(name)) seen.insert(kAbsent);
    return states;
}

const TempDataFolder* recordedFolder = nullptr;
std::vector<Files>* snapshots = nullptr;
// The states a finished replacement leaves, not those in its middle.
void recordStates(ReplacementStep step) {
    if (step == ReplacementStep::Done) snapshots->push_back(dataFiles(*recordedFolder));
}

struct Change {
    const char* name;
    std::function<void(TempDataFolder&)> prepare;
    std::function<void(TempDataFolder&)> run;
};

const std::string kHistory =
    "Alpha,ALP\r\n01/02/03,1,2,0.5,1.5,100\r\n01/03/03,1,2,0.5,1.5,100\r\n01/07/03,1,2,0.5,1.5,100\r\n";

void prepareFolder(TempDataFolder& f) {
    f.write("StockList.clx", "Shares,Alpha,ALP,alp.prn\r\nShares,Beta,BET,bet.prn\r\n");
    f.write("Quotes/alp.prn", kHistory);
    f.write("Quotes/bet.prn", "Beta,BET\r\n01/02/03,3,4,2,3,9\r\n");
    f.write("Portfolio.clx", "Shares,Alpha,1/2/2003,10,1.5,0,alp.prn\r\nShares,Gamma,1/2/2003,5,2,0,gam.prn\r\n");
    f.write("Quotes/gam.prn", "Gamma,GAM\r\n01/02/03,2,2,2,2,0\r\n");
    f.write("Signals.ini", "Alpha,alp.prn,1,2,3\r\nBeta,bet.prn,4,5,6\r\n");
}

const Change kChanges[] = {
    {"signals change", prepareFolder, [](TempDataFolder& f) { ChangeSignal(f.st, f.ui, "Beta", "7", "8", "9"); }},
    {"signals delete", prepareFolder, [](TempDataFolder& f) { DeleteSignal(f.st, f.ui, 0); }},
    {"portfolio change", prepareFolder,
     [](TempDataFolder& f) {
         ChangePortfolioLine(f.st, f.ui, "Shares,Alpha,1/2/2003,20,1.5,0,alp.prn",
                             "Shares,Alpha,1/2/2003,10,1.5,0,alp.prn");
     }},
    {"portfolio delete with its quote file", prepareFolder,
     [](TempDataFolder& f) { DeletePortfolioLine(f.st, f.ui, "Shares,Gamma,1/2/2003,5,2,0,gam.prn"); }},
    {"stock add", prepareFolder,
     [](TempDataFolder& f) { AppendStockList_And_CreateFile(f.st, f.ui, {"Delta", "DEL", "del.prn", "Shares"}); }},
    {"checked read that sorts, drops doubles and empty lines",
     [](TempDataFolder& f) {
         prepareFolder(f);
         f.write("Quotes/alp.prn",
                 "Alpha,ALP\r\n01/07/03,1,2,0.5,1.5,100\r\n\r\n01/02/03,1,2,0.5,1.5,100\r\n"
                 "01/03/03,1,2,0.5,1.5,100\r\n01/03/03,1,2,0.5,1.5,200\r\n");
     },
     [](TempDataFolder& f) { CheckBestand(f.st, f.ui, f.path("Quotes/alp.prn")); }},
    {"daily quotes inserted inside the histories",
     [](TempDataFolder& f) {
         prepareFolder(f);
         f.write("Temp/d.csv", "Stock,ALP,01/06/03,3,4,2,3.5,300\r\nStock,BET,01/01/03,3,4,2,3.5,300\r\n");
     },
     [](TempDataFolder& f) {
         DailyOptions options;
         options.checkDate = true;
         RunDailyQuotes(f.st, f.ui, {f.path("Temp/d.csv")}, options);
     }},
};

}  // namespace

TEST(ReplacementCrash, EveryFileIsOldOrNewWholeWhereverTheRunIsKilled) {
    for (const Change& change : kChanges) {
        SCOPED_TRACE(change.name);
        std::vector<Files> seen;
        {
            TempDataFolder f;
            change.prepare(f);
            seen.push_back(dataFiles(f));
            recordedFolder = &f;
            snapshots = &seen;
            SetReplacementStepHook(recordStates);
            change.run(f);
            SetReplacementStepHook(nullptr);
            seen.push_back(dataFiles(f));
            ASSERT_NE(seen.back(), seen.front()) << "the change changes nothing";
        }
        const States states = statesOf(seen);
        int step = 1;
        for (;; ++step) {
            SCOPED_TRACE(step);
            TempDataFolder f;
            change.prepare(f);
            const bool killed = runKilledAtStep(step, [&] { change.run(f); });
            const Files now = dataFiles(f);
            for (const auto& [name, seen] : states) {
                const std::string state = now.count(name) ? now.at(name) : kAbsent;
                EXPECT_TRUE(seen.count(state)) << name << " is in a state no step left it in: " << state;
            }
            for (const auto& [name, bytes] : now) EXPECT_TRUE(states.count(name)) << "stray file " << name;
            if (!killed) break;
        }
        EXPECT_GT(step, 3) << "the change passed no replacement step";
    }
}

TEST(ReplacementCrash, TheBackupIsTheOldFileAndTheFileStaysInPlaceThroughout) {
    TempDataFolder f;
    f.write("Portfolio.clx", "old\r\n");
    // At each step the file's name holds a whole file, old or new.
    static const TempDataFolder* folder = nullptr;
    static bool alwaysWhole = true;
    folder = &f;
    SetReplacementStepHook([](ReplacementStep) {
        const std::string now = folder->read("Portfolio.clx");
        alwaysWhole = alwaysWhole && (now == "old\r\n" || now == "new\r\n");
    });
    const bool replaced = ReplaceFileOnDisk(f.st, f.ui, f.path("Portfolio.clx"), "new");
    SetReplacementStepHook(nullptr);
    ASSERT_TRUE(replaced);
    EXPECT_TRUE(alwaysWhole);
    EXPECT_EQ(f.read("Portfolio.clx"), "new\r\n");
    EXPECT_EQ(f.read("Portfolio.bak"), "old\r\n");
}
