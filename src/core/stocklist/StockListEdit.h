#pragma once
// Keeping the stock list by hand: adding a stock (a stock-list line and a new
// quote file holding only its header), changing or deleting a stock-list line
// with its name carried into the quote header, the portfolio and the signals
// list, and changing or deleting one line of a quote file.
//
// Each routine shows its own messages through UiServices and the catalogue of
// the program's language, so a window only passes on what the user typed.

#include <array>
#include <string>
#include <vector>

#include "core/shell/Catalog.h"
#include "core/shell/ProgramState.h"
#include "core/shell/UiServices.h"

namespace chartelion {

inline constexpr std::size_t kMaxStockNameLength = 25;

// ---------------------------------------------------------------- adding

struct NewStock {
    std::string name, code, fileName, category;
};

// What the add window holds: an existing category chosen in the list, or a new
// one typed; the chosen one wins.
struct NewStockInput {
    std::string name, code, fileName, chosenCategory, newCategory;
};

// The rules every stock-list line keeps, whichever window writes it: name,
// code and category filled in, no "," in them and a name of at most 25
// characters. Shows the message of the first rule broken.
bool CheckStockFields(UiServices& ui, const Catalog& texts, const std::string& category, const std::string& name,
                      const std::string& code);

// Takes and checks the typed values: the stock-list rules above, and a file
// name that is filled in, has no "," and does not leave the quotes folder.
bool GetStockListInfo(const ProgramState& st, UiServices& ui, const Catalog& texts, const NewStockInput& in,
                      NewStock& out);

// Decides about an existing quote file of that name (found without regard to
// case): asked before it is overwritten, asked again when it is read-only,
// never overwritten when another stock-list line names it. On success
// `fileName` is the name to write (an existing file's own spelling).
bool CheckFileExistence(const ProgramState& st, UiServices& ui, const Catalog& texts, std::string& fileName);

// Refuses a code that the stock list already has, without regard to case;
// `ownLine`, the line being changed, does not count.
bool CheckForDoubleCode(const ProgramState& st, UiServices& ui, const Catalog& texts, const std::string& code,
                        const std::string& ownLine = {});

// Writes the quote file (its header only) and then appends the stock-list
// line, each through a temporary file. False (reported) when a write failed;
// a quote file made new here is removed again when the list could not be written.
bool AppendStockList_And_CreateFile(ProgramState& st, UiServices& ui, const NewStock& stock);

// The whole Add: the checks, the writes, the category list recomputed and
// "Done!". True only when every write succeeded.
bool AddStockToList(ProgramState& st, UiServices& ui, const Catalog& texts, const NewStockInput& in);

// ---------------------------------------------------------------- editing

// The lines of a file of the data folder (without the remainder after the
// final CR LF); empty when the file is missing or empty.
std::vector<std::string> FillComboBox(const ProgramState& st, UiServices& ui, const std::string& fileName);

// The lines of a quote file, header first; empty for a name outside the quotes folder.
std::vector<std::string> FillQuotesList(const ProgramState& st, UiServices& ui, const std::string& quoteFileName);

// Finds `text` (without regard to case) from `searchPosition` on, wrapping to
// the top once. Returns the entry's index and moves the position past it, or
// -1 after "String not found.". An empty text is asked for but still searched.
int SearchStockList(UiServices& ui, const Catalog& texts, const std::vector<std::string>& entries,
                    const std::string& text, int& searchPosition);

// The six boxes of the quote editor: date, open, high, low, close, volume.
using QuoteBoxes = std::array<std::string, 6>;

struct QuoteLineCheck {
    bool ok = false;
    std::string newLine;  // the boxes joined by ",", decimal commas made points
    int focusBox = -1;    // the box to correct, -1 when none
};

// Checks the quote editor's boxes for a Change (`isDelete` false) or Delete of
// `lines[selected]` (lines as FillQuotesList gives them): the header is not a
// quote; every box filled (Change); low the lowest and high the highest
// value; a valid date that no other line has and that keeps the file's order.
QuoteLineCheck CheckQuoteLine(const ProgramState& st, UiServices& ui, const Catalog& texts,
                              const std::vector<std::string>& lines, int selected, const QuoteBoxes& boxes,
                              bool isDelete);

// The quote editor's Change or Delete: asked first, checked, written. True
// when the file was changed ("Done!" shown). `focusBox` as in QuoteLineCheck.
bool ChangeQuoteLine(ProgramState& st, UiServices& ui, const Catalog& texts, const std::string& quoteFileName,
                     const std::vector<std::string>& lines, int selected, const QuoteBoxes& boxes, bool isDelete,
                     int& focusBox);

// The stock-list editor's Change or Delete of `oldLine`. A Change reaches the
// list line, the quote file's header, the portfolio lines and the Signals.ini
// entries of the stock: all of them are read and written aside before any is
// put in place, so a file that cannot be read or written changes none. True
// when everything was written ("Done!" shown). Commas typed in the fields
// become points; control characters are refused.
// A Change keeps the rules of CheckStockFields and CheckForDoubleCode.
bool ChangeStockListEntry(ProgramState& st, UiServices& ui, const Catalog& texts, const std::string& oldLine,
                          const std::string& category, const std::string& name, const std::string& code,
                          bool isDelete);

// The stock-list line that a Change would write.
std::string NewStockListLine(const std::string& oldLine, const std::string& category, const std::string& name,
                             const std::string& code);

}  // namespace chartelion
