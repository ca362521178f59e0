#pragma once
// The graphs on paper: the quote graph of the view shown, then the ticked
// indicator graphs, four under it on the first page and the rest on a second.
// Drawn by the screen's routines on a copy of the chart, so that printing
// leaves the main window's state as it was.

#include <array>
#include <string>

#include "core/charting/Interaction.h"
#include "core/charting/QuoteGraph.h"
#include "core/charting/Surface.h"
#include "core/indicators/IndicatorData.h"
#include "core/shell/Catalog.h"
#include "core/shell/ProgramState.h"
#include "core/shell/UiServices.h"

namespace chartelion {

inline constexpr int kPrintItems = 10;
inline constexpr int kQuotesItem = 9;  // always printed

struct GraphsPrintInput {
    std::array<bool, kPrintItems> items{};  // chkItem2Print(0..9); 0..8 the indicators
    std::array<std::string, kPrintItems> captions;  // the check boxes' captions
    std::string stockName;                          // lblStockName's text
    std::array<TrendLine, 4> trendLines{};          // as the screen has them
    std::array<bool, 4> trendLineChecked{};         // the Draw menu's checks
    int screenInnerWidth = 0, screenInnerHeight = 0;  // of the screen's quote graph, twips
};

// The check boxes' captions in the language of `cat`.
std::array<std::string, kPrintItems> PrintItemCaptions(const Catalog& cat);

// Only a stock's own quote graph can be printed: not without quotes and not
// while two stocks are compared.
bool GraphsPrintable(const ProgramState& st);

// The line of the screen's trend line on the printed quote graph.
TrendLine ScaleTrendLine(const TrendLine& screen, int screenInnerWidth, int screenInnerHeight);

// Draws the whole job and ends the document. A copy of the state and of the
// chart does the drawing, with the indicators computed afresh for the view,
// so nothing the screen shows changes. A failure is reported and abandons
// the job. True when printed.
bool PrintGraphs(Surface& s, ProgramState st, UiServices& ui, QuoteChart chart, const GraphsPrintInput& in);

}  // namespace chartelion
