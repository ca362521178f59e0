/*
 * Adds stocks to the stock list and edits that list and the quote files it names. Stock-list lines
 * are category,name,code,file, and a quote file's first line is its header name,code. Adding runs
 * a fixed chain: read the boxes, settle the quote file's name, reject a duplicate code, then write
 * the quote file before the list line, removing a quote file it created when the list cannot be
 * written. Editing a quote line checks the boxes, hands the change to ChangeFileSorted and reads
 * the file back to see that it arrived. Renaming a stock stages the stock list, quote header,
 * portfolio and Signals.ini, then puts them in place together.
 */
#include "core/stocklist/StockListEdit.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "core/shell/CatalogLines.h"
#include "core/shell/ErrorReport.h"
#include "core/shell/FieldText.h"
#include "core/shell/NumberText.h"
#include "core/shell/TextUtil.h"
#include "core/store/Dates.h"
#include "core/store/FileRoutines.h"
#include "core/store/StockList.h"

namespace chartelion {

namespace fs = std::filesystem;
namespace add = txt::addStock2List;
namespace edit = txt::editStockList;

namespace {

const std::string kCrLf = "\r\n";
const std::string kStockListName = "StockList.clx";

bool hasComma(const std::string& s) { return s.find(',') != std::string::npos; }

std::string commasToPoints(std::string s) {
    std::replace(s.begin(), s.end(), ',', '.');
    return s;
}

std::string joinFields(const std::vector<std::string>& fields) {
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) out += (i ? "," : "") + fields[i];
    return out;
}

// Every line, the last included, gets CR LF, so staged files end with a line end.
std::string linesText(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) out += line + kCrLf;
    return out;
}

// The spelling of an existing file of the folder whose name equals `name`
// without regard to case; empty when there is none.
std::string existingSpelling(const std::string& folder, const std::string& name) {
    std::error_code ec;
    // An exact match is returned as typed. Otherwise the folder is scanned for a regular file
    // whose name matches in lower case, and an error while listing ends the scan with no match.
    if (FileExists(folder + name)) return name;
    const std::string lower = LowerCase(name);
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (LowerCase(entry) == lower && it->is_regular_file(ec)) return entry;
    }
    return {};
}

bool isReadOnly(const std::string& path) {
    std::error_code ec;
    const auto perms = fs::status(path, ec).permissions();
    // Read-only means the owner's write bit is clear; a path whose status cannot be read counts as
    // writable.
    return !ec && (perms & fs::perms::owner_write) == fs::perms::none;
}

// The name of the stock whose stock-list line names `fileName` (without
// regard to case); empty when none does.
std::string stockNamingFile(const ProgramState& st, UiServices& ui, const std::string& fileName) {
    // Field 3 is the quote file and field 1 the stock name; lines with fewer than four fields are
    // skipped.
    for (const auto& line : ReadStockListLines(st, ui)) {
        const auto fields = SplitFields(line);
        if (fields.size() > 3 && LowerCase(fields[3]) == LowerCase(fileName)) return fields[1];
    }
    return {};
}

int countOf(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

void reportWriteFailure(const ProgramState& st, UiServices& ui, const std::string& procedure,
                        const std::string& path, const std::string& step) {
    ReportRoutineError(st, ui, procedure, err::PathFileAccess, "Path/File access error",
                       {{"FileName", path}, {"Step", step}});
}

}  // namespace

// ---------------------------------------------------------------- adding

bool CheckStockFields(UiServices& ui, const Catalog& texts, const std::string& category, const std::string& name,
                      const std::string& code) {
    // The checks run in this order and stop at the first failure, each with one message.
    if (name.empty() || code.empty() || category.empty()) {
        ui.showMessage(texts.line(add::msgFillRequired));
        return false;
    }
    // A comma anywhere shifts the fields of the stock-list line.
    if (hasComma(name) || hasComma(code) || hasComma(category)) {
        ui.showMessage(texts.line(add::msgNoComma));
        return false;
    }
    // A line end would split it.
    for (const std::string* field : {&name, &code, &category}) {
        if (HasControlCharacter(*field)) {
            ui.showMessage(ControlCharacterMessage(texts.isDutch()));
            return false;
        }
    }
    // Only the name's length is limited; code and category are not.
    if (name.size() > kMaxStockNameLength) {
        ui.showMessage(texts.line(add::msgMax25Characters));
        return false;
    }
    return true;
}

bool GetStockListInfo(const ProgramState& /*st*/, UiServices& ui, const Catalog& texts, const NewStockInput& in,
                      NewStock& out) {
    // A category picked from the list wins over one typed as new.
    out = {in.name, in.code, in.fileName, in.chosenCategory.empty() ? in.newCategory : in.chosenCategory};
    if (out.fileName.empty()) {
        ui.showMessage(texts.line(add::msgFillRequired));
        return false;
    }
    if (!CheckStockFields(ui, texts, out.category, out.name, out.code)) return false;
    if (hasComma(out.fileName)) {
        ui.showMessage(texts.line(add::msgNoComma));
        return false;
    }
    if (HasControlCharacter(out.fileName)) {
        ui.showMessage(ControlCharacterMessage(texts.isDutch()));
        return false;
    }
    // The file name gets the same comma and control-character checks as the other fields, then
    // must also pass IsSafeFileName.
    if (!IsSafeFileName(out.fileName)) {
        ui.showMessage(texts.line(add::msgChooseOtherName));
        return false;
    }
    return true;
}

bool CheckFileExistence(const ProgramState& st, UiServices& ui, const Catalog& texts, std::string& fileName) {
    // fileName is both input and output. It comes back unchanged when no such file exists, or with
    // the spelling found on disk when the existing file may be overwritten.
    const std::string existing = existingSpelling(st.QuotesS, fileName);
    if (existing.empty()) return true;
    // Overwriting a file that another stock still uses would lose its quotes.
    const std::string owner = stockNamingFile(st, ui, existing);
    if (!owner.empty()) {
        // The stock that uses the file is named in the message.
        ui.showMessage(texts.line(add::msgChooseOtherName) + " (" + owner + ")");
        return false;
    }
    if (!ui.askYesNo(texts.line(add::msgFileExists))) {
        ui.showMessage(texts.line(add::msgChooseOtherName));
        return false;
    }
    const std::string path = st.QuotesS + existing;
    if (isReadOnly(path)) {
        // Declining the read-only question refuses without a further message. Agreeing adds the
        // owner's write bit, and a failure to add it is reported.
        if (!ui.askYesNo(texts.line(add::msgFileReadOnly))) return false;
        std::error_code ec;
        fs::permissions(path, fs::perms::owner_write, fs::perm_options::add, ec);
        if (ec) {
            reportWriteFailure(st, ui, "frmAddStock2List.CheckFileExistence", path, "Attrib");
            return false;
        }
    }
    // The new stock-list line then names the file as it is spelled on disk.
    fileName = existing;
    return true;
}

bool CheckForDoubleCode(const ProgramState& st, UiServices& ui, const Catalog& texts, const std::string& code,
                        const std::string& ownLine) {
    // ownLine, when given, is the line being edited, so a stock keeping its own code is not a
    // duplicate. Codes compare in lower case, and the message names the stock holding the code.
    const std::string lower = LowerCase(code);
    for (const auto& line : ReadStockListLines(st, ui)) {
        if (!ownLine.empty() && line == ownLine) continue;
        const auto fields = SplitFields(line);
        if (fields.size() > 2 && LowerCase(fields[2]) == lower) {
            ui.showMessage(texts.line(add::msgCodePresent) + fields[1]);
            return false;
        }
    }
    return true;
}

bool AppendStockList_And_CreateFile(ProgramState& st, UiServices& ui, const NewStock& stock) {
    const std::string procedure = "frmAddStock2List.AppendStockList_And_CreateFile";
    const std::string quotePath = st.QuotesS + stock.fileName;
    // Taken before the write, so the clean-up below removes only a quote file this call created,
    // never one the user agreed to overwrite.
    const bool quoteFileIsNew = !FileExists(quotePath);
    // The quote file gets only its header line, name,code.
    if (!ReplaceFileOnDisk(st, ui, quotePath, stock.name + "," + stock.code)) return false;

    const std::string listPath = st.Pad + kStockListName;
    std::string list;
    // An absent stock list starts empty; one that is present but unreadable stops the add.
    if (FileExists(listPath) && !ReadRawFile(listPath, list)) {
        reportWriteFailure(st, ui, procedure, listPath, "Read");
        std::error_code ec;
        if (quoteFileIsNew) fs::remove(quotePath, ec);
        return false;
    }
    // NormaliseLineEnds ends a last line without CR LF, so the new line stays a line of its own.
    list = NormaliseLineEnds(std::move(list));
    // The new line is appended without a line end of its own.
    list += stock.category + "," + stock.name + "," + stock.code + "," + stock.fileName;
    if (!ReplaceFileOnDisk(st, ui, listPath, list)) {
        std::error_code ec;
        if (quoteFileIsNew) fs::remove(quotePath, ec);
        return false;
    }
    return true;
}

bool AddStockToList(ProgramState& st, UiServices& ui, const Catalog& texts, const NewStockInput& in) {
    NewStock stock;
    if (!GetStockListInfo(st, ui, texts, in, stock)) return false;
    if (!CheckFileExistence(st, ui, texts, stock.fileName)) return false;
    // Order matters: CheckFileExistence may respell stock.fileName, and the write comes only after
    // every check has passed.
    if (!CheckForDoubleCode(st, ui, texts, stock.code)) return false;
    if (!AppendStockList_And_CreateFile(st, ui, stock)) return false;
    // Runs only after a successful write.
    GetStockTypes(st, ui);
    ui.showMessage(texts.line(add::msgDone));
    return true;
}

// ---------------------------------------------------------------- editing

std::vector<std::string> FillComboBox(const ProgramState& st, UiServices& ui, const std::string& fileName) {
    // Reads below the data folder through ReadFileFromDisk. The piece after the final CR LF is
    // dropped, and an empty or absent file gives no lines.
    const std::string text = ReadFileFromDisk(st, ui, st.Pad + fileName);
    if (text.empty()) return {};
    std::vector<std::string> lines = SplitLines(text);
    lines.pop_back();
    return lines;
}

std::vector<std::string> FillQuotesList(const ProgramState& st, UiServices& ui, const std::string& quoteFileName) {
    // An unsafe name returns nothing before any path is built.
    if (!IsSafeFileName(quoteFileName)) return {};
    return FillComboBox(st, ui, "Quotes/" + quoteFileName);
}

int SearchStockList(UiServices& ui, const Catalog& texts, const std::vector<std::string>& entries,
                    const std::string& text, int& searchPosition) {
    // An empty text is reported but still searched. Since "" is found in every entry, the first
    // entry from searchPosition on comes back.
    if (text.empty()) ui.showMessage(texts.line(edit::msgTypeSearchText));
    const std::string lower = LowerCase(text);
    for (;;) {
        // Searches from searchPosition to the end, then once more from the start if that pass
        // began later. Example: five entries, position 3, a match only at 1. The first pass fails,
        // position becomes 0, and the second pass returns 1, leaving position 2 for the next call.
        for (int i = std::max(searchPosition, 0); i < static_cast<int>(entries.size()); ++i) {
            if (LowerCase(entries[static_cast<std::size_t>(i)]).find(lower) != std::string::npos) {
                searchPosition = i + 1;
                return i;
            }
        }
        // A pass that began at 0 covered every entry, so stopping here keeps a search without a
        // match from looping.
        if (searchPosition == 0) break;
        searchPosition = 0;
    }
    ui.showMessage(texts.line(edit::msgSearchNotFound));
    return -1;
}

namespace {

std::string lineDate(const std::string& line) { return SortDate(SplitFields(line)[0], MM_DD_YY); }

// The date box against the other quote lines: valid, not there yet, and
// between the neighbours of the line it replaces.
bool dateFits(const ProgramState& st, UiServices& ui, const std::vector<std::string>& lines, int selected,
              const std::string& date) {
    if (!IsQuoteFileDate(date)) {
        ui.showMessage(st.lang("Please type a valid date (mm/dd/yy).", "Typ a.u.b. een geldige datum (mm/dd/jj)."));
        return false;
    }
    const std::string sortDate = SortDate(date, MM_DD_YY);
    // Index 0 is the header. The selected line itself is skipped so that keeping its date is not a
    // duplicate.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (static_cast<int>(i) != selected && lineDate(lines[i]) == sortDate) {
            ui.showMessage(st.lang("The file already holds a quote of this date.",
                                   "Het bestand bevat al een koers van deze datum."));
            return false;
        }
    }
    const auto at = static_cast<std::size_t>(selected);
    // The line before counts only from index 2 on, since index 1 follows the header, and the last
    // line has nothing after it. Sort dates compare as text. A date equal to a neighbour was
    // already refused as a duplicate.
    const std::string before = at > 1 ? lineDate(lines[at - 1]) : std::string{};
    const std::string after = at + 1 < lines.size() ? lineDate(lines[at + 1]) : std::string{};
    if ((!before.empty() && sortDate < before) || (!after.empty() && sortDate > after)) {
        ui.showMessage(st.lang("The date must lie between the dates of the quotes before and after it.",
                               "De datum moet tussen de data van de koersen ervoor en erna liggen."));
        return false;
    }
    return true;
}

}  // namespace

QuoteLineCheck CheckQuoteLine(const ProgramState& st, UiServices& ui, const Catalog& texts,
                              const std::vector<std::string>& lines, int selected, const QuoteBoxes& boxes,
                              bool isDelete) {
    QuoteLineCheck check;
    // Index 0 and any index past the last line are both refused with the header message.
    if (selected <= 0 || selected >= static_cast<int>(lines.size())) {
        // Changing or deleting the header would make the oldest quote the header.
        ui.showMessage(st.lang("The first line is the header of the file, not a quote.",
                               "De eerste regel is de kop van het bestand, geen koers."));
        return check;
    }
    if (!isDelete) {
        // A delete needs no boxes filled. focusBox tells the window which box gets the cursor.
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (boxes[i].empty()) {
                ui.showMessage(texts.line(edit::msgFillAllFields));
                check.focusBox = static_cast<int>(i);
                return check;
            }
        }
    }
    QuoteBoxes cleaned;
    // Commas become points in every box, the date box included.
    for (std::size_t i = 0; i < boxes.size(); ++i) cleaned[i] = commasToPoints(boxes[i]);
    // A text, "nan" or a number beyond the float range would be written as it
    // stands (or as "inf") and read back as 0.
    for (std::size_t i = 1; !isDelete && i < cleaned.size(); ++i) {
        if (!IsStorableNumberText(cleaned[i])) {
            ui.showMessage(st.lang("Please type a valid number.", "Typ a.u.b. een geldig getal."));
            check.focusBox = static_cast<int>(i);
            return check;
        }
    }
    // The decimal comma is read as a point, so that 12,5 is checked as 12.5.
    auto value = [&cleaned](std::size_t i) { return static_cast<float>(Val(cleaned[i])); };
    // Boxes 1 to 4 are open, high, low and close.
    const float open = value(1), high = value(2), low = value(3), close = value(4);
    // Example: open 10, high 12, low 11, close 11.5 fails here because open lies below the low,
    // and the cursor goes to the low box. These two checks also run for a delete.
    if (open < low || high < low || close < low) {
        ui.showMessage(texts.line(edit::msgLowNotLowest));
        check.focusBox = 3;
        return check;
    }
    if (open > high || low > high || close > high) {
        ui.showMessage(texts.line(edit::msgHighNotHighest));
        check.focusBox = 2;
        return check;
    }
    if (!isDelete && !dateFits(st, ui, lines, selected, cleaned[0])) {
        check.focusBox = 0;
        return check;
    }
    // The file keeps one date form, whatever form was typed ("1/7/27", "01/07/2027").
    if (!isDelete) cleaned[0] = SortDateToMmDdYy(SortDate(cleaned[0], MM_DD_YY));
    // All boxes, in order, make the new line. For a delete it is built, but changeListFile does
    // not use it.
    check.newLine = joinFields({cleaned.begin(), cleaned.end()});
    check.ok = true;
    return check;
}

namespace {

// ChangeFileSorted reports its own failures but returns nothing: the file as
// it is afterwards tells whether the change arrived.
bool changeArrived(const std::vector<std::string>& before, const std::vector<std::string>& after,
                   const std::string& oldLine, const std::string& newLine, bool isDelete) {
    // Trace: oldLine is there twice and is replaced by another line, so it must be there once
    // afterwards and newLine at least once. Replaced by itself, its count stays the same. Deleted,
    // it is there once fewer.
    const int expectedOld = countOf(before, oldLine) - 1 + (!isDelete && newLine == oldLine ? 1 : 0);
    // An old line that was not in the file before cannot have been changed.
    if (countOf(before, oldLine) == 0 || countOf(after, oldLine) != expectedOld) return false;
    return isDelete || countOf(after, newLine) >= 1;
}

bool changeListFile(ProgramState& st, UiServices& ui, const std::string& fileName, const std::string& oldLine,
                    const std::string& newLine, bool isDelete, const std::string& procedure) {
    std::string raw;
    // The file is read before and after ChangeFileSorted and the two are compared; a delete passes
    // an empty new line.
    ReadRawFile(st.Pad + fileName, raw);
    std::vector<std::string> before = SplitLines(NormaliseLineEnds(raw));
    ChangeFileSorted(st, ui, isDelete ? std::string{} : newLine, oldLine, fileName,
                     isDelete ? ChangeMode::Delete : ChangeMode::Replace);
    ReadRawFile(st.Pad + fileName, raw);
    if (changeArrived(before, SplitLines(NormaliseLineEnds(raw)), oldLine, newLine, isDelete)) return true;
    reportWriteFailure(st, ui, procedure, st.Pad + fileName, "ChangeFileSorted");
    return false;
}

}  // namespace

bool ChangeQuoteLine(ProgramState& st, UiServices& ui, const Catalog& texts, const std::string& quoteFileName,
                     const std::vector<std::string>& lines, int selected, const QuoteBoxes& boxes, bool isDelete,
                     int& focusBox) {
    focusBox = -1;
    // The question comes before any check, so a refusal leaves focusBox at -1.
    if (!ui.askYesNo(texts.line(isDelete ? edit::msgDelete : edit::msgSaveChanges))) return false;
    const QuoteLineCheck check = CheckQuoteLine(st, ui, texts, lines, selected, boxes, isDelete);
    // Copied even when the check fails, so the window can focus the box at fault.
    focusBox = check.focusBox;
    if (!check.ok || !IsSafeFileName(quoteFileName)) return false;
    // selected is in range here, because check.ok requires it.
    if (!changeListFile(st, ui, "Quotes/" + quoteFileName, lines[static_cast<std::size_t>(selected)], check.newLine,
                        isDelete, "frmEditStockList.cmdChangeCancel_Click"))
        return false;
    ui.showMessage(texts.line(edit::msgDone));
    return true;
}

namespace {

// A file that is there but cannot be read (a folder, no permission, a FIFO)
// is not a file without entries: a change that skipped it would say it was done.
bool absentOrReadable(const ProgramState& st, UiServices& ui, const std::string& path) {
    std::error_code ec;
    // symlink_status makes a dangling link count as present, so it too must be readable. Only a
    // path with nothing there passes as empty.
    if (!fs::exists(fs::symlink_status(path, ec))) return true;
    std::string text;
    if (ReadRawFile(path, text)) return true;
    ui.showMessage(st.lang("File " + path + " cannot be read.", "Bestand " + path + " kan niet gelezen worden."));
    return false;
}

// The lines of a file (without the remainder after the final CR LF and
// without empty lines); none when it is absent.
std::vector<std::string> fileLines(const std::string& path) {
    std::string text;
    if (!ReadRawFile(path, text)) return {};
    std::vector<std::string> lines = SplitLines(NormaliseLineEnds(std::move(text)));
    lines.pop_back();
    std::erase(lines, std::string());
    return lines;
}

// Gives field `field` of every line whose field equals `oldName` (without
// regard to case) the new name; false when no line has it.
bool renameInField(std::vector<std::string>& lines, std::size_t field, const std::string& oldName,
                   const std::string& newName) {
    bool renamed = false;
    for (auto& line : lines) {
        auto fields = SplitFields(line);
        // Each changed line is rejoined from its fields. Every matching line is renamed, not just
        // the first.
        if (fields.size() > field && LowerCase(fields[field]) == LowerCase(oldName)) {
            fields[field] = newName;
            line = joinFields(fields);
            renamed = true;
        }
    }
    return renamed;
}

// The new contents of the files a stock's rename reaches, written aside first.
struct RenameFiles {
    // Holds the staged contents until commit puts them in place.
    FileReplacement replacement;
    bool portfolioChanged = false;
    std::string failedPath;
    int error = 0;

    // On failure the path is kept for the report, and error holds the number later given to
    // strerror.
    bool add(const std::string& path, const std::vector<std::string>& lines, const std::string& backup) {
        if (replacement.add(path, linesText(lines), backup, error)) return true;
        failedPath = path;
        return false;
    }
};

// Stages the stock list, the quote header, the portfolio and Signals.ini;
// false (after a report) when one of them cannot be read or written.
bool stageRename(const ProgramState& st, UiServices& ui, const std::string& oldLine, const std::string& newLine,
                 const std::string& quoteFile, const std::string& oldName, const std::string& newName,
                 const std::string& newCode, RenameFiles& files) {
    const std::string listPath = st.Pad + kStockListName, quotePath = st.QuotesS + quoteFile;
    const std::string portfolioPath = st.Pad + "Portfolio.clx", signalsPath = st.Pad + "Signals.ini";
    // All four files are checked before anything is staged, so an unreadable one stops the rename
    // with nothing written aside.
    for (const std::string& path : {listPath, quotePath, portfolioPath, signalsPath})
        if (!absentOrReadable(st, ui, path)) return false;

    std::vector<std::string> list = fileLines(listPath);
    // The exact old line must still be in the list, and only its first copy is replaced.
    const auto at = std::find(list.begin(), list.end(), oldLine);
    if (at == list.end()) {
        reportWriteFailure(st, ui, "frmEditStockList.cmdChangeCancel_Click", listPath, "ChangeFileSorted");
        return false;
    }
    *at = newLine;
    if (!files.add(listPath, list, BackupNameChange(listPath))) return false;

    // The quote header is rewritten only for a safe file name and a file that has lines; it takes
    // the edited code too.
    std::vector<std::string> quotes = IsSafeFileName(quoteFile) ? fileLines(quotePath) : std::vector<std::string>{};
    if (!quotes.empty()) {
        quotes[0] = newName + "," + newCode;
        if (!files.add(quotePath, quotes, BackupNameReplace(quotePath))) return false;
    }
    std::vector<std::string> portfolio = fileLines(portfolioPath);
    // portfolioChanged is set whenever field 1 of a portfolio line holds the old name, even when
    // the name stays the same, and it only decides the message afterwards. A missing portfolio
    // stages nothing.
    files.portfolioChanged = renameInField(portfolio, 1, oldName, newName);
    if (files.portfolioChanged && !files.add(portfolioPath, portfolio, BackupNameReplace(portfolioPath))) return false;

    std::vector<std::string> signals = fileLines(signalsPath);
    // Signals.ini is staged only when the name changed (compared with case) and a line names the
    // stock.
    if (newName != oldName && renameInField(signals, 0, oldName, newName) &&
        !files.add(signalsPath, signals, BackupNameReplace(signalsPath)))
        return false;
    return true;
}

}  // namespace

std::string NewStockListLine(const std::string& oldLine, const std::string& category, const std::string& name,
                             const std::string& code) {
    const auto fields = SplitFields(oldLine);
    // The quote file field is carried over; a line with fewer than four fields gets an empty one.
    const std::string fileName = fields.size() > 3 ? fields[3] : std::string{};
    // Commas become points so the edited fields cannot shift the others: the name "A,B" is stored
    // as "A.B".
    return commasToPoints(category) + "," + commasToPoints(name) + "," + commasToPoints(code) + "," + fileName;
}

bool ChangeStockListEntry(ProgramState& st, UiServices& ui, const Catalog& texts, const std::string& oldLine,
                          const std::string& category, const std::string& name, const std::string& code,
                          bool isDelete) {
    // Control characters are refused before the confirmation question; the other field checks come
    // after it.
    if (!isDelete && (HasControlCharacter(category) || HasControlCharacter(name) || HasControlCharacter(code))) {
        ui.showMessage(ControlCharacterMessage(texts.isDutch()));
        return false;
    }
    if (!ui.askYesNo(texts.line(isDelete ? edit::msgDelete : edit::msgSaveChanges))) return false;
    const auto oldFields = SplitFields(oldLine);
    const std::string oldName = oldFields.size() > 1 ? oldFields[1] : std::string{};
    const std::string quoteFile = oldFields.size() > 3 ? oldFields[3] : std::string{};
    const std::string newName = commasToPoints(name);
    const std::string newLine = NewStockListLine(oldLine, category, name, code);
    // The same rules as for a stock added by hand, or the list, the portfolio and
    // the signals would take an empty name or a second stock of the same code.
    if (!isDelete && (!CheckStockFields(ui, texts, commasToPoints(category), newName, commasToPoints(code)) ||
                      !CheckForDoubleCode(st, ui, texts, commasToPoints(code), oldLine)))
        return false;

    // A delete removes only the stock-list line; the quote file, portfolio and Signals.ini stay as
    // they are.
    if (isDelete) {
        if (!changeListFile(st, ui, kStockListName, oldLine, newLine, true, "frmEditStockList.cmdChangeCancel_Click"))
            return false;
        GetStockTypes(st, ui);
        ui.showMessage(texts.line(edit::msgDone));
        return true;
    }
    // Every file the name is in is written aside first; only when all are
    // written are they put in place, one right after the other, so that the
    // names never disagree because one file could not be written.
    RenameFiles files;
    if (!stageRename(st, ui, oldLine, newLine, quoteFile, oldName, newName, commasToPoints(code), files) ||
        !files.replacement.commit(files.error)) {
        // A failure that set neither a path nor an error number was already reported or shown
        // inside stageRename, so no second report follows.
        if (!files.failedPath.empty() || files.error != 0)
            ReportRoutineError(st, ui, "frmEditStockList.cmdChangeCancel_Click", err::PathFileAccess,
                               "Path/File access error (" + std::string(std::strerror(files.error)) + ")",
                               {{"FileName", files.failedPath}});
        // The stock types are reloaded after a failure as well.
        GetStockTypes(st, ui);
        return false;
    }
    if (files.portfolioChanged) ui.showMessage(texts.line(edit::msgPortfolioChanged));
    if (newName != oldName) ui.showMessage(texts.line(edit::msgSignalsRenamed));
    GetStockTypes(st, ui);
    ui.showMessage(texts.line(edit::msgDone));
    return true;
}

}  // namespace chartelion
