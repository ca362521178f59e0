#include "core/stocklist/StockNameRepair.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <set>

#include "core/shell/ErrorReport.h"
#include "core/shell/TextUtil.h"
#include "core/store/FileRoutines.h"
#include "core/store/FileTail.h"

namespace chartelion {

namespace {

const std::string kCrLf = "\r\n";
constexpr long long kHeaderBytes = 4096;

std::string joinFields(const std::vector<std::string>& fields) {
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) out += (i ? "," : "") + fields[i];
    return out;
}

struct ListedStock {
    std::string name, code, fileName;
    int lines = 0;
};

// The stock list by quote file (without regard to case), and its names.
struct StockListIndex {
    std::map<std::string, ListedStock> byFile;
    std::map<std::string, int> names;  // lower case

    // The stock-list line that an entry of `entryName` naming `fileName`
    // belongs to, when the entry bears another name; none when the names
    // agree or the line cannot be told for sure.
    const ListedStock* disagreeing(const std::string& fileName, const std::string& entryName) const {
        if (entryName.empty()) return nullptr;
        const auto it = byFile.find(LowerCase(fileName));
        if (it == byFile.end() || it->second.lines != 1 || it->second.name == entryName) return nullptr;
        const bool sameStock = LowerCase(entryName) == LowerCase(it->second.name);
        if (!sameStock && names.count(LowerCase(entryName)) != 0) return nullptr;
        return &it->second;
    }
};

// The lines of a list file without empty ones; none when it is absent or
// cannot be read (the commands that need it say so).
std::vector<std::string> listLines(const std::string& path) {
    std::string text;
    if (!ReadRawFile(path, text)) return {};
    std::vector<std::string> lines = SplitLines(NormaliseLineEnds(std::move(text)));
    lines.pop_back();
    std::erase(lines, std::string());
    return lines;
}

StockListIndex indexStockList(const ProgramState& st) {
    StockListIndex index;
    for (const auto& line : listLines(st.Pad + "StockList.clx")) {
        const auto fields = SplitFields(line);
        if (fields.size() < 4 || fields[3].empty()) continue;
        ListedStock& s = index.byFile[LowerCase(fields[3])];
        s = {fields[1], fields[2], fields[3], s.lines + 1};
        ++index.names[LowerCase(fields[1])];
    }
    return index;
}

// The names each quote file (lower case) had before the names were brought
// in line: what tells a quote header that it was left behind by a rename.
using OldNames = std::map<std::string, std::set<std::string>>;

// Gives field `nameField` of every line whose field `fileField` links it to
// a stock-list line of another name that line's name; false when none changed.
bool repairListLines(std::vector<std::string>& lines, std::size_t nameField, std::size_t fileField,
                     const StockListIndex& index, OldNames& oldNames) {
    bool changed = false;
    for (auto& line : lines) {
        auto fields = SplitFields(line);
        if (fields.size() <= std::max(nameField, fileField)) continue;
        if (const ListedStock* s = index.disagreeing(fields[fileField], fields[nameField])) {
            oldNames[LowerCase(s->fileName)].insert(LowerCase(fields[nameField]));
            fields[nameField] = s->name;
            line = joinFields(fields);
            changed = true;
        }
    }
    return changed;
}

// The name and code the stock list's backup gives each quote file (lower
// case) it names once: the line as it was before the last change of the list.
std::map<std::string, std::string> previousHeaders(const ProgramState& st) {
    std::map<std::string, std::string> headers;
    std::set<std::string> twice;
    for (const auto& line : listLines(BackupNameChange(st.Pad + "StockList.clx"))) {
        const auto fields = SplitFields(line);
        if (fields.size() < 4) continue;
        const std::string file = LowerCase(fields[3]);
        if (!headers.emplace(file, fields[1] + "," + fields[2]).second) twice.insert(file);
    }
    for (const auto& file : twice) headers.erase(file);
    return headers;
}

// The quote file's text with the stock list's name and code in its header;
// none when the header agrees, or the file is missing or has no header line.
// A header is changed only when it is the stock's name before a rename, as
// the other files or the stock list's backup tell: a daily file may have
// named a quote file it made otherwise. Only the header is read to tell, as
// every stock's file is looked at.
std::optional<std::string> repairedQuoteFile(const std::string& path, const ListedStock& s,
                                             const StockListIndex& index, const OldNames& oldNames,
                                             const std::map<std::string, std::string>& previous) {
    std::string head;
    if (!ReadFileHead(path, kHeaderBytes, head)) return std::nullopt;
    const auto headerEnd = head.find(kCrLf);
    if (headerEnd == std::string::npos) return std::nullopt;
    auto fields = SplitFields(head.substr(0, headerEnd));
    if (fields.size() < 2 || (fields[0] == s.name && fields[1] == s.code)) return std::nullopt;
    if (fields[0] != s.name && !index.disagreeing(s.fileName, fields[0])) return std::nullopt;
    const std::string file = LowerCase(s.fileName);
    const auto old = oldNames.find(file);
    const auto before = previous.find(file);
    const bool leftByRename = (old != oldNames.end() && old->second.count(LowerCase(fields[0])) != 0) ||
                              (before != previous.end() && before->second == fields[0] + "," + fields[1]);
    if (!leftByRename) return std::nullopt;
    fields[0] = s.name;
    fields[1] = s.code;
    std::string text;
    if (!ReadRawFile(path, text) || text.compare(0, headerEnd + 2, head, 0, headerEnd + 2) != 0) return std::nullopt;
    return joinFields(fields) + text.substr(headerEnd);
}

std::string linesText(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) out += line + kCrLf;
    return out;
}

}  // namespace

std::vector<std::string> RepairStockNames(const ProgramState& st, UiServices& ui) {
    const StockListIndex index = indexStockList(st);
    if (index.byFile.empty()) return {};
    FileReplacement replacement(FileReplacement::Flush::Together);
    std::vector<std::string> changed;
    int error = 0;
    std::string failedPath;
    auto stage = [&](const std::string& path, const std::string& bytes, const std::string& shown) {
        if (!failedPath.empty()) return;
        if (replacement.add(path, bytes, BackupNameReplace(path), error))
            changed.push_back(shown);
        else
            failedPath = path;
    };

    OldNames oldNames;
    std::vector<std::string> portfolio = listLines(st.Pad + "Portfolio.clx");
    const bool portfolioChanged = repairListLines(portfolio, 1, 6, index, oldNames);
    std::vector<std::string> signals = listLines(st.Pad + "Signals.ini");
    const bool signalsChanged = repairListLines(signals, 0, 1, index, oldNames);
    const auto previous = previousHeaders(st);

    for (const auto& [lowerFile, s] : index.byFile) {
        if (s.lines != 1 || !IsSafeFileName(s.fileName)) continue;
        if (const auto text = repairedQuoteFile(st.QuotesS + s.fileName, s, index, oldNames, previous))
            stage(st.QuotesS + s.fileName, *text, "Quotes/" + s.fileName);
    }
    if (portfolioChanged) stage(st.Pad + "Portfolio.clx", linesText(portfolio), "Portfolio.clx");
    if (signalsChanged) stage(st.Pad + "Signals.ini", linesText(signals), "Signals.ini");

    if (changed.empty() && failedPath.empty()) return {};
    if (!failedPath.empty() || !replacement.commit(error)) {
        ReportRoutineError(st, ui, "RepairStockNames", err::PathFileAccess,
                           "Path/File access error (" + std::string(std::strerror(error)) + ")",
                           {{"FileName", failedPath}});
        return {};
    }
    std::string list;
    for (const auto& name : changed) list += (list.empty() ? "" : ", ") + name;
    ui.showMessage(st.lang("The stock names in " + list + " did not agree with the stock list and were made the same.",
                           "De fondsnamen in " + list + " kwamen niet overeen met de fondsenlijst en zijn gelijkgemaakt."));
    return changed;
}

}  // namespace chartelion
