/*
 * Checks the chart's pointer helpers. It covers turning a pointer y into a price and formatting
 * it, dragging and levelling trend-line ends, finding the quote a click lands on and filling the
 * quote box, placing a dropped box, and turning twip positions into screen pixels. Each test
 * builds small inputs by hand and compares exact outputs, so the expected strings and numbers also
 * spell out the formats.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "core/charting/Interaction.h"

using namespace chartelion;
using chartelion::testing::TempDataFolder;

namespace {

// The expectations below fit price = GraphMin + (y - QuotesScaleHeight) / ScalingYQ, so y 3000 is
// the bottom at 10 and y 0 lies 30 units higher at 40.
QuoteChart scaledChart() {
    QuoteChart chart;
    chart.QuotesScaleHeight = 3000;
    chart.ScalingYQ = -100.0f;  // 100 twips per unit of price
    chart.view.GraphMin = 10.0f;
    return chart;
}

}  // namespace

TEST(PriceAtY, FollowsTheQuoteGraphsScale) {
    const QuoteChart chart = scaledChart();
    EXPECT_FLOAT_EQ(PriceAtY(chart, 3000.0f), 10.0f);
    EXPECT_FLOAT_EQ(PriceAtY(chart, 0.0f), 40.0f);
    // (1766 - 3000) / -100 = 12.34 above the bottom of 10.
    EXPECT_FLOAT_EQ(PriceAtY(chart, 1766.0f), 22.34f);
    EXPECT_FLOAT_EQ(PriceAtY(QuoteChart{}, 500.0f), 99999.0f) << "nothing drawn yet: no division by zero";

    // Read-outs round to two decimals with the given separator, and tool tips number lines from
    // the zero-based index plus one.
    EXPECT_EQ(PriceReadOut(22.345f, '.'), "<--22.35");
    EXPECT_EQ(PriceReadOut(5.0f, ','), "<--5,00");
    EXPECT_EQ(DrawingToolTip(0, 12.34f, 13.56f, '.'), "Line 1       12.34  ;     13.56");
    EXPECT_EQ(DrawingToolTip(3, 0.5f, 100.0f, ','), "Line 4       0,50  ;     100,00");
}

TEST(TrendLine, DragsMoveOneEndAndShiftKeysKeepItLevel) {
    struct Case {
        bool left, right;
        int shift;
        TrendLine expected;
    };
    // A left drag moves (X1, Y1) to the pointer (50, 60) and a right drag moves (X2, Y2). With
    // Shift, Ctrl or Alt held, the moved end takes the other end's y, so Y1 becomes 400 or Y2
    // becomes 200.
    const TrendLine start{100.0f, 200.0f, 300.0f, 400.0f, true};
    const Case cases[] = {
        {true, false, 0, {50.0f, 60.0f, 300.0f, 400.0f, true}},
        {true, false, mouse::ShiftKey, {50.0f, 400.0f, 300.0f, 400.0f, true}},
        {true, false, mouse::CtrlKey, {50.0f, 400.0f, 300.0f, 400.0f, true}},
        {true, false, mouse::AltKey, {50.0f, 400.0f, 300.0f, 400.0f, true}},
        {false, true, 0, {100.0f, 200.0f, 50.0f, 60.0f, true}},
        {false, true, mouse::ShiftKey, {100.0f, 200.0f, 50.0f, 200.0f, true}},
        {false, false, mouse::ShiftKey, start},
    };
    for (const Case& c : cases) {
        TrendLine l = start;
        MoveLineEnd(l, c.left, c.right, c.shift, 50.0f, 60.0f);
        EXPECT_EQ(l.X1, c.expected.X1) << c.left << c.right << c.shift;
        EXPECT_EQ(l.Y1, c.expected.Y1) << c.left << c.right << c.shift;
        EXPECT_EQ(l.X2, c.expected.X2) << c.left << c.right << c.shift;
        EXPECT_EQ(l.Y2, c.expected.Y2) << c.left << c.right << c.shift;
    }
}

TEST(TrendLine, ShiftAloneSnapsTheDraggedEnd) {
    TrendLine l{0.0f, 100.0f, 500.0f, 300.0f, true};
    SnapLineHorizontal(l, mouse::ShiftKey | mouse::CtrlKey, true, false);
    EXPECT_EQ(l.Y1, 100.0f) << "only exactly Shift";
    SnapLineHorizontal(l, mouse::ShiftKey, false, false);
    EXPECT_EQ(l.Y1, 100.0f) << "no drag, nothing to snap";
    SnapLineHorizontal(l, mouse::ShiftKey, false, true);
    EXPECT_EQ(l.Y2, 100.0f);
    l.Y2 = 300.0f;
    // With both buttons, Y1 is levelled to Y2 (300) and Y2 keeps 300.
    SnapLineHorizontal(l, mouse::ShiftKey, true, true);
    EXPECT_EQ(l.Y1, 300.0f) << "the left button wins";
    EXPECT_EQ(l.Y2, 300.0f);

    const auto lines = InitialTrendLines();
    EXPECT_EQ(lines[2].X1, 3600.0f);
    EXPECT_EQ(lines[3].Y2, 3675.0f);
    EXPECT_FALSE(lines[0].Visible);
}

// Row 0 holds each quote's centre x, row 1 its date and rows 2 to 6 its stored values. The search
// returns the first column up to lastColumn whose centre is at or right of X, or -1.
TEST(QuoteBox, ClickFindsTheFirstQuoteCentredAtOrRightOfIt) {
    TempDataFolder f;
    QuoteTable table;
    table.redim(2);
    const char* centres[] = {"50", "150", "250"};
    const char* dates[] = {"02/13/03", "02/14/03", "02/17/03"};
    for (int k = 0; k < 3; ++k) {
        table.cell(0, k) = centres[k];
        table.cell(1, k) = dates[k];
        table.cell(2, k) = "12.50";
        table.cell(3, k) = "12.90";
        table.cell(4, k) = "12.10";
        table.cell(5, k) = "12.75";
        table.cell(6, k) = "950";
    }
    struct Case {
        float X;
        std::int32_t lastColumn, column;
    };
    // 150 matches column 1 exactly while 150.5 passes on to 250. A lastColumn of 1 stops before
    // 250, and a lastColumn of 7, past the filled columns, still finds column 0 first.
    for (const Case c : {Case{-40.0f, 2, 0}, Case{10.0f, 2, 0}, Case{150.0f, 2, 1}, Case{150.5f, 2, 2},
                         Case{251.0f, 2, -1}, Case{200.0f, 1, -1}, Case{10.0f, 7, 0}}) {
        EXPECT_EQ(FindQuoteColumn(table, c.lastColumn, c.X), c.column) << c.X << " last " << c.lastColumn;
    }
    // Column 1's date 02/14/03 comes out as 14-Feb-03, followed by its five stored values, each
    // line ending in CRLF.
    EXPECT_EQ(QuoteBoxValues(f.st, f.ui, table, 1), "14-Feb-03\r\n12.50\r\n12.90\r\n12.10\r\n12.75\r\n950\r\n");
    EXPECT_TRUE(f.errorLog().empty());
}

TEST(QuoteBox, DropPutsItsCornerAtTheDropPoint) {
    struct Case {
        DropTarget target;
        int left, top, X, Y;
        DropPoint expected;
    };
    // Graph and box targets add the offset to the control's corner (500 + 1000, 480 + 300). The
    // label target adds 120 more to top (900 + 50 + 120), and the window target uses X and Y as
    // they are.
    const Case cases[] = {
        {DropTarget::QuoteGraph, 500, 480, 1000, 300, {1500, 780}},
        {DropTarget::QuoteBox, 2000, 900, 100, 50, {2100, 950}},
        {DropTarget::QuoteBoxLabel, 2000, 900, 100, 50, {2100, 1070}},
        {DropTarget::Window, 0, 0, 7000, 6000, {7000, 6000}},
    };
    for (const Case& c : cases) {
        const DropPoint p = DropPosition(c.target, c.left, c.top, c.X, c.Y);
        EXPECT_EQ(p.left, c.expected.left) << static_cast<int>(c.target);
        EXPECT_EQ(p.top, c.expected.top) << static_cast<int>(c.target);
    }
}

TEST(PosMuis, TwipsFromTheWindowCornerToScreenPixels) {
    // Pixel = (corner + offset) / twips per pixel, rounded: (1500 + 300) / 15 = 120 and (3000 +
    // 22) / 15 = 201.47 gives 201, while 112 / 15 = 7.47 and 113 / 15 = 7.53 give 7 and 8.
    EXPECT_EQ(PointerPixel(1500, 3000, 0, 0, 15.0f, 15.0f), (std::pair<std::int16_t, std::int16_t>{100, 200}));
    EXPECT_EQ(PointerPixel(1500, 3000, 300, 22, 15.0f, 15.0f), (std::pair<std::int16_t, std::int16_t>{120, 201}));
    EXPECT_EQ(PointerPixel(0, 0, 112, 113, 15.0f, 15.0f).first, 7);
    EXPECT_EQ(PointerPixel(0, 0, 112, 113, 15.0f, 15.0f).second, 8);
    // 7.5 and 6.5 pixels: halves go to the even neighbour.
    EXPECT_EQ(PointerPixel(0, 0, 15, 13, 2.0f, 2.0f), (std::pair<std::int16_t, std::int16_t>{8, 6}));
}
