/*
 * Runs the quotes command, which prints a quote file as CSV rows of index, date, open, high, low,
 * close and volume, and checks its output, its exit codes and what it does to the file. Duplicate
 * dates are dropped from the output and from the file on disk, and numbers print as their float
 * values. A missing or header-only file fails with exit 1, and a date that cannot be placed fails
 * every command that reads the file.
 */
#include <gtest/gtest.h>

#include "CliRunner.h"

using chartelion::testing::CliResult;
using chartelion::testing::RunCli;
using chartelion::testing::SampleDataCopy;

TEST(CliQuotes, PrintsEveryRecordOfASampleStock) {
    SampleDataCopy data;
    const CliResult r = RunCli("quotes --data '" + data.path() + "' 'Quillon Software.prn'");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // rfind with position 0 is a starts-with test: the header and then row 0.
    EXPECT_EQ(r.out.rfind("index,date,open,high,low,close,volume\n0,", 0), 0u);
    EXPECT_GT(std::count(r.out.begin(), r.out.end(), '\n'), 400);
    // ReadAll gives an empty string for a file it cannot open, so this holds when no settings file
    // was written.
    EXPECT_EQ(data.read("Chartelion.ini"), "") << "the settings file is not created";
}

TEST(CliQuotes, NumbersAreTheFloatValues) {
    SampleDataCopy data;
    data.write("Quotes/t.prn", "T,T\r\n01/02/03,0.1,12345678,1.5,-2,950\r\n01/03/03,1,1,1,1,1\r\n01/03/03,2,2,2,2,2\r\n");
    const CliResult r = RunCli("quotes --data '" + data.path() + "' t.prn");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // 0.1 prints as 0.100000001, the nearest float to 0.1, while 12345678 is exact in a float; of
    // the two 01/03/03 rows only the later one, of 2s, is kept.
    EXPECT_EQ(r.out, "index,date,open,high,low,close,volume\n"
                     "0,01/02/03,0.100000001,12345678,1.5,-2,950\n"
                     "1,01/03/03,2,2,2,2,2\n");
    EXPECT_EQ(data.read("Quotes/t.prn"), "T,T\r\n01/02/03,0.1,12345678,1.5,-2,950\r\n01/03/03,2,2,2,2,2\r\n")
        << "duplicate dates are removed from the file";
}

TEST(CliQuotes, MissingOrEmptyFileFails) {
    SampleDataCopy data;
    data.write("Quotes/empty.prn", "Empty,E\r\n");
    for (const char* file : {"nothere.prn", "empty.prn"}) {
        const CliResult r = RunCli("quotes --data '" + data.path() + "' " + file);
        EXPECT_EQ(r.exitCode, 1) << file;
        EXPECT_EQ(r.out, "") << file;
        EXPECT_FALSE(r.err.empty()) << file;
    }
    // A quotes command without a file argument is a usage error.
    EXPECT_EQ(RunCli("quotes").exitCode, 2);
}

// A history reaching before 1961 keeps its order however often it is read;
// a date that cannot be placed fails every command that reads the file, naming
// the file and the line, and leaves the file as it was.
TEST(CliQuotes, LongHistoriesKeepTheirCenturyAndUnplaceableDatesFail) {
    SampleDataCopy data;
    data.write("StockList.clx", data.read("StockList.clx") + "Index,Old Index,OLD,OLD.prn\r\n");
    data.write("Quotes/OLD.prn", "Old Index,OLD\r\n01/04/1960,1,1,1,1,1\r\n01/03/1955,2,2,2,2,2\r\n"
                                 "01/05/1961,3,3,3,3,3\r\n03/01/2061,4,4,4,4,4\r\n");
    const std::string quotes = "quotes --data '" + data.path() + "' OLD.prn";
    for (int run = 0; run < 2; ++run) {
        const CliResult r = RunCli(quotes);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        // Rows come out in date order however they stand in the file; 1961 prints with a two-digit
        // year while 1955, 1960 and 2061 keep four, and the second run must read the rewritten
        // file the same way.
        EXPECT_EQ(r.out, "index,date,open,high,low,close,volume\n0,01/03/1955,2,2,2,2,2\n1,01/04/1960,1,1,1,1,1\n"
                         "2,01/05/61,3,3,3,3,3\n3,03/01/2061,4,4,4,4,4\n")
            << "run " << run;
    }

    const std::string bad = "Old Index,OLD\r\n01/03/1955,2,2,2,2,2\r\n01/04/1960,1,1,1,1,1\r\n02/30/2020,5,5,5,5,5\r\n";
    data.write("Quotes/OLD.prn", bad);
    const std::string d = "--data '" + data.path() + "'";
    for (const std::string& command : {quotes, "render " + d + " --stock 'Old Index' --out '" + data.path() + "/o.png'",
                                      "print graphs " + d + " --stock 'Old Index' --out '" + data.path() + "/o.pdf'",
                                      "gainers " + d + " --type Index --check-data"}) {
        SCOPED_TRACE(command);
        const CliResult r = RunCli(command);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.err.find("OLD.prn, line 4: 02/30/2020 is not a valid date"), std::string::npos) << r.err;
        EXPECT_EQ(data.read("Quotes/OLD.prn"), bad);
    }
}
