// Bad input and failed writes through the command-line tool: a clear message,
// a non-zero exit where something was not done, and valid quote files.
#include <gtest/gtest.h>

#include <filesystem>

#include "CliRunner.h"

using namespace chartelion::testing;

namespace {

// Wraps a path in single quotes so a path with spaces, like the sample quote files, stays one
// argument of the command line.
std::string q(const std::string& s) { return "'" + s + "'"; }

}  // namespace

// The line has two fields where a daily quote line needs eight. The run reports it on stderr with
// file name and line number, counts it on stdout, exits 1 and leaves the quote file byte for byte
// as it was.
TEST(CliBadInput, ADailyLineThatIsNoQuoteIsSkippedAndTheRunFails) {
    SampleDataCopy data;
    const std::string before = data.read("Quotes/Norvale Industries.prn");
    data.write("Temp/bad.csv", "Norvale Industries,NVI\r\n");
    const CliResult r = RunCli("daily --data " + q(data.path()) + " " + q(data.path() + "/Temp/bad.csv"));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("bad.csv, line 1 is skipped: it has fewer than 8 fields"), std::string::npos) << r.err;
    EXPECT_NE(r.out.find("1 lines skipped"), std::string::npos) << r.out;
    EXPECT_EQ(data.read("Quotes/Norvale Industries.prn"), before);
}

TEST(CliBadInput, ADailyRunThatCannotWriteFailsAndSaysWhatAndWhy) {
    // Each case breaks one thing the daily run needs. breakIt runs after the input file is
    // written, so the input itself is always there.
    struct Case {
        const char* name;
        void (*breakIt)(const SampleDataCopy&);
        std::string said;
    } cases[] = {
        {"no stock list", [](const SampleDataCopy& d) { std::filesystem::remove(d.path() + "/StockList.clx"); },
         "StockList.clx is missing"},
        {"no quotes folder", [](const SampleDataCopy& d) { std::filesystem::remove_all(d.path() + "/Quotes"); },
         "Quotes/ is missing"},
        {"a quote file that cannot be written",
         [](const SampleDataCopy& d) {
             // Replacing the quote file with a directory of the same name keeps the path present
             // but makes writing to it fail, so the failure comes from the write step rather than
             // from a missing file.
             std::filesystem::remove(d.path() + "/Quotes/Norvale Industries.prn");
             std::filesystem::create_directory(d.path() + "/Quotes/Norvale Industries.prn");
         },
         "Sub-procedure: MainBas.WriteFileToDisk"},
    };
    // A fresh SampleDataCopy per case keeps one case's damage out of the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SampleDataCopy data;
        // The stock is the one whose quote file the third case breaks, so that case gets as far as
        // the write.
        data.write("Temp/day.csv", "Norvale Industries,NVI,12/15/26,1,2,0.5,1.5,100\r\n");
        c.breakIt(data);
        const CliResult r = RunCli("daily --data " + q(data.path()) + " " + q(data.path() + "/Temp/day.csv"));
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
    }
}

// The same directory trick on another stock. The expected text shows that the error report's log
// under /nonexistent-home cannot be written either, so the report and the path it tried go to
// stderr.
TEST(CliBadInput, AnErrorReportIsShownWithTheLogPathWhenTheLogCannotBeWritten) {
    SampleDataCopy data;
    std::filesystem::remove(data.path() + "/Quotes/Calderon Biotech.prn");
    std::filesystem::create_directory(data.path() + "/Quotes/Calderon Biotech.prn");
    data.write("Temp/day.csv", "Calderon Biotech,CBT,12/15/26,1,2,0.5,1.5,100\r\n");
    const CliResult r = RunCli("daily --data " + q(data.path()) + " " + q(data.path() + "/Temp/day.csv"));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("Error nr. 75; Is a directory"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("could not be written in /nonexistent-home/Documents/ErrorChartelion.log"),
              std::string::npos)
        << r.err;
}

// The first line is valid and the second has month 13 and day 45. The whole import is refused, so
// not even the first line's new stock reaches StockList.clx or gets a quote file.
TEST(CliBadInput, ARefusedImportLeavesTheStockListAsItWas) {
    SampleDataCopy data;
    const std::string stockList = data.read("StockList.clx");
    data.write("Temp/new.csv", "New Co,NEWC,01/02/05,1,2,0.5,1.5,100\r\nNew Co,NEWC,13/45/05,1,2,0.5,1.5,100\r\n");
    const CliResult r = RunCli("import --data " + q(data.path()) + " " + q(data.path() + "/Temp/new.csv"));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("does not match the date format mm/dd/yy"), std::string::npos) << r.err;
    EXPECT_EQ(data.read("StockList.clx"), stockList);
    EXPECT_FALSE(std::filesystem::exists(data.path() + "/Quotes/NEWC.prn"));
}
