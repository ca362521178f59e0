/*
 * Makes help decisions without a window. A fixed table maps buttons 0 to 9 to a rules file and a
 * name, and the rules window's height comes from the line count of its text. Topic numbers map to
 * help pages parsed from "number=page" lines.
 */
#include "core/charting/HelpTopics.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "core/store/FileRoutines.h"

namespace chartelion {

namespace {

struct RulesEntry {
    const char* file;
    const char* name;
};

// Ordered by button number; the position in the table is the button.
constexpr std::array<RulesEntry, 10> kRules = {{
    {"HelpVolume.clx", "Volume"},
    {"HelpMACD.clx", "MACD"},
    {"HelpRSI.clx", "RSI"},
    {"HelpAD.clx", "A/D"},
    {"HelpOBV.clx", "OBV"},
    {"HelpADX.clx", "ADX"},
    {"HelpSRC.clx", "SRC"},
    {"HelpStInd.clx", "Stoch. Ind."},
    {"HelpWm%R.clx", "Wm%R"},
    {"HelpRS.clx", "RS"},
}};

constexpr int kTwipsPerLine = 228;
constexpr int kRelativeStrengthButton = 9;

int LineCount(const std::string& text) {
    int lines = 0;
    // Counts CR LF pairs and adds one for a last line without one. "a CR LF b" gives 2, "a CR LF"
    // gives 1, and empty text gives 0.
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++lines;
    const bool lastLineOpen = !text.empty() && (text.size() < 2 || text.compare(text.size() - 2, 2, "\r\n") != 0);
    return lines + (lastLineOpen ? 1 : 0);
}

}  // namespace

std::optional<TradingRules> TradingRulesFor(int button, const std::string& word) {
    if (button < 0 || button >= static_cast<int>(kRules.size())) return std::nullopt;
    const RulesEntry& e = kRules[static_cast<std::size_t>(button)];
    return TradingRules{e.file, std::string(e.name) + " " + word};
}

RulesWindowPlace PlaceRulesWindow(const std::string& text, int width, int captionHeight, int mainLeft,
                                  int mainWidth, int workAreaWidth, int screenHeight) {
    RulesWindowPlace p;
    // Example: 10 lines and a 300-twip caption give 2580 twips.
    p.height = std::min(LineCount(text) * kTwipsPerLine + captionHeight, screenHeight);
    p.left = mainLeft - width;
    if (p.left < 0) {
        p.left = mainLeft + mainWidth;
        if (p.left + width > workAreaWidth) p.left = mainLeft;
    }
    // Half the height above the middle, 100 twips higher still, and never above the screen's top.
    p.top = std::max(0, screenHeight / 2 - p.height / 2 - 100);
    return p;
}

int SelectedIndicatorTopic(int button, bool bollingerShown) {
    if (bollingerShown) return topic::Bollinger;
    if (button >= 0 && button < kRelativeStrengthButton) return topic::FirstIndicator + button;
    if (button == kRelativeStrengthButton) return topic::RelativeStrength;
    return topic::Contents;
}

TopicMap ParseTopicMap(const std::string& text) {
    TopicMap map;
    for (std::string line : SplitLines(NormaliseLineEnds(text))) {
        const std::size_t eq = line.find('=');
        // Lines without '=' or starting with it are skipped.
        if (eq == std::string::npos || eq == 0) continue;
        char* end = nullptr;
        const long number = std::strtol(line.c_str(), &end, 10);
        // The number must fill all the text before '=', so "12 =page" is skipped. A repeated
        // number keeps the later page.
        if (end != line.c_str() + eq) continue;
        std::string page = line.substr(eq + 1);
        while (!page.empty() && (page.back() == ' ' || page.back() == '\t')) page.pop_back();
        if (!page.empty()) map[static_cast<int>(number)] = page;
    }
    return map;
}

}  // namespace chartelion
