#pragma once
// Lookups in the stock list StockList.clx (type,name,code,file per line).

#include <string>
#include <string_view>
#include <vector>

#include "core/shell/ProgramState.h"
#include "core/shell/UiServices.h"

namespace chartelion {

struct StockListLine {
    std::string type, name, code, fileName;
};

// The stock list's lines (without the remainder after the last CR LF).
std::vector<std::string> ReadStockListLines(const ProgramState& st, UiServices& ui);

// Quote-file name of a stock by its name; a portfolio entry of that name wins.
std::string GetFileName(const ProgramState& st, UiServices& ui, const std::string& stockName, bool* found = nullptr);

// Quote-file name by exact code; the last matching line wins. Empty when not found.
std::string GetFileNameCode(const ProgramState& st, UiServices& ui, const std::string& code);

// Sets strStockTypes: the distinct types in order of first appearance, joined by ",".
void GetStockTypes(ProgramState& st, UiServices& ui);
std::vector<std::string> StockTypeList(const ProgramState& st);

// Names of the stocks of one type ("ALL" for every stock), in file order.
std::vector<std::string> StocksByType(const ProgramState& st, UiServices& ui, const std::string& type);

// "code, name" per stock-list line, as the relative-strength list shows them.
std::vector<std::string> RSComboItems(const ProgramState& st, UiServices& ui);

// ---- the same over lines in memory ------------------------------------------
// Each routine above reads the list and hands its lines to one of these.

// The lines of a list file's text as read (without the remainder after the last CR LF).
std::vector<std::string> ListLinesOfText(const std::string& text);
// The same lines as views into text, for the lookups below: a list is walked
// on every change of stock, and a copy of each line would be thrown away.
std::vector<std::string_view> ListLineViewsOfText(const std::string& text);

// GetFileName's search of one list: field `field` of the first line naming
// the stock goes to `result`. False (after a report) at a line too short to tell.
bool FindFileNameInList(const ProgramState& st, UiServices& ui, const std::vector<std::string_view>& lines,
                        const std::string& stockName, std::size_t field, std::string& result, bool* found);
std::string FileNameOfCode(const ProgramState& st, UiServices& ui, const std::vector<std::string_view>& lines,
                           const std::string& code);
std::string StockTypesOfList(const std::vector<std::string_view>& lines);
std::vector<std::string> StocksOfType(const ProgramState& st, UiServices& ui, const std::vector<std::string_view>& lines,
                                      const std::string& type);
std::vector<std::string> RSComboItemsOfList(const ProgramState& st, UiServices& ui,
                                            const std::vector<std::string_view>& lines);

}  // namespace chartelion
