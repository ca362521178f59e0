/*
 * Checks ComputeMainLayout for the design window, a narrow one and undersized ones, asserting in
 * twips where the quote graph, its side panels, the indicator graph and the indicator buttons
 * land.
 */
#include <gtest/gtest.h>

#include "core/charting/MainLayout.h"

using namespace chartelion;

namespace {

// The design size of the window with the design sizes of its controls.
MainLayoutInput designWindow(int W = 11880, int H = 8295) {
    // Each control size is given as width then height.
    MainLayoutInput in;
    in.W = W;
    in.H = H;
    in.dataPeriod = {1395, 315};
    in.scrollBar = {1375, 255};
    in.activate = {1375, 375};
    in.indicatorHelp = {375, 315};
    in.rsList = {1900, 315};
    in.stockNameTop = 60;
    in.stockName = {2000, 240};
    in.upDown = {240, 240};
    in.difference = {1500, 240};
    in.indicatorButtons.fill({780, 255});
    return in;
}

}  // namespace

TEST(ChartMainLayout, DesignSize) {
    const MainLayout l = ComputeMainLayout(designWindow());
    ASSERT_TRUE(l.changed);
    EXPECT_EQ(l.quoteGraph.height, 3658);  // rounded(6190 * 0.591)
    // 11880 - 1395 - 500 - 400 = 9585 twips.
    EXPECT_EQ(l.quoteGraph.width, 11880 - 1395 - 500 - 400);
    EXPECT_EQ(l.quoteGraph.left, 500);
    // Stock-name top 60 plus its height 240 plus an 80 gap gives 380, and the graph sits 20 below
    // at 400.
    const int t0 = 60 + 240 + 80;
    EXPECT_EQ(l.quoteGraph.top, t0 + 20);
    EXPECT_EQ(l.bollinger.left, 500 + l.quoteGraph.width + 50);
    // The scroll bar ends level with the bottom of the quote graph (less its margin).
    EXPECT_EQ(l.scrollBar.top + l.scrollBar.height, 3658 + t0);
    EXPECT_EQ(l.activate.top, l.dataPeriod.top - 375 + 20);
    // The graph bottom at 4038 plus 780 for the buttons puts the indicator graph at 4818, leaving
    // 8295 - 4818 - 1300 = 2177 for its height.
    EXPECT_EQ(l.indicatorGraph.top, 3658 + t0 + 780);
    EXPECT_EQ(l.indicatorGraph.height, 8295 - l.indicatorGraph.top - 1300);
    EXPECT_EQ(l.indicatorHelpLeft, 11880 - 375 - 300);
    EXPECT_EQ(l.differenceLeft, l.upDownLeft + 240 + 40);
    EXPECT_EQ(l.stockNameLeft + 2000 + 240 + 1500 + 300, 500 + l.quoteGraph.width);
    // Wide enough for one row: the buttons stand 870 twips or more apart.
    EXPECT_EQ(l.buttonTop[0], l.buttonTop[7]);
    EXPECT_EQ(l.buttonLeft[10], l.buttonLeft[8] + (l.buttonLeft[8] - l.buttonLeft[7]));
    EXPECT_EQ(l.buttonLeft[9], l.rsLeft - 780);
    // 11205 - 1900 - 150 = 9155, and button 9 stands one button width left of it.
    EXPECT_EQ(l.rsLeft, l.indicatorHelpLeft - 1900 - 150);
}

// At 9000 twips the buttons wrap into rows of five, 870 apart (780 wide plus 90). A window below
// 1860 wide or 2115 high leaves changed false.
TEST(ChartMainLayout, NarrowWindowUsesTwoRowsAndTooSmallChangesNothing) {
    const MainLayout narrow = ComputeMainLayout(designWindow(9000, 8000));
    ASSERT_TRUE(narrow.changed);
    EXPECT_EQ(narrow.buttonLeft[5], narrow.buttonLeft[0]);
    EXPECT_LT(narrow.buttonTop[0], narrow.buttonTop[5]);
    EXPECT_EQ(narrow.buttonLeft[1] - narrow.buttonLeft[0], 870);

    EXPECT_FALSE(ComputeMainLayout(designWindow(1859, 8000)).changed);
    EXPECT_FALSE(ComputeMainLayout(designWindow(8000, 2114)).changed);
    EXPECT_TRUE(ComputeMainLayout(designWindow(1860, 2115)).changed);
}
