// The data-period list: its entries for the loaded data and the months they stand for.
#include <gtest/gtest.h>

#include "core/charting/DataPeriod.h"

using namespace chartelion;

namespace {

// The twelve month entries every list with at least one full year begins with. The English form
// keeps "months" even for 1.
std::vector<std::string> monthEntries(bool dutch) {
    std::vector<std::string> out;
    for (int k = 1; k <= 12; ++k) out.push_back(std::to_string(k) + (dutch ? " maanden" : " months"));
    return out;
}

}  // namespace

TEST(ChartDataPeriod, ListForThreeHundredRecordsEndsAfterTwelveMonths) {
    // a = rounded(300 * 12 / 253 - 0.50001) = 14: no quarter entries, the first would be 15 months.
    auto expected = monthEntries(false);
    expected.push_back("Max.");
    // The list has twelve month entries then "Max.", so "Max." sits at position 12.
    const auto entries = DataPeriodEntries(300, false);
    EXPECT_EQ(entries, expected);
    EXPECT_EQ(calcDataPeriod(12, static_cast<int>(entries.size())), 18);  // "Max." after 12 months
}

// With 600 records, quarter-year entries follow the twelve months. calcDataPeriod turns positions
// into months: position 12 gives 15 (1 1/4 years), position 15 gives 24, and "Max." at position 18
// gives 33.
TEST(ChartDataPeriod, ListForSixHundredRecordsHasQuarterYears) {
    for (bool dutch : {false, true}) {
        auto expected = monthEntries(dutch);
        const std::string years = dutch ? " jaren" : " years";
        for (const std::string& e : {"1\xBC" + years, "1\xBD" + years, "1\xBE" + years,
                                     std::string(dutch ? "2    jaar" : "2    year"), "2\xBC" + years, std::string("Max.")})
            expected.push_back(e);
        const auto entries = DataPeriodEntries(600, dutch);
        EXPECT_EQ(entries, expected);
        const int count = static_cast<int>(entries.size());
        EXPECT_EQ(calcDataPeriod(11, count), 12);
        EXPECT_EQ(calcDataPeriod(12, count), 15);
        EXPECT_EQ(calcDataPeriod(15, count), 24);
        EXPECT_EQ(calcDataPeriod(count - 1, count), 33);  // "Max." six months after 2 1/4 years
    }
}

// 10 records make no full month, leaving only "Max.". 31 records make exactly one month entry.
TEST(ChartDataPeriod, TooFewRecordsGiveOnlyMax) {
    EXPECT_EQ(DataPeriodEntries(10, false), std::vector<std::string>{"Max."});
    EXPECT_EQ(DataPeriodEntries(31, false), (std::vector<std::string>{"1 months", "Max."}));
}

// ConvertDataPeriod2Index inverts calcDataPeriod for the 600-record list: 15 months gives position
// 12, 24 gives 15, and 33 gives 18, the place of "Max.".
TEST(ChartDataPeriod, MonthsToListIndex) {
    struct Case {
        int months, index;
    };
    for (const Case& c : {Case{1, 0}, Case{12, 11}, Case{15, 12}, Case{18, 13}, Case{24, 15}, Case{33, 18}})
        EXPECT_EQ(ConvertDataPeriod2Index(c.months), c.index) << c.months;
}
