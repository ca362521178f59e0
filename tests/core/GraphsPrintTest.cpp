// The graphs on paper: pages for sets of ticked items, captions and their
// places, the trend lines scaled to the paper, and the screen's chart left
// as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ChartTestSupport.h"
#include "core/charting/GraphsPrint.h"

namespace chartelion {
namespace {

using Kind = DrawCall::Kind;

// The fixture draws the screen's chart once with MakeQuotesGraph, so the chart holds the screen
// scaling that printing must leave alone. The screen's inner size matches the layout, 6000 by
// 3000, which the trend-line scaling divides by.
struct PrintFixture : testing::ChartFolder {
    QuoteChart chart;
    GraphsPrintInput in;

    PrintFixture() {
        // Up and down, so that every indicator has gains and losses to work with.
        std::vector<testing::Ohlcv> days;
        for (int i = 0; i < 300; ++i) {
            // The close rises 0.01 a day, with 0.3 added on every third day. For example, day 3
            // closes at 10.33 and day 4 at 10.04, so there are both rises and falls.
            const float c = 10.0f + 0.01f * static_cast<float>(i) + (i % 3 == 0 ? 0.3f : 0.0f);
            days.push_back({c - 0.05f, c + 0.1f, c - 0.1f, c, 1000.0f + static_cast<float>(i % 7)});
        }
        load(days);
        st.MACDperiod = 9;
        st.RSIperiod = 14;
        st.ADXperiod = 14;
        st.StochIndPeriod = 14;
        st.WmRperiod = 14;
        RecordingSurface screen;
        QuoteGraphLayout layout;
        layout.graphTop = 400;
        layout.graphHeight = layout.innerHeight = 3000;
        layout.innerWidth = 6000;
        layout.dateLabelTop = 3420;
        // A price label is 60 wide for each character and 200 high.
        layout.priceLabelSize = [](const std::string& t) { return std::pair<int, int>{60 * static_cast<int>(t.size()), 200}; };
        QuoteGraphLabels labels;
        MakeQuotesGraph(st, ui, chart, screen, layout, labels);
        in.captions = PrintItemCaptions(Catalog("English"));
        in.stockName = "Test Stock  10.5";
        in.screenInnerWidth = 6000;
        in.screenInnerHeight = 3000;
        in.items[kQuotesItem] = true;
    }

    RecordingSurface print() {
        RecordingSurface paper(true);
        // PrintGraphs must report success, or the test fails inside this helper.
        EXPECT_TRUE(PrintGraphs(paper, st, ui, chart, in));
        return paper;
    }
};

// The texts drawn, in order, with a "<page>" mark for each new page.
std::vector<std::string> Captions(const RecordingSurface& s, const std::vector<std::string>& wanted) {
    std::vector<std::string> out;
    for (const auto& c : s.calls) {
        if (c.kind == Kind::NewPage) out.push_back("<page>");
        if (c.kind == Kind::Text && std::find(wanted.begin(), wanted.end(), c.text) != wanted.end())
            out.push_back(c.text + "@" + std::to_string(static_cast<int>(c.x1)) + "," +
                          std::to_string(static_cast<int>(c.y1)));
    }
    return out;
}

// On the first page the ticked graphs stand 2500 apart below the quote graph, at y 5500, 8000,
// 10500 and 13000. With nine ticked, five go to a second page that starts at 1300, and the quote
// graph's caption is repeated there.
TEST(GraphsPrint, PagesAndCaptionsForTheTickedItems) {
    const std::vector<std::string> names = {"Chartelion", "Volume", "MACD", "RSI", "A/D", "OBV",
                                            "ADX", "SRC", "Stoch. Ind.", "Wm%R"};
    const struct {
        const char* what;
        std::vector<int> ticked;
        std::vector<std::string> expected;
    } cases[] = {
        {"only the quote graph", {}, {"Chartelion@4900,300"}},
        {"quote graph and four indicators",
         {0, 1, 2, 3},
         {"Chartelion@4900,300", "Volume@5500,5500", "MACD@5500,8000", "RSI@5500,10500", "A/D@5500,13000"}},
        {"all ten",
         {0, 1, 2, 3, 4, 5, 6, 7, 8},
         {"Chartelion@4900,300", "Volume@5500,5500", "MACD@5500,8000", "RSI@5500,10500", "A/D@5500,13000",
          "<page>", "Chartelion@4900,300", "OBV@5500,1300", "ADX@5500,3800", "SRC@5500,6300",
          "Stoch. Ind.@5500,8800", "Wm%R@5500,11300"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PrintFixture f;
        for (int i : c.ticked) f.in.items[static_cast<std::size_t>(i)] = true;
        RecordingSurface paper = f.print();
        EXPECT_EQ(Captions(paper, names), c.expected);
        EXPECT_EQ(paper.calls.back().kind, Kind::EndDocument);
        // The stock name stands right-aligned above the quote graph, and on every later page.
        std::vector<std::pair<float, float>> names_at;
        for (const auto& t : paper.of(Kind::Text))
            if (t.text == f.in.stockName) names_at.emplace_back(t.x1 + paper.textWidth(t.text), t.y1);
        ASSERT_FALSE(names_at.empty());
        EXPECT_EQ(names_at.front(), std::make_pair(10250.0f, 800.0f));
        // There is one stock name for each page: the first page plus one for each NewPage.
        EXPECT_EQ(names_at.size(), paper.count(Kind::NewPage) + 1);
        if (names_at.size() > 1) {
            EXPECT_EQ(names_at[1], std::make_pair(10250.0f, 1300.0f));
        }
        // The quote graph's frame.
        const auto lines = paper.of(Kind::Line);
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const DrawCall& l) {
            // The quote graph's bottom edge runs from x 1250 to 10250 at y 5000.
            return l.x1 == 1250.0f && l.y1 == 5000.0f && l.x2 == 10250.0f && l.y2 == 5000.0f;
        }));
        EXPECT_EQ(f.reports(), 0) << f.errorLog();
    }
}

TEST(GraphsPrint, TheFirstCaptionOfTheSecondPageMakesWayForTheStockName) {
    // At 100 twips a character the name ends at 10250; the caption keeps 200 twips from it.
    const struct {
        std::string stockName;
        // OBV is the sixth graph, counting from index 0 to Wm%R at 8. With all of them ticked, it
        // is the fifth to open page 2, so the first caption there is OBV. Starting at 1 makes ADX
        // that caption.
        int firstTicked;  // ticked from here to Wm%R: the fifth one opens page 2
        std::string expected;
    } cases[] = {
        {"Test Stock  10.5", 0, "OBV@5500,1300"},
        {"Lindqvist Global Equity Fund     Close=123.45", 0, "OBV@5250,1300"},
        {"Lindqvist Global Equity Fund     Close=123.45", 1, "ADX@5250,1300"},
        {std::string(90, 'N'), 0, "OBV@1250,1300"},
    };
    // A caption normally stands at 5500. The 45-character name is 4500 wide and starts at 5750, so
    // a 300-wide caption must end by 5550 and moves to 5250. Ninety characters start the name at
    // 1250, and the caption is held at 1250.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        PrintFixture f;
        f.in.stockName = c.stockName;
        for (int i = c.firstTicked; i <= 8; ++i) f.in.items[static_cast<std::size_t>(i)] = true;
        RecordingSurface paper = f.print();
        const std::vector<std::string> captions = Captions(paper, {"OBV", "ADX"});
        const auto page2 = std::find(captions.begin(), captions.end(), "<page>");
        ASSERT_TRUE(page2 != captions.end() && page2 + 1 != captions.end());
        EXPECT_EQ(*(page2 + 1), c.expected);
    }
}

TEST(GraphsPrint, TrendLinesScaleToThePaperAndOnlyShownOnesPrint) {
    // The screen's 6000 by 3000 maps to a paper box from x 1250 to 10250 and y 1000 to 5000. x
    // becomes 1250 + x * 1.5, so 600 becomes 2150. y becomes 1000 + y * 4000 / 3000, so 1500
    // becomes 3000.
    const TrendLine scaled = ScaleTrendLine({600.0f, 1500.0f, 3000.0f, 0.0f, true}, 6000, 3000);
    EXPECT_EQ(scaled.X1, 1250.0f + 900.0f);
    EXPECT_EQ(scaled.Y1, 5000.0f + 2000.0f - 4000.0f);
    EXPECT_EQ(scaled.X2, 1250.0f + 4500.0f);
    EXPECT_EQ(scaled.Y2, 1000.0f);

    PrintFixture f;
    f.in.trendLines = {TrendLine{600, 1500, 3000, 0, true}, TrendLine{0, 0, 6000, 3000, true},
                       TrendLine{100, 100, 200, 200, false}, TrendLine{300, 300, 400, 400, true}};
    // The third line is hidden by its own last field, and the fourth by its unchecked flag. Either
    // one keeps a line off the paper.
    f.in.trendLineChecked = {true, true, true, false};
    const RecordingSurface paper = f.print();
    auto printed = [&](const TrendLine& screen) {
        const TrendLine p = ScaleTrendLine(screen, 6000, 3000);
        const auto lines = paper.of(Kind::Line);
        return std::any_of(lines.begin(), lines.end(), [&](const DrawCall& l) {
            return l.x1 == p.X1 && l.y1 == p.Y1 && l.x2 == p.X2 && l.y2 == p.Y2;
        });
    };
    EXPECT_TRUE(printed(f.in.trendLines[0]));
    EXPECT_TRUE(printed(f.in.trendLines[1]));
    EXPECT_FALSE(printed(f.in.trendLines[2]));  // hidden by a scroll
    EXPECT_FALSE(printed(f.in.trendLines[3]));  // not checked in the Draw menu
}

TEST(GraphsPrint, MacdScaleLinesStandInsideTheirBoxOnPaper) {
    PrintFixture f;
    f.in.items[1] = true;  // MACD, the first graph under the quotes: its box is 5700..7500
    const RecordingSurface paper = f.print();
    int inside = 0;
    for (const auto& l : paper.of(Kind::Line)) {
        // Only solid horizontal lines across the full width count as scale lines. At least one
        // must lie strictly inside MACD's box.
        if (l.y1 != l.y2 || l.x1 != 1250.0f || l.x2 != 10250.0f || l.pen.style != LineStyle::Solid) continue;
        if (l.y1 > 5700.0f && l.y1 < 7500.0f) ++inside;
    }
    EXPECT_GT(inside, 0);
}

TEST(GraphsPrint, PriceTextsThatRepeatTheirNeighbourArePrintedOnce) {
    PrintFixture f;
    const std::array<std::string, 12> texts = {"", "10", "10", "10.5", "11", "11", "11", "12", "12.5", "13", "13", "14"};
    for (std::size_t i = 0; i < texts.size(); ++i) f.chart.lblYaxisNumbers[i] = {texts[i], 200, 200};
    // The grid step splits the graph range into the 12 label positions filled above.
    f.chart.YgridStep = (f.chart.view.GraphMax - f.chart.view.GraphMin) / 12.0f;
    RecordingSurface paper(true);
    DrawHorGridLines(f.st, f.ui, f.chart, 1250, 5000, 4000, 9000, paper);
    std::vector<std::string> printed;
    for (const auto& t : paper.of(Kind::Text)) printed.push_back(t.text);
    // Of the 12 texts, each one equal to the text before it is dropped: one of the two "10"s, two
    // of the three "11"s and one of the two "13"s, leaving 8.
    const std::vector<std::string> expected = {"", "10", "10.5", "11", "12", "12.5", "13", "14"};
    EXPECT_EQ(printed, expected);
}

TEST(GraphsPrint, TheScreensChartStaysAsItWas) {
    PrintFixture f;
    // All ten items are ticked so that every indicator is drawn on paper before the chart and
    // state are compared with their copies.
    f.in.items = {true, true, true, true, true, true, true, true, true, true};
    const QuoteChart before = f.chart;
    const ProgramState stateBefore = f.st;
    f.print();
    EXPECT_EQ(f.chart.XStep, before.XStep);
    EXPECT_EQ(f.chart.ScalingYQ, before.ScalingYQ);
    EXPECT_EQ(f.chart.YgridValue, before.YgridValue);
    EXPECT_EQ(f.st.MacdDone, stateBefore.MacdDone);
    EXPECT_EQ(f.st.AdxDone, stateBefore.AdxDone);
}

TEST(GraphsPrint, OnlyAStocksOwnGraphIsPrintable) {
    PrintFixture f;
    EXPECT_TRUE(GraphsPrintable(f.st));
    f.st.Compare = true;
    EXPECT_FALSE(GraphsPrintable(f.st));
    f.st.Compare = false;
    // Loading no days leaves nothing to print, just as comparing stocks does.
    f.load({});
    EXPECT_FALSE(GraphsPrintable(f.st));
}

}  // namespace
}  // namespace chartelion
