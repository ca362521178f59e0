/*
 * Runs the signals command on hand-made and sample signal lists and checks its CSV output. It
 * prints one row per list entry with the last quote's close, high and low, the entry's support,
 * resistance and stop loss, a band value and an alert colour, plus trend and oscillator columns on
 * request. Exit code 1 marks a missing quote file, 2 a usage error, and 3 a list that is empty or
 * absent.
 */
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "CliRunner.h"

using chartelion::testing::CliResult;
using chartelion::testing::RunCli;
using chartelion::testing::SampleDataCopy;

namespace {

const std::string kHeader = "entry,stock,file,close,high,low,support,resistance,stop_loss,band,alert";

// getline drops each newline, so text ending in one gives no empty last line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Every comma splits, empty fields included, and there is always at least one field: "a,,b" gives
// "a", "" and "b".
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (auto pos = line.find(','); pos != std::string::npos; pos = line.find(',', start)) {
        fields.push_back(line.substr(start, pos - start));
        start = pos + 1;
    }
    fields.push_back(line.substr(start));
    return fields;
}

// options is appended as it stands, so it must begin with a blank.
CliResult Signals(const SampleDataCopy& data, const std::string& options = {}) {
    return RunCli("signals --data '" + data.path() + "'" + options);
}

}  // namespace

TEST(CliSignals, HandMadeEntriesGiveTheirBandsAndAlerts) {
    SampleDataCopy data;
    // The last quote, of 01/05/10, gives close 10.25, high 10.5 and low 9.5 to every entry on
    // t.prn.
    data.write("Quotes/t.prn", "T,T\r\n01/04/10,10,11,9,10,100\r\n01/05/10,10,10.5,9.5,10.25,200\r\n");
    data.write("Signals.ini",
               "Tee,t.prn,9.5,20,9\r\n"      // low exactly on the support: orange
               "Level,t.prn,10,10,8\r\n"     // resistance = support: 0, orange
               "High,t.prn,5,10.5,4\r\n"     // high exactly on the resistance: orange
               "Gone,gone.prn,1,2,0.5\r\n"   // missing quote file: zeros
               "Nobody,,1,2,3\r\n"           // no quote file at all
               "Mid,t.prn,0,20,0\r\n");      // high at 52.5 % of the band
    const CliResult r = Signals(data);
    EXPECT_EQ(r.exitCode, 1) << "a quote file was missing";
    EXPECT_NE(r.err.find("File gone.prn is missing."), std::string::npos) << r.err;
    // Entries without quotes, whether their file is missing or not named, show zeros, band -100
    // and red; Mid is the only row without an alert.
    EXPECT_EQ(r.out, kHeader + "\n"
                     "0,Tee,t.prn,10.25,10.5,9.5,9.5,20,9,0,orange\n"
                     "1,Level,t.prn,10.25,10.5,9.5,10,10,8,0,orange\n"
                     "2,High,t.prn,10.25,10.5,9.5,5,10.5,4,100,orange\n"
                     "3,Gone,gone.prn,0,0,0,1,2,0.5,-100,red\n"
                     "4,Nobody,,0,0,0,1,2,3,-100,red\n"
                     "5,Mid,t.prn,10.25,10.5,9.5,0,20,0,52.5,\n");

    const CliResult alerts = Signals(data, " --alerts-only");
    EXPECT_EQ(Lines(alerts.out).size(), 6u) << "header and the five rows with an alert";
    EXPECT_EQ(alerts.out.find("Mid"), std::string::npos);
}

TEST(CliSignals, SampleListWithTrendAndOscillatorColumns) {
    SampleDataCopy data;
    // An empty line that a window's read would clean away: the command leaves the file alone.
    const std::string list = data.read("Signals.ini") + "\r\n";
    data.write("Signals.ini", list);

    const CliResult r = Signals(data, " --trend --oscillators");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(data.read("Signals.ini"), list);
    const auto lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 7u);
    // Trend adds eight columns and oscillators three, giving the 22 fields checked below.
    EXPECT_EQ(lines[0], kHeader + ",short,long,position,obv,short_symbol,long_symbol,position_symbol,obv_symbol"
                                  ",macd,rsi,src");
    const std::regex trend("[+]{1,3}|o|-{1,3}");
    // A MACD cell is a blank and a plus or two blanks, then a number with three decimals, " ;  "
    // and a trend symbol, for example " +0.123 ;  ++".
    const std::regex macd("( [+]|  )-?[0-9]+[.][0-9]{3} ;  ([+]{1,3}|o|-{1,3})");
    const std::regex rsi(" [0-9]+ ;   ([+]{1,3}|o|-{1,3})");
    const std::regex src("( |   )-?[0-9]+ ;  (up|down)");
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto f = Fields(lines[i]);
        ASSERT_EQ(f.size(), 22u) << lines[i];
        EXPECT_EQ(f[0], std::to_string(i - 1));
        EXPECT_NE(f[3], "0") << "every sample entry has quotes";
        // Fields 15, 16 and 18 are the short, long and OBV symbols; the position symbol in field
        // 17 is not matched.
        for (int k : {15, 16, 18}) EXPECT_TRUE(std::regex_match(f[k], trend)) << lines[i];
        EXPECT_TRUE(std::regex_match(f[19], macd)) << f[19];
        EXPECT_TRUE(std::regex_match(f[20], rsi)) << f[20];
        EXPECT_TRUE(std::regex_match(f[21], src)) << f[21];
    }
    EXPECT_EQ(Fields(lines[1])[1], "Norvale Industries");
}

TEST(CliSignals, ExitCodes) {
    SampleDataCopy data;
    EXPECT_EQ(RunCli("signals extra").exitCode, 2);
    EXPECT_EQ(RunCli("signals --data '" + data.path() + "' extra").exitCode, 2);

    data.write("Signals.ini", "");
    CliResult r = Signals(data, " --trend");
    // An empty list still prints the header, with the trend columns that were asked for, and exits
    // 3.
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(r.out, kHeader + ",short,long,position,obv,short_symbol,long_symbol,position_symbol,obv_symbol\n");
    EXPECT_NE(r.err.find("No Signals List defined yet."), std::string::npos) << r.err;

    std::filesystem::remove(data.path() + "/Signals.ini");
    EXPECT_EQ(Signals(data).exitCode, 3);
}
