/*
 * Runs the indicators command on a sample quote file and checks the table it prints: a header of
 * twenty columns, one row per index in view, then thirteen trailer lines of the form "#
 * name=value". lines splits stdout on newlines. lastField takes the text after the last comma,
 * which is the rs column.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "CliRunner.h"

using chartelion::testing::CliResult;
using chartelion::testing::RunCli;
using chartelion::testing::SampleDataCopy;

namespace {

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// With no comma, rfind gives npos, npos + 1 wraps to 0, and the whole row is returned.
std::string lastField(const std::string& row) { return row.substr(row.rfind(',') + 1); }

}  // namespace

TEST(CliIndicators, HeaderRowsAndTrailerForTheView) {
    SampleDataCopy data;
    const CliResult r = RunCli("indicators --data '" + data.path() + "' 'Tessaro Foods.prn' --months 3");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto out = lines(r.out);
    ASSERT_GT(out.size(), 20u);
    EXPECT_EQ(out[0], "index,date,close,evg1,evg2,boll_up,boll_down,avg_volume,macd_hist,rsi,ad,obv,adx,plus_di,"
                      "minus_di,src,stoch,wmr,volat,rs");
    const std::vector<std::string> trailer = {"TellerStart", "NrOfRecords", "NrOfPoints", "MaxVolume", "MaxMacdValue",
                                              "AdMax",       "AdMin",       "ObvMax",     "ObvMin",    "SrcMax",
                                              "SrcMin",      "RsMax",       "RsMin"};
    // The trailer takes the last 13 lines, so its first line sits trailer.size() lines from the
    // end.
    const std::size_t firstTrailer = out.size() - trailer.size();
    for (std::size_t i = 0; i < trailer.size(); ++i)
        EXPECT_EQ(out[firstTrailer + i].rfind("# " + trailer[i] + "=", 0), 0u) << out[firstTrailer + i];
    const int tellerStart = std::stoi(out[firstTrailer].substr(out[firstTrailer].find('=') + 1));
    const int nrOfRecords = std::stoi(out[firstTrailer + 1].substr(out[firstTrailer + 1].find('=') + 1));
    EXPECT_EQ(static_cast<int>(firstTrailer) - 1, nrOfRecords - tellerStart + 1) << "one row per index in view";
    // The first row begins with TellerStart and a comma, so the view starts at that index.
    EXPECT_EQ(out[1].rfind(std::to_string(tellerStart) + ",", 0), 0u);
}

TEST(CliIndicators, ComparisonFollowsTheSavedSelection) {
    SampleDataCopy data;
    // No selection saved: no comparison, the rs column stays empty.
    data.write("Chartelion.ini", "RS=-1\r\nLanguage=English\r\n");
    CliResult r = RunCli("indicators --data '" + data.path() + "' 'Tessaro Foods.prn' --months 2");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto out = lines(r.out);
    EXPECT_EQ(lastField(out[1]), "");
    // An explicit code compares against that stock.
    r = RunCli("indicators --data '" + data.path() + "' 'Tessaro Foods.prn' --months 2 --rs MX25");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    out = lines(r.out);
    ASSERT_FALSE(lastField(out[1]).empty());
    // The tolerance allows for rounding in the printed value.
    EXPECT_NEAR(std::stod(lastField(out[1])), 100.0, 0.001) << "the first day of the view is the base";
}
