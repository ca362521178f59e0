#include "core/store/StockList.h"
#include "core/shell/TextUtil.h"

#include <algorithm>
#include <cctype>

#include "core/shell/ErrorReport.h"
#include "core/store/FileRoutines.h"

namespace chartelion {

namespace {

std::vector<std::string> readListLines(const ProgramState& st, UiServices& ui, const std::string& fileName) {
    return ListLinesOfText(ReadFileFromDisk(st, ui, st.Pad + fileName));
}

void reportShortLine(const ProgramState& st, UiServices& ui, const std::string& routine, const std::string& line) {
    ReportError(st, ui, ErrorReportText("MainBas.bas." + routine, err::SubscriptOutOfRange, "Subscript out of range",
                                        {{"Regel", line}}));
}

}  // namespace

std::vector<std::string> ListLinesOfText(const std::string& text) {
    auto lines = SplitLines(text);
    lines.pop_back();
    return lines;
}

std::vector<std::string> ReadStockListLines(const ProgramState& st, UiServices& ui) {
    return readListLines(st, ui, "StockList.clx");
}

bool FindFileNameInList(const ProgramState& st, UiServices& ui, const std::vector<std::string>& lines,
                        const std::string& stockName, std::size_t field, std::string& result, bool* found) {
    for (const auto& line : lines) {
        const auto fields = SplitFields(line);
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

std::string GetFileName(const ProgramState& st, UiServices& ui, const std::string& stockName, bool* found) {
    if (found) *found = false;
    if (stockName.empty()) return {};
    std::string result;
    if (FindFileNameInList(st, ui, readListLines(st, ui, "StockList.clx"), stockName, 3, result, found))
        FindFileNameInList(st, ui, readListLines(st, ui, "Portfolio.clx"), stockName, 6, result, found);
    return result;
}

std::string GetFileNameCode(const ProgramState& st, UiServices& ui, const std::string& code) {
    if (code.empty()) return {};
    return FileNameOfCode(st, ui, ReadStockListLines(st, ui), code);
}

std::string FileNameOfCode(const ProgramState& st, UiServices& ui, const std::vector<std::string>& lines,
                           const std::string& code) {
    std::string result;
    for (const auto& line : lines) {
        const auto fields = SplitFields(line);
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

void GetStockTypes(ProgramState& st, UiServices& ui) { st.strStockTypes = StockTypesOfList(ReadStockListLines(st, ui)); }

std::string StockTypesOfList(const std::vector<std::string>& lines) {
    std::string collected, collectedLower;  // the lower case kept alongside, not made again for every line
    for (const auto& line : lines) {
        const std::string type = "," + line.substr(0, line.find(',')) + ",";
        const std::string typeLower = LowerCase(type);
        if (collectedLower.find(typeLower) != std::string::npos) continue;
        collected += type;
        collectedLower += typeLower;
    }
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
    return StocksOfType(st, ui, ReadStockListLines(st, ui), type);
}

std::vector<std::string> StocksOfType(const ProgramState& st, UiServices& ui, const std::vector<std::string>& lines,
                                      const std::string& type) {
    std::vector<std::string> names;
    for (const auto& line : lines) {
        const auto fields = SplitFields(line);
        if (fields.size() < 2) {
            reportShortLine(st, ui, "DisplayStockByType", line);
            break;
        }
        if (type == "ALL" || fields[0] == type) names.push_back(fields[1]);
    }
    return names;
}

std::vector<std::string> RSComboItems(const ProgramState& st, UiServices& ui) {
    return RSComboItemsOfList(st, ui, ReadStockListLines(st, ui));
}

std::vector<std::string> RSComboItemsOfList(const ProgramState& st, UiServices& ui,
                                            const std::vector<std::string>& lines) {
    std::vector<std::string> items;
    for (const auto& line : lines) {
        const auto fields = SplitFields(line);
        if (fields.size() < 3) {
            reportShortLine(st, ui, "FillRSComboBox", line);
            break;
        }
        items.push_back(fields[2] + ", " + fields[1]);
    }
    return items;
}

}  // namespace chartelion
