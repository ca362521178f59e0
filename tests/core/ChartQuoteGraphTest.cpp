// The quote graph's geometry against a recording surface.
#include <gtest/gtest.h>

#include "ChartTestSupport.h"
#include "core/charting/QuoteGraph.h"

using namespace chartelion;
using chartelion::testing::ChartFolder;
using Kind = DrawCall::Kind;

namespace {

QuoteChart chartWithRange(float low, float high) {
    QuoteChart chart;
    chart.view.GraphMin = low;
    chart.view.GraphMax = high;
    return chart;
}

QuoteGraphLayout layoutOf(int width, int height) {
    QuoteGraphLayout g;
    g.graphLeft = 500;
    g.graphTop = 400;
    g.graphHeight = height;
    g.innerWidth = width;
    g.innerHeight = height;
    g.dateLabelTop = 400 + height + 20;
    g.priceLabelSize = [](const std::string& text) { return std::pair<int, int>{60 * static_cast<int>(text.size()), 200}; };
    return g;
}

}  // namespace

TEST(ChartQuoteScale, GridStepAndLimitsFollowTheRange) {
    struct Case {
        float low, high;
        float step, min, max;
    };
    const Case cases[] = {
        {10.0f, 11.0f, 0.1f, 9.9f, 11.1f},        // the range 10 to 11
        {0.01f, 0.3f, 0.05f, 0.0f, 0.35f},         // a low within 0.2 steps of 0: the scale starts at 0
        {100.0f, 100.0f, 0.05f, 99.95f, 100.05f},  // a flat range takes the smallest step
        {1000.0f, 9000.0f, 1000.0f, 0.0f, 10000.0f},
        {20000.0f, 60000.0f, 5000.0f, 15000.0f, 65000.0f},  // 1000 is followed by 5000
    };
    for (const Case& c : cases) {
        ChartFolder f;
        QuoteChart chart = chartWithRange(c.low, c.high);
        calcYgridStep(f.st, f.ui, chart);
        calcGraphMin_and_Max(f.st, f.ui, chart);
        SCOPED_TRACE(c.low);
        EXPECT_FLOAT_EQ(chart.YgridStep, c.step);
        // Repeated single-precision addition drifts a little on the way up (to 100 by 0.05: 0.0015).
        EXPECT_NEAR(chart.view.GraphMin, c.min, c.step * 0.05f);
        EXPECT_NEAR(chart.view.GraphMax, c.max, c.step * 0.05f);
        // The lowest low lies 0.2 to 1.2 steps above the bottom unless the bottom is 0,
        // the highest high at least 0.2 steps below the top.
        EXPECT_TRUE(chart.view.GraphMin == 0.0f || c.low - chart.view.GraphMin >= 0.2f * c.step * 0.999f);
        EXPECT_GE(chart.view.GraphMax - c.high, 0.2f * c.step * 0.999f);
        EXPECT_EQ(f.reports(), 0);
    }
}

TEST(ChartQuoteScale, RangeBeyondTheTableIsReportedAndKeepsTheStep) {
    ChartFolder f;
    QuoteChart chart = chartWithRange(0.0f, 1000001.0f);
    chart.YgridStep = 20.0f;
    calcYgridStep(f.st, f.ui, chart);
    EXPECT_FLOAT_EQ(chart.YgridStep, 20.0f);
    EXPECT_NE(f.errorLog().find("frmMainChartelion.calcYgridStep"), std::string::npos);
}

TEST(ChartQuoteScale, GridLinesAndPriceLabelsOfTheTenToElevenRange) {
    ChartFolder f;
    QuoteChart chart = chartWithRange(10.0f, 11.0f);
    calcYgridStep(f.st, f.ui, chart);
    calcGraphMin_and_Max(f.st, f.ui, chart);
    RecordingSurface s;
    DrawHorGridLines(f.st, f.ui, chart, 0, 1200, 1200, 3000, s);
    // 9.9 .. 11.1 spans 12 steps: lines 0..11 lie below the top, the twelfth would be the top itself.
    const auto lines = s.of(Kind::Line);
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_FLOAT_EQ(lines[0].y1, 1200.0f);
    EXPECT_NEAR(lines[11].y1, 100.0f, 0.5f);
    EXPECT_EQ(lines[3].pen.colour, RGB(100, 100, 100));
    EXPECT_FLOAT_EQ(lines[3].x2, 3000.0f);

    std::array<LabelUpdate, 12> labels;
    WriteQuotesOnYAxis(f.st, f.ui, chart, layoutOf(3000, 1200), labels);
    EXPECT_FALSE(*labels[0].visible);
    EXPECT_EQ(*labels[1].text, "10");
    EXPECT_EQ(*labels[2].text, "10.1");
    EXPECT_EQ(*labels[11].text, "11");
    EXPECT_EQ(*labels[2].left, 500 - 4 * 60 - 40);  // right-aligned against the graph
    EXPECT_NEAR(*labels[1].top, 400 + 1200 - 100 - 100, 1);
    EXPECT_TRUE(*labels[11].visible);
}

TEST(ChartQuoteBars, CandlesAndBarsTakeTheirShapesAndColours) {
    ChartFolder f;
    f.load({
        {60, 70, 30, 40, 1},  // close below open: red body
        {40, 70, 30, 60, 1},  // close above open: green body
        {50, 70, 30, 50, 1},  // unchanged with a range: black line body and a wick
        {50, 50, 50, 50, 1},  // no range at all: only the flat body
    });
    QuoteChart chart;
    chart.view = {0, 3, 100.0f, 0.0f};  // view 0..3, price 0..100 over 1000 twips
    RecordingSurface s;
    DrawHighLowQuotes(f.st, f.ui, chart, 0, 1000, 1000, 1000, s);

    // dx = rounded(0.95 * 1000 / 3 - 0.50001) = 316; the body is 0.2 dx either side.
    const float dx = 316.0f, w = 0.2f * 316.0f;
    const auto lines = s.of(Kind::Line);
    const auto rects = s.of(Kind::FillRect);
    ASSERT_EQ(rects.size(), 4u);
    // Time lines come first, dotted, every quote here (NrOfSpaces 1), inside the width.
    ASSERT_GE(lines.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(lines[k].pen.style, LineStyle::Dot);
        EXPECT_FLOAT_EQ(lines[k].x1, dx * static_cast<float>(k + 1));
        EXPECT_FLOAT_EQ(lines[k].y2, 0.0f);
    }
    EXPECT_EQ(rects[0].colour, kRed);
    EXPECT_FLOAT_EQ(rects[0].x1, -w);
    EXPECT_FLOAT_EQ(rects[0].y1, 600.0f);  // from (x - w, yC) to (x + w, yO)
    EXPECT_FLOAT_EQ(rects[0].x2, w);
    EXPECT_FLOAT_EQ(rects[0].y2, 400.0f);
    EXPECT_EQ(rects[1].colour, kGreen);
    EXPECT_FLOAT_EQ(rects[1].y1, 600.0f);  // from (x - w, yO) to (x + w, yC)
    EXPECT_FLOAT_EQ(rects[1].y2, 400.0f);
    EXPECT_FLOAT_EQ(rects[1].x1, dx - w);
    EXPECT_EQ(rects[2].colour, kBlack);
    EXPECT_FLOAT_EQ(rects[2].y1, rects[2].y2);
    EXPECT_EQ(rects[3].colour, kBlack);

    // Wicks: red day low to close and open to high; green day low to open and close to high.
    const std::vector<DrawCall> wicks(lines.begin() + 3, lines.end());
    ASSERT_EQ(wicks.size(), 6u);
    EXPECT_FLOAT_EQ(wicks[0].y1, 700.0f);
    EXPECT_FLOAT_EQ(wicks[0].y2, 600.0f);
    EXPECT_FLOAT_EQ(wicks[1].y1, 400.0f);
    EXPECT_FLOAT_EQ(wicks[1].y2, 300.0f);
    EXPECT_FLOAT_EQ(wicks[2].y1, 700.0f);
    EXPECT_FLOAT_EQ(wicks[2].y2, 600.0f);
    EXPECT_FLOAT_EQ(wicks[4].y1, 700.0f);  // the unchanged day: low to high
    EXPECT_FLOAT_EQ(wicks[4].y2, 300.0f);
    EXPECT_FLOAT_EQ(wicks[5].y1, wicks[5].y2);  // no range: a line of no length

    // The read-out table: one column per quote.
    EXPECT_EQ(chart.quoteTable.columnCount(), 4);
    EXPECT_EQ(chart.quoteTable.cell(0, 1), "474");  // x + dx / 2
    EXPECT_EQ(chart.quoteTable.cell(1, 1), f.st.Datum[1]);
    EXPECT_EQ(chart.quoteTable.cell(2, 1), "40.00");
    EXPECT_EQ(chart.quoteTable.cell(6, 1), "1");

    f.st.bCandleSticks = false;
    RecordingSurface bars;
    DrawHighLowQuotes(f.st, f.ui, chart, 0, 1000, 1000, 1000, bars);
    EXPECT_EQ(bars.count(Kind::FillRect), 0u);
    const auto barLines = bars.of(Kind::Line);
    ASSERT_EQ(barLines.size(), 3u + 8u);
    // The close tick to the right, then low to high.
    EXPECT_FLOAT_EQ(barLines[3].x1, 0.0f);
    EXPECT_FLOAT_EQ(barLines[3].x2, 0.7f * dx);
    EXPECT_FLOAT_EQ(barLines[3].y1, 600.0f);
    EXPECT_FLOAT_EQ(barLines[4].y1, 700.0f);
    EXPECT_FLOAT_EQ(barLines[4].y2, 300.0f);
    EXPECT_EQ(f.reports(), 0);
}

TEST(ChartQuoteBars, TheXStepShareOfTheWidth) {
    struct Case {
        std::int32_t width, points, step;
    };
    const Case cases[] = {
        {9500, 250, 36},   // 36.1 - 0.5 rounds to 36
        {1000, 3, 316},
        {9500, 6523, 1},   // 25 years: about one twip a day
        {9500, 20000, 0},  // more quotes than twips: all at the left edge
        {2000, 19, 99},    // exactly 100 quotes' worth less 0.50001: in effect rounded down
    };
    for (const Case& c : cases) EXPECT_EQ(QuoteStep(c.width, c.points), c.step) << c.width << " " << c.points;

    // WriteDateOnXaxis keeps the step and spaces the five dates over the view.
    ChartFolder f;
    f.loadRising(21);
    QuoteChart chart;
    chart.view = {0, 20, 20.0f, 0.0f};
    RecordingSurface s;
    std::array<LabelUpdate, 5> dates;
    WriteDateOnXaxis(f.st, f.ui, chart, 500, 5000, 2000, s, 1200, &dates);
    EXPECT_EQ(chart.XStep, 95 - 1);  // rounded(95 - 0.50001)
    EXPECT_EQ(*dates[0].text, "04-01-21");
    EXPECT_EQ(*dates[0].left, 150);
    EXPECT_EQ(*dates[4].left, 150 + 20 * 94);
    EXPECT_EQ(*dates[4].text, ([&] {
        std::string d = f.st.Datum[20];
        return d.substr(3, 2) + "-" + d.substr(0, 2) + "-" + d.substr(6, 2);
    })());
    const auto ticks = s.of(Kind::Line);
    ASSERT_EQ(ticks.size(), 5u);
    EXPECT_FLOAT_EQ(ticks[2].x1, 94.0f * 10.0f);
    EXPECT_FLOAT_EQ(ticks[2].y1, 1200.0f);
    EXPECT_FLOAT_EQ(ticks[2].y2, 1100.0f);
    EXPECT_EQ(ticks[2].pen.colour, RGB(140, 140, 140));
}

TEST(ChartQuoteDates, ConvertDateLangRewritesStoredDates) {
    struct Case {
        const char* in;
        bool ok;
        const char* out;
    };
    const Case cases[] = {
        {"03/15/21", true, "15-03-21"},       {"\"03/15/21\"", true, "15-03-21"}, {"03-15-21", true, "15-03-21"},
        {"1/2/2021", true, "2-1-2021"},       {"3/5/2", false, "3/5/2"},  // five characters: left alone
    };
    for (const Case& c : cases) {
        ChartFolder f;
        std::string s = c.in;
        EXPECT_EQ(ConvertDateLang(f.st, f.ui, s), c.ok) << c.in;
        EXPECT_EQ(s, c.out);
        EXPECT_EQ(f.reports(), 0);
    }
    ChartFolder f;
    std::string odd = "20210315";
    EXPECT_FALSE(ConvertDateLang(f.st, f.ui, odd));
    EXPECT_EQ(odd, "20210315");
    EXPECT_NE(f.errorLog().find("frmMainChartelion.ConvertDateLang"), std::string::npos);
    EXPECT_NE(f.errorLog().find("1001"), std::string::npos);
}

TEST(ChartQuoteGraph, HeaderShowsTheLastChangeAndClose) {
    struct Case {
        float previous, last;
        int arrow;
        const char* difference;
    };
    const Case cases[] = {
        {143.68f, 144.93f, 1, "+1.25 ; 0.87%"},
        {144.93f, 143.68f, -1, "-1.25 ; -0.86%"},
        {50.0f, 50.0f, 0, "+/- 0.0 ; 0.00%"},
        {0.0f, 1.0f, 1, ""},
    };
    for (const Case& c : cases) {
        ChartFolder f;
        f.loadRising(30, 100.0f);
        f.st.QuoteClose[28] = c.previous;
        f.st.QuoteClose[29] = c.last;
        QuoteChart chart;
        RecordingSurface s;
        QuoteGraphLabels labels;
        MakeQuotesGraph(f.st, f.ui, chart, s, layoutOf(6000, 3000), labels);
        SCOPED_TRACE(c.difference);
        EXPECT_EQ(*labels.arrow, c.arrow);
        EXPECT_EQ(*labels.difference.text, c.difference);
        EXPECT_EQ(*labels.stockName.text, "Test Stock     Close=" + FormatGeneral(c.last));
        EXPECT_EQ(*labels.closeStart.text, "           |" + FormatGeneral(f.st.QuoteClose[0]) + "    ");
        EXPECT_EQ(f.reports(), 0);
    }
}

TEST(ChartQuoteGraph, FullRedrawDrawsEverythingInOrder) {
    ChartFolder f;
    f.loadRising(300);
    QuoteChart chart;
    RecordingSurface s;
    QuoteGraphLabels labels;
    MakeQuotesGraph(f.st, f.ui, chart, s, layoutOf(9000, 3600), labels);
    EXPECT_EQ(f.reports(), 0);
    ASSERT_FALSE(s.calls.empty());
    EXPECT_EQ(s.calls.front().kind, Kind::Clear);
    // Twelve months of weekdays back from the newest quote.
    EXPECT_GT(chart.view.NrOfPoints, 250);
    EXPECT_EQ(chart.view.TellerStart, f.st.NrOfRecords - chart.view.NrOfPoints);
    EXPECT_EQ(chart.quoteTable.columnCount(), chart.view.NrOfPoints + 1);
    // Both averages are drawn in their colours, one segment per quote after the first.
    std::size_t evg1 = 0, evg2 = 0;
    for (const auto& c : s.of(Kind::Line)) {
        if (c.pen.colour == f.st.KleurEVG1) ++evg1;
        if (c.pen.colour == f.st.KleurEVG2) ++evg2;
    }
    EXPECT_EQ(evg1, static_cast<std::size_t>(chart.view.NrOfPoints));
    EXPECT_EQ(evg2, static_cast<std::size_t>(chart.view.NrOfPoints));
    EXPECT_EQ(s.count(Kind::FillRect), static_cast<std::size_t>(chart.view.NrOfPoints + 1));
    for (const auto& d : labels.date) EXPECT_TRUE(d.text.has_value());
    EXPECT_EQ(chart.XStep, QuoteStep(9000, chart.view.NrOfPoints));
}

TEST(ChartQuoteGraph, TwoRecordsLeaveTheGraphEmpty) {
    ChartFolder f;
    f.loadRising(3);
    QuoteChart chart;
    chart.view.TellerStart = 7;
    RecordingSurface s;
    QuoteGraphLabels labels;
    MakeQuotesGraph(f.st, f.ui, chart, s, layoutOf(6000, 3000), labels);
    EXPECT_EQ(chart.view.TellerStart, 0);
    ASSERT_EQ(s.calls.size(), 1u);
    EXPECT_EQ(s.calls[0].kind, Kind::Clear);
    EXPECT_FALSE(labels.stockName.text.has_value());
}

TEST(ChartQuoteGraph, UnplaceableNewestDateShowsAllQuotes) {
    ChartFolder f;
    f.loadRising(40);
    f.st.Datum.back() = "13/45/21";
    QuoteChart chart;
    RecordingSurface s;
    QuoteGraphLabels labels;
    MakeQuotesGraph(f.st, f.ui, chart, s, layoutOf(6000, 3000), labels);
    // The bad date itself is reported once by the date conversion; nothing fails after it.
    EXPECT_EQ(f.reports(), 1);
    EXPECT_NE(f.errorLog().find("ConvertDate"), std::string::npos);
    EXPECT_EQ(chart.view.TellerStart, 0);
    EXPECT_EQ(chart.view.NrOfPoints, 39);
    EXPECT_EQ(chart.quoteTable.columnCount(), 40);
    EXPECT_EQ(s.count(Kind::FillRect), 40u);
    const auto rects = s.of(Kind::FillRect);
    const float dx = static_cast<float>(QuoteStep(6000, 39));
    EXPECT_FLOAT_EQ((rects.back().x1 + rects.back().x2) / 2.0f, 39.0f * dx);
    // The scale covers every quote.
    EXPECT_LE(chart.view.GraphMin, 9.9f);
    EXPECT_GE(chart.view.GraphMax, 10.49f);
}

TEST(ChartQuoteGraph, BollingerBandsAreRedLinesOverTheView) {
    ChartFolder f;
    f.loadRising(200);
    f.st.BolBandWidth = 1.5f;
    QuoteChart chart;
    RecordingSurface s;
    QuoteGraphLabels labels;
    MakeQuotesGraph(f.st, f.ui, chart, s, layoutOf(6000, 3000), labels);
    IndicatorData ind;
    RecordingSurface bands;
    DrawBollingerBands(f.st, f.ui, ind, chart, bands, 6000, 3000);
    EXPECT_TRUE(f.st.BollingerDone);
    const auto lines = bands.of(Kind::Line);
    EXPECT_EQ(lines.size(), 2u * static_cast<std::size_t>(f.st.NrOfRecords - chart.view.TellerStart));
    for (const auto& l : lines) EXPECT_EQ(l.pen.colour, kRed);
    EXPECT_EQ(f.reports(), 0);
}

TEST(ChartQuoteGraph, PrinterGetsPriceTextsAndClippedAverages) {
    ChartFolder f;
    f.loadRising(60);
    QuoteChart chart;
    chart.view = {0, 59, 11.0f, 9.0f};
    chart.YgridStep = 0.5f;
    chart.lblYaxisNumbers[2] = {"10", 300, 180};
    RecordingSurface paper(/*printer=*/true);
    DrawHorGridLines(f.st, f.ui, chart, 1250, 5000, 4000, 9000, paper);
    const auto texts = paper.of(Kind::Text);
    ASSERT_EQ(texts.size(), 4u);  // lines 0..3 lie below the top; line 4 is the top
    EXPECT_EQ(texts[2].text, "10");
    EXPECT_FLOAT_EQ(texts[2].x1, 1250.0f - 300.0f - 150.0f);
    EXPECT_FLOAT_EQ(texts[2].y1, 3000.0f - 90.0f);

    // An average far outside the scale draws nothing on paper.
    std::vector<float> outside(60, 50.0f);
    RecordingSurface paper2(true);
    DrawEvgClosed(f.st, f.ui, chart, 1250, 5000, 4000, 9000, outside, kBlack, paper2);
    EXPECT_EQ(paper2.count(Kind::Line), 0u);
    // The screen draws every segment and leaves clipping to the picture box.
    RecordingSurface screen;
    DrawEvgClosed(f.st, f.ui, chart, 0, 4000, 4000, 9000, outside, kBlack, screen);
    EXPECT_EQ(screen.count(Kind::Line), 59u);
}
