/*
 * Answers questions about the stock list and the portfolio list. Each public routine reads a list
 * from the folder in `st.Pad` and cuts it into lines held as views into that text. It then hands
 * the lines to a matching routine that walks them in file order. Lines are split at commas into
 * only as many fields as the lookup reads. A line with too few fields is reported and ends the
 * walk; depending on the routine, the answer found so far is returned or the search gives up.
 */
#include "core/store/StockList.h"
#include "core/shell/TextUtil.h"

#include <algorithm>
#include <cctype>

#include "core/shell/ErrorReport.h"
#include "core/store/FileRoutines.h"

namespace chartelion {

namespace {

// Every list file is named relative to the folder held in `st.Pad`.
std::string readListText(const ProgramState& st, UiServices& ui, const std::string& fileName) {
    return ReadFileFromDisk(st, ui, st.Pad + fileName);
}

// The report names the routine as "MainBas.bas.<routine>" and carries the offending line under
// "Regel"; the text is handed over as a callable that builds it.
void reportShortLine(const ProgramState& st, UiServices& ui, const std::string& routine, std::string_view line) {
    ReportError(st, ui, [&] {
        return ErrorReportText("MainBas.bas." + routine, err::SubscriptOutOfRange, "Subscript out of range",
                               {{"Regel", std::string(line)}});
    });
}

}  // namespace

// Copies each view into an owned string, so the result outlives `text`.
std::vector<std::string> ListLinesOfText(const std::string& text) {
    const auto views = ListLineViewsOfText(text);
    return {views.begin(), views.end()};
}

// The views point into `text`, which must outlive them. The last piece is what follows the final
// CR LF (empty for a text ending in one); pop_back drops it, so an unterminated last line is not
// listed.
std::vector<std::string_view> ListLineViewsOfText(const std::string& text) {
    auto lines = SplitLineViews(text);
    lines.pop_back();
    return lines;
}

std::vector<std::string> ReadStockListLines(const ProgramState& st, UiServices& ui) {
    return ListLinesOfText(readListText(st, ui, "StockList.clx"));
}

// Splitting stops at `wanted` fields: field 3 needs 4 and field 6 needs 7, and the name field 1 is
// always split. The first line whose field 1 equals the name exactly decides. When no line
// matches, `result` and `*found` stay untouched and the return is still true, so only a short line
// makes it false.
bool FindFileNameInList(const ProgramState& st, UiServices& ui, const std::vector<std::string_view>& lines,
                        const std::string& stockName, std::size_t field, std::string& result, bool* found) {
    const std::size_t wanted = std::max<std::size_t>(2, field + 1);
    std::vector<std::string_view> fields;
    fields.reserve(wanted);
    for (const auto line : lines) {
        SplitFieldViews(line, fields, ',', wanted);  // a lookup reads no field after these
        // A line that cannot even name a stock stops the search before any later line is tried.
        if (fields.size() < 2) {
            reportShortLine(st, ui, "GetFileName", line);
            return false;
        }
        if (fields[1] != stockName) continue;
        if (fields.size() <= field) {
            reportShortLine(st, ui, "GetFileName", line);
            return false;
        }
        result = fields[field];
        if (found) *found = true;
        return true;
    }
    return true;
}

// The stock list is searched for field 3 first. Only when that walk met no short line is the
// portfolio searched for field 6, and a portfolio match overwrites the stock-list result. A short
// portfolio line is reported, but its false is ignored, leaving what the stock list gave.
std::string GetFileName(const ProgramState& st, UiServices& ui, const std::string& stockName, bool* found) {
    if (found) *found = false;
    if (stockName.empty()) return {};
    std::string result;
    const std::string stockList = readListText(st, ui, "StockList.clx");
    if (FindFileNameInList(st, ui, ListLineViewsOfText(stockList), stockName, 3, result, found)) {
        const std::string portfolio = readListText(st, ui, "Portfolio.clx");
        FindFileNameInList(st, ui, ListLineViewsOfText(portfolio), stockName, 6, result, found);
    }
    return result;
}

std::string GetFileNameCode(const ProgramState& st, UiServices& ui, const std::string& code) {
    if (code.empty()) return {};
    const std::string stockList = readListText(st, ui, "StockList.clx");
    return FileNameOfCode(st, ui, ListLineViewsOfText(stockList), code);
}

// Every line is walked, so a later line with the same code overwrites an earlier one: lines
// "A,X,ACM,a.txt" and "B,Y,ACM,b.txt" give "b.txt". A short line ends the walk and returns the
// file name found above it, if any.
std::string FileNameOfCode(const ProgramState& st, UiServices& ui, const std::vector<std::string_view>& lines,
                           const std::string& code) {
    std::string result;
    std::vector<std::string_view> fields;
    fields.reserve(4);
    for (const auto line : lines) {
        SplitFieldViews(line, fields, ',', 4);
        if (fields.size() < 3) {
            reportShortLine(st, ui, "GetFileNameCode", line);
            return result;
        }
        if (fields[2] != code) continue;
        if (fields.size() < 4) {
            reportShortLine(st, ui, "GetFileNameCode", line);
            return result;
        }
        result = fields[3];
    }
    return result;
}

void GetStockTypes(ProgramState& st, UiServices& ui) {
    const std::string stockList = readListText(st, ui, "StockList.clx");
    st.strStockTypes = StockTypesOfList(ListLineViewsOfText(stockList));
}

// Each type is wrapped in commas before it is looked for, so ",ab," never matches inside ",abc,".
// The lowercase copies make the test case-insensitive, and the first spelling met is kept. A line
// without a comma counts whole as its type.
std::string StockTypesOfList(const std::vector<std::string_view>& lines) {
    std::string collected, collectedLower;  // the lower case kept alongside, not made again for every line
    std::string type, typeLower;            // one buffer each for every line
    for (const auto line : lines) {
        type.assign(1, ',');
        type.append(line.substr(0, line.find(',')));
        type += ',';
        AssignLowerCase(type, typeLower);
        if (collectedLower.find(typeLower) != std::string::npos) continue;
        collected += type;
        collectedLower += typeLower;
    }
    // Example: types A and B collect as ",A,,B,"; dropping the outer commas gives "A,,B", and the
    // replace below makes "A,B". An empty list of lines gives an empty string.
    if (collected.size() >= 2) collected = collected.substr(1, collected.size() - 2);
    else collected.clear();
    // One pass, as a plain replace: an empty type between two others stays in the list.
    for (auto pos = collected.find(",,"); pos != std::string::npos; pos = collected.find(",,", pos + 1))
        collected.erase(pos, 1);
    return collected;
}

std::vector<std::string> StockTypeList(const ProgramState& st) {
    if (st.strStockTypes.empty()) return {};
    return SplitFields(st.strStockTypes);
}

std::vector<std::string> StocksByType(const ProgramState& st, UiServices& ui, const std::string& type) {
    const std::string stockList = readListText(st, ui, "StockList.clx");
    return StocksOfType(st, ui, ListLineViewsOfText(stockList), type);
}

// "ALL" takes every line; any other type must equal field 0 exactly, case included. A short line
// stops the walk but keeps the names listed before it.
std::vector<std::string> StocksOfType(const ProgramState& st, UiServices& ui,
                                      const std::vector<std::string_view>& lines, const std::string& type) {
    std::vector<std::string> names;
    std::vector<std::string_view> fields;
    fields.reserve(2);
    const bool all = type == "ALL";
    for (const auto line : lines) {
        SplitFieldViews(line, fields, ',', 2);
        if (fields.size() < 2) {
            reportShortLine(st, ui, "DisplayStockByType", line);
            break;
        }
        if (all || fields[0] == type) names.emplace_back(fields[1]);
    }
    return names;
}

std::vector<std::string> RSComboItems(const ProgramState& st, UiServices& ui) {
    const std::string stockList = readListText(st, ui, "StockList.clx");
    return RSComboItemsOfList(st, ui, ListLineViewsOfText(stockList));
}

// The line "Fund,Acme,ACM,acme.txt" gives "ACM, Acme". As in StocksOfType, a short line ends the
// list with the items before it.
std::vector<std::string> RSComboItemsOfList(const ProgramState& st, UiServices& ui,
                                            const std::vector<std::string_view>& lines) {
    std::vector<std::string> items;
    std::vector<std::string_view> fields;
    fields.reserve(3);
    for (const auto line : lines) {
        SplitFieldViews(line, fields, ',', 3);
        if (fields.size() < 3) {
            reportShortLine(st, ui, "FillRSComboBox", line);
            break;
        }
        std::string item;
        item.reserve(fields[2].size() + 2 + fields[1].size());
        item.append(fields[2]).append(", ").append(fields[1]);
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace chartelion
