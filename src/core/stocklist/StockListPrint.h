#pragma once
// The stock list on paper: a title and the date on the first page, then one
// line per stock in file order, three columns to a page. Drawn in twips on a
// Surface at its print position.

#include <string>

#include "core/charting/Surface.h"
#include "core/shell/ProgramState.h"
#include "core/shell/UiServices.h"

namespace chartelion {

// "Index,Example Corp,EXC,..." prints as "Index:  Example Corp  (EXC)"; a
// line with fewer fields prints the fields it has.
std::string StockListPrintLine(const std::string& stockListLine);

// Today as the printout shows it, in the medium date form ("14-Feb-03").
std::string TodayMediumDate();

// Draws the printout of `stockList` (the file's text, CR LF lines) without
// ending the job. `pageWidth`: the printable width in twips; a line that
// would run into the next column, or past the paper in the last one, is shortened.
void PrintStockListPages(Surface& s, const std::string& stockList, const std::string& today, float pageWidth);

// The whole job on the data folder's stock list: draws it and ends the
// document. A failure is reported, abandons the job and returns false.
bool PrintStockList(Surface& s, const ProgramState& st, UiServices& ui, const std::string& today, float pageWidth);

}  // namespace chartelion
