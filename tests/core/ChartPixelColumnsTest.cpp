// Drawing what a screen's pixel column can show: lines, bars standing on a
// base line, and candles or bars of the quotes that share a column.
#include <gtest/gtest.h>

#include "ChartTestSupport.h"
#include "core/charting/PixelColumns.h"
#include "core/charting/QuoteGraph.h"

using namespace chartelion;
using chartelion::testing::ChartFolder;
using Kind = DrawCall::Kind;

namespace {

constexpr double kColumnsPerTwip = 1.0 / 15.0;  // a column is 15 twips wide

// A recording of a screen with pixel columns.
class ColumnRecording : public RecordingSurface {
public:
    double pixelColumnsPerTwip() const override { return kColumnsPerTwip; }
};

struct Segment {
    float x1, y1, x2, y2;
    bool operator==(const Segment&) const = default;
};

std::vector<Segment> segmentsOf(const RecordingSurface& s) {
    std::vector<Segment> out;
    for (const DrawCall& c : s.of(Kind::Line)) out.push_back({c.x1, c.y1, c.x2, c.y2});
    return out;
}

struct Point {
    float x, y;
};

std::vector<Segment> polyline(const std::vector<Point>& points, double columnsPerTwip) {
    RecordingSurface s;
    {
        ColumnPolyline line(s, Pen{kBlue, 1, LineStyle::Solid}, columnsPerTwip);
        for (const Point& p : points) line.lineTo(p.x, p.y);
    }
    return segmentsOf(s);
}

std::vector<Segment> everyPiece(const std::vector<Point>& points) {
    std::vector<Segment> out;
    for (std::size_t k = 1; k < points.size(); ++k)
        out.push_back({points[k - 1].x, points[k - 1].y, points[k].x, points[k].y});
    return out;
}

}  // namespace

TEST(ChartPixelColumns, ALineKeepsColumnsOfOneOrTwoPointsAndSpansFullerOnes) {
    // Column 0 holds x 0..14, column 1 x 15..29, and so on.
    const std::vector<Point> sparse = {{0, 100}, {20, 200}, {40, 150}, {50, 300}, {64, 250}, {70, 90}};
    EXPECT_EQ(polyline(sparse, kColumnsPerTwip), everyPiece(sparse));
    EXPECT_EQ(polyline(sparse, 0.0), everyPiece(sparse));

    // Column 1 holds five points: the line comes into the first, the column is
    // an upright line from the highest (least y) to the lowest, and the next
    // piece leaves from the last.
    const std::vector<Point> dense = {{0, 100}, {16, 200}, {18, 50}, {20, 400}, {22, 300}, {25, 310}, {40, 120}};
    const float upright = 1.375f * 15.0f;
    const std::vector<Segment> expected = {
        {0, 100, 16, 200}, {upright, 50, upright, 400}, {25, 310, 40, 120}};
    EXPECT_EQ(polyline(dense, kColumnsPerTwip), expected);
    EXPECT_EQ(polyline(dense, 0.0), everyPiece(dense));

    // A flat column has nothing to span: the line runs through it.
    const std::vector<Point> flat = {{0, 100}, {16, 200}, {18, 200}, {20, 200}};
    const std::vector<Segment> flatExpected = {{0, 100, 16, 200}, {16, 200, 20, 200}};
    EXPECT_EQ(polyline(flat, kColumnsPerTwip), flatExpected);
}

TEST(ChartPixelColumns, BarsThatALaterBarOfTheColumnPaintsOverAreLeftOut) {
    struct Bar {
        float x, end;
        int width;
    };
    // Base line at 1000; x 0..5 share column 0, x 20 is column 1.
    const std::vector<Bar> bars = {
        {0, 600, 2},   // kept: the only later bar reaching further is narrower
        {1, 800, 2},   // left out: x 4 reaches further
        {2, 1200, 2},  // kept: no later bar goes down
        {3, 500, 1},   // kept: reaches furthest
        {4, 700, 2},   // left out: x 5 reaches as far
        {5, 700, 2},   // kept: the column's last
        {20, 900, 2},  // kept: another column
    };
    auto drawnX = [&bars](double columnsPerTwip) {
        RecordingSurface s;
        {
            ColumnBars column(s, 1000.0f, columnsPerTwip);
            for (const Bar& b : bars) column.add(b.x, b.end, Pen{kBlack, b.width, LineStyle::Solid});
        }
        std::vector<float> xs;
        for (const DrawCall& c : s.of(Kind::Line)) {
            EXPECT_EQ(c.x1, c.x2);
            EXPECT_EQ(c.y1, 1000.0f);
            xs.push_back(c.x1);
        }
        return xs;
    };
    EXPECT_EQ(drawnX(kColumnsPerTwip), (std::vector<float>{0, 2, 3, 5, 20}));
    EXPECT_EQ(drawnX(0.0), (std::vector<float>{0, 1, 2, 3, 4, 5, 20}));
}

TEST(ChartPixelColumns, QuotesSharingAColumnBecomeOneCandleOrBar) {
    ChartFolder f;
    f.load({
        {60, 70, 30, 40, 1},  // column 0: opens at 60 ...
        {40, 80, 35, 60, 2},  // ... reaches 80 ...
        {50, 65, 20, 55, 3},  // ... falls to 20 and closes at 55: down, red
        {50, 55, 45, 52, 4},  // column 1: opens at 50 ...
        {52, 58, 50, 56, 5},
        {56, 57, 54, 57, 6},  // ... and closes at 57: up, green
    });
    QuoteChart chart;
    chart.view = {0, 5, 100.0f, 0.0f};  // price 0..100 over 1000 twips: y = 1000 - 10 price
    // dx = rounded(0.95 * 30 / 5 - 0.50001) = 5: three quotes to a column.
    ColumnRecording candles;
    DrawHighLowQuotes(f.st, f.ui, chart, 0, 1000, 1000, 30, candles);

    const float x0 = 0.375f * 15.0f, x1 = 1.375f * 15.0f, w = 0.2f * 5.0f;
    const auto rects = candles.of(Kind::FillRect);
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0].colour, kRed);
    EXPECT_EQ((Segment{rects[0].x1, rects[0].y1, rects[0].x2, rects[0].y2}), (Segment{x0 - w, 400, x0 + w, 600}));
    EXPECT_EQ(rects[1].colour, kGreen);
    EXPECT_EQ((Segment{rects[1].x1, rects[1].y1, rects[1].x2, rects[1].y2}), (Segment{x1 - w, 430, x1 + w, 500}));
    std::vector<Segment> wicks;
    for (const DrawCall& c : candles.of(Kind::Line))
        if (c.pen.style == LineStyle::Solid) wicks.push_back({c.x1, c.y1, c.x2, c.y2});
    const std::vector<Segment> expectedWicks = {
        {x0, 800, x0, 600}, {x0, 400, x0, 200}, {x1, 550, x1, 500}, {x1, 430, x1, 420}};
    EXPECT_EQ(wicks, expectedWicks);
    // The read-out table still has every quote.
    EXPECT_EQ(chart.quoteTable.columnCount(), 6);
    EXPECT_EQ(chart.quoteTable.cell(2, 4), "52.00");

    f.st.bCandleSticks = false;
    ColumnRecording bars;
    DrawHighLowQuotes(f.st, f.ui, chart, 0, 1000, 1000, 30, bars);
    std::vector<Segment> barLines;
    for (const DrawCall& c : bars.of(Kind::Line))
        if (c.pen.style == LineStyle::Solid) barLines.push_back({c.x1, c.y1, c.x2, c.y2});
    // The last close to the right, then the lowest low to the highest high.
    const std::vector<Segment> expectedBars = {
        {x0, 450, x0 + 3.5f, 450}, {x0, 800, x0, 200}, {x1, 430, x1 + 3.5f, 430}, {x1, 550, x1, 420}};
    EXPECT_EQ(barLines, expectedBars);
    EXPECT_EQ(f.reports(), 0);
}

TEST(ChartPixelColumns, QuotesWithAColumnEachAreDrawnAsOnPaper) {
    ChartFolder f;
    f.load({{60, 70, 30, 40, 1}, {40, 70, 30, 60, 1}, {50, 70, 30, 50, 1}, {50, 50, 50, 50, 1}});
    for (bool candles : {true, false}) {
        f.st.bCandleSticks = candles;
        QuoteChart chart;
        chart.view = {0, 3, 100.0f, 0.0f};
        RecordingSurface every;
        ColumnRecording screen;
        DrawHighLowQuotes(f.st, f.ui, chart, 0, 1000, 1000, 1000, every);
        DrawHighLowQuotes(f.st, f.ui, chart, 0, 1000, 1000, 1000, screen);
        EXPECT_EQ(segmentsOf(screen), segmentsOf(every));
        ASSERT_EQ(screen.count(Kind::FillRect), every.count(Kind::FillRect));
        for (std::size_t k = 0; k < every.of(Kind::FillRect).size(); ++k)
            EXPECT_EQ(screen.of(Kind::FillRect)[k].x1, every.of(Kind::FillRect)[k].x1);
    }
}
