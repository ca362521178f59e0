/*
 * Checks the volume and trend indicators: accumulation/distribution, on-balance volume,
 * directional movement with the ADX, and historical volatility. Most tests load the same eight
 * days of open, high, low, close and volume. They then compare the arrays in IndicatorData, and
 * the margins added to their maxima and minima, exactly. The volatility tests also compare
 * calcVolat window by window against CalcHistVolatility and check how failing windows carry the
 * previous value.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "TestSupport.h"
#include "core/indicators/IndicatorData.h"
#include "core/indicators/Volatility.h"
#include "core/indicators/VolumeTrend.h"

using namespace chartelion;
using chartelion::testing::TempDataFolder;

namespace {

void loadEightDays(ProgramState& st) {
    // Day 5 has its high equal to its low at 11, a case calcAD has to pass over.
    st.QuoteOpen = {10, 10.5f, 11, 10.8f, 11.2f, 11.0f, 11.5f, 12.0f};
    st.QuoteHigh = {10.6f, 11.0f, 11.4f, 11.0f, 11.6f, 11.0f, 11.9f, 12.3f};
    st.QuoteLow = {9.9f, 10.2f, 10.8f, 10.5f, 11.0f, 11.0f, 11.3f, 11.7f};
    st.QuoteClose = {10.4f, 10.9f, 11.1f, 10.6f, 11.5f, 11.0f, 11.8f, 11.9f};
    st.QuoteVolume = {1000, 1200, 900, 1500, 800, 700, 2000, 1100};
    // The index of the newest of the eight days.
    st.NrOfRecords = 7;
}

}  // namespace

TEST(IndicatorAccumulation, OpenToCloseWeightFromZeroAtTheViewStart) {
    TempDataFolder f;
    loadEightDays(f.st);
    IndicatorData ind;
    // The view starts at 1, so indices 0 and 1 are 0. Day 2 adds (11.1 − 11) / (11.4 − 10.8) × 900
    // = 150, and day 3 adds (10.6 − 10.8) / (11 − 10.5) × 1500 = −600, giving −450.
    calcAD(f.st, f.ui, ind, 1);
    ASSERT_TRUE(f.st.AdDone);
    const std::vector<float> expected = {0,           0, 150.000717f, -449.998718f, -49.9987183f, -49.9987183f,
                                         950.002869f, 766.668945f};
    EXPECT_EQ(ind.AdValues, expected) << "day 5 has high = low and repeats day 4";
    // The top is 950 plus 2% of the range 950 − (−450) = 1400, which makes 978.
    EXPECT_EQ(ind.AdMax, 978.00293f);
    EXPECT_EQ(ind.AdMin, -478.558746f) << "the bottom margin uses the widened top";

    // With no volume every value is 0, and both bounds stay 0.
    f.st.QuoteVolume.assign(8, 0.0f);
    calcAD(f.st, f.ui, ind, 0);
    EXPECT_EQ(ind.AdMax, 0.0f);
    EXPECT_EQ(ind.AdMin, 0.0f);
}

TEST(IndicatorOnBalance, SignedVolumesWithMargins) {
    TempDataFolder f;
    loadEightDays(f.st);
    // Close 5 becomes 11.5, the same as close 4.
    f.st.QuoteClose[5] = f.st.QuoteClose[4];  // an unchanged close adds nothing
    IndicatorData ind;
    std::vector<float> obv;
    std::int32_t start = 1;
    // A rise adds the day's volume and a fall subtracts it. Day 2 adds 900, day 3 takes off 1500
    // to reach −600, and the later days add 800, 0, 2000 and 1100.
    ASSERT_TRUE(calcOBV(f.st, f.ui, ind, 7, start, f.st.QuoteVolume, f.st.QuoteClose, obv));
    EXPECT_TRUE(f.st.ObvDone);
    EXPECT_EQ(obv, (std::vector<float>{0, 0, 900, -600, 200, 200, 2200, 3300}));
    EXPECT_EQ(ind.ObvMax, 3300.0f + 0.02f * 3900.0f);
    EXPECT_EQ(ind.ObvMin, -600.0f - 0.02f * (ind.ObvMax + 600.0f));

    // The start is passed by reference, and a negative start is expected back as 0.
    start = -5;
    calcOBV(f.st, f.ui, ind, 7, start, f.st.QuoteVolume, f.st.QuoteClose, obv);
    EXPECT_EQ(start, 0);
    // Index 0 starts at 0, and day 1 closes above day 0, adding its 1200.
    EXPECT_EQ(obv[1], 1200.0f);
}

TEST(IndicatorDirectional, MovementAndTrueRangeCases) {
    struct Case {
        float prevHigh, prevLow, prevClose, high, low;
        float plusDM, minusDM, trueRange;
    };
    const Case cases[] = {
        {10, 9, 9.5f, 11, 9.5f, 1, 0, 1.5f},       // up move only
        {10, 9, 9.5f, 9.5f, 8, 0, 1, 1.5f},        // down move only
        {10, 9, 9.5f, 9.75f, 9.25f, 0, 0, 0.5f},   // inside day: both negative
        {10, 9, 9.5f, 10.5f, 8.5f, 0, 0, 2},       // outside day with equal moves
        {10, 9, 9.5f, 10.5f, 8, 0, 1, 2.5f},       // outside day, larger down move
        {10, 9, 12, 11, 10.5f, 1, 0, 1.5f},        // gap down from the close: |low - close|
    };
    for (const Case& c : cases) {
        ProgramState st;
        RecordingUiServices ui;
        st.QuoteHigh = {c.prevHigh, c.high};
        st.QuoteLow = {c.prevLow, c.low};
        // The current close is 0, since only the previous close enters the true range.
        st.QuoteClose = {c.prevClose, 0};
        // Both outputs start at −1 to show the call writes them.
        float plus = -1, minus = -1;
        calcDirectionalMovement(st, ui, 1, plus, minus);
        EXPECT_EQ(plus, c.plusDM) << c.high << " " << c.low;
        EXPECT_EQ(minus, c.minusDM) << c.high << " " << c.low;
        EXPECT_EQ(calcTrueRange(st, ui, 1), c.trueRange) << c.high << " " << c.low;
    }
}

TEST(IndicatorDirectional, AdxStartsOnePeriodBeforeTheView) {
    TempDataFolder f;
    loadEightDays(f.st);
    f.st.ADXperiod = 2;
    IndicatorData ind;
    // Period 2 with the view at 3; the range is expected to begin at 2.
    calcADX(f.st, f.ui, ind, 3);
    EXPECT_EQ(ind.AdxRange.first, 2);
    EXPECT_EQ(ind.PlusDI, (std::vector<float>{0, 0, 0.333333343f, 0.166666672f, 0.383333534f, 0.191666767f,
                                              0.595833361f, 0.631250262f}));
    // With period 2 each new ratio gets a weight of one half. Day 3's down move of 10.8 − 10.5 =
    // 0.3 over a true range of 11.1 − 10.5 = 0.6 gives 0.5, halved to 0.25. Later days have no
    // down move, so the value halves each day.
    EXPECT_EQ(ind.MinusDI, (std::vector<float>{0, 0, 0, 0.25f, 0.125f, 0.0625f, 0.03125f, 0.015625f}));
    EXPECT_EQ(ind.DXValues, (std::vector<float>{0, 0, 100.000008f, 19.9999981f, 50.8196869f, 50.8196869f,
                                                90.033226f, 95.1690826f}));
    EXPECT_EQ(ind.AdxValues, (std::vector<float>{0, 0, 50.0000038f, 35, 42.9098434f, 46.8647652f, 68.4489975f,
                                                 81.8090363f}));
    EXPECT_FALSE(f.st.AdxDone) << "the graph computes the ADX every time";
}

TEST(IndicatorDirectional, FlatDayReusesTheRatiosOfTheLastCalculation) {
    TempDataFolder f;
    f.st.QuoteHigh = {11, 11, 11};
    f.st.QuoteLow = {11, 11, 11};
    f.st.QuoteClose = {11, 11, 11};
    f.st.QuoteOpen = f.st.QuoteVolume = {0, 0, 0};
    f.st.NrOfRecords = 2;
    f.st.ADXperiod = 4;
    IndicatorData ind;
    ind.PrevPlusRatio = 0.8f;  // left by an earlier stock
    ind.PrevMinusRatio = 0.2f;
    // Every day is flat, so the true range is 0. The test expects the stored ratios to be used
    // instead, with a weight of 1/4 for period 4, and left unchanged.
    calcADX(f.st, f.ui, ind, 0);
    EXPECT_EQ(ind.PlusDI[1], 0.25f * 0.8f);
    EXPECT_EQ(ind.PlusDI[2], 0.25f * 0.8f + 0.75f * ind.PlusDI[1]);
    EXPECT_EQ(ind.MinusDI[2], 0.25f * 0.2f + 0.75f * ind.MinusDI[1]);
    EXPECT_EQ(ind.PrevPlusRatio, 0.8f);

    // A period of 0 or below smooths with 1/13.
    f.st.ADXperiod = 0;
    calcADX(f.st, f.ui, ind, 0);
    // 0.07692308 is 1/13.
    EXPECT_EQ(ind.PlusDI[1], 0.07692308f * 0.8f);
}

TEST(IndicatorVolatility, TwentyDayLogReturnsAnnualised) {
    TempDataFolder f;
    f.st.NrOfRecords = 29;
    for (int i = 0; i < 30; ++i) f.st.QuoteClose.push_back(static_cast<float>(100 + i + i % 3));
    IndicatorData ind;
    // The view starts at 25 over 30 closes.
    calcVolat(f.st, f.ui, ind, 25);
    ASSERT_TRUE(f.st.bVolatDone);
    // The range starts 20 quotes before the view.
    EXPECT_EQ(ind.VolatRange.first, 5);
    EXPECT_EQ(ind.VolatValues[21], 0.0f) << "no full window before 22";
    const std::vector<float> expected = {20.7181072f, 19.737133f, 20.3501644f, 20.1776428f,
                                         19.226284f,  19.8285561f, 19.6647701f, 18.7413235f};
    EXPECT_EQ(std::vector<float>(ind.VolatValues.begin() + 22, ind.VolatValues.end()), expected);

    // With constant closes every return is 0, so the volatility is 0 throughout and no message is
    // shown.
    f.st.QuoteClose.assign(30, 42.0f);
    calcVolat(f.st, f.ui, ind, 0);
    EXPECT_EQ(ind.VolatValues, std::vector<float>(30, 0.0f));
    EXPECT_TRUE(f.ui.messages.empty());
}

TEST(IndicatorVolatility, EqualsWindowByWindowAroundFailures) {
    // Long enough for several windows at a time, with failing returns (a
    // close of 0, then one below 0) at places that fall inside such groups.
    TempDataFolder f;
    for (int i = 0; i < 130; ++i)
        f.st.QuoteClose.push_back(40.0f + 3.0f * static_cast<float>(i % 11) - 0.7f * static_cast<float>(i % 4));
    // A zero close and then a negative close, each falling inside groups of windows.
    f.st.QuoteClose[61] = 0.0f;
    f.st.QuoteClose[97] = -2.0f;
    f.st.NrOfRecords = 129;
    for (std::int32_t start : {0, 23, 50, 127}) {
        IndicatorData ind;
        calcVolat(f.st, f.ui, ind, start);
        const std::int32_t from = std::max(start - 20, 0);
        // r is declared outside the loop, so a failing window keeps the previous window's value,
        // the same carrying expected of calcVolat.
        double r = 0.0;
        for (std::int32_t i = from; i <= 129; ++i) {
            CalcHistVolatility(f.st, f.ui, f.st.QuoteClose, 20, i, r);
            // Each stored value must equal 100 × r after conversion to float.
            EXPECT_EQ(ind.VolatValues[static_cast<std::size_t>(i)], static_cast<float>(100.0 * r)) << start << " " << i;
        }
        EXPECT_EQ(ind.VolatRange.first, from);
    }
}

TEST(IndicatorVolatility, ZeroCloseRepeatsThePreviousValueAndIsReported) {
    TempDataFolder f;
    f.st.NrOfRecords = 29;
    for (int i = 0; i < 30; ++i) f.st.QuoteClose.push_back(static_cast<float>(100 + i + i % 3));
    f.st.QuoteClose[24] = 0.0f;
    IndicatorData ind;
    calcVolat(f.st, f.ui, ind, 0);
    EXPECT_NE(ind.VolatValues[23], 0.0f);
    // Windows 24 to 29 all include the zero close, so each repeats index 23's value.
    for (int i = 24; i <= 29; ++i) EXPECT_EQ(ind.VolatValues[i], ind.VolatValues[23]) << i;
    EXPECT_NE(f.errorLog().find("CalcHistVolatility"), std::string::npos);

    double result = 7.5;
    // Index 21 is too early for a window and 30 lies beyond the last index of 29, so neither call
    // writes the result.
    CalcHistVolatility(f.st, f.ui, f.st.QuoteClose, 20, 21, result);
    CalcHistVolatility(f.st, f.ui, f.st.QuoteClose, 20, 30, result);
    EXPECT_EQ(result, 7.5) << "outside the series or too early: unchanged";
}
