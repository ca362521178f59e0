/*
 * Reads and rewrites the Signals.ini watch list. Entries are assembled into comma-separated lines
 * and checked so that they neither split a line nor lose a level, then appended or written back as
 * a whole. Each changing call reads the list afresh, edits the vector of lines and hands it to
 * writeSignalsLines, which deletes the file once no line is left. Entries are matched by stock
 * name in lower case. Level texts are stored as typed, except that ChangeSignal turns commas into
 * points.
 */
#include "core/signals/SignalsList.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "core/shell/FieldText.h"
#include "core/shell/NumberText.h"
#include "core/shell/TextUtil.h"
#include "core/store/FileRoutines.h"
#include "core/store/StockList.h"

namespace chartelion {

namespace {

// Puts CR LF only between lines, so the text ends without one: {"a","b"} gives "a\r\nb".
std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += "\r\n";
        text += lines[i];
    }
    return text;
}

// The old list stays behind as Signals.bak until the new one is complete.
bool writeSignalsLines(const ProgramState& st, UiServices& ui, const std::vector<std::string>& lines) {
    // An empty list removes the file instead of writing an empty one. A file that is already gone
    // leaves ec clear, so that also counts as success.
    if (lines.empty()) {
        std::error_code ec;
        std::filesystem::remove(SignalsPath(st), ec);
        return !ec;
    }
    return ReplaceFileOnDisk(st, ui, SignalsPath(st), joinLines(lines));
}

// Each search resumes after the inserted text, so what was written is not searched again: ",  x"
// with two spaces becomes ", x".
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (auto pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
        text.replace(pos, from.size(), to);
}

float levelValue(const std::string& text) { return static_cast<float>(Val(text)); }

// A new entry holds five fields and levels a float holds: a pasted line end
// would split the line, a level beyond the float range reads back as 0.
bool isStorableEntry(const ProgramState& st, UiServices& ui, const std::string& line) {
    if (!IsStorableLine(line, 5)) {
        ui.showMessage(ControlCharacterMessage(st.isDutch()));
        return false;
    }
    const SignalEntry entry = ParseSignalLine(line);
    // The levels are taken from the parsed line, so they are judged as they will be read back from
    // the file.
    for (const std::string* level : {&entry.support, &entry.resistance, &entry.stopLoss}) {
        if (!IsStorableValue(Val(*level))) {
            ui.showMessage(st.lang("Please type a valid number.", "Typ a.u.b. een geldig getal."));
            return false;
        }
    }
    return true;
}

// A comma or a line end in the name would shift the fields or split the entry.
bool fitsOneField(const std::string& text) { return text.find_first_of(",\r\n") == std::string::npos; }

bool levelsAreNumbers(const std::string& support, const std::string& resistance, const std::string& stopLoss) {
    return IsSignalLevel(support) && IsSignalLevel(resistance) && IsSignalLevel(stopLoss);
}

}  // namespace

// Each value is read from the stored text on every call; nothing is cached.
float SignalEntry::supportValue() const { return levelValue(support); }
float SignalEntry::resistanceValue() const { return levelValue(resistance); }
float SignalEntry::stopLossValue() const { return levelValue(stopLoss); }

std::string SignalsPath(const ProgramState& st) { return st.Pad + kSignalsFileName; }

std::vector<std::string> ReadSignalsLines(const ProgramState& st, UiServices& ui) {
    return SignalsLinesOfText(ReadFileFromDisk(st, ui, SignalsPath(st)));
}

// Empty text means no list. For text ending in CR LF, the last piece from SplitLines is the empty
// remainder, and it is dropped.
std::vector<std::string> SignalsLinesOfText(const std::string& text) {
    if (text.empty()) return {};
    std::vector<std::string> lines = SplitLines(text);
    lines.pop_back();  // the remainder after the final CR LF
    return lines;
}

// Reads without ReadFileFromDisk, so the clean-up happens here. NormaliseLineEnds gives the text
// CR LF ends with one after the last line, the remainder is popped and blank lines are erased. An
// absent or unreadable file yields no lines.
std::vector<std::string> PeekSignalsLines(const ProgramState& st) {
    std::string text;
    if (!ReadRawFile(SignalsPath(st), text)) return {};
    std::vector<std::string> lines = SplitLines(NormaliseLineEnds(std::move(text)));
    lines.pop_back();
    std::erase(lines, std::string());
    return lines;
}

SignalEntry ParseSignalLine(const std::string& line) {
    auto fields = SplitFields(line);
    // Pads to five fields so the indexing below stays in range. "ABC,abc.txt,10" leaves resistance
    // and stop-loss empty, and fields past the fifth are ignored.
    fields.resize(std::max<std::size_t>(fields.size(), 5));
    return {fields[0], fields[1], fields[2], fields[3], fields[4]};
}

std::string AssembleSignalLine(const std::string& stock, const std::string& fileName, const std::string& support,
                               const std::string& resistance, const std::string& stopLoss) {
    // The fields are joined unchecked, and the comma-space clean-up runs over the whole line,
    // names included.
    std::string line = stock + "," + fileName + "," + support + "," + resistance + "," + stopLoss;
    replaceAll(line, ", ", ",");
    return line;
}

bool IsSignalLevel(const std::string& level) {
    // Trace: "12.5" has three digits and one point, and their sum equals the length, so it passes.
    // "." (no digit), "1.2.3" (two points), "-3" (the sign is counted by neither) and an empty
    // text fail.
    const auto digits = std::count_if(level.begin(), level.end(), [](char c) { return c >= '0' && c <= '9'; });
    const auto points = std::count(level.begin(), level.end(), '.');
    return digits > 0 && points <= 1 && static_cast<std::size_t>(digits + points) == level.size();
}

bool SignalsListHolds(const ProgramState& st, UiServices& ui, const std::string& stock) {
    // Reads the list through ReadSignalsLines and compares names in lower case.
    const std::string key = LowerCase(stock);
    const auto lines = ReadSignalsLines(st, ui);
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return LowerCase(ParseSignalLine(line).stock) == key; });
}

std::string AddSignal(const ProgramState& st, UiServices& ui, const std::string& stock, const std::string& support,
                      const std::string& resistance, const std::string& stopLoss) {
    // On either failure the call returns empty without a message, before any lookup or write.
    if (!fitsOneField(stock) || !levelsAreNumbers(support, resistance, stopLoss)) return {};
    const std::string line = AssembleSignalLine(stock, GetFileName(st, ui, stock), support, resistance, stopLoss);
    if (!isStorableEntry(st, ui, line)) return {};
    // A list edited by hand may lack its last line end; appending to it would
    // glue the new entry onto the last one.
    std::string old;
    std::string prefix;
    if (ReadRawFile(SignalsPath(st), old) && !old.empty() && old.back() != '\n') prefix = "\r\n";
    // Only the new entry, with the separating line end when needed, is written; the old text is
    // read just to test its last character.
    if (!WriteFileToDisk(st, ui, SignalsPath(st), "Append", prefix + line)) return {};
    return line;
}

bool ChangeSignal(const ProgramState& st, UiServices& ui, const std::string& stock, std::string support,
                  std::string resistance, std::string stopLoss) {
    // Commas become points before the check, so "12,5" is accepted and stored as "12.5".
    for (auto* level : {&support, &resistance, &stopLoss}) std::replace(level->begin(), level->end(), ',', '.');
    if (!levelsAreNumbers(support, resistance, stopLoss)) return false;
    const std::string line = AssembleSignalLine(stock, GetFileName(st, ui, stock), support, resistance, stopLoss);
    if (!isStorableEntry(st, ui, line)) return false;
    std::vector<std::string> lines = ReadSignalsLines(st, ui);
    const std::string key = LowerCase(stock);
    bool changed = false;
    // Every line of that stock is overwritten with the same new line, so repeated lines of the
    // stock stay as many lines.
    for (auto& old : lines) {
        if (LowerCase(ParseSignalLine(old).stock) != key) continue;
        old = line;
        changed = true;
    }
    // No matching line means no write and false.
    return changed && writeSignalsLines(st, ui, lines);
}

bool DeleteSignal(const ProgramState& st, UiServices& ui, int k) {
    std::vector<std::string> lines = ReadSignalsLines(st, ui);
    if (k < 0 || static_cast<std::size_t>(k) >= lines.size()) return false;
    // This is a copy because std::erase compares against this value while it moves the vector's
    // elements, and a reference into lines could change midway.
    const std::string doomed = lines[static_cast<std::size_t>(k)];
    std::erase(lines, doomed);
    return writeSignalsLines(st, ui, lines);
}

bool MoveSignal(const ProgramState& st, UiServices& ui, int k) {
    std::vector<std::string> lines = ReadSignalsLines(st, ui);
    // k + 1 must exist too: with three lines, k may only be 0 or 1.
    if (k < 0 || static_cast<std::size_t>(k) + 1 >= lines.size()) return false;
    std::swap(lines[static_cast<std::size_t>(k)], lines[static_cast<std::size_t>(k) + 1]);
    return writeSignalsLines(st, ui, lines);
}

std::string SignalLevelText(const std::string& stored, char decimalSeparator) {
    return FormatGeneralDouble(Val(stored), decimalSeparator);
}

}  // namespace chartelion
