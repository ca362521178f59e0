#pragma once
// What the help of the charts decides without a window: the trading-rules
// file and caption of each indicator button, the size and place of the
// trading-rules window, the help topic of the indicator shown, and the map
// from context numbers to the pages of the help folder.

#include <map>
#include <optional>
#include <string>

namespace chartelion {

// Context numbers of the help topics.
namespace topic {
inline constexpr int Contents = 0;
inline constexpr int SelectStock = 61;
inline constexpr int Indicators = 70;
inline constexpr int Portfolio = 101;
inline constexpr int SignalsOverview = 102;
inline constexpr int FirstIndicator = 700;  // + button 0..8
inline constexpr int Bollinger = 709;
inline constexpr int RelativeStrength = 710;
}  // namespace topic

struct TradingRules {
    std::string file;     // in the Help folder
    std::string caption;  // "MACD trading rules"
};

// Buttons 0..9; none for the volatility button (10) and anything else.
// `word`: catalogue line 64, "trading rules" or "handelsregels".
std::optional<TradingRules> TradingRulesFor(int button, const std::string& word);

inline constexpr const char* kTradingRulesNotFound = "Helpfile not found. Please use the menu Help -> Indicators.";

struct RulesWindowPlace {
    int left = 0, top = 0, height = 0;  // twips
};

// The rules window beside the main window: to its left when there is room,
// otherwise to its right, or over its left edge when the right side runs off
// the work area; vertically centred a little above the middle. The height
// is 228 twips a line (a last line without CR LF counts too) plus the
// caption bar, but never more than the screen, where the text scrolls.
RulesWindowPlace PlaceRulesWindow(const std::string& text, int width, int captionHeight, int mainLeft,
                                  int mainWidth, int workAreaWidth, int screenHeight);

// The topic of "Selected Indicator": the Bollinger bands while shown, else
// the indicator of the button (700..708, 710 for RS), else the contents.
int SelectedIndicatorTopic(int button, bool bollingerShown);

// The topic map of the help folder: "number=page" lines, the page relative
// to the folder and possibly with "#anchor".
using TopicMap = std::map<int, std::string>;
TopicMap ParseTopicMap(const std::string& text);

}  // namespace chartelion
