#include <gtest/gtest.h>

#include "CliRunner.h"

using chartelion::testing::CliResult;
using chartelion::testing::RunCli;
using chartelion::testing::SampleDataCopy;

TEST(CliQuotes, PrintsEveryRecordOfASampleStock) {
    SampleDataCopy data;
    const CliResult r = RunCli("quotes --data '" + data.path() + "' 'Quillon Software.prn'");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out.rfind("index,date,open,high,low,close,volume\n0,", 0), 0u);
    EXPECT_GT(std::count(r.out.begin(), r.out.end(), '\n'), 400);
    EXPECT_EQ(data.read("Chartelion.ini"), "") << "the settings file is not created";
}

TEST(CliQuotes, NumbersAreTheFloatValues) {
    SampleDataCopy data;
    data.write("Quotes/t.prn", "T,T\r\n01/02/03,0.1,12345678,1.5,-2,950\r\n01/03/03,1,1,1,1,1\r\n01/03/03,2,2,2,2,2\r\n");
    const CliResult r = RunCli("quotes --data '" + data.path() + "' t.prn");
    ASSERT_EQ(r.exitCode, 0) << r.err;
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
    EXPECT_EQ(RunCli("quotes").exitCode, 2);
}
