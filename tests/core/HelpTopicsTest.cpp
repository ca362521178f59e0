// The help of the charts: trading-rules files and captions per button, the
// place of the rules window, the topic of the indicator shown, the topic map.
#include <gtest/gtest.h>

#include <string>

#include "core/charting/HelpTopics.h"
#include "core/shell/Catalog.h"
#include "core/shell/CatalogLines.h"

namespace chartelion {
namespace {

TEST(HelpTopics, TradingRulesFileAndCaptionPerButton) {
    const std::string word = Catalog("English").line(txt::main::tradingRulesWord);
    ASSERT_EQ(word, "trading rules");
    const std::pair<const char*, const char*> expected[] = {
        {"HelpVolume.clx", "Volume trading rules"}, {"HelpMACD.clx", "MACD trading rules"},
        {"HelpRSI.clx", "RSI trading rules"},       {"HelpAD.clx", "A/D trading rules"},
        {"HelpOBV.clx", "OBV trading rules"},       {"HelpADX.clx", "ADX trading rules"},
        {"HelpSRC.clx", "SRC trading rules"},       {"HelpStInd.clx", "Stoch. Ind. trading rules"},
        {"HelpWm%R.clx", "Wm%R trading rules"},     {"HelpRS.clx", "RS trading rules"},
    };
    for (int button = 0; button < 10; ++button) {
        const auto rules = TradingRulesFor(button, word);
        ASSERT_TRUE(rules) << button;
        EXPECT_EQ(rules->file, expected[button].first);
        EXPECT_EQ(rules->caption, expected[button].second);
    }
    EXPECT_EQ(TradingRulesFor(1, Catalog("Nederlands").line(txt::main::tradingRulesWord))->caption,
              "MACD handelsregels");
    EXPECT_FALSE(TradingRulesFor(10, word));  // volatility has no rules file
    EXPECT_FALSE(TradingRulesFor(-1, word));
}

std::string Lines(int n, bool lastLineEnded = true) {
    std::string text;
    for (int i = 0; i < n; ++i) text += "rule\r\n";
    if (!lastLineEnded) text += "last";
    return text;
}

TEST(HelpTopics, RulesWindowHeightAndPlace) {
    constexpr int width = 5235, screenHeight = 11520, workArea = 19200;
    const struct {
        const char* what;
        std::string text;
        int captionHeight, mainLeft, mainWidth;
        RulesWindowPlace expected;
    } cases[] = {
        {"left of the main window", Lines(20), 0, 8000, 9000, {8000 - width, 5760 - 2280 - 100, 4560}},
        {"main window at the left edge: to its right", Lines(20), 0, 0, 9000, {9000, 3380, 4560}},
        {"no room on the right either: over its left", Lines(20), 0, 3000, 14000, {3000, 3380, 4560}},
        {"a last line without CR LF and the caption bar count",
         Lines(2, false), 300, 8000, 9000, {8000 - width, 5760 - 492 - 100, 984}},
        {"not-found text", kTradingRulesNotFound, 0, 8000, 9000, {8000 - width, 5760 - 114 - 100, 228}},
        {"longer than the screen: stays on it", Lines(80), 0, 8000, 9000, {8000 - width, 0, screenHeight}},
    };
    for (const auto& c : cases) {
        const RulesWindowPlace p =
            PlaceRulesWindow(c.text, width, c.captionHeight, c.mainLeft, c.mainWidth, workArea, screenHeight);
        EXPECT_EQ(p.left, c.expected.left) << c.what;
        EXPECT_EQ(p.top, c.expected.top) << c.what;
        EXPECT_EQ(p.height, c.expected.height) << c.what;
    }
}

TEST(HelpTopics, SelectedIndicatorTopic) {
    const struct {
        int button;
        bool bollinger;
        int topicNumber;
    } cases[] = {
        {0, false, 700}, {1, false, 701}, {8, false, 708}, {9, false, 710}, {10, false, 0}, {-1, false, 0},
        {1, true, 709},  {9, true, 709},  {10, true, 709},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SelectedIndicatorTopic(c.button, c.bollinger), c.topicNumber) << c.button << " " << c.bollinger;
}

TEST(HelpTopics, TopicMapReadsNumberedPagesAndSkipsTheRest) {
    const TopicMap map = ParseTopicMap("0=index.html\r\n61=stocks.html#select\n# note\r\nx=bad.html\r\n70=\r\n"
                                       "700=volume.html  \r\n");
    const TopicMap expected = {{0, "index.html"}, {61, "stocks.html#select"}, {700, "volume.html"}};
    EXPECT_EQ(map, expected);
}

}  // namespace
}  // namespace chartelion
