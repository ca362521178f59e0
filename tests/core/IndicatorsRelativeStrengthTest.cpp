/*
 * Checks calcRS, which pairs each stock close with the comparison close on the same date and
 * scales the ratios so the view's first day is 100. Comparison text is passed in directly, and
 * both sides take their dates from weekday(), so each test chooses where the two line up and where
 * they leave gaps. The tests cover gaps on either side, comparisons that end early or hold a
 * single quote, and reuse of comparison lines kept in IndicatorData between calls. They also cover
 * four-digit years, refused inputs and the lookup of a comparison file in a stock list.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "core/indicators/IndicatorData.h"
#include "core/indicators/RelativeStrength.h"
#include "core/shell/NumberText.h"

using namespace chartelion;
using chartelion::testing::TempDataFolder;

namespace {

// "mm/dd/yy" of the weekday `k` weekdays after Monday 4 January 2021.
std::string weekday(int k) {
    // Skips weekends by adding a full week for every five weekdays; for example, k = 7 gives 7 + 2
    // = 9 days after the Monday, a Wednesday.
    const std::int64_t serial = DaySerial(2021, 1, 4) + (k / 5) * 7 + k % 5;
    return QuoteDateFromSerial(serial);
}

void loadStock(ProgramState& st, const std::vector<int>& days, const std::vector<float>& closes) {
    // RefusedComparisons relies on this name, which the stock is compared against when the
    // comparison file has the same name.
    st.FileNameQuotes = "stock.prn";
    st.Datum.clear();
    for (int k : days) st.Datum.push_back(weekday(k));
    st.QuoteClose = closes;
    // The last index, one less than the number of days.
    st.NrOfRecords = static_cast<std::int32_t>(days.size()) - 1;
}

std::string comparison(const std::vector<std::pair<int, float>>& quotes) {
    std::string text = "Index,IDX\r\n";
    // After a header line, each line holds a date, three 1s, the close in the fifth field and a 0,
    // ended by CRLF.
    for (const auto& [k, close] : quotes) text += weekday(k) + ",1,1,1," + FormatGeneral(close) + ",0\r\n";
    return text;
}

std::vector<float> from(const std::vector<float>& v, std::size_t first, std::size_t last) {
    // Unlike a plain tail, this range includes both the first and the last index.
    return {v.begin() + first, v.begin() + last + 1};
}

}  // namespace

TEST(IndicatorRelativeStrength, MissingComparisonDaysCarryTheNextLaterRatio) {
    TempDataFolder f;
    loadStock(f.st, {0, 1, 2, 3, 4, 5}, {10, 11, 12, 13, 14, 15});
    IndicatorData ind;
    const RsOutcome outcome =
        calcRS(f.st, f.ui, ind, 2, "idx.prn", comparison({{0, 5}, {1, 5}, {3, 6.5f}, {5, 5}}));
    ASSERT_EQ(outcome, RsOutcome::Done);
    EXPECT_TRUE(f.st.RSdone);
    // Ratios 2 (day 2, carried from day 3), 2, 3 (day 4, carried from day 5), 3.
    EXPECT_EQ(from(ind.RsValues, 2, 5), (std::vector<float>{100, 100, 150, 150}));
    EXPECT_EQ(ind.RsValues[1], 0.0f) << "before the view";
    // The expected bounds are one above the top scaled value and one below the bottom.
    EXPECT_EQ(ind.RsMax, 151.0f);
    EXPECT_EQ(ind.RsMin, 99.0f);
}

TEST(IndicatorRelativeStrength, ExtraComparisonDaysAreSkipped) {
    TempDataFolder f;
    loadStock(f.st, {0, 1, 3, 4}, {8, 9, 10, 12});
    IndicatorData ind;
    const RsOutcome outcome =
        calcRS(f.st, f.ui, ind, 0, "idx.prn", comparison({{0, 4}, {1, 4.5f}, {2, 99}, {3, 4}, {4, 4}}));
    ASSERT_EQ(outcome, RsOutcome::Done);
    // The ratios 8 / 4, 9 / 4.5, 10 / 4 and 12 / 4 are 2, 2, 2.5 and 3, which scaled by the first
    // give 100, 100, 125 and 150.
    EXPECT_EQ(from(ind.RsValues, 0, 3), (std::vector<float>{100, 100, 125, 150}));
}

TEST(IndicatorRelativeStrength, ComparisonEndingEarlyShowsTheStartValue) {
    TempDataFolder f;
    loadStock(f.st, {0, 1, 2, 3, 4, 5}, {10, 11, 12, 13, 14, 15});
    IndicatorData ind;
    ASSERT_EQ(calcRS(f.st, f.ui, ind, 2, "idx.prn", comparison({{0, 5}, {1, 5}, {2, 6}, {3, 6.5f}})),
              RsOutcome::Done);
    // Day 2 gives 12 / 6 = 2 and day 3 gives 13 / 6.5 = 2. Days 4 and 5 have no comparison line,
    // and they are expected to show the start value of 100.
    EXPECT_EQ(from(ind.RsValues, 2, 5), (std::vector<float>{100, 100, 100, 100}));
}

TEST(IndicatorRelativeStrength, WalkEndingOnTheOldestComparisonLine) {
    // As many comparison lines as the view has days after its first: the first
    // day finds no line left and carries the ratio after it.
    TempDataFolder f;
    loadStock(f.st, {0, 1, 2, 3, 4, 5}, {10, 10, 10, 10, 20, 20});
    IndicatorData ind;
    ASSERT_EQ(calcRS(f.st, f.ui, ind, 1, "idx.prn", comparison({{2, 5}, {3, 5}, {4, 5}, {5, 5}})),
              RsOutcome::Done);
    // Day 1 carries day 2's ratio of 10 / 5 = 2, and days 4 and 5 give 20 / 5 = 4, hence 200.
    EXPECT_EQ(from(ind.RsValues, 1, 5), (std::vector<float>{100, 100, 100, 200, 200}));
    EXPECT_TRUE(f.ui.messages.empty());
}

TEST(IndicatorRelativeStrength, SingleQuoteComparisonScalesToTheStartValue) {
    // One comparison quote leaves nothing to walk: the first day's value fills
    // the view up to the array's end, without a report.
    TempDataFolder f;
    loadStock(f.st, {0, 1, 2, 3, 4, 5}, {10, 11, 12, 13, 14, 15});
    IndicatorData ind;
    ASSERT_EQ(calcRS(f.st, f.ui, ind, 1, "idx.prn", comparison({{5, 5}})), RsOutcome::Done);
    EXPECT_EQ(from(ind.RsValues, 1, 5), std::vector<float>(5, 100.0f));
    // Neither the error flag nor the error log is touched.
    EXPECT_FALSE(f.st.Fout);
    EXPECT_EQ(f.errorLog(), "");
}

TEST(IndicatorRelativeStrength, KeptComparisonIsNeverStale) {
    TempDataFolder f;
    loadStock(f.st, {0, 1, 2, 3, 4, 5}, {10, 11, 12, 13, 14, 15});
    const std::string first = comparison({{0, 5}, {1, 5}, {3, 6.5f}, {5, 5}});
    // Only the day-5 close differs, which changes the ratio used on day 5 and carried back to day
    // 4.
    const std::string changed = comparison({{0, 5}, {1, 5}, {3, 6.5f}, {5, 2.5f}});  // one close apart
    // Computes with a new IndicatorData each time, so nothing kept from earlier calls can reach
    // the result.
    auto fresh = [&](const std::string& file, const std::string& text) {
        IndicatorData alone;
        EXPECT_EQ(calcRS(f.st, f.ui, alone, 2, file, text), RsOutcome::Done);
        return alone.RsValues;
    };
    IndicatorData ind;
    for (const auto& [file, text] : std::vector<std::pair<std::string, std::string>>{
             {"idx.prn", first}, {"idx.prn", first}, {"idx.prn", changed}, {"other.prn", changed}, {"idx.prn", first}}) {
        ASSERT_EQ(calcRS(f.st, f.ui, ind, 2, file, text), RsOutcome::Done);
        EXPECT_EQ(ind.RsValues, fresh(file, text)) << file;
    }
    EXPECT_NE(fresh("idx.prn", first), fresh("idx.prn", changed)) << "the change shows";

    // A copy starts without the kept lines and computes the same.
    IndicatorData copy = ind;
    EXPECT_TRUE(copy.RsComparison.lines.empty());
    ASSERT_EQ(calcRS(f.st, f.ui, copy, 2, "idx.prn", changed), RsOutcome::Done);
    EXPECT_EQ(copy.RsValues, fresh("idx.prn", changed));
}

TEST(IndicatorRelativeStrength, DatesInOtherFormsAreConvertedAtEachStep) {
    // Four-digit years in both files (not the short form kept as day numbers)
    // give the same strength as the short form.
    TempDataFolder f;
    loadStock(f.st, {0, 1, 2, 3, 4, 5}, {10, 11, 12, 13, 14, 15});
    const std::string shortForm = comparison({{0, 5}, {1, 5}, {3, 6.5f}, {5, 5}});
    IndicatorData expected;
    ASSERT_EQ(calcRS(f.st, f.ui, expected, 2, "idx.prn", shortForm), RsOutcome::Done);

    // Turns "mm/dd/yy" into "mm/dd/20yy" by inserting the century after the second slash.
    auto longYear = [](const std::string& date) { return date.substr(0, 6) + "20" + date.substr(6); };
    for (std::string& date : f.st.Datum) date = longYear(date);
    std::string longForm = "Index,IDX\r\n";
    for (const auto& [k, close] : std::vector<std::pair<int, float>>{{0, 5}, {1, 5}, {3, 6.5f}, {5, 5}})
        longForm += longYear(weekday(k)) + ",1,1,1," + FormatGeneral(close) + ",0\r\n";
    IndicatorData ind;
    ASSERT_EQ(calcRS(f.st, f.ui, ind, 2, "idx.prn", longForm), RsOutcome::Done);
    EXPECT_EQ(ind.RsValues, expected.RsValues);
    // A second call with the same file and text must give the same values.
    ASSERT_EQ(calcRS(f.st, f.ui, ind, 2, "idx.prn", longForm), RsOutcome::Done);
    EXPECT_EQ(ind.RsValues, expected.RsValues) << "from the kept lines";
}

TEST(IndicatorRelativeStrength, RefusedComparisons) {
    TempDataFolder f;
    loadStock(f.st, {0, 1, 2, 3}, {10, 11, 12, 13});
    IndicatorData ind;
    // A comparison file with the same name as the stock's own file is refused, whatever it
    // contains.
    EXPECT_EQ(calcRS(f.st, f.ui, ind, 0, "stock.prn", comparison({{0, 1}, {1, 1}, {2, 1}, {3, 1}})),
              RsOutcome::SameStock);
    // A header without quotes and an empty text both count as too little data.
    EXPECT_EQ(calcRS(f.st, f.ui, ind, 0, "idx.prn", "Index,IDX\r\n"), RsOutcome::NotEnoughData);
    EXPECT_EQ(calcRS(f.st, f.ui, ind, 0, "idx.prn", ""), RsOutcome::NotEnoughData);
    EXPECT_EQ(f.ui.messages, (std::vector<std::string>{"Calculation of RS not possible. Select an other stock or index.",
                                                       "Not enough data to show RS.", "Not enough data to show RS."}));
    EXPECT_FALSE(f.st.RSdone);

    // A comparison that ends before the view leaves nothing to scale by.
    loadStock(f.st, {5, 6, 7, 8}, {10, 11, 12, 13});
    EXPECT_EQ(calcRS(f.st, f.ui, ind, 0, "idx.prn", comparison({{0, 1}, {1, 1}, {2, 1}, {3, 1}})),
              RsOutcome::Stopped);
    EXPECT_FALSE(f.st.RSdone);
}

TEST(IndicatorRelativeStrength, ComparisonFileFromTheStockList) {
    // Each list line holds a type, name, symbol and file name, and two lines share the symbol ALP.
    const std::string list =
        "Stock,Alpha Corp,ALP,alpha.prn\r\nIndex,Beta Index,BET,beta.prn\r\nStock,Gamma,ALP,gamma.prn\r\n";
    EXPECT_EQ(RsComparisonFileName(list, "BET, Beta Index"), "beta.prn");
    EXPECT_EQ(RsComparisonFileName(list, "bet"), "beta.prn") << "letter case does not matter";
    // The later ALP line's file is expected even though the given name matches the first line.
    EXPECT_EQ(RsComparisonFileName(list, "ALP, Alpha Corp"), "gamma.prn") << "a second occurrence wins";
    EXPECT_EQ(RsComparisonFileName(list, "XYZ, Nothing"), "");
    // A single line without a trailing line break is still read.
    EXPECT_EQ(RsComparisonFileName("Index,Last,LST,last.prn", "LST"), "last.prn");
}
