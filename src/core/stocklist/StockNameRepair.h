#pragma once
// A stock's rename reaches four files: the stock list, the quote header, the
// portfolio and Signals.ini. A run killed while it put them in place, or a
// file that could not be written by an older version, leaves the others with
// the old name; the next rename then no longer finds them. The quote file a
// line names links it to its stock-list line, and that line's name is taken
// as the stock's name.

#include <string>
#include <vector>

#include "core/shell/ProgramState.h"
#include "core/shell/UiServices.h"

namespace chartelion {

// Gives the portfolio lines and Signals.ini entries whose quote file exactly
// one stock-list line names, under another name, that line's name. A quote
// header gets the line's name and code when it holds the name such an entry
// had, or the name and code the stock list's backup gives its file; a header
// that a daily file wrote under a name of its own is left. An entry is left as
// it is when its name is the name of another stock of the list: two stocks'
// names are not the repair's to choose between. All files changed are put in
// place together, then one message names them; a failed write is reported
// and changes none. Returns the files changed.
std::vector<std::string> RepairStockNames(const ProgramState& st, UiServices& ui);

}  // namespace chartelion
