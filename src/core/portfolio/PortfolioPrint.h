#pragma once
// The portfolio's printout: title, print date with the date of the quotes,
// column headings, one line per entry with the number columns lined up on
// their decimal point, and the four totals. Drawn in twips on a Surface.

#include <string>

#include "core/charting/Surface.h"
#include "core/portfolio/Portfolio.h"

namespace chartelion {

// Spaces before a number so that its decimal point stands in character
// column `pointColumn` of its column. A text without a point is a whole
// number: its point would follow the last digit.
int DecimalPad(const std::string& text, int pointColumn);

struct PortfolioPrintInput {
    const PortfolioValuation* valuation = nullptr;
    PortfolioTotalsTexts totals;  // as the window shows them
    bool dutch = false;
    std::string printedOn;  // today, medium date form
    std::string quotesPer;  // the date of the newest quote shown
    char sep = '.';         // the decimal separator of the shown texts
};

// Headings at `top`; returns the y of the first row below them.
float PrintKopjes(Surface& s, float left, float top, float rowHeight);

// Draws the whole printout; new pages as the entries and the totals need.
void PrintPortfolio(Surface& s, const PortfolioPrintInput& in);

}  // namespace chartelion
