#pragma once
// Lookups in the stock list StockList.clx (type,name,code,file per line).

#include <string>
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

}  // namespace chartelion
