#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "core/charting/View.h"
#include "core/indicators/QuoteDateDays.h"
#include "core/store/Dates.h"
#include "core/shell/NumberText.h"

using namespace chartelion;
using chartelion::testing::TempDataFolder;

namespace {

// Every weekday from Monday 7 January 2019 to Wednesday 31 March 2021.
void loadWeekdays(ProgramState& st) {
    st.Datum.clear();
    for (std::int64_t day = DaySerial(2019, 1, 7); day <= DaySerial(2021, 3, 31); ++day) {
        const std::int64_t weekday = (day + 5) % 7;  // 0 = Monday (serial 0 was a Saturday)
        if (weekday < 5) st.Datum.push_back(QuoteDateFromSerial(day));
    }
    const std::size_t count = st.Datum.size();
    st.QuoteHigh.assign(count, 10.0f);
    st.QuoteLow.assign(count, 9.0f);
    st.QuoteClose.assign(count, 9.5f);
    st.NrOfRecords = static_cast<std::int32_t>(count) - 1;
}

std::int32_t indexOf(const ProgramState& st, const std::string& date) {
    return static_cast<std::int32_t>(std::find(st.Datum.begin(), st.Datum.end(), date) - st.Datum.begin());
}

}  // namespace

TEST(IndicatorView, PeriodBackFromTheNewestQuote) {
    struct Case {
        const char* newest;
        std::int16_t months;
        const char* first;  // date at TellerStart
    };
    const Case cases[] = {
        {"03/15/21", 1, "02/15/21"},   // the target is a trading day
        {"03/15/21", 12, "03/16/20"},  // a Sunday target: the Monday after it
        {"03/15/21", 13, "02/17/20"},  // a Saturday target
        {"03/31/21", 1, "03/03/21"},   // 31 February runs on into March
        {"03/31/21", 3, "12/31/20"},
        {"06/28/19", 6, "12/28/18"},   // more months than the data: all quotes
        {"03/15/21", 0, "01/07/19"},   // no period: all quotes
    };
    for (const Case& c : cases) {
        TempDataFolder f;
        loadWeekdays(f.st);
        f.st.NrOfRecords = indexOf(f.st, c.newest);
        f.st.DataPeriod = c.months;
        ChartView view;
        CalcMaxMinQuotes(f.st, f.ui, view, f.st.QuoteHigh, f.st.QuoteLow);
        SCOPED_TRACE(std::string(c.newest) + " " + std::to_string(c.months));
        const std::string first = c.first;
        if (first == "12/28/18" || first == "01/07/19") {
            EXPECT_EQ(view.NrOfPoints, f.st.NrOfRecords);
            EXPECT_EQ(view.TellerStart, 0);
        } else {
            EXPECT_EQ(f.st.Datum[view.TellerStart], first);
            EXPECT_EQ(view.NrOfPoints, f.st.NrOfRecords - view.TellerStart);
        }
        EXPECT_TRUE(f.ui.messages.empty());
    }
}

TEST(IndicatorView, GapAroundTheTarget) {
    TempDataFolder f;
    loadWeekdays(f.st);
    // No quotes from 1 to 19 February 2021: the first guess lands in January,
    // 24 calendar days (17 trading days) early.
    const auto from = f.st.Datum.begin() + indexOf(f.st, "02/01/21");
    f.st.Datum.erase(from, from + 15);
    f.st.NrOfRecords = indexOf(f.st, "03/15/21");
    f.st.DataPeriod = 1;
    const std::int32_t n = calcIntNrOfPoints(f.st, f.ui);
    EXPECT_EQ(f.st.Datum[f.st.NrOfRecords - n], "01/29/21") << "the last quote before the target";
}

TEST(IndicatorView, UnusableDatesAndRanges) {
    TempDataFolder f;
    loadWeekdays(f.st);
    f.st.DataPeriod = 6;

    f.st.Datum.resize(100);  // fewer dates than records: everything
    EXPECT_EQ(calcIntNrOfPoints(f.st, f.ui), f.st.NrOfRecords);

    loadWeekdays(f.st);
    f.st.Datum.back() = "xx";
    EXPECT_EQ(calcIntNrOfPoints(f.st, f.ui), 0);
    EXPECT_TRUE(f.ui.messages.empty()) << "too short to be a date";

    f.st.Datum.back() = "2021-03-31";
    EXPECT_EQ(calcIntNrOfPoints(f.st, f.ui), 0);
    EXPECT_NE(f.errorLog().find("frmMainChartelion.ConvertDate"), std::string::npos);
}

TEST(IndicatorView, HighestHighAndLowestLowInView) {
    TempDataFolder f;
    loadWeekdays(f.st);
    f.st.DataPeriod = 1;
    f.st.NrOfRecords = indexOf(f.st, "03/15/21");
    f.st.QuoteHigh[indexOf(f.st, "02/12/21")] = 50.0f;  // just before the view
    f.st.QuoteHigh[indexOf(f.st, "02/15/21")] = 12.5f;
    f.st.QuoteLow[indexOf(f.st, "03/15/21")] = 8.25f;
    f.st.QuoteLow[indexOf(f.st, "03/16/21")] = 1.0f;  // after the view
    ChartView view;
    CalcMaxMinQuotes(f.st, f.ui, view, f.st.QuoteHigh, f.st.QuoteLow);
    EXPECT_EQ(view.GraphMax, 12.5f);
    EXPECT_EQ(view.GraphMin, 8.25f);
}

TEST(IndicatorView, PreparedViewWithAverages) {
    TempDataFolder f;
    loadWeekdays(f.st);
    f.st.DataPeriod = 3;
    f.st.EvgPeriod1 = 13;
    f.st.EvgPeriod2 = 150;
    ChartView view;
    PrepareQuoteView(f.st, f.ui, view);
    EXPECT_EQ(f.st.Datum[view.TellerStart], "12/31/20");
    EXPECT_EQ(f.st.varEVG1.size(), f.st.Datum.size());
    EXPECT_EQ(f.st.varEVG2[view.TellerStart], 9.5f);

    // A view collapsed to its last quote (the newest date cannot be read) is
    // widened to all quotes by the first average.
    f.st.Datum.back() = "xx";
    PrepareQuoteView(f.st, f.ui, view);
    EXPECT_EQ(view.NrOfPoints, 0);
    EXPECT_EQ(view.TellerStart, 0);

    f.st.NrOfRecords = 2;
    view.TellerStart = 1;
    PrepareQuoteView(f.st, f.ui, view);
    EXPECT_EQ(view.TellerStart, 0);
}

TEST(IndicatorView, QuoteDateDaysMatchesTheDisplayRoundTrip) {
    TempDataFolder f;
    // Four-digit years keep their century, two digits are read in the window;
    // the shortcut for plain dates must agree with the full road.
    for (const char* date : {"03/15/21", "3/5/21", "12/31/99", "01/01/60", "01/01/61", "02/29/24", "7/4/1976",
                             "\"03/15/21\"", "02/29/23", "13/01/21", "2021-03-31", "03/15/1850", "02/29/1600",
                             "02/29/1904", "02/29/1900", "12/31/9999", "01/01/0050", "06/30/2099", "00/10/1850",
                             "02/29/2000", "03/15/185", "03/15/18500", "01/01/0000"}) {
        std::optional<std::int64_t> expected;
        const std::string shown = ConvertDate(f.st, f.ui, date);
        int y = 0, m = 0, d = 0;
        if (!shown.empty() && ParseMediumDate(shown, y, m, d)) expected = DaySerial(y, m, d);
        EXPECT_EQ(QuoteDateDays(f.st, f.ui, date), expected) << date;
        if (const auto plain = ShortQuoteDateDays(date)) {
            EXPECT_EQ(plain, expected) << date;
        }
    }
    EXPECT_EQ(ShortQuoteDateDays("03/15/1850"), DaySerial(1850, 3, 15));
    EXPECT_EQ(ShortQuoteDateDays("02/29/1600"), DaySerial(1600, 2, 29));
    EXPECT_EQ(QuoteDateDays(f.st, f.ui, "03/15/21"), DaySerial(2021, 3, 15));
    EXPECT_EQ(QuoteDateDays(f.st, f.ui, "01/01/61"), DaySerial(1961, 1, 1));
    EXPECT_FALSE(QuoteDateDays(f.st, f.ui, "02/29/23"));
}
