// The indicator graph's scales, bars and lines against a recording surface.
#include <gtest/gtest.h>

#include <cmath>

#include "ChartTestSupport.h"
#include "core/charting/IndicatorGraph.h"

using namespace chartelion;
using chartelion::testing::ChartFolder;
using Kind = DrawCall::Kind;

namespace {

// Height, width and the other size arguments all equal kH, so y runs from 0 at the top of the
// graph to 1000 at its bottom.
constexpr int kH = 1000;  // graph height and width of these tests
// The screen's graph top. The tests expect a label's top at the nearest integer to its scale
// line's y + kTop - 80.
constexpr int kTop = 5000;

// A chart whose view shows NrOfPoints quotes starting at record TellerStart.
QuoteChart viewOf(std::int32_t start, std::int32_t points) {
    QuoteChart chart;
    chart.view.TellerStart = start;
    chart.view.NrOfPoints = points;
    chart.NrOfSpaces = 1;
    return chart;
}

// Keeps only solid lines of one colour. This separates scale lines and the indicator line from the
// dotted reference lines.
std::vector<DrawCall> solidLines(const RecordingSurface& s, Colour colour) {
    std::vector<DrawCall> out;
    for (const auto& c : s.of(Kind::Line))
        if (c.pen.style == LineStyle::Solid && c.pen.colour == colour) out.push_back(c);
    return out;
}

// Everything one draw produces: the recorded surface calls and the screen state with captions and
// the message flag.
struct Drawn {
    RecordingSurface surface;
    IndicatorScreen screen;
};

// index picks the indicator; in these tests 0 is volume, 1 MACD, 6 SRC and 9 RS.
void draw(ChartFolder& f, IndicatorData& ind, QuoteChart& chart, int index, Drawn& d) {
    d.screen.graphTop = kTop;
    DrawPrintIndicator(f.st, f.ui, ind, chart, index, 0, kH, kH, kH, d.surface, &d.screen);
}

// One entry per scale label: its text when visible, "-" when hidden, "?" when visible but without
// text.
std::vector<std::string> captions(const IndicatorScreen& s) {
    std::vector<std::string> out;
    for (const auto& v : s.value) out.push_back(v.visible.value_or(false) ? v.text.value_or("?") : "-");
    return out;
}

}  // namespace

// FirstStep returns the first table step whose multiple covers the range. With multiple 6 and
// range 5000, 800 gives 4800, which falls short, so 1000 is taken. Past the table's end FirstStep
// gives no step: 6 x 7.2 = 43.2 covers 43.19 but not 43.3.
TEST(ChartIndicatorSteps, TablesAndTheirLimits) {
    const auto& vol = VolumeStepTable();
    ASSERT_EQ(vol.size(), 151u);
    const std::vector<float> seventhOn(vol.begin() + 6, vol.begin() + 13);
    EXPECT_EQ(seventhOn, (std::vector<float>{1000, 2000, 4000, 6000, 8000, 10000, 10000}));
    EXPECT_EQ(FirstStep(vol, 6.0f, 5000.0f), 1000.0f);  // 6 x 800 falls short

    const auto& macd = MacdStepTable();
    ASSERT_EQ(macd.size(), 151u);
    EXPECT_FLOAT_EQ(macd.back(), 7.2f);
    EXPECT_FLOAT_EQ(*FirstStep(macd, 6.0f, 0.2f), 0.05f);
    EXPECT_FLOAT_EQ(*FirstStep(macd, 6.0f, 0.5f), 0.1f);  // places 4 to 8 are never taken
    EXPECT_EQ(FirstStep(macd, 6.0f, 43.19f), macd.back());
    EXPECT_FALSE(FirstStep(macd, 6.0f, 43.3f));

    const auto& rs = RsSrcStepTable();
    EXPECT_FLOAT_EQ(*FirstStep(rs, 6.0f, 10.0f), 2.0f);
    EXPECT_FLOAT_EQ(*FirstStep(rs, 5.0f, 42.0f), 10.0f);
    EXPECT_FALSE(FirstStep(rs, 6.0f, 1501.0f));
    EXPECT_FALSE(FirstStep(rs, 5.0f, 1251.0f));

    // Past a table's end the scale goes on in round steps; within it nothing changes.
    struct Case {
        const std::vector<float>& table;
        float multiple, range;
        std::optional<float> step;
    };
    const Case cases[] = {
        {macd, 6.0f, 43.19f, 7.2f},   {macd, 6.0f, 43.3f, 7.5f},  {macd, 6.0f, 170.6f, 50.0f},
        {macd, 6.0f, 3.0e4f, 5000.0f}, {rs, 6.0f, 1501.0f, 500.0f}, {rs, 5.0f, 1251.0f, 500.0f},
        {rs, 5.0f, 40.0f, 10.0f},     {macd, 6.0f, INFINITY, std::nullopt},
        {macd, 6.0f, NAN, std::nullopt},
    };
    // ScaleStep continues beyond a table in round steps, for example 43.3 gives 7.5 and 170.6
    // gives 50. An infinite or NaN range gives no step.
    for (const Case& c : cases) EXPECT_EQ(ScaleStep(c.table, c.multiple, c.range), c.step) << c.range;
}

TEST(ChartIndicatorScales, MacdOfAnIndexAroundFifteenHundred) {
    ChartFolder f;
    f.loadRising(40);
    IndicatorData ind;
    f.st.MacdDone = true;
    ind.MaxMacdValue = 85.3f;  // the sample's Meridian 25 Index reaches this
    // Histogram values cover every record plus one, so indexing by record number up to NrOfRecords
    // stays in range.
    ind.MacdHistValues.assign(static_cast<std::size_t>(f.st.NrOfRecords) + 1, 10.0f);
    QuoteChart chart = viewOf(0, f.st.NrOfRecords);
    Drawn d;
    draw(f, ind, chart, 1, d);
    EXPECT_EQ(f.reports(), 0);
    // Step 50; the outer lines at -100 and 100 lie beyond the graph and are hidden, as the rule has it.
    EXPECT_EQ(captions(d.screen), (std::vector<std::string>{"-", "-50", "0", "50", "-"}));
    EXPECT_GT(d.surface.count(Kind::Line), 40u);
}

TEST(ChartIndicatorBars, VolumeBarsShowGapsAndStopAtTheTop) {
    ChartFolder f;
    f.load({
        {10, 11, 9, 10, 100},
        {13, 14, 12, 12.5f, 200},  // low above yesterday's high: green although it closed lower
        {10.5f, 11, 10, 10.2f, 300},  // high below yesterday's low: red
        {10.5f, 11.5f, 10.1f, 11, 800},  // overlapping: black, taller than the scale
    });
    IndicatorData ind;
    ind.AvgVolume = {100, 150, 200, 250};
    QuoteChart chart = viewOf(0, 3);
    RecordingSurface s;
    // Volume bars are coloured by price gaps between days; the tail of each bar is the
    // average-volume line drawn in blue.
    DrawIndicatorHistogram(f.st, f.ui, ind, chart, 0, kH, kH, kH, -2.5f, f.st.QuoteVolume, "Vol", s);

    const auto lines = s.of(Kind::Line);
    ASSERT_EQ(lines.size(), 7u);  // average segment per quote, a bar from index 1 on
    const DrawCall bars[] = {lines[2], lines[4], lines[6]};
    EXPECT_EQ(bars[0].pen.colour, kGreen);
    EXPECT_EQ(bars[1].pen.colour, kRed);
    EXPECT_EQ(bars[2].pen.colour, kBlack);
    EXPECT_EQ(bars[0].pen.width, 2);
    EXPECT_FLOAT_EQ(bars[0].x1, 316.0f);
    EXPECT_FLOAT_EQ(bars[0].y1, 1000.0f);
    EXPECT_FLOAT_EQ(bars[0].y2, 500.0f);
    EXPECT_FLOAT_EQ(bars[2].y2, 0.0f);  // cut at the top of the graph
    // The average-volume line in blue, width 1.
    EXPECT_EQ(lines[3].pen.colour, kBlue);
    EXPECT_EQ(lines[3].pen.width, 1);
    EXPECT_FLOAT_EQ(lines[3].y2, 500.0f);

    f.st.iVolWidth = 7;  // outside 1..5: replaced by 1 and kept
    RecordingSurface s2;
    DrawIndicatorHistogram(f.st, f.ui, ind, chart, 0, kH, kH, kH, -2.5f, f.st.QuoteVolume, "Vol", s2);
    EXPECT_EQ(f.st.iVolWidth, 1);
    EXPECT_EQ(s2.of(Kind::Line)[2].pen.width, 1);
    EXPECT_EQ(f.reports(), 0);
}

// Each MACD bar is compared with the one before it: green when higher, red when lower, blue when
// equal. With MacdColors off every bar is blue.
TEST(ChartIndicatorBars, MacdBarsColourTheDirection) {
    ChartFolder f;
    f.loadRising(5);
    IndicatorData ind;
    const std::vector<float> hist = {0.0f, 0.1f, 0.2f, 0.1f, 0.1f};
    QuoteChart chart = viewOf(0, 4);
    for (bool colours : {true, false}) {
        f.st.MacdColors = colours;
        RecordingSurface s;
        DrawIndicatorHistogram(f.st, f.ui, ind, chart, 0, 500, kH, kH, -1000.0f, hist, "MACD", s);
        const auto lines = s.of(Kind::Line);
        ASSERT_EQ(lines.size(), 6u);
        // First the blue bar of index 0 that the view's first bar is compared with.
        EXPECT_EQ(lines[0].pen.colour, kBlue);
        EXPECT_EQ(lines[0].pen.width, 1);
        const Colour up = colours ? kGreen : kBlue, down = colours ? kRed : kBlue;
        const Colour expected[] = {kBlue, up, up, down, kBlue};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(lines[static_cast<std::size_t>(i) + 1].pen.colour, expected[i]) << i;
            EXPECT_EQ(lines[static_cast<std::size_t>(i) + 1].pen.width, 2);
        }
        // The 0.2 bar starts on the zero line at y 500 and rises by 0.2 x 1000, ending at y 300.
        EXPECT_FLOAT_EQ(lines[3].y2, 300.0f);
        EXPECT_FLOAT_EQ(lines[3].y1, 500.0f);
    }
}

TEST(ChartIndicatorScales, WorkedExamplesOfMacdSrcAndRs) {
    ChartFolder f;
    f.loadRising(40);
    const std::int32_t N = f.st.NrOfRecords;

    {  // MACD: largest histogram value 0.1
        IndicatorData ind;
        f.st.MacdDone = true;
        ind.MaxMacdValue = 0.1f;
        ind.MacdHistValues.assign(static_cast<std::size_t>(N) + 1, 0.0f);
        QuoteChart chart = viewOf(0, N);
        Drawn d;
        draw(f, ind, chart, 1, d);
        EXPECT_EQ(captions(d.screen), (std::vector<std::string>{"-0.1", "-0.05", "0", "0.05", "0.1"}));
        const auto scale = solidLines(d.surface, RGB(0, 80, 80));
        ASSERT_EQ(scale.size(), 5u);
        const float scaling = -1000.0f / (1.02f * 0.2f);
        EXPECT_FLOAT_EQ(scale[4].y1, scaling * 0.1f + 500.0f);
        EXPECT_EQ(*d.screen.value[4].top, static_cast<int>(std::nearbyint(scale[4].y1 + kTop - 80.0f)));
    }
    {  // SRC between 95 and 105
        IndicatorData ind;
        f.st.SrcDone = true;
        ind.SrcMin = 95.0f;
        ind.SrcMax = 105.0f;
        ind.SrcValues.assign(static_cast<std::size_t>(N) + 1, 100.0f);
        QuoteChart chart = viewOf(0, N);
        Drawn d;
        draw(f, ind, chart, 6, d);
        EXPECT_EQ(captions(d.screen), (std::vector<std::string>{"96", "98", "100", "102", "104"}));
        const float scaling = -1000.0f / (1.02f * 10.0f);
        const float at100 = 1000.0f + 5.0f * scaling;
        bool dottedAt100 = false;
        for (const auto& c : d.surface.of(Kind::Line))
            if (c.pen.style == LineStyle::Dot && c.y1 == at100 && c.y2 == at100) dottedAt100 = true;
        EXPECT_TRUE(dottedAt100);
        EXPECT_EQ(*d.screen.value[2].top, static_cast<int>(std::nearbyint(at100 + kTop - 80.0f)));
        // The line of value 100 runs on the dotted line.
        const auto line = solidLines(d.surface, kBlue);
        ASSERT_FALSE(line.empty());
        EXPECT_FLOAT_EQ(line[0].y1, at100);
    }
    {  // RS between 89 and 131 after its margins
        IndicatorData ind;
        f.st.RSdone = true;
        ind.RsMin = 89.0f;
        ind.RsMax = 131.0f;
        ind.RsValues.assign(static_cast<std::size_t>(N) + 2, 100.0f);
        QuoteChart chart = viewOf(0, N);
        Drawn d;
        draw(f, ind, chart, 9, d);
        EXPECT_EQ(captions(d.screen), (std::vector<std::string>{"90", "100", "110", "120", "130"}));
        const auto grey = solidLines(d.surface, RGB(100, 100, 100));
        ASSERT_EQ(grey.size(), 5u);
        const float scaling = -1000.0f / 42.0f;
        EXPECT_FLOAT_EQ(grey[0].y1, scaling * 1.0f + 1000.0f);
        EXPECT_FLOAT_EQ(grey[1].y1, scaling * 11.0f + 1000.0f);
    }
    EXPECT_EQ(f.reports(), 0);
}

// Fixed scales: index 2 shows 10 to 90, indexes 7 and 8 show three labels with two hidden, and
// index 10 shows four. The values are chosen so that lines land on the labelled grid lines.
TEST(ChartIndicatorScales, FixedScalesAndTheirLabels) {
    ChartFolder f;
    f.loadRising(40);
    const std::int32_t N = f.st.NrOfRecords;
    IndicatorData ind;
    f.st.RsiDone = f.st.StochIndDone = f.st.WmrDone = f.st.bVolatDone = true;
    ind.RsiValues.assign(static_cast<std::size_t>(N) + 1, 50.0f);
    ind.StochValues.assign(static_cast<std::size_t>(N) + 1, 50.0f);
    ind.VolatValues.assign(static_cast<std::size_t>(N) + 1, 30.0f);
    ind.WmrValues.assign(static_cast<std::size_t>(N) + 1, -50.0f);
    ind.WmrValues[0] = -85.0f;
    ind.WmrValues[1] = -15.0f;
    struct Case {
        int index;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {2, {"10", "30", "50", "70", "90"}},
        {7, {"20", "80", "50", "-", "-"}},
        {8, {"15", "85", "50", "-", "-"}},
        {10, {"20", "40", "60", "80", "-"}},
    };
    for (const Case& c : cases) {
        QuoteChart chart = viewOf(0, N);
        Drawn d;
        draw(f, ind, chart, c.index, d);
        EXPECT_EQ(captions(d.screen), c.labels) << c.index;
        if (c.index == 2 || c.index == 7 || c.index == 8) {
            // The dotted 50 line carries label 2.
            EXPECT_EQ(*d.screen.value[2].top, static_cast<int>(std::nearbyint(1000.0f - 500.0f + kTop - 80.0f)));
        }
        if (c.index == 8) {
            // Williams %R at -85 lies on the grey line labelled "15", at -15 on the one labelled "85".
            const auto grey = solidLines(d.surface, RGB(100, 100, 100));
            const auto line = solidLines(d.surface, kBlue);
            ASSERT_GE(line.size(), 2u);
            EXPECT_FLOAT_EQ(line[0].y1, grey[0].y1);
            EXPECT_FLOAT_EQ(line[0].y2, grey[1].y1);
        }
    }
    EXPECT_EQ(f.reports(), 0);
}

// With all volumes zero, indexes 3 and 4 draw nothing and set showMessage. Volume itself still
// draws, but every thick or black line is flat.
TEST(ChartIndicatorScales, ZeroVolumeStock) {
    ChartFolder f;
    f.loadRising(60);
    for (float& v : f.st.QuoteVolume) v = 0.0f;
    IndicatorData ind;
    QuoteChart chart = viewOf(0, f.st.NrOfRecords);
    for (int index : {3, 4}) {
        Drawn d;
        draw(f, ind, chart, index, d);
        EXPECT_TRUE(d.screen.showMessage) << index;
        EXPECT_EQ(d.surface.count(Kind::Line), 0u);
    }
    // Volume still draws: the scale without bars above the zero line.
    Drawn d;
    draw(f, ind, chart, 0, d);
    EXPECT_FALSE(d.screen.showMessage);
    for (const auto& c : d.surface.of(Kind::Line))
        if (c.pen.width > 1 || c.pen.colour == kBlack) {
            EXPECT_FLOAT_EQ(c.y1, c.y2);
        }
    EXPECT_EQ(f.reports(), 0);
}

// 400 records viewed from record 150 for 249 points. Each indicator draws more lines than points
// and sets XStep to QuoteStep(kH, 249).
TEST(ChartIndicatorScales, EveryIndicatorDrawsOnTheSampleOfAYear) {
    ChartFolder f;
    f.loadRising(400);
    f.st.MACDperiod = 12;
    f.st.RSIperiod = 14;
    f.st.ADXperiod = 13;
    f.st.StochIndPeriod = 5;
    f.st.WmRperiod = 7;
    IndicatorData ind;
    for (int index = 0; index <= 10; ++index) {
        if (index == 9) continue;  // needs a comparison stock in a data folder
        QuoteChart chart = viewOf(150, 249);
        Drawn d;
        draw(f, ind, chart, index, d);
        EXPECT_GT(d.surface.count(Kind::Line), 249u) << index;
        EXPECT_EQ(chart.XStep, QuoteStep(kH, 249));
    }
    EXPECT_EQ(f.reports(), 0);
    // Nothing is drawn for an index without a button.
    QuoteChart chart = viewOf(150, 249);
    Drawn d;
    draw(f, ind, chart, 11, d);
    EXPECT_EQ(d.surface.calls.size(), 0u);
}
