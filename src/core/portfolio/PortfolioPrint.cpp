/*
 * Lays the portfolio printout out on a Surface in twips. The title and date line are set in Arial
 * and the headings drawn by PrintKopjes. Then comes one row per entry in Courier New, followed by
 * the totals in Arial. RowTexts formats each entry and pads its numbers with DecimalPad so that
 * each decimal point falls in a fixed character column, which the fixed-width font turns into a
 * fixed x. After a row that reaches past kPageBreakY a new page starts with the headings again,
 * and the totals move to a page of their own when their four rows would not fit.
 */
#include "core/portfolio/PortfolioPrint.h"

#include <array>
#include <cmath>

#include "core/shell/NumberText.h"

namespace chartelion {

namespace {

// The title stands 600 above this margin, at y 0; a new page's headings start at the margin
// itself.
constexpr float kMargin = 600.0f;  // left and top
constexpr float kRowHeight = 270.0f;
// A row whose text reaches below this y ends its page after it is printed.
constexpr float kPageBreakY = 15000.0f;

// Left edges of the eight columns, added to kMargin for every row. PrintTotals puts its labels at
// column 2 and its values at column 4.
constexpr std::array<float, 8> kColumnLeft = {0, 1550, 4050, 5290, 6290, 7290, 8240, 9290};
constexpr std::array<float, 8> kHeadingLeft = {75, 1560, 4135, 5360, 6730, 7620, 8964, 9720};
// The headings and the total labels are English in both languages; only the title and the date
// line switch to Dutch.
constexpr std::array<const char*, 8> kHeadings = {"Note",   "Stock",  "Amount", "Investment",
                                                   "Income", "Quotes", "Total",  "Return"};
// Character column of the decimal point in each number column (amount to return).
constexpr int kAmountPoint = 6, kInvestmentPoint = 7, kIncomePoint = 7, kQuotePoint = 6, kTotalPoint = 9,
              kReturnPoint = 7;

constexpr float kSmallFont = 8.3f;

// A negative pad counts as 0, so a number too long for its column is printed unpadded.
std::string Padded(const std::string& text, int pad) { return std::string(pad > 0 ? pad : 0, ' ') + text; }

// The printer's form of a number: a leading space where a minus would stand, and a trailing space.
std::string NumericPrintForm(const std::string& general) {
    // Examples: "12.5" gives " 12.5 ", "-3" gives "-3 ", and empty text gives one space.
    return (general.empty() || general.front() == '-' ? "" : " ") + general + " ";
}

// Investment, income and quote get two decimals, while the amount keeps general form. The total's
// pad loses one space when it starts with a minus: at column 9, "12.50" gets 6 spaces and "-12.50"
// gets 4.
std::array<std::string, 8> RowTexts(const PortfolioValuation& v, std::size_t i, char sep) {
    const PortfolioEntry& e = v.entries[i];
    const std::string amount = FormatGeneralDouble(e.amount, sep);
    const std::string investment = FormatNumber(e.investment, "#0.00", sep);
    const std::string income = FormatNumber(e.income, "#0.00", sep);
    const std::string quote = FormatNumber(v.aQuote[i], "#0.00", sep);
    const std::string total = TotalText(v, i, sep);
    const std::string ret = ReturnText(v, i, sep);
    int totalPad = DecimalPad(total, kTotalPoint);
    if (!total.empty() && total.front() == '-') --totalPad;
    return {e.note,
            e.name,
            Padded(NumericPrintForm(amount), DecimalPad(amount, kAmountPoint)),
            Padded(investment, DecimalPad(investment, kInvestmentPoint)),
            Padded(income, DecimalPad(income, kIncomePoint)),
            Padded(quote, DecimalPad(quote, kQuotePoint)),
            Padded(total, totalPad),
            Padded(ret, DecimalPad(ret, kReturnPoint))};
}

void PrintTotals(Surface& s, float y, const PortfolioTotalsTexts& t) {
    const std::array<std::pair<const char*, const std::string*>, 4> totals = {{
        {"Total investment:", &t.investment},
        {"Total income:", &t.income},
        {"Return on investment:", &t.returnText},
        {"Total value of portfolio:", &t.value},
    }};
    for (std::size_t k = 0; k < totals.size(); ++k) {
        // Each total sits half a row into its own row, so from y the four stand at y + 135, y +
        // 405, y + 675 and y + 945.
        const float row = y + (static_cast<float>(k) + 0.5f) * kRowHeight;
        s.text(kMargin + kColumnLeft[2], row, totals[k].first);
        s.text(kMargin + kColumnLeft[4], row, *totals[k].second);
    }
}

}  // namespace

// Looks for ".", then ","; without either, the point is taken as just past the end. Example:
// "12.50" at column 7 gives 7 - 3 = 4 spaces, and "1500" at column 9 gives 9 - 5 = 4. A text
// longer than its column gives a negative number.
int DecimalPad(const std::string& text, int pointColumn) {
    auto point = text.find('.');
    if (point == std::string::npos) point = text.find(',');
    if (point == std::string::npos) point = text.size();
    return pointColumn - static_cast<int>(point + 1);
}

float PrintKopjes(Surface& s, float left, float top, float rowHeight) {
    for (std::size_t c = 0; c < kHeadings.size(); ++c) s.text(left + kHeadingLeft[c], top, kHeadings[c]);
    // With 270-twip rows, headings drawn at 850 return 1201.
    return top + 1.3f * rowHeight;
}

// in.valuation is used without a test, so it must be set.
void PrintPortfolio(Surface& s, const PortfolioPrintInput& in) {
    const PortfolioValuation& v = *in.valuation;
    s.setFont({"Arial", 15.0f, false});
    s.text(kMargin + 70.0f, kMargin - 600.0f, in.dutch ? "Portefeuille  -  Chartelion" : "Portfolio  -  Chartelion");
    s.setFont({"Arial", kSmallFont, false});
    s.text(7200.0f, kMargin - 420.0f,
           std::string(in.dutch ? "Afgedrukt op:  " : "Printed on:  ") + in.printedOn +
               (in.dutch ? ",    koersen per:  " : ",    quotes per:  ") + in.quotesPer);
    // Rounded to whole twips; later rows add kRowHeight to it, or restart from the headings after
    // a break.
    float y = std::nearbyint(PrintKopjes(s, kMargin, kMargin + 250.0f, kRowHeight));

    s.setFont({"Courier New", kSmallFont, false});
    for (std::size_t i = 0; i < v.entries.size(); ++i) {
        const auto texts = RowTexts(v, i, in.sep);
        for (std::size_t c = 0; c < texts.size(); ++c) s.text(kMargin + kColumnLeft[c], y, texts[c]);
        // The print position stands below the row just printed.
        if (y + s.textHeight(texts[0]) > kPageBreakY) {
            // The row just printed is never moved. The test only decides that the next row starts
            // a page, with its headings at the top margin and the first row at y 951.
            s.newPage();
            y = std::nearbyint(PrintKopjes(s, kMargin, kMargin, kRowHeight));
        } else {
            y += kRowHeight;
        }
    }

    s.setFont({"Arial", kSmallFont, false});
    // Totals that would run below the rows' last line go to a page of their own.
    if (y + 3.5f * kRowHeight > kPageBreakY + kRowHeight) {
        // The test holds for y above 14325, e.g. 14400; the totals then start at the top margin.
        s.newPage();
        y = kMargin;
    }
    PrintTotals(s, y, in.totals);
}

}  // namespace chartelion
