/*
 * Tests the routines that line up two stocks on a shared start date, scale both to 100 there and
 * draw them as red and blue lines. The helpers build a CompareSeries from generated weekday dates
 * whose closes count up from 10, so each index and close can be worked out by hand.
 * PrepareComparison must run before DrawCompareGraph, which draws from the scaled closes and the
 * max and min that PrepareComparison returns. Most tests also check that the error log in the
 * TempDataFolder stays empty.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "core/charting/Compare.h"
#include "core/charting/RecordingSurface.h"
#include "core/shell/NumberText.h"

using namespace chartelion;
using chartelion::testing::TempDataFolder;

namespace {

// `count` weekdays from the given date on (weekends skipped), closes 10, 11, 12, ...
void weekdays(std::vector<std::string>& dates, std::vector<float>& closes, int y, int m, int d, int count) {
    // Both vectors are cleared because the loop stops on the number of dates already pushed.
    dates.clear();
    closes.clear();
    for (std::int64_t s = DaySerial(y, m, d); static_cast<int>(dates.size()) < count; ++s) {
        // Worked example: serial 1 gives (1 + 6) % 7 = 0, a Sunday, and serial 0 gives 6, a
        // Saturday; both are skipped.
        const auto weekday = (s + 6) % 7;  // 0 = Sunday (day 0 was a Saturday)
        if (weekday == 0 || weekday == 6) continue;
        dates.push_back(QuoteDateFromSerial(s));
        // The close is 10 plus its own index, so index 258 of a series holds 268 no matter how
        // many weekends came before it.
        closes.push_back(10.0f + static_cast<float>(closes.size()));
    }
}

CompareSeries series(int y1, int m1, int d1, int count1, int y2, int m2, int d2, int count2) {
    CompareSeries c;
    weekdays(c.CompareDate1, c.CompareClose1, y1, m1, d1, count1);
    weekdays(c.CompareDate2, c.CompareClose2, y2, m2, d2, count2);
    // NrOfRecords holds the last valid index, one less than the count.
    c.NrOfRecords1 = count1 - 1;
    c.NrOfRecords2 = count2 - 1;
    return c;
}

}  // namespace

TEST(CalcTellerStart, EarlierStartMovesToTheFirstQuoteOnOrAfterTheOther) {
    TempDataFolder f;
    // Stock 1 from Mon 2 Jan 2023, stock 2 from Wed 1 Mar 2023 (58 days later).
    CompareSeries c = series(2023, 1, 2, 200, 2023, 3, 1, 100);
    // Stock 1 starts 58 days earlier, so its index moves forward to 1 March, d1 is rewritten to
    // that date in dd-Mmm-yy form, and stock 2's index stays at 0.
    c.TellerStart1 = 0;
    c.TellerStart2 = 0;
    std::string d1 = "02-Jan-23", d2 = "01-Mar-23";
    calcTellerStart(f.st, f.ui, c, d1, d2);
    EXPECT_EQ(c.CompareDate1[c.TellerStart1], "03/01/23");
    EXPECT_EQ(d1, "01-Mar-23");
    EXPECT_EQ(c.TellerStart2, 0);

    // The other way round, and a start that falls on a weekend: the next Monday.
    c = series(2023, 3, 6, 100, 2023, 1, 2, 200);
    // 4 March 2023 is a Saturday and stock 1's first quote is Monday 6 March, so stock 2's index
    // and e2 move to that Monday.
    std::string e1 = "04-Mar-23", e2 = "02-Jan-23";
    c.TellerStart1 = 0;
    c.TellerStart2 = 0;
    calcTellerStart(f.st, f.ui, c, e1, e2);
    EXPECT_EQ(c.CompareDate2[c.TellerStart2], "03/06/23");
    EXPECT_EQ(e2, "06-Mar-23");
    EXPECT_EQ(c.TellerStart1, 0);
    EXPECT_TRUE(f.errorLog().empty());
}

TEST(CalcTellerStart, ViewFromTheOldestQuoteIsNotWalkedPast) {
    TempDataFolder f;
    struct Case {
        int d1, d2;  // start days in January 2023 (the 6th is a Friday)
        const char* expected;
    };
    // Friday to Monday and Monday to Tuesday: the 5/8 estimate counted from
    // the oldest quote lies on or past the wanted quote.
    for (const Case k : {Case{6, 9, "01/09/23"}, Case{9, 10, "01/10/23"}, Case{9, 11, "01/11/23"}}) {
        // Each case moves stock 1 forward by one to three calendar days; the expected quote is the
        // first weekday on or after d2.
        CompareSeries c = series(2023, 1, k.d1, 40, 2023, 1, k.d2, 40);
        c.TellerStart1 = 0;
        c.TellerStart2 = 0;
        char t1[16], t2[16];
        std::snprintf(t1, sizeof t1, "%02d-Jan-23", k.d1);
        std::snprintf(t2, sizeof t2, "%02d-Jan-23", k.d2);
        std::string d1 = t1, d2 = t2;
        calcTellerStart(f.st, f.ui, c, d1, d2);
        // TellerStart1 is signed, so it is cast before it is used as an index.
        EXPECT_EQ(c.CompareDate1[static_cast<std::size_t>(c.TellerStart1)], k.expected) << k.d1 << " to " << k.d2;
    }
}

TEST(CalcTellerStart, StopsAtTheNewestQuote) {
    TempDataFolder f;
    // Stock 1's ten quotes end in mid-January, long before 1 June, so its index stops at 9, its
    // last record, instead of running past the end.
    CompareSeries c = series(2023, 1, 2, 10, 2023, 6, 1, 10);
    c.TellerStart1 = 0;
    std::string d1 = "02-Jan-23", d2 = "01-Jun-23";
    calcTellerStart(f.st, f.ui, c, d1, d2);
    EXPECT_EQ(c.TellerStart1, 9);
}

// Stock 1 starts at index 1 with close 20, so every close from there is multiplied by 100 / 20 (25
// gives 125, 10 gives 50). Stock 2 is scaled by 100 / 50. The range is 125 to 50 over the scaled
// parts only, so the unscaled 5 is left out.
TEST(CalcStocksCorrected, BothSeriesStartAt100AndShareOneRange) {
    TempDataFolder f;
    CompareSeries c;
    c.CompareClose1 = {5.0f, 20.0f, 25.0f, 10.0f};
    c.CompareClose2 = {50.0f, 40.0f, 60.0f};
    c.TellerStart1 = 1;
    c.NrOfRecords1 = 3;
    c.TellerStart2 = 0;
    c.NrOfRecords2 = 2;
    float max = -1.0f, min = -1.0f;
    ASSERT_TRUE(calcStocksCorrected(f.st, f.ui, c, max, min));
    EXPECT_EQ(c.CompareClose1, (std::vector<float>{5.0f, 100.0f, 125.0f, 50.0f})) << "before the start: unchanged";
    EXPECT_EQ(c.CompareClose2, (std::vector<float>{100.0f, 80.0f, 120.0f}));
    EXPECT_EQ(max, 125.0f);
    EXPECT_EQ(min, 50.0f);

    // With a zero start close the call returns false and logs a report under its routine name.
    c.CompareClose2[0] = 0.0f;  // a zero start close cannot be scaled
    EXPECT_FALSE(calcStocksCorrected(f.st, f.ui, c, max, min));
    EXPECT_NE(f.errorLog().find("frmMainChartelion.CalcStocksCorrected"), std::string::npos);
}

TEST(PrepareComparison, AlignsStartsLimitsPointsAndFindsNoOverlap) {
    TempDataFolder f;
    // Both stocks trade on every weekday of the same 300 days, except that
    // stock 1 has no quotes on three days near the end: counted back from the
    // newest quote, its view starts three quotes earlier and is moved up.
    CompareSeries c = series(2023, 1, 2, 300, 2023, 1, 2, 300);
    const auto gap = c.CompareDate1.begin() + 280;
    c.CompareDate1.erase(gap, gap + 3);
    c.CompareClose1.erase(c.CompareClose1.begin() + 280, c.CompareClose1.begin() + 283);
    c.NrOfRecords1 = 296;
    std::int32_t points = 40;
    float max = 0.0f, min = 0.0f;
    ASSERT_EQ(PrepareComparison(f.st, f.ui, c, points, max, min), CompareStart::Ok);
    EXPECT_EQ(c.TellerStart2, 259);
    EXPECT_EQ(c.TellerStart1, 259);
    EXPECT_EQ(c.CompareDate1[259], c.CompareDate2[259]);
    EXPECT_EQ(c.CompareClose1[259], 100.0f);
    EXPECT_EQ(c.CompareClose2[259], 100.0f);
    EXPECT_EQ(c.CompareClose1[258], 268.0f) << "before the start: unscaled";

    // A period longer than one stock's data is cut to it.
    c = series(2023, 1, 2, 300, 2024, 1, 1, 40);
    points = 200;
    ASSERT_EQ(PrepareComparison(f.st, f.ui, c, points, max, min), CompareStart::Ok);
    EXPECT_EQ(points, 39);
    EXPECT_EQ(c.TellerStart2, 0);
    EXPECT_EQ(c.TellerStart1, 260);
    EXPECT_EQ(c.CompareDate1[260], "01/01/24");

    // Starts three years apart: more calendar days than stock 1 has quotes.
    c = series(2020, 1, 6, 100, 2023, 1, 2, 900);
    points = 99;
    EXPECT_EQ(PrepareComparison(f.st, f.ui, c, points, max, min), CompareStart::NoOverlap);
    EXPECT_EQ(c.CompareClose1[0], 10.0f) << "nothing scaled";
    EXPECT_TRUE(f.errorLog().empty());
}

TEST(PrepareComparison, StockAgainstItselfGivesTwoIdenticalLinesAt100) {
    TempDataFolder f;
    CompareSeries c = series(2023, 1, 2, 120, 2023, 1, 2, 120);
    std::int32_t points = 60;
    float max = 0.0f, min = 0.0f;
    ASSERT_EQ(PrepareComparison(f.st, f.ui, c, points, max, min), CompareStart::Ok);
    EXPECT_EQ(c.TellerStart1, c.TellerStart2);
    EXPECT_EQ(c.CompareClose1, c.CompareClose2);
    EXPECT_EQ(c.CompareClose1[static_cast<std::size_t>(c.TellerStart1)], 100.0f);
    EXPECT_EQ(min, 100.0f);
    EXPECT_GT(max, 100.0f);
}

// The result is the largest grid multiple strictly below min: 82 gives 80, but 80, which is
// already on the grid, gives 75.
TEST(CompareGraphMin, OneGridStepBelowTheLowestPoint) {
    struct Case {
        float min, step, expected;
    };
    for (const Case c : {Case{82.0f, 5.0f, 80.0f}, Case{80.0f, 5.0f, 75.0f}, Case{100.0f, 10.0f, 90.0f},
                         Case{99.5f, 5.0f, 95.0f}, Case{0.3f, 1.0f, 0.0f}}) {
        EXPECT_FLOAT_EQ(CompareGraphMin(c.min, c.step), c.expected) << c.min << " step " << c.step;
    }
}

TEST(CompareHeader, RedAndBlueInBothLanguages) {
    ProgramState st;
    st.sTaal = "English";
    // The two names are joined by eleven spaces, and sTaal picks the colour words.
    EXPECT_EQ(CompareHeader(st, "A", "B"), "Red = A           Blue = B");
    st.sTaal = "Nederlands";
    EXPECT_EQ(CompareHeader(st, "A", "B"), "Rood = A           Blauw = B");
}

TEST(DrawCompareGraph, RedAndBlueLinesFromOneStartOnAGridBelowThem) {
    TempDataFolder f;
    f.st.Compare = true;
    f.st.iEVGdikte = 1;
    CompareSeries c = series(2023, 1, 2, 120, 2023, 1, 2, 120);
    // Stock 2 falls by one each day from 200, while stock 1 rises.
    for (std::size_t i = 0; i < c.CompareClose2.size(); ++i) c.CompareClose2[i] = 200.0f - static_cast<float>(i);
    f.st.Datum = c.CompareDate2;  // the shared series hold stock 2
    f.st.NrOfRecords = c.NrOfRecords2;
    std::int32_t points = 60;
    float max = 0.0f, min = 0.0f;
    ASSERT_EQ(PrepareComparison(f.st, f.ui, c, points, max, min), CompareStart::Ok);

    QuoteChart chart;
    chart.quoteTable.redim(3);
    QuoteGraphLayout layout;
    layout.innerWidth = 9500;
    layout.innerHeight = 3600;
    layout.graphTop = 480;
    layout.graphHeight = 3600;
    layout.dateLabelTop = 4200;
    // The label size is faked as 100 units per character wide and 200 high.
    layout.priceLabelSize = [](const std::string& t) { return std::pair<int, int>(100 * static_cast<int>(t.size()), 200); };
    QuoteGraphLabels labels;
    RecordingSurface surface;
    DrawCompareGraph(f.st, f.ui, chart, c, points, max, min, surface, layout, labels, "Alpha", "Beta");

    std::vector<DrawCall> red, blue;
    bool dotted = false;
    // Lines are sorted by pen colour; a dotted pen marks the time lines drawn in comparison mode.
    for (const DrawCall& call : surface.of(DrawCall::Kind::Line)) {
        if (call.pen.colour == kRed) red.push_back(call);
        if (call.pen.colour == kBlue) blue.push_back(call);
        dotted = dotted || call.pen.style == LineStyle::Dot;
    }
    // Sixty points give sixty segments per stock.
    ASSERT_EQ(red.size(), 60u);
    ASSERT_EQ(blue.size(), 60u);
    EXPECT_TRUE(dotted) << "time lines in comparison mode";
    // Both start at 100 at the left edge.
    EXPECT_EQ(red.front().x1, 0.0f);
    EXPECT_EQ(red.front().y1, blue.front().y1);
    // Stock 1 rises to the top of the scale; stock 2 falls and stays above its bottom.
    EXPECT_FLOAT_EQ(red.back().y2, 0.0f);
    EXPECT_LT(blue.back().y2, 3600.0f);
    // GraphMin sits below the lowest scaled close and on a multiple of YgridStep.
    EXPECT_LT(chart.view.GraphMin, min);
    EXPECT_EQ(std::fmod(chart.view.GraphMin, chart.YgridStep), 0.0f);
    EXPECT_EQ(labels.stockName.text, "Red = Alpha           Blue = Beta");
    EXPECT_EQ(labels.closeStart.text, "");
    EXPECT_TRUE(labels.date[4].text.has_value());
    // The shared state keeps pointing at stock 2, and the quote table is emptied from 3 columns to
    // 0.
    EXPECT_EQ(f.st.NrOfRecords, c.NrOfRecords2);
    EXPECT_EQ(chart.view.TellerStart, c.TellerStart2);
    EXPECT_EQ(chart.quoteTable.columnCount(), 0) << "no bars to read out";
    EXPECT_TRUE(f.errorLog().empty());
}
