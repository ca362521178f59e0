#pragma once
// The portfolio file Portfolio.clx and its valuation: every holding valued at
// the last close of its quote file, every account at its balance, with the
// totals and the returns the portfolio window, its printout and the
// command-line tool show.

#include <cstddef>
#include <string>
#include <vector>

#include "core/shell/ProgramState.h"
#include "core/shell/UiServices.h"

namespace chartelion {

inline const char* kPortfolioFileName = "Portfolio.clx";

struct PortfolioEntry {
    std::string line;  // the file's line as it stands
    std::string note, name;
    // The numbers as written in the file, leading spaces skipped.
    std::string amountText, investmentText, incomeText;
    std::string type, quoteFile;
    // Money in double precision: totals stay right to the cent up to 10^12.
    double amount = 0.0, investment = 0.0, income = 0.0;

    bool isStock() const { return type == "B"; }
};

// One entry per line of seven fields. A line with another count is told
// (naming its line number) and skipped; `skipped` counts those lines.
std::vector<PortfolioEntry> ReadPortfolio(const ProgramState& st, UiServices& ui, int* skipped = nullptr);

// ReadPortfolio over the file's bytes, already read (empty for a missing file).
std::vector<PortfolioEntry> PortfolioEntriesOfText(const ProgramState& st, UiServices& ui, std::string text,
                                                   int* skipped = nullptr);

// The fields of one line: split at ",", leading spaces of each field skipped.
std::vector<std::string> PortfolioFields(const std::string& line);

// True when Portfolio.clx exists and holds at least one byte.
bool PortfolioHasData(const ProgramState& st);

struct PortfolioValuation {
    std::vector<PortfolioEntry> entries;
    std::vector<double> aQuote;       // last close of a holding; 0 for an account
    std::vector<double> aValue;       // amount x quote, or an account's balance
    std::vector<bool> hasReturn;      // a holding with an investment other than 0
    std::vector<double> returnRatio;  // (value + income - investment) / investment
    std::vector<bool> quoteMissing;  // a holding whose quote file was not there
    double TotalInvestment = 0.0, TotalIncome = 0.0, StockValue = 0.0, SavingsValue = 0.0;
    int iMaxNr = -1;  // index of the last entry; -1 for none
    int skippedLines = 0;

    bool anyQuoteMissing() const;
};

// Reads the file and values every entry, holdings from the end of their quote files.
PortfolioValuation CalcAllInfo(const ProgramState& st, UiServices& ui);

// ---- texts ------------------------------------------------------------------

struct PortfolioRowTexts {
    std::string note, name, amount, investment, income, quote, total, returnText;
    bool returnRed = false;
};

// One row as the window shows it; `sep` is the decimal separator shown.
PortfolioRowTexts FillFieldsRow(const PortfolioValuation& v, std::size_t i, char sep);

// "#0.00" of a holding's value or an account's balance, to the cent.
std::string TotalText(const PortfolioValuation& v, std::size_t i, char sep);
// "#0.0%" of the return; empty for an account and for an investment of 0.
std::string ReturnText(const PortfolioValuation& v, std::size_t i, char sep);

struct PortfolioTotalsTexts {
    std::string investment, income, value;
    std::string returnText;  // empty when the total investment is 0
    bool returnRed = false;
};
PortfolioTotalsTexts TotalsTexts(const PortfolioValuation& v, char sep);

// ---- the window's scrolling ---------------------------------------------------

inline constexpr int kPortfolioRows = 20;
inline constexpr int kPortfolioPageStep = 18;

// The scroll bar's maximum: 0 while every entry fits on the twenty rows.
int PortfolioScrollMaximum(int iMaxNr);
int PortfolioPageDown(int value, int maximum);
int PortfolioPageUp(int value);

// What the main window's newest date label under the quote graph shows: the
// newest quote of the loaded stock, "dd-mm-yy". Empty when no stock is loaded.
std::string QuotesPerText(const ProgramState& st, UiServices& ui);

}  // namespace chartelion
