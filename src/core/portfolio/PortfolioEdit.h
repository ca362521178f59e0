#pragma once
// Adding, changing and deleting portfolio entries: the checks of the typed
// fields, the assembly of a file line, the quote file of a new stock, a quote
// typed by hand, and the small calculator of the Change window.

#include <cstdint>
#include <string>
#include <vector>

#include "core/shell/Catalog.h"
#include "core/shell/ProgramState.h"
#include "core/shell/UiServices.h"

namespace chartelion {

// A number as these windows accept it: an optional sign, digits and at most
// one decimal point ("." or ","), at least one digit.
bool IsPortfolioNumber(const std::string& text);
// The value of such a text ("," read as "."); 0 for any other text.
double PortfolioNumber(const std::string& text);

// Free text (note, name) that can never split a line: "," and ";" become ".".
std::string PortfolioFreeText(const std::string& text);

// ---- adding -----------------------------------------------------------------

struct PortfolioAddFields {
    std::string note, name, amount, investment, income;
    bool account = false;  // chkBox: a saving or bank account
};

// Which box a failed check puts the focus on.
enum class PortfolioBox { None, Note, Name, Amount, Investment, Income };

struct CheckResult {
    bool valid = true;
    PortfolioBox focus = PortfolioBox::None;  // the box of the last failed check
};

// Runs every check in order, showing each failure's message; corrects the
// fields as the window would show them (a blank note, income "0", an
// account's investment "0", a long name cut to 24 characters and ".").
CheckResult CheckFields(const Catalog& texts, UiServices& ui, PortfolioAddFields& f);

// The file line of a new entry: note,name,amount,investment,income,B,file
// or, for an account, note,name,amount,0,0,S,file.
std::string AssembledWriteString(const PortfolioAddFields& f, const std::string& quoteFile);

// The day serial of today, local time.
std::int64_t TodaySerial();

// Creates the quote file of a new stock in the quotes folder: the header
// "name,Code" and one line of today with the start quote investment / amount.
bool CreateQuotesFile(const ProgramState& st, UiServices& ui, const std::string& fileName, const std::string& name,
                      const std::string& investment, const std::string& amount, std::int64_t today);

enum class AddOutcome { Invalid, Refused, Added };

// The whole Add: checks, finds or creates the quote file, inserts the line in
// sorted position and tells 539. `selectedFromList` is true when the name was
// chosen from the stock list. A name that cannot make a safe quote-file name
// stops with a message and writes nothing. The fields keep the corrections of
// CheckFields.
AddOutcome AddPortfolioEntry(const ProgramState& st, UiServices& ui, const Catalog& texts, PortfolioAddFields& f,
                             bool selectedFromList, std::int64_t today, CheckResult* check = nullptr);

// ---- changing ---------------------------------------------------------------

// The boxes of the Change window for one line: note, name, and the three
// numbers as written in the file with `sep` as decimal separator.
struct PortfolioChangeFields {
    std::string note, name, amount, investment, income;
};
PortfolioChangeFields ChangeFieldsOf(const std::string& line, char sep);

// The text after the line's last ",", and the character before it.
std::string EntryFileOf(const std::string& line);
std::string EntryTypeOf(const std::string& line);
// The whole field before the last "," as it stands: the type a changed line keeps.
std::string EntryTypeFieldOf(const std::string& line);

// The quote box of a holding whose quote file no stock-list line names: shown,
// with the last close of the file. Hidden for every other entry.
struct QuoteBoxState {
    bool shown = false;
    std::string text;
};
QuoteBoxState QuoteBoxFor(const ProgramState& st, UiServices& ui, const std::string& selectedLine, char sep);

// The replacement line, or empty text (after message 549 or 550) when a box
// is invalid. Type and quote file come from `selectedLine`.
std::string MakeWriteStringForPortfolio(const Catalog& texts, UiServices& ui, PortfolioChangeFields f,
                                        const std::string& selectedLine);

// Appends today's line with `quote` as close to a quote file; false (after
// message 552) when the quote is not a number, and false for a file name
// that would leave the quotes folder.
bool AddQuote2File(const ProgramState& st, UiServices& ui, const Catalog& texts, const std::string& fileName,
                   const std::string& quote, std::int64_t today);

// Replaces `selectedLine` by `newLine` in Portfolio.clx; false (reported) when not written.
bool ChangePortfolioLine(const ProgramState& st, UiServices& ui, const std::string& newLine,
                         const std::string& selectedLine);

// Removes `selectedLine`; its quote file goes too when nothing else names it
// (no stock-list line, no other portfolio line, no signals line).
bool DeletePortfolioLine(const ProgramState& st, UiServices& ui, const std::string& selectedLine);

// The lines of Portfolio.clx in the Change window's sorted list order.
std::vector<std::string> PortfolioComboLines(const ProgramState& st);

// ---- the calculator -----------------------------------------------------------

// txtResult for the two operand boxes: their sum in general text, or "0"
// when the box just changed holds no number.
std::string CalculatorResult(const std::string& changed, const std::string& other, char sep);

// Which of the three number boxes txtCalc1 came from: the first whose text is
// equal; -1 for none.
int CopyBackTarget(const std::vector<std::string>& boxes, const std::string& calc1);

}  // namespace chartelion
