// The commands that change a data folder (import, daily) and the one that
// draws it (render), run as a user's script would.
#include <gtest/gtest.h>

#include <filesystem>

#include "CliRunner.h"

using chartelion::testing::CliResult;
using chartelion::testing::RunCli;
using chartelion::testing::SampleDataCopy;

namespace {

std::string q(const std::string& path) { return "'" + path + "'"; }

bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

TEST(CliImport, HistoryFilesMergeAddAStockAndMoveToBackup) {
    SampleDataCopy data;
    const std::string temp = data.path() + "/Temp/";
    const CliResult r = RunCli("import --data " + q(data.path()) + " --backup " + q(temp + "history-NVI.csv") + " " +
                               q(temp + "history-SLVK.csv"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(endsWith(data.read("StockList.clx"), "Other,Solvik Aerospace,SLVK,SLVK.prn\r\n"));
    EXPECT_EQ(data.read("Quotes/SLVK.prn").rfind("Solvik Aerospace,SLVK\r\n", 0), 0u);
    EXPECT_NE(data.read("Quotes/Norvale Industries.prn").find("\r\n12/16/26,"), std::string::npos)
        << "the newer days of the history file are added";
    EXPECT_FALSE(std::filesystem::exists(temp + "history-NVI.csv"));
    EXPECT_FALSE(data.read("Backup/history-NVI.csv").empty());
}

TEST(CliImport, AFileThatCannotBeProcessedStopsWithExitOne) {
    SampleDataCopy data;
    data.write("Temp/oneline.csv", "Norvale Industries,NVI,12/14/26,1,1,1,1,1");  // no line end at all
    const CliResult r = RunCli("import --data " + q(data.path()) + " " + q(data.path() + "/Temp/oneline.csv"));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_FALSE(r.err.empty());
    EXPECT_EQ(RunCli("import --data " + q(data.path()) + " --layout nonsense x.csv").exitCode, 2);
}

TEST(CliDaily, DailyFileAddsTheDayToEachStock) {
    SampleDataCopy data;
    const std::string before = data.read("Quotes/Ardwick Telecom.prn");
    const CliResult r =
        RunCli("daily --data " + q(data.path()) + " --check-date " + q(data.path() + "/Temp/daily-20261214.csv"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(data.read("Quotes/Ardwick Telecom.prn"), before + "12/14/26,4.86,5.02,4.84,4.92,3038500\r\n");
    // The same file again appends the day a second time (a date on or after the
    // last one is appended); the next read keeps only the later of the two.
    const CliResult again =
        RunCli("daily --data " + q(data.path()) + " --check-date " + q(data.path() + "/Temp/daily-20261214.csv"));
    EXPECT_EQ(again.exitCode, 0) << again.err;
    const CliResult read = RunCli("quotes --data " + q(data.path()) + " 'Ardwick Telecom.prn'");
    ASSERT_EQ(read.exitCode, 0) << read.err;
    EXPECT_EQ(data.read("Quotes/Ardwick Telecom.prn"), before + "12/14/26,4.86,5.02,4.84,4.92,3038500\r\n");
}

TEST(CliRender, WritesAPictureOfTheStartUpStock) {
    SampleDataCopy data;
    const std::string out = data.docs() + "/chart.png";
    const CliResult r = RunCli("render --data " + q(data.path()) + " --indicator 1 --width 900 --height 640 --out " + q(out));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const std::string png = chartelion::testing::ReadAll(out);
    ASSERT_GT(png.size(), 1000u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    EXPECT_EQ(RunCli("render --data " + q(data.path()) + " --indicator 11 --out " + q(out)).exitCode, 2);
    EXPECT_FALSE(std::filesystem::exists(data.path() + "/Chartelion.ini")) << "settings are not written";
}

// An index around 1 500 has a MACD range beyond the scale's table; the
// picture must come without an error report, and a report would give exit 1.
TEST(CliRender, MacdOfAHighIndexDrawsWithoutAReport) {
    SampleDataCopy data;
    const std::string out = data.docs() + "/index.png";
    const CliResult r =
        RunCli("render --data " + q(data.path()) + " --stock 'Meridian 25 Index' --indicator 1 --out " + q(out));
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(std::filesystem::exists(out));
}

TEST(CliRender, RefusesPicturesLargerThanTheBound) {
    SampleDataCopy data;
    const std::string out = data.docs() + "/chart.png";
    for (const char* size : {"--width 100000 --height 600", "--width 800 --height 16385"}) {
        const CliResult r = RunCli("render --data " + q(data.path()) + " " + size + " --out " + q(out));
        EXPECT_EQ(r.exitCode, 2) << size;
        EXPECT_NE(r.err.find("16384 pixels"), std::string::npos) << r.err;
        EXPECT_FALSE(std::filesystem::exists(out));
    }
}
