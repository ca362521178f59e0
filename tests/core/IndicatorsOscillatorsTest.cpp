/*
 * Checks the oscillator calculations on small, hand-made series: the MACD period rules and
 * histogram, RSI, the SRC percentage, the slow stochastic and Williams %R. Each test fills a
 * ProgramState held by a TempDataFolder and calls one calc function with a view start. It then
 * reads the arrays and done flags left in IndicatorData or in the output vector. Expected floats
 * are compared exactly, so any change in the order of float operations shows up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "TestSupport.h"
#include "core/indicators/IndicatorData.h"
#include "core/indicators/MovingAverages.h"
#include "core/indicators/Oscillators.h"

using namespace chartelion;
using chartelion::testing::TempDataFolder;

namespace {

// Twelve closes that alternate up and down while rising overall, so both gains and losses occur in
// every short window; their indices run from 0 to 11.
const std::vector<float> kCloses = {10, 11, 10.5f, 12, 11.5f, 13, 12.5f, 14, 13, 15, 14.5f, 16};

// Highs half a point above and lows three quarters below the close.
void loadZigZag(ProgramState& st) {
    st.QuoteClose = kCloses;
    st.QuoteHigh.clear();
    st.QuoteLow.clear();
    for (float c : kCloses) {
        st.QuoteHigh.push_back(c + 0.5f);
        st.QuoteLow.push_back(c - 0.75f);
    }
    // NrOfRecords holds the index of the newest quote rather than the count, 11 here.
    st.NrOfRecords = static_cast<std::int32_t>(kCloses.size()) - 1;
}

// Returns the elements from index `from` to the end, so expectations can skip the entries ahead of
// a view.
std::vector<float> tail(const std::vector<float>& v, std::size_t from) { return {v.begin() + from, v.end()}; }

}  // namespace

TEST(IndicatorMacd, PeriodsRoundExactHalvesUp) {
    struct Case {
        std::int16_t period, longPeriod, signalPeriod;
    };
    // Every case fits long = period × 26 / 12 and signal = period × 9 / 12, rounded to nearest
    // with halves going up. For example, 10 gives 21.67 → 22 and 7.5 → 8, and 6 gives exactly 13
    // and 4.5 → 5.
    for (const Case& c : {Case{12, 26, 9}, Case{10, 22, 8}, Case{2, 4, 2}, Case{6, 13, 5}, Case{1, 2, 1}}) {
        EXPECT_EQ(MacdLongPeriod(c.period), c.longPeriod) << c.period;
        EXPECT_EQ(MacdSignalPeriod(c.period), c.signalPeriod) << c.period;
    }
}

TEST(IndicatorMacd, HistogramOfSmallSeries) {
    TempDataFolder f;
    f.st.MACDperiod = 2;  // long 4, signal 2
    IndicatorData ind;
    // Seeded with 9s, so the expectations below show that the old entries do not survive the call.
    std::vector<float> hist = {9, 9, 9};
    // Starts below every expected value, so the result has to come from the histogram.
    float maxMacd = -1.0f;
    std::int32_t start = 5;
    // The view runs from 5 to 11 over kCloses, with a long period of 4 and a signal period of 2.
    calcMACD(f.st, f.ui, ind, kCloses, start, 11, hist, maxMacd);
    ASSERT_TRUE(f.st.MacdDone);
    const std::vector<float> expected = {0, 0, 0, 0, 0.128342301f, -0.0224842429f, 0.0870455205f, -0.0919170976f,
                                         0.104249954f, -0.0373897552f, 0.0710067749f};
    EXPECT_EQ(tail(hist, 1), expected) << "entries before the start stay 0";
    // 0.128342301 is the histogram value at index 5, the largest in the expected list.
    EXPECT_EQ(maxMacd, 0.128342301f);
    EXPECT_EQ(ind.MacdLine[3], 0.0f) << "the MACD line starts at the long period";
    EXPECT_NE(ind.MacdLine[4], 0.0f);

    // The start is passed by reference, and the test expects a negative start to come back as 0.
    start = -3;
    calcMACD(f.st, f.ui, ind, kCloses, start, 11, hist, maxMacd);
    EXPECT_EQ(start, 0);
    // With the view now starting at 0, index 4 gets a value. Index 5 keeps its earlier value, and
    // the maximum is unchanged because 0.050 lies below it.
    EXPECT_EQ(hist[4], 0.0501728058f);
    EXPECT_EQ(hist[5], 0.128342301f);
    EXPECT_EQ(maxMacd, 0.128342301f);
}

TEST(IndicatorMacd, AveragesEqualSeparateAveragesOverTheWholeHistory) {
    // A long wandering series, so that rounding differences would show.
    std::vector<float> closes;
    // Steps of 0.37 over a 41-long cycle, less steps of 0.11 over a 7-long cycle, so the series
    // never settles.
    for (int i = 0; i < 3000; ++i) closes.push_back(50.0f + 0.37f * static_cast<float>(i % 41) - 0.11f * static_cast<float>(i % 7));
    const std::int32_t last = 2999;
    for (std::int16_t period : {std::int16_t{12}, std::int16_t{2}, std::int16_t{0}}) {
        TempDataFolder f;
        f.st.MACDperiod = period;
        IndicatorData ind;
        std::vector<float> hist;
        float maxMacd = 0.0f;
        // Starting the view at 2500 must not change the averages, since the comparisons below run
        // over all 3000 closes.
        std::int32_t start = 2500;
        calcMACD(f.st, f.ui, ind, closes, start, last, hist, maxMacd);
        ASSERT_TRUE(f.st.MacdDone) << period;

        // from and to are passed as variables and set again before each call, so every reference
        // average spans 0 to last.
        std::int32_t from = 0, to = last;
        EXPECT_EQ(ind.MacdShortEMA, calcEVGfunc(f.st, f.ui, closes, period, from, to)) << period;
        from = 0, to = last;
        const std::int16_t longPeriod = MacdLongPeriod(period);
        EXPECT_EQ(ind.MacdLongEMA, calcEVGfunc(f.st, f.ui, closes, longPeriod, from, to)) << period;
        std::vector<float> line(closes.size(), 0.0f);
        // The line is zero below the long period and short minus long from there on, the same edge
        // the histogram test sees at indices 3 and 4.
        for (std::int32_t i = std::max<std::int32_t>(longPeriod, 0); i <= last; ++i)
            line[static_cast<std::size_t>(i)] = ind.MacdShortEMA[static_cast<std::size_t>(i)] - ind.MacdLongEMA[static_cast<std::size_t>(i)];
        EXPECT_EQ(ind.MacdLine, line) << period;
        from = 0, to = last;
        // The signal is an average of the MACD line itself over the signal period.
        EXPECT_EQ(ind.MacdSignal, calcEVGfunc(f.st, f.ui, line, MacdSignalPeriod(period), from, to)) << period;
    }
}

TEST(IndicatorRsi, SimpleAveragesOfTheLastDaysChanges) {
    TempDataFolder f;
    IndicatorData ind;
    std::vector<float> rsi;
    // A three-day RSI over kCloses with the view from 4 to 11. At index 4 the last three changes
    // are −0.5, +1.5 and −0.5, so gains of 1.5 over losses of 1 give 100 − 100 / 2.5 = 60, the
    // expected entry.
    calcRSI(f.st, f.ui, ind, 3, 4, 11, kCloses, rsi);
    ASSERT_TRUE(f.st.RsiDone);
    const std::vector<float> expected = {0,          0,  0,          83.3330536f, 60, 85.7142868f,
                                         60,         85.7142868f, 50, 77.7777786f, 57.1428604f, 87.5f};
    EXPECT_EQ(rsi, expected);
    // The range is expected to begin at 3, one before the start of 4, which is why index 3 also
    // holds a value.
    EXPECT_EQ(ind.RsiRange.first, 3);
    // The cumulative loss begins at 0.00001, which keeps the gain-to-loss ratio finite on a series
    // without losses.
    EXPECT_EQ(ind.CumLoss[0], 0.00001f);
}

TEST(IndicatorRsi, OneWayClosesAndTooFewQuotes) {
    std::vector<float> up, down;
    for (int i = 0; i < 12; ++i) {
        up.push_back(static_cast<float>(i + 1));
        down.push_back(static_cast<float>(20 - i));
    }
    TempDataFolder f;
    IndicatorData ind;
    std::vector<float> rsi;
    calcRSI(f.st, f.ui, ind, 3, 6, 11, up, rsi);
    // Three changes of +1 over the starting loss of 0.00001 give a ratio of 300000.
    EXPECT_EQ(rsi[5], 100.0f - 100.0f / (1.0f + 3.0f / 0.00001f)) << "first value: tiny starting loss";
    EXPECT_EQ(rsi[6], 100.0f - 100.0f / 1000000.0f) << "no loss at all: ratio 999999";
    EXPECT_EQ(rsi[11], rsi[6]);

    calcRSI(f.st, f.ui, ind, 3, 6, 11, down, rsi);
    // A series that only falls gives 0 from index 5 on.
    EXPECT_EQ(tail(rsi, 5), std::vector<float>(7, 0.0f));

    // The flag and the output are reset, so the next call has to set both itself.
    f.st.RsiDone = false;
    rsi.clear();
    // With 3 days and an end of 5 the guard holds (3 >= 3). The test expects 50 at indices 0 to 4,
    // 0 at index 5, and a range ending at 4.
    calcRSI(f.st, f.ui, ind, 3, 0, 5, up, rsi);  // Days >= Eind - 2
    EXPECT_TRUE(f.st.RsiDone);
    EXPECT_EQ(rsi, (std::vector<float>{50, 50, 50, 50, 50, 0}));
    EXPECT_EQ(ind.RsiRange.last, 4);
}

TEST(IndicatorSrc, PercentOfTheAverageTwentyOneQuotesBack) {
    std::vector<float> closes;
    // 30 closes rising by 0.25 each with a four-step ripple, so indices 21 to 29 have an average
    // 21 quotes back.
    for (int i = 0; i < 30; ++i) closes.push_back(20.0f + static_cast<float>(i) * 0.25f + static_cast<float>(i % 4) * 0.5f);
    TempDataFolder f;
    IndicatorData ind;
    std::vector<float> src;
    std::int32_t start = 0, end = 29;
    ASSERT_TRUE(calcSRC(f.st, f.ui, ind, closes, start, end, src));
    EXPECT_TRUE(f.st.SrcDone);
    EXPECT_EQ(std::vector<float>(src.begin(), src.begin() + 21), std::vector<float>(21, 0.0f))
        << "a view starting before 21 computes from 21";
    const std::vector<float> expected = {118.085129f, 119.460228f, 120.532875f, 119.977509f, 121.032715f,
                                         121.826683f, 122.388283f, 121.426437f, 122.109558f};
    EXPECT_EQ(tail(src, 21), expected);
    EXPECT_EQ(ind.SrcMax, 122.388283f);
    // The minimum is mirrored from the maximum: 200 − 122.388283.
    EXPECT_EQ(ind.SrcMin, 200.0f - 122.388283f) << "the scale is symmetric about 100";

    // A falling series makes the low side decide.
    std::vector<float> falling(closes.rbegin(), closes.rend());
    start = 0, end = 29;
    calcSRC(f.st, f.ui, ind, falling, start, end, src);
    EXPECT_LT(ind.SrcMin, 100.0f);
    EXPECT_EQ(ind.SrcMax, 200.0f - ind.SrcMin);

    // No quote beyond 20: the scale is 100 to 100.
    start = 0, end = 20;
    // With the end at 20 no index reaches 21, so both bounds sit at 100.
    calcSRC(f.st, f.ui, ind, closes, start, end, src);
    EXPECT_EQ(ind.SrcMax, 100.0f);
    EXPECT_EQ(ind.SrcMin, 100.0f);
}

TEST(IndicatorStochastic, SlowStochasticOverFiveQuoteSums) {
    struct Case {
        std::int16_t days;
        std::int32_t first;
        std::vector<float> values;  // from index `first`
    };
    const Case cases[] = {
        // Periods below 4 reach back five quotes for their sums: the extremes are
        // computed that far back, and the first quote is late enough for them.
        {3, 6, {23.2704391f, 48.118927f, 70.5431595f, 71.2493362f, 69.5646973f, 71.4342346f}},
        {1, 4, {20, 40, 60, 60, 60, 60, 60, 60}},
        {2, 5, {22.9629612f, 43.8931923f, 67.2974472f, 64.3344879f, 66.2800674f, 63.4431915f, 66.3190079f}},
    };
    for (const Case& c : cases) {
        TempDataFolder f;
        loadZigZag(f.st);
        IndicatorData ind;
        // The view starts at 0, and the last argument is the period.
        CalcStochInd(f.st, f.ui, ind, 0, c.days);
        SCOPED_TRACE(c.days);
        ASSERT_TRUE(f.st.StochIndDone);
        EXPECT_EQ(ind.StochRange.first, c.first);
        // In every case the first value appears at days + 3: index 6 for 3 days, 4 for 1 day and 5
        // for 2 days.
        EXPECT_EQ(tail(ind.StochValues, c.first), c.values);
        EXPECT_EQ(ind.StochValues[c.first - 1], 0.0f);
        EXPECT_TRUE(f.ui.messages.empty());
    }
}

TEST(IndicatorStochastic, FlatWindowsStartAtTwicePeriodAndShortDataStops) {
    TempDataFolder f;
    f.st.NrOfRecords = 15;
    f.st.QuoteHigh.assign(16, 8.0f);
    f.st.QuoteLow.assign(16, 8.0f);
    f.st.QuoteClose.assign(16, 8.0f);
    IndicatorData ind;
    // All 16 quotes equal 8, so every window has its high equal to its low.
    CalcStochInd(f.st, f.ui, ind, 3, 5);  // the view starts before 2 x 5
    ASSERT_TRUE(f.st.StochIndDone);
    EXPECT_EQ(ind.StochValues[9], 0.0f);
    // The thirds show a three-value average in which each flat %K counts as 100. Index 10 gets (0
    // + 0 + 100) / 3, index 11 gets 200 / 3, and index 12 gets 100 once all three values lie at or
    // after the start.
    EXPECT_EQ(ind.StochValues[10], 100.0f / 3.0f) << "the two %K before the start are 0";
    EXPECT_EQ(ind.StochValues[11], 200.0f / 3.0f);
    EXPECT_EQ(ind.StochValues[12], 100.0f);

    f.st.StochIndDone = false;
    f.st.NrOfRecords = 8;
    // Nine quotes (indices 0 to 8) are fewer than 2 × 5, so the calculation stops. The flag stays
    // false and the nine values stay zero.
    CalcStochInd(f.st, f.ui, ind, 0, 5);
    EXPECT_FALSE(f.st.StochIndDone);
    EXPECT_EQ(ind.StochValues, std::vector<float>(9, 0.0f));

    f.st.NrOfRecords = 15;
    // A period of 0 or below is refused and leaves an empty range.
    for (std::int16_t refused : {0, -2}) {
        CalcStochInd(f.st, f.ui, ind, 0, refused);
        EXPECT_FALSE(f.st.StochIndDone);
        EXPECT_TRUE(ind.StochRange.empty());
    }
}

TEST(IndicatorWilliams, PercentRangeOfTheTwoDayAverage) {
    TempDataFolder f;
    loadZigZag(f.st);
    IndicatorData ind;
    std::int32_t tellerStart = 0;
    // tellerStart is passed by reference; here the output is expected to begin at 6.
    CalcWmR(f.st, f.ui, ind, tellerStart, 3);
    ASSERT_TRUE(f.st.WmrDone);
    EXPECT_EQ(ind.TellerStartWmR, 6);
    const std::vector<float> expected = {-36.2887993f, -36.3386688f, -48.4765511f,
                                         -34.1857033f, -31.9080639f, -36.8122444f};
    EXPECT_EQ(tail(ind.WmrValues, 6), expected);
    // Index 5 lies before TellerStartWmR and stays 0.
    EXPECT_EQ(ind.WmrValues[5], 0.0f);

    // Highest high equal to lowest low: -100.
    f.st.QuoteHigh.assign(12, 8.0f);
    f.st.QuoteLow.assign(12, 8.0f);
    CalcWmR(f.st, f.ui, ind, tellerStart, 3);
    EXPECT_EQ(tail(ind.WmrValues, 6), std::vector<float>(6, -100.0f));

    // A view collapsed onto its last quote is widened by the average it uses.
    tellerStart = 11;
    // 11 is the newest quote's index, so the view holds a single quote, and the test expects the
    // start to move back to 0.
    CalcWmR(f.st, f.ui, ind, tellerStart, 3);
    EXPECT_EQ(tellerStart, 0);

    f.st.WmrDone = false;
    // A period of 0 is refused, so WmrDone stays false.
    CalcWmR(f.st, f.ui, ind, tellerStart, 0);
    EXPECT_FALSE(f.st.WmrDone);
}
