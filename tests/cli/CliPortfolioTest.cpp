/*
 * Runs the portfolio command and compares the whole of stdout. It prints a header, one CSV row per
 * valued Portfolio.clx line in file order with a running entry number, and four "# name=value"
 * totals. Savings lines (type S) leave investment, quote, return and file empty and count their
 * amount as value.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "CliRunner.h"

using chartelion::testing::CliResult;
using chartelion::testing::RunCli;
using chartelion::testing::SampleDataCopy;

namespace {
// Output starts with this header even when nothing is valued.
const std::string kHeader = "entry,note,name,type,amount,investment,income,quote,total,return,file\n";
}

TEST(CliPortfolio, ValuesTheSamplePortfolio) {
    SampleDataCopy data;
    const CliResult r = RunCli("portfolio --data '" + data.path() + "'");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Per line, return is value plus income against investment. For Calderon: (2278.20 + 0 -
    // 6525.35) / 6525.35 = -65.1%. TotalValue adds all six totals, the 12500 of savings included.
    EXPECT_EQ(r.out, kHeader +
                         "0,Broker,Calderon Biotech,B,60,6525.35,0.00,37.97,2278.20,-65.1%,Calderon Biotech.prn\n"
                         "1,Broker,Norvale Industries,B,200,7507.95,214.50,50.56,10112.00,37.5%,Norvale Industries.prn\n"
                         "2,Broker,Tessaro Foods,B,150,7013.45,96.75,61.14,9171.00,32.1%,Tessaro Foods.prn\n"
                         "3,Harbour Bank,Savings account,S,12500,,187.50,,12500.00,,\n"
                         "4,Pension,Lindqvist Global Equity Fund,B,85.5,15771.87,0.00,172.19,14722.25,-6.7%,"
                         "Lindqvist Global Equity Fund.prn\n"
                         "5,Private,Oakhurst Brewery,B,40,1000.00,32.00,27.35,1094.00,12.6%,Oakhurst Brewery.prn\n"
                         "# TotalInvestment=37818.62\n# TotalIncome=530.75\n# TotalValue=49877.45\n# Return=0.2%\n");
    EXPECT_EQ(r.err, "");
}

TEST(CliPortfolio, MissingQuoteFileOrSkippedLineIsPartlyDone) {
    SampleDataCopy data;
    data.write("Portfolio.clx", "x,Gone,10,100,0,B,gone.prn\r\nshort,line\r\nbank,Cash,50,0,0,S,\r\n");
    const CliResult r = RunCli("portfolio --data '" + data.path() + "'");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, kHeader + "0,x,Gone,B,10,100.00,0.00,0.00,0.00,-100.0%,gone.prn\n"
                               "1,bank,Cash,S,50,,0.00,,50.00,,\n"
                               "# TotalInvestment=100.00\n# TotalIncome=0.00\n# TotalValue=50.00\n# Return=-100.0%\n");
    EXPECT_NE(r.err.find("gone.prn is missing"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Line 2 "), std::string::npos) << r.err;
}

TEST(CliPortfolio, NothingToValueAndUsage) {
    SampleDataCopy data;
    // An absent file and an empty one both give exit 3, the header only and the message. The file
    // is neither created nor removed.
    for (bool present : {false, true}) {
        if (present)
            data.write("Portfolio.clx", "");
        else
            std::filesystem::remove(data.path() + "/Portfolio.clx");
        const CliResult r = RunCli("portfolio --data '" + data.path() + "'");
        EXPECT_EQ(r.exitCode, 3);
        EXPECT_EQ(r.out, kHeader);
        EXPECT_EQ(r.err, "No portfolio defined yet. Please add items via 'Add' button.\n");
        EXPECT_EQ(std::filesystem::exists(data.path() + "/Portfolio.clx"), present) << "the file is left alone";
    }
    // An extra argument gives exit 2 both with and without --data.
    EXPECT_EQ(RunCli("portfolio extra").exitCode, 2);
    EXPECT_EQ(RunCli("portfolio --data '" + data.path() + "' extra").exitCode, 2);
}
