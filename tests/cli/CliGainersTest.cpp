/*
 * Runs the gainers command on copies of the sample data and checks its CSV output: a header row,
 * then one row per ranked stock with name, comparison date, last date, change and close, ordered
 * from the largest change down. csvRows splits stdout on newlines and commas, with no quoting.
 * names drops the header and keeps each row's first field. gainers builds the command line with
 * the copy's folder in single quotes. The tests cover the filters given on the command line and
 * those stored in Chartelion.ini, missing quote files, and the exit codes 1, 2 and 3.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "CliRunner.h"

using chartelion::testing::CliResult;
using chartelion::testing::RunCli;
using chartelion::testing::SampleDataCopy;

namespace {

// Splits plainly on every comma, so a quoted field that holds a comma would come out as two
// fields.
std::vector<std::vector<std::string>> csvRows(const std::string& out) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> fields;
        std::istringstream f(line);
        for (std::string field; std::getline(f, field, ',');) fields.push_back(field);
        rows.push_back(fields);
    }
    return rows;
}

std::vector<std::string> names(const std::string& out) {
    std::vector<std::string> result;
    const auto rows = csvRows(out);
    // Row 0 is the header, so names start at row 1. at(0) throws on an empty line instead of
    // reading past it.
    for (std::size_t i = 1; i < rows.size(); ++i) result.push_back(rows[i].at(0));
    return result;
}

std::string gainers(const SampleDataCopy& data, const std::string& options) {
    return "gainers --data '" + data.path() + "' " + options;
}

}  // namespace

TEST(CliGainers, RanksTheSampleStocksFromTheLargestGainToTheLargestLoss) {
    SampleDataCopy data;
    const CliResult r = RunCli(gainers(data, "--type ALL --period month"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const auto rows = csvRows(r.out);
    ASSERT_EQ(rows.size(), 15u) << "the header and the 14 stocks of the list";
    EXPECT_EQ(rows[0], (std::vector<std::string>{"name", "comparison_date", "last_date", "change", "close"}));
    // Starts above any real change so the first row always passes the descending check.
    double previous = 1e9;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        ASSERT_EQ(rows[i].size(), 5u) << i;
        EXPECT_EQ(rows[i][1], "11/11/26") << "the last trading day on or before 11 November";
        EXPECT_EQ(rows[i][2], "12/11/26");
        // The only non-digit, the decimal point, sits second from the end, so change has exactly
        // one decimal. Close on the next line has two.
        EXPECT_EQ(rows[i][3].find_first_not_of("-0123456789"), rows[i][3].size() - 2) << rows[i][3];
        EXPECT_EQ(rows[i][4].find('.'), rows[i][4].size() - 3) << rows[i][4];
        const double change = std::stod(rows[i][3]);
        EXPECT_LE(change, previous);
        previous = change;
    }
    EXPECT_EQ(data.read("Chartelion.ini"), "") << "the settings file is not created";
}

TEST(CliGainers, FiltersOfTheCommandLineOrOfTheSettings) {
    SampleDataCopy data;
    // The portfolio holds a stock with recorded quotes only (Oakhurst
    // Brewery) and a savings account: neither is ranked; a stock both held
    // and of a chosen type is listed once.
    const CliResult held = RunCli(gainers(data, "--type Portfolio --type Shares --period ytd"));
    ASSERT_EQ(held.exitCode, 0) << held.err;
    auto list = names(held.out);
    std::sort(list.begin(), list.end());
    EXPECT_EQ(list, (std::vector<std::string>{"Ardwick Telecom", "Brightwater Utilities", "Calderon Biotech",
                                              "Halvorsen Shipping", "Lindqvist Global Equity Fund",
                                              "Norvale Industries", "Pelham Ross Retail", "Quillon Software",
                                              "Tessaro Foods", "Veltrona Energy"}));

    // Stored: the second filter ticked on the list's third item ("Index"),
    // the first one's index beyond the list; the day period.
    data.write("Chartelion.ini", "chkHighLowType0=1\r\ncboHighLowType0=9\r\nchkHighLowType1=1\r\n"
                                 "cboHighLowType1=2\r\noptNrOfDays=0\r\nLanguage=English\r\n");
    const CliResult stored = RunCli(gainers(data, ""));
    ASSERT_EQ(stored.exitCode, 0) << stored.err;
    list = names(stored.out);
    std::sort(list.begin(), list.end());
    EXPECT_EQ(list, (std::vector<std::string>{"Meridian 25 Index", "Meridian Midcap Index"}));
    // optNrOfDays=0 picks the day period, so the comparison date is the trading day before the
    // last date 12/11/26.
    EXPECT_EQ(csvRows(stored.out).at(1).at(1), "12/10/26") << "the day before";
}

TEST(CliGainers, MissingFilesAreToldAndTheOthersStillRanked) {
    SampleDataCopy data;
    // a and b close at 8 and then 9, a rise of 1/8 = 12.5%. c goes from 8 to 10, which is 25%.
    const std::string quotes = "S,S\r\n01/02/03,1,1,1,8,1\r\n01/03/03,1,1,1,9,1\r\n";
    data.write("Quotes/b.prn", quotes);
    data.write("Quotes/a.prn", quotes);
    data.write("Quotes/c.prn", "S,S\r\n01/02/03,1,1,1,8,1\r\n01/03/03,1,1,1,10,1\r\n");
    // Gone has no quote file. It is reported on stderr and left out of the rows, which turns the
    // exit code to 1 while the other stocks are still ranked.
    data.write("StockList.clx", "T,Bee,B,b.prn\r\nT,Gone,G,gone.prn\r\nT,Ay,A,a.prn\r\nT,Cee,C,c.prn\r\n");
    const CliResult r = RunCli(gainers(data, "--type T --period day"));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("gone.prn is missing."), std::string::npos) << r.err;
    // Bee and Ay tie at 12.5 and keep their stock-list order, Bee before Ay. Cee leads with 25.0.
    EXPECT_EQ(r.out, "name,comparison_date,last_date,change,close\n"
                     "Cee,01/02/03,01/03/03,25.0,10.00\n"
                     "Bee,01/02/03,01/03/03,12.5,9.00\n"
                     "Ay,01/02/03,01/03/03,12.5,9.00\n");
}

TEST(CliGainers, ExitCodes) {
    SampleDataCopy data;
    // Exit 2 is a usage error, 1 a missing data folder, 3 nothing that can be ranked. Stdout stays
    // empty in every case.
    const struct {
        std::string arguments;
        int exitCode;
        std::string message;  // part of stderr
    } cases[] = {
        {gainers(data, "--period"), 2, "needs a value"},
        {gainers(data, "--period week"), 2, "unknown period"},
        {gainers(data, "--type A --type B --type C --type D --type E"), 2, "four"},
        {gainers(data, "--type"), 2, "needs a value"},
        {gainers(data, "extra"), 2, "unexpected"},
        {"gainers --data /nonexistent-folder", 1, "not found"},
        {gainers(data, "--type Bonds"), 3, "Could not find data in AssembleValidStockTypeStrings."},
    };
    for (const auto& c : cases) {
        const CliResult r = RunCli(c.arguments);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.arguments;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.arguments << "\n" << r.err;
        EXPECT_EQ(r.out, "") << c.arguments;
    }
    // With the only stored filter unticked there is no selection: exit 3 and just that line on
    // stderr.
    data.write("Chartelion.ini", "chkHighLowType0=0\r\nLanguage=English\r\n");
    const CliResult none = RunCli(gainers(data, ""));
    EXPECT_EQ(none.exitCode, 3);
    EXPECT_EQ(none.err, "Please make a selection.\n");
}
