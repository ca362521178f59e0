/*
 * Tests the exponential moving average calcEVGfunc and what builds on it: Bollinger bands around
 * varEVG1, the volume scale limit, the average volume and the reset of indicator flags.
 * calcEVGfunc takes start and end by reference and may rewrite them. It seeds its average three
 * periods before the start and can report the filled span through a FilledRange. Each test gets
 * its state, user messages and error log from a TempDataFolder.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TestSupport.h"
#include "core/indicators/IndicatorData.h"
#include "core/indicators/MovingAverages.h"

using namespace chartelion;
using chartelion::testing::TempDataFolder;

namespace {

// Since x[i] equals i, the index and value of a seed can be read off directly.
std::vector<float> ramp(int count) {
    std::vector<float> x(count);
    for (int i = 0; i < count; ++i) x[i] = static_cast<float>(i);
    return x;
}

}  // namespace

TEST(IndicatorEvg, SeedsThreePeriodsBeforeStart) {
    struct Case {
        std::int16_t period;
        std::int32_t start, end;
        std::int32_t startAfter;  // the caller's Start after the call
        std::int32_t seed;        // index holding the input of seed + 1
    };
    // For period 13, start 100 minus 3 × 13 = 61 gives the first index, and the seed at 60 holds
    // x[61]. Start 20 reaches before the series, so the seed sits at 0. A start at or past the end
    // resets start to 0.
    const Case cases[] = {
        {13, 100, 150, 100, 60},  // 100 - 39 = 61 is the first index
        {13, 20, 150, 20, 0},     // before the series: starts at 1
        {13, 50, 50, 0, 0},       // a collapsed view widens to all quotes
        {13, 70, 50, 0, 0},
    };
    for (const Case& c : cases) {
        TempDataFolder f;
        const std::vector<float> x = ramp(200);
        std::int32_t start = c.start, end = c.end;
        FilledRange filled;
        const std::vector<float> e = calcEVGfunc(f.st, f.ui, x, c.period, start, end, &filled);
        SCOPED_TRACE(c.start);
        ASSERT_EQ(e.size(), static_cast<std::size_t>(c.end) + 1);
        EXPECT_EQ(start, c.startAfter);
        EXPECT_EQ(filled.first, c.seed);
        EXPECT_EQ(filled.last, c.end);
        // The seed takes the input after it, not its own.
        EXPECT_EQ(e[c.seed], x[c.seed + 1]);
        if (c.seed > 0) {
            EXPECT_EQ(e[c.seed - 1], 0.0f);
        }
        // Alpha is 2 / (period + 1). The comparison is exact, so the order of operations in the
        // update must match this line.
        const float alpha = 2.0f / 14.0f;
        const float next = alpha * x[c.seed + 1] + e[c.seed] * (1.0f - alpha);
        EXPECT_EQ(e[c.seed + 1], next);
    }
}

TEST(IndicatorEvg, HandComputedAndConstantSeries) {
    TempDataFolder f;
    const std::vector<float> x = {10, 11, 10.5f, 12, 11.5f, 13, 12.5f, 14, 13, 15, 14.5f, 16};
    std::int32_t start = 5, end = 11;
    const std::vector<float> e = calcEVGfunc(f.st, f.ui, x, 3, start, end);
    // Period 3 gives alpha 0.5, and start 5 − 9 < 0 puts the seed at 0 holding x[1] = 11. Then
    // e[2] = 0.5 × 10.5 + 0.5 × 11 = 10.75.
    const std::vector<float> expected = {11, 11, 10.75f, 11.375f, 11.4375f, 12.21875f, 12.359375f,
                                         13.1796875f, 13.0898438f, 14.0449219f, 14.2724609f, 15.1362305f};
    EXPECT_EQ(e, expected);

    const std::vector<float> flat(300, 7.25f);
    start = 250, end = 299;
    const std::vector<float> c = calcEVGfunc(f.st, f.ui, flat, 21, start, end);
    // 250 − 63 = 187 is the first index, so the seed at 186 onward equals the constant, while 185
    // stays 0.
    for (int i = 187 - 1; i <= 299; ++i) EXPECT_EQ(c[i], 7.25f) << i;
    EXPECT_EQ(c[185], 0.0f);
}

TEST(IndicatorEvg, DegenerateInputs) {
    TempDataFolder f;
    const std::vector<float> x = ramp(10);

    std::int32_t start = 3, end = -4;
    // A negative end gives an empty result, and end is set to 0.
    EXPECT_TRUE(calcEVGfunc(f.st, f.ui, x, 5, start, end).empty());
    EXPECT_EQ(end, 0);

    f.st.Fout = true;
    start = 9, end = 9;
    // With Fout set the result is empty, but start == end has already widened start to 0.
    EXPECT_TRUE(calcEVGfunc(f.st, f.ui, x, 5, start, end).empty());
    EXPECT_EQ(start, 0) << "the start is widened before the load error is seen";
    f.st.Fout = false;

    // Period -1 holds the seed.
    start = 5, end = 9;
    // 5 − 3 × (−1) = 8 is the first index, so the seed at 7 holds x[8] = 8 and the value stays 8
    // through index 9, with no message.
    const std::vector<float> held = calcEVGfunc(f.st, f.ui, x, -1, start, end);
    EXPECT_EQ(held[7], 8.0f);
    EXPECT_EQ(held[9], 8.0f);
    EXPECT_TRUE(f.ui.messages.empty());

    // One quote: the user is told, and the only average is 0.
    start = 0, end = 0;
    // A single quote tells the user and returns {0}.
    const std::vector<float> one = calcEVGfunc(f.st, f.ui, {4.0f}, 5, start, end);
    EXPECT_EQ(one, std::vector<float>{0.0f});
    ASSERT_EQ(f.ui.messages.size(), 1u);
    EXPECT_EQ(f.ui.messages[0], "Not enough data.");
}

TEST(IndicatorEvg, ShortInputIsReportedAndKeepsWhatWasBuilt) {
    TempDataFolder f;
    const std::vector<float> x(8, 2.0f);
    std::int32_t start = 0, end = 12;
    // End 12 is past the eight inputs. The result keeps thirteen entries, those up to 7 are built
    // and 8 stays 0. The log records i = 8, the first missing input.
    const std::vector<float> e = calcEVGfunc(f.st, f.ui, x, 2, start, end);
    ASSERT_EQ(e.size(), 13u);
    EXPECT_EQ(e[7], 2.0f);
    EXPECT_EQ(e[8], 0.0f);
    const std::string log = f.errorLog();
    EXPECT_NE(log.find("Sub-procedure: frmMainChartelion.calcEVGfunc"), std::string::npos);
    EXPECT_NE(log.find("Positie = 30"), std::string::npos);
    EXPECT_NE(log.find("i = 8"), std::string::npos);
}

TEST(IndicatorBollinger, BandsAroundTheShortAverage) {
    TempDataFolder f;
    f.st.NrOfRecords = 15;
    f.st.BolBandWidth = 1.5f;
    // The closes wobble with period 3 over a slope of 0.1 per quote, so the bands have width.
    for (int i = 0; i <= 15; ++i)
        f.st.QuoteClose.push_back(10.0f + static_cast<float>(i % 3) * 0.5f + static_cast<float>(i) * 0.1f);
    std::int32_t start = 0, end = 15;
    f.st.varEVG1 = calcEVGfunc(f.st, f.ui, f.st.QuoteClose, 13, start, end);
    IndicatorData ind;
    calcBollinger(f.st, f.ui, ind, 0);
    ASSERT_TRUE(f.st.BollingerDone);
    EXPECT_EQ(ind.BollingerUp[13], 12.0114422f);
    EXPECT_EQ(ind.BollingerDown[13], 10.5374699f);
    EXPECT_EQ(ind.BollingerUp[15], 12.2562828f);
    EXPECT_EQ(ind.BollingerDown[15], 10.6327133f);
    // Entries before 13 copy the first computed band values.
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(ind.BollingerUp[i], ind.BollingerUp[13]);
        EXPECT_EQ(ind.BollingerDown[i], ind.BollingerDown[13]);
    }

    // A view starting later leaves the earlier entries 0.
    f.st.BollingerDone = false;
    calcBollinger(f.st, f.ui, ind, 14);
    EXPECT_EQ(ind.BollingerUp[13], 0.0f);
    EXPECT_EQ(ind.BollingerUp[14], 12.274437f);
    EXPECT_EQ(ind.BollingerRange.first, 14);
}

// Twelve records are too few: the bands stay 0, undone, with an empty range.
TEST(IndicatorBollinger, ThirteenOrFewerRecordsStayZeroAndUndone) {
    TempDataFolder f;
    f.st.NrOfRecords = 12;
    f.st.QuoteClose.assign(13, 5.0f);
    f.st.varEVG1.assign(13, 5.0f);
    f.st.BolBandWidth = 1.5f;
    IndicatorData ind;
    calcBollinger(f.st, f.ui, ind, 0);
    EXPECT_FALSE(f.st.BollingerDone);
    EXPECT_EQ(ind.BollingerUp, std::vector<float>(13, 0.0f));
    EXPECT_TRUE(ind.BollingerRange.empty());
}

TEST(IndicatorVolume, ScaleLimitCutsSingleHugeVolumes) {
    struct Case {
        std::vector<float> volumes;
        float limit;
    };
    std::vector<float> quiet(100, 1.0f);
    quiet.push_back(10000.0f);
    // The limit is the lower of the maximum and the mean plus six sigma. For 100 ones and one
    // 10000 that gives 6101.73. With two or fewer quotes it is the maximum.
    const Case cases[] = {
        {{1, 1, 1, 10}, 10.0f},  // mean 13 / 2, sigma sqrt(51.5): the maximum is lower
        {{4, 9}, 9.0f},          // two quotes: mean and sigma fall back to the maximum and 0
        {{7}, 7.0f},
        {quiet, 6101.73193f},    // 102.0202 + 6 x 999.952
        {{0, 0, 0, 0}, 0.0f},
    };
    for (const Case& c : cases) {
        TempDataFolder f;
        // The leading 123456 sits at index 0, before the view from index 1, and must not change
        // the limit.
        f.st.QuoteVolume = {123456.0f};  // before the view
        f.st.QuoteVolume.insert(f.st.QuoteVolume.end(), c.volumes.begin(), c.volumes.end());
        f.st.NrOfRecords = static_cast<std::int32_t>(c.volumes.size());
        float limit = -1.0f;
        EXPECT_TRUE(calcMaxVolume(f.st, f.ui, 1, limit));
        EXPECT_EQ(limit, c.limit) << c.volumes.size();
    }
}

TEST(IndicatorVolume, AverageVolumeOnlyForLoadedQuotes) {
    TempDataFolder f;
    f.st.QuoteVolume = {100, 200, 300, 400, 500, 600};
    f.st.NrOfRecords = 5;
    IndicatorData ind;
    std::int32_t tellerStart = 2;
    CalcAvgVolume(f.st, f.ui, ind, tellerStart, 2);
    std::int32_t start = 2, end = 5;
    // The average volume must equal calcEVGfunc with period 2 over quotes 2 to 5.
    EXPECT_EQ(ind.AvgVolume, calcEVGfunc(f.st, f.ui, f.st.QuoteVolume, 2, start, end));

    ind.AvgVolume.clear();
    // With NrOfRecords 2, or with Fout set, the average volume is left empty.
    f.st.NrOfRecords = 2;
    CalcAvgVolume(f.st, f.ui, ind, tellerStart, 2);
    EXPECT_TRUE(ind.AvgVolume.empty());
    f.st.NrOfRecords = 5;
    f.st.Fout = true;
    CalcAvgVolume(f.st, f.ui, ind, tellerStart, 2);
    EXPECT_TRUE(ind.AvgVolume.empty());
}

TEST(IndicatorCache, SetIndicatorsFalseClearsEveryFlag) {
    ProgramState st;
    st.MacdDone = st.RsiDone = st.AdDone = st.ObvDone = st.AdxDone = st.SrcDone = st.StochIndDone = st.WmrDone =
        st.BollingerDone = st.RSdone = st.bVolatDone = st.Bollinger = st.EditData = st.Fout = true;
    // Besides the done flags, Bollinger, EditData and Fout are also cleared.
    SetIndicatorsFalse(st);
    for (bool flag : {st.MacdDone, st.RsiDone, st.AdDone, st.ObvDone, st.AdxDone, st.SrcDone, st.StochIndDone,
                      st.WmrDone, st.BollingerDone, st.RSdone, st.bVolatDone, st.Bollinger, st.EditData, st.Fout})
        EXPECT_FALSE(flag);
}
