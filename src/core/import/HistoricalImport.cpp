/*
 * Imports historical quote files of any column layout into the program's quote files. Each import
 * file is read once, with its line ends made CR LF and its empty lines removed (on disk too); its
 * first data line names the stock, and its rows become QuoteRecords whose dates must match the
 * layout's date format. The records are merged into the stock's quote file. Normally the imported
 * quotes replace the existing ones over their date span; when the layout adds, only the imported
 * quotes outside the existing span go before or after it. A stock missing from the stock list gets
 * a file name, and joins the list only once its quote file is written. RunHistoricalImport drives
 * these steps file by file, and the public helpers expose the same steps on disk or in memory.
 */
#include "core/import/HistoricalImport.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <filesystem>

#include "core/import/AddImportNewQuotes.h"
#include "core/shell/Catalog.h"
#include "core/shell/CatalogLines.h"
#include "core/shell/ErrorReport.h"
#include "core/shell/FieldText.h"
#include "core/shell/NumberText.h"
#include "core/store/FileRoutines.h"
#include "core/store/QuoteFiles.h"
#include "core/store/StockList.h"

namespace chartelion {

namespace {

// The line end that every text here is split at, joined by and ended with.
const std::string kCrLf = "\r\n";

// Quote numbers are held as float. A result that is not finite is refused later by
// checkAndConvertRecords.
float number(const std::string& text) { return ToFloat(Val(text)); }
// A sort date read as a number. FindDatePosition and CreateTekstBeforeAfter compare these numbers,
// so later days must give greater values.
double dateNumber(const std::string& sortDate) { return Val(sortDate); }

// One "ImportSettings(i)=field" line per settings field, for the error reports. For example,
// fields {a, b} give "ImportSettings(0)=a", then "ImportSettings(1)=b", each ended by CR LF.
std::string settingsLines(const ImportLayout& layout) {
    const auto fields = SplitFields(BuildImportSettings(layout));
    std::string lines;
    for (std::size_t i = 0; i < fields.size(); ++i)
        lines += "ImportSettings(" + std::to_string(i) + ")=" + fields[i] + kCrLf;
    return lines;
}

// The bytes of an import file as they are; empty for a missing or unreadable file.
std::string importBytes(const std::string& path) {
    std::string bytes;
    // A failed read may leave partial bytes, so they are cleared to match the missing-file case.
    if (!FileExists(path) || !ReadRawFile(path, bytes)) bytes.clear();
    return bytes;
}

// The writer holds `st` and `ui` by reference and so must not outlive them. It replaces the whole
// file at `path`.
ImportFileWriter diskWriter(const ProgramState& st, UiServices& ui, const std::string& path) {
    return [&st, &ui, path](const std::string& text) { WriteFileToDisk(st, ui, path, "Output", text); };
}

// Declared ahead because ImportFileText, defined before it, needs it.
bool checkFileType(const ProgramState& st, UiServices& ui, std::string& text, const std::string& path,
                   const ImportFileWriter& write);

}  // namespace

// Returns the text with CR LF line ends and one final CR LF, or empty with the flags set. The disk
// copy is rewritten without that final CR LF whenever the line ends are converted or empty lines
// are dropped.
std::string ImportFileText(const ProgramState& st, UiServices& ui, const std::string& path, std::string text,
                           bool& stopImport, bool& empty, bool emptyStops, const ImportFileWriter& write) {
    stopImport = false;
    empty = text.empty();
    // The preview says "empty" and nothing else; only the run takes an empty file for one without line ends.
    if (empty && !emptyStops) return {};
    // Taken before checkFileType, which converts only texts without CR LF. So NormaliseLineEnds
    // runs only for a file that already held CR LF.
    const bool hadCrLf = text.find(kCrLf) != std::string::npos;
    // True only when the text has no line end at all. The message has then been shown and the run
    // must stop.
    if (checkFileType(st, ui, text, path, write)) {
        stopImport = true;
        return {};
    }
    if (hadCrLf) text = NormaliseLineEnds(std::move(text));
    // A doubled CR LF is an empty line. Removing it changes the file, so the cleaned text is
    // written back before use.
    if (text.find(kCrLf + kCrLf) != std::string::npos) {
        ClearEmptyLines(text);
        if (text.empty()) {
            ReportError(st, ui, ErrorReportText("MainBas.bas.ReadFileFromDisk", err::ClearEmptyLines,
                                                "ClearEmptyLines Error", {{"strPadEnBestand", path}}));
            // Nothing but blank lines reads as an empty file.
            empty = true;
            // On the empty text checkFileType finds no line end. It therefore shows its message
            // and stops the run, right after the error report.
            if (emptyStops) stopImport = checkFileType(st, ui, text, path, write);
            return {};
        }
        write(text);
        // The final CR LF is restored in memory, as convert2Windows also returns it, so SplitLines
        // always leaves an empty last piece.
        text += kCrLf;
    }
    return text;
}

namespace {

// The text of an import file once its line ends are CR LF, read once and
// cleaned as every read of a file is (empty lines removed, on disk too).
// `empty` tells an empty (or missing) file apart from one that stops the import.
std::string readChecked(const ProgramState& st, UiServices& ui, const std::string& path, bool& stopImport,
                        bool& empty, bool emptyStops = true) {
    // The file is read here once; the writer lets the cleaning rewrite the same path.
    return ImportFileText(st, ui, path, importBytes(path), stopImport, empty, emptyStops, diskWriter(st, ui, path));
}

// The fields of the first data line of an import file's text.
std::vector<std::string> firstDataFields(const std::string& text, const ImportLayout& layout) {
    // Skips the header line when the layout has one. Only a line closed by CR LF counts: with
    // "H\r\nA,B\r\n" and a header, the data starts at 3, ends at 6 and gives {A, B}.
    const std::size_t index = layout.skipFirstLine ? 1 : 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < index && start != std::string::npos; ++i) {
        start = text.find(kCrLf, start);
        if (start != std::string::npos) start += 2;
    }
    if (start == std::string::npos) return {};
    const auto end = text.find(kCrLf, start);
    if (end == std::string::npos) return {};  // no data line
    return SplitFields(text.substr(start, end - start), layout.delimiter());
}

// Reads through ReadFileFromDisk, so the line-end check and cleaning of ImportFileText do not run
// here.
std::vector<std::string> firstDataFieldsOfFile(const ProgramState& st, UiServices& ui, const std::string& path,
                                               const ImportLayout& layout) {
    return firstDataFields(ReadFileFromDisk(st, ui, path), layout);
}

// Empty for column -1 (a column the layout lacks) or for a column past the end of the line.
std::string fieldAt(const std::vector<std::string>& fields, int column) {
    if (column < 0 || static_cast<std::size_t>(column) >= fields.size()) return {};
    return fields[static_cast<std::size_t>(column)];
}

// The name (field 1) and quote file name (field 3) of a matched stock-list line; `fileName` is
// empty when the line has only three fields.
struct StockLine {
    bool found = false;
    std::string name, fileName;
};

// The stock-list line with exactly this code: the first one, or the last one
// as the lookup by code (GetFileNameCode) takes it.
StockLine findStockByCode(const ProgramState& st, UiServices& ui, const std::string& code, bool last) {
    // An empty code never matches. The code is compared with field 2 exactly, letter case
    // included.
    StockLine result;
    if (code.empty()) return result;
    for (const auto& line : ReadStockListLines(st, ui)) {
        const auto fields = SplitFields(line);
        if (fields.size() < 3 || fields[2] != code) continue;
        result.found = true;
        result.name = fields[1];
        result.fileName = fields.size() > 3 ? fields[3] : std::string();
        // Without `last` the first match is kept; with it, each later match overwrites, so the
        // last one remains.
        if (!last) break;
    }
    return result;
}

// False for any control character, DEL or comma, which would split or break a comma-separated
// stock-list line.
bool storable(const std::string& text) {
    return std::none_of(text.begin(), text.end(), [](unsigned char c) { return c < 32 || c == 127 || c == ','; });
}

// Creates a missing quote file of a stock that is in the stock list.
void ensureQuoteFile(const ProgramState& st, UiServices& ui, const ImportTarget& target) {
    // The header of the created file is "name,code". A file name failing IsSafeFileName gets no
    // file.
    if (IsSafeFileName(target.fileName) && !FileExists(st.QuotesS + target.fileName))
        CreateNewQuotesFile(st, ui, target.fileName, target.name + "," + target.code);
}

}  // namespace

// ---- reading an import file --------------------------------------------------------

namespace {

// Each `lineEnd` character becomes CR LF. One trailing CR LF is dropped for the disk copy and
// added back for the caller: "a\nb\n" becomes "a\r\nb\r\n", is written as "a\r\nb", and is
// returned as "a\r\nb\r\n".
std::string convert2Windows(const std::string& text, char lineEnd, const ImportFileWriter& write) {
    std::string converted;
    converted.reserve(text.size() + text.size() / 16);
    for (char c : text) {
        if (c == lineEnd)
            converted += kCrLf;
        else
            converted += c;
    }
    if (converted.size() >= 2 && converted.compare(converted.size() - 2, 2, kCrLf) == 0)
        converted.erase(converted.size() - 2);
    write(converted);
    return converted + kCrLf;
}

// A text already holding CR LF is left as it is. A text holding both \n and \r but no CR LF is
// split at \n only.
bool checkFileType(const ProgramState& st, UiServices& ui, std::string& text, const std::string& path,
                   const ImportFileWriter& write) {
    if (text.find(kCrLf) != std::string::npos) return false;
    if (text.find('\n') != std::string::npos) {
        text = convert2Windows(text, '\n', write);
    } else if (text.find('\r') != std::string::npos) {
        text = convert2Windows(text, '\r', write);
    } else {
        // Empty text, and a single line without a line end, both land here and stop the import.
        ui.showMessage(Catalog(st.sTaal).line(txt::importNewQuotes::msgErrorInFile) + path);
        return true;
    }
    return false;
}

}  // namespace

std::string Convert2Windows(const ProgramState& st, UiServices& ui, const std::string& text, const std::string& path,
                            char lineEnd) {
    return convert2Windows(text, lineEnd, diskWriter(st, ui, path));
}

bool CheckFileType(const ProgramState& st, UiServices& ui, std::string& text, const std::string& path) {
    return checkFileType(st, ui, text, path, diskWriter(st, ui, path));
}

// Uses emptyStops, so an empty or missing file shows the no-line-end message and sets
// `stopImport`.
std::string ReadImportFile(const ProgramState& st, UiServices& ui, const std::string& path, bool& stopImport) {
    bool empty = false;
    return readChecked(st, ui, path, stopImport, empty);
}

std::vector<std::string> ShowFirstLinesOfFirstSelectedFile(const ProgramState& st, UiServices& ui,
                                                            const std::string& path) {
    bool stop = false;
    bool empty = false;
    // With emptyStops off, an empty file gives no message and is told apart through `empty`.
    const std::string text = readChecked(st, ui, path, stop, empty, /*emptyStops=*/false);
    if (empty) return {"First selected file is empty"};
    if (stop) return {};
    const auto pieces = SplitLines(text);
    // The last piece, after the final CR LF, is empty and left out, so at most seven lines are
    // shown whole.
    if (pieces.size() <= 8) return {pieces.begin(), pieces.end() - 1};
    const std::string gap = ":          :          :          :          :          :          :";
    const std::size_t n = pieces.size();
    // The first three lines, two gap rows and the last two lines: n - 1 is the empty piece after
    // the final CR LF.
    return {pieces[0], pieces[1], pieces[2], gap, gap, pieces[n - 3], pieces[n - 2]};
}

// The column index of each field in the layout. Only volume is allowed to be missing (below 0) by
// the readers.
ImportColumns ExtractSettings(const ImportLayout& layout) {
    ImportColumns c;
    c.name = layout.columnOf(colName);
    c.code = layout.columnOf(colCode);
    c.date = layout.columnOf(colDate);
    c.open = layout.columnOf(colOpen);
    c.high = layout.columnOf(colHigh);
    c.low = layout.columnOf(colLow);
    c.close = layout.columnOf(colClose);
    c.volume = layout.columnOf(colVolume);
    return c;
}

std::vector<QuoteRecord> ImportRecordsOfText(const ProgramState& st, UiServices& ui, const std::string& path,
                                             const std::string& text, const ImportLayout& layout, DataStatus& status) {
    // The data lines run from `begin` to `end`. For "H\r\nL1\r\nL2\r\n" SplitLines gives four
    // pieces; a header makes `begin` 1, and `end` is 4 - 2 = 2. Skipping the last line makes `end`
    // 1.
    status = DataStatus::Ok;
    const ImportColumns c = ExtractSettings(layout);
    const auto pieces = SplitLines(text);
    const long begin = layout.skipFirstLine ? 1 : 0;
    const long end = static_cast<long>(pieces.size()) - 2 - (layout.skipLastLine ? 1 : 0);
    // The highest column read; a missing volume (-1) does not raise it. Each line needs more
    // fields than this.
    const int needed = std::max({c.date, c.open, c.high, c.low, c.close, c.volume});
    // One short line refuses the whole file: the report gives the range and the line, and an empty
    // result comes with Failed.
    auto fail = [&](long line) {
        std::string report = ErrorReportText(
            "CreateDataArray", err::SubscriptOutOfRange, "Subscript out of range",
            {{"Bestand", " " + path}, {"Tekst", ""}, {"Einde Tekst", ""}, {"Begin", std::to_string(begin)},
             {"Eind", std::to_string(end)}, {"i", std::to_string(line)}});
        report += settingsLines(layout);
        ReportError(st, ui, report);
        status = DataStatus::Failed;
        return std::vector<QuoteRecord>{};
    };
    // A missing date or price column refuses the file before any line is read.
    if (std::min({c.date, c.open, c.high, c.low, c.close}) < 0) return fail(begin);

    std::vector<QuoteRecord> records;
    // `end` can fall below `begin` (a header-only file), hence the floor of 0.
    records.reserve(static_cast<std::size_t>(std::max(0L, end - begin + 1)));
    const char delimiter = layout.delimiter();
    for (long i = begin; i <= end; ++i) {
        const auto fields = SplitFields(pieces[static_cast<std::size_t>(i)], delimiter);
        if (static_cast<int>(fields.size()) <= needed) return fail(i);
        QuoteRecord r;
        // The 0-based index of the line in the file, reported as `line + 1` by
        // checkAndConvertRecords.
        r.line = i;
        r.date = fields[static_cast<std::size_t>(c.date)];
        r.open = number(fields[static_cast<std::size_t>(c.open)]);
        r.high = number(fields[static_cast<std::size_t>(c.high)]);
        r.low = number(fields[static_cast<std::size_t>(c.low)]);
        r.close = number(fields[static_cast<std::size_t>(c.close)]);
        // Without a volume column every quote gets volume 0.
        r.volume = c.volume >= 0 ? number(fields[static_cast<std::size_t>(c.volume)]) : 0.0f;
        records.push_back(std::move(r));
    }
    return records;
}

std::vector<QuoteRecord> CreateDataArray(const ProgramState& st, UiServices& ui, const std::string& path,
                                         const ImportLayout& layout, DataStatus& status) {
    bool stop = false;
    const std::string text = ReadImportFile(st, ui, path, stop);
    // Stop, unlike Failed, tells ProcessBestand to end the whole import.
    if (stop) {
        status = DataStatus::Stop;
        return {};
    }
    return ImportRecordsOfText(st, ui, path, text, layout, status);
}

// ---- finding the stock ---------------------------------------------------------------

namespace {

// `fields`: the first data line of the import file, split at the delimiter.
bool checkPresence(const ProgramState& st, UiServices& ui, const std::vector<std::string>& fields,
                   const ImportLayout& layout, ImportTarget& target) {
    // The target is reset, so a failed lookup leaves no stale name or file name.
    target = {};
    // Source 0 reads code and name from the first data line; any other source uses the layout's
    // fixed code.
    if (layout.codeSource == 0) {
        target.code = fieldAt(fields, layout.columnOf(colCode));
        target.name = fieldAt(fields, layout.columnOf(colName));
    } else {
        target.code = layout.code;
    }
    const StockLine line = findStockByCode(st, ui, target.code, /*last=*/false);
    if (!line.found) return false;
    // The stock list's name wins over the name in the import file.
    target.name = line.name;
    target.fileName = line.fileName;
    // A listed stock whose quote file is missing gets an empty one with its header.
    ensureQuoteFile(st, ui, target);
    return true;
}

// Appends a new stock's line to the stock list.
bool appendStockListLine(const ProgramState& st, UiServices& ui, const ImportTarget& target) {
    // Append after a last line that lacks its line end, not onto it.
    const std::string listPath = st.Pad + "StockList.clx";
    // The stock-list line has the fields "Other,name,code,fileName"; IsStorableLine checks that it
    // keeps four.
    std::string list;
    std::string line = "Other," + target.name + "," + target.code + "," + target.fileName;
    // A name or code that would split or shift the list line is not listed.
    if (!IsStorableLine(line, 4)) {
        ui.showMessage(st.lang("Not added to the stock list (a control character or comma in its name or code): ",
                               "Niet aan de aandelenlijst toegevoegd (een stuurteken of komma in naam of code): ") +
                       target.code);
        return false;
    }
    // A list that is missing, unreadable or empty gets the line as it is.
    if (ReadRawFile(listPath, list) && !list.empty() && list.back() != '\n' && list.back() != '\r')
        line = kCrLf + line;
    // Appends to the list; a failed write makes the caller skip the stock.
    return WriteFileToDisk(st, ui, listPath, "Append", line);
}

// With `defer` nothing is written yet: the target is marked `pending`, and the
// stock joins the list only once its quote file holds the imported quotes.
bool add2StockList(const ProgramState& st, UiServices& ui, const std::string& path,
                   const std::vector<std::string>& fields, const ImportLayout& layout, ImportTarget& target,
                   bool defer = false) {
    // The code and name are taken as in checkPresence. With a fixed code the name stays empty and
    // becomes the code below.
    std::string name, code;
    if (layout.codeSource == 0) {
        code = fieldAt(fields, layout.columnOf(colCode));
        name = fieldAt(fields, layout.columnOf(colName));
    } else {
        code = layout.code;
    }
    if (code.empty()) {
        ui.showMessage(st.isDutch() ? "Geen fondscode gevonden in bestand " + path + ". Het bestand is niet ingelezen."
                                    : "No stock code found in file " + path + ". The file is not imported.");
        return false;
    }
    if (!storable(code)) {
        ui.showMessage(st.isDutch() ? "De fondscode \"" + code + "\" in bestand " + path +
                                          " bevat een komma of een stuurteken. Het bestand is niet ingelezen."
                                    : "The stock code \"" + code + "\" in file " + path +
                                          " holds a comma or a control character. The file is not imported.");
        return false;
    }
    // The name is free text: whatever the stock list cannot hold becomes a blank.
    std::replace_if(name.begin(), name.end(), [](unsigned char c) { return c < 32 || c == 127 || c == ','; }, ' ');
    if (name.empty()) name = code;

    // An empty file name means none could be made for this code, and the stock is not added.
    const std::string fileName = CreateBestandsNaam(st, ui, SafeQuoteFileBase(code));
    if (fileName.empty()) return false;

    target.code = code;
    target.name = name;
    target.fileName = fileName;
    // A deferred target only carries code, name and file name. mergeRecords writes the quote file
    // and the list line later.
    if (defer) {
        target.pending = true;
        return true;
    }
    // The list line is written before the quote file. `added` is set even if creating the file
    // then fails.
    if (!appendStockListLine(st, ui, target)) return false;
    target.added = true;
    return CreateNewQuotesFile(st, ui, fileName, name + "," + code);
}

bool findTarget(const ProgramState& st, UiServices& ui, const std::string& path,
                const std::vector<std::string>& fields, const ImportLayout& layout, ImportTarget& target,
                bool deferAdd = false) {
    // Source 2 and above use a code chosen from the stock list. Its file name comes from
    // GetFileNameCode, matching the last list line of that code.
    target = {};
    if (layout.codeSource >= 2) {
        // A code chosen from the stock list: its quote file as the lookup by code gives it.
        const StockLine line = findStockByCode(st, ui, layout.code, /*last=*/true);
        if (line.found) {
            target.code = layout.code;
            target.name = line.name;
            target.fileName = GetFileNameCode(st, ui, layout.code);
            if (!CheckStockListFileName(st, ui, target.code, target.fileName)) return false;
            ensureQuoteFile(st, ui, target);
            return true;
        }
        // The code has left the stock list since it was chosen: add it again.
        return add2StockList(st, ui, path, fields, layout, target, deferAdd);
    }
    // A listed stock whose file name fails CheckStockListFileName is refused, not added again.
    if (checkPresence(st, ui, fields, layout, target)) return CheckStockListFileName(st, ui, target.code, target.fileName);
    return add2StockList(st, ui, path, fields, layout, target, deferAdd);
}

}  // namespace

// Reads the first data line from disk; a stock not listed returns false without being added.
bool CheckPresenceInStockList_And_GetFilename(const ProgramState& st, UiServices& ui, const std::string& path,
                                              const ImportLayout& layout, ImportTarget& target) {
    return checkPresence(st, ui, firstDataFieldsOfFile(st, ui, path, layout), layout, target);
}

// Not deferred: the stock list and the empty quote file are both written at once.
bool Add2StockList(const ProgramState& st, UiServices& ui, const std::string& path, const ImportLayout& layout,
                   ImportTarget& target) {
    return add2StockList(st, ui, path, firstDataFieldsOfFile(st, ui, path, layout), layout, target);
}

// Not deferred either, so a new stock joins the list before any quotes are merged.
bool FindImportTarget(const ProgramState& st, UiServices& ui, const std::string& path, const ImportLayout& layout,
                      ImportTarget& target) {
    return findTarget(st, ui, path, firstDataFieldsOfFile(st, ui, path, layout), layout, target);
}

// ---- merging --------------------------------------------------------------------------

bool ReadExistingQuotes(const ProgramState& st, UiServices& ui, const std::string& fileName,
                        std::vector<QuoteRecord>& records, std::string& header, std::string& text) {
    text = ReadFileFromDisk(st, ui, st.QuotesS + fileName);
    return ExistingQuotesOfText(st, ui, fileName, text, records, header);
}

bool ExistingQuotesOfText(const ProgramState& st, UiServices& ui, const std::string& fileName,
                          const std::string& text, std::vector<QuoteRecord>& records, std::string& header) {
    // Cleared first. A failure inside the loop leaves the header and the records read so far.
    records.clear();
    header.clear();
    if (text.empty()) {
        ReportError(st, ui, ErrorReportText("frmImportNewQuotes.ProcessBestand", err::SubscriptOutOfRange,
                                            "Subscript out of range", {{"Bestand", " " + st.QuotesS + fileName}}));
        return false;
    }
    // The text must end with CR LF: the last piece is skipped as the empty one after it.
    const auto pieces = SplitLines(text);
    header = pieces[0];
    records.reserve(pieces.size());
    for (std::size_t i = 1; i + 1 < pieces.size(); ++i) {
        const auto fields = SplitFields(pieces[i]);
        // Each data line needs date, open, high, low, close and volume, in that order.
        if (fields.size() < 6) {
            ReportError(st, ui, ErrorReportText("frmImportNewQuotes.ReadExistingQuotes", err::SubscriptOutOfRange,
                                                "Subscript out of range",
                                                {{"Bestand", st.QuotesS + fileName}, {"Regel", pieces[i]}}));
            return false;
        }
        // Merged in, a date of another century would be sorted and written wrongly for good.
        std::uint32_t sortDate = 0;
        if (!QuoteFileSortDate(fields[0], sortDate)) {
            ui.showMessage(UnplaceableDateMessage(st, st.QuotesS + fileName, i + 1, fields[0]));
            return false;
        }
        QuoteRecord r;
        r.line = static_cast<long>(i);
        r.date = fields[0];
        // Dashes become slashes so that Convert2SortDate, reading MM_DD_YY, accepts either form.
        std::replace(r.date.begin(), r.date.end(), '-', '/');
        r.open = number(fields[1]);
        r.high = number(fields[2]);
        r.low = number(fields[3]);
        r.close = number(fields[4]);
        r.volume = number(fields[5]);
        records.push_back(std::move(r));
    }
    return true;
}

// Linear search for the first record not earlier than `date`; the records must be sorted sort
// dates. For 20200101 and 20200105, date 20200103 gives 1.
std::size_t FindDatePosition(const std::vector<QuoteRecord>& records, double date) {
    for (std::size_t i = 0; i < records.size(); ++i)
        if (!(dateNumber(records[i].date) < date)) return i;
    return records.size();
}

void CreateTekstBeforeAfter(const std::vector<QuoteRecord>& kept, std::vector<QuoteRecord> other,
                            std::string& before, std::string& after, const std::vector<std::string>& otherLines) {
    // `kept` wins over its own date span. Of `other`, only the records before kept's first date or
    // after its last are kept, each line led by CR LF so it can follow the header or body
    // directly.
    before.clear();
    after.clear();
    if (other.empty()) return;
    std::size_t beforeEnd = 0;
    std::size_t afterBegin = 0;
    // With no kept dates both bounds stay 0, so all of `other` goes to `after`.
    if (!kept.empty() && !kept.front().date.empty()) {
        const double first = dateNumber(kept.front().date);
        const double last = dateNumber(kept.back().date);
        // For example, with kept dated days 5 to 8 and other dated 3, 4, 6, 9 and 10,
        // FindDatePosition gives `beforeEnd` 2 (days 3 and 4).
        if (dateNumber(other.front().date) < first) beforeEnd = FindDatePosition(other, first);
        afterBegin = other.size();
        // Walking back from the end: days 10 and 9 are later than 8, day 6 is not, so `afterBegin`
        // becomes 3 and day 6 is dropped as overlapping.
        if (dateNumber(other.back().date) > last)
            while (afterBegin > 0 && dateNumber(other[afterBegin - 1].date) > last) --afterBegin;
    }
    // `other` is a copy, so only the copy's dates become mm/dd/yy for writing.
    ConvertSortDate2_mm_dd_yy(other);
    auto line = [&otherLines](const QuoteRecord& r) { return kCrLf + RecordLine(r, otherLines); };
    for (std::size_t i = 0; i < beforeEnd; ++i) before += line(other[i]);
    // Starting at the larger bound keeps a record out of both `before` and `after`.
    for (std::size_t i = std::max(afterBegin, beforeEnd); i < other.size(); ++i) after += line(other[i]);
}

namespace {

// A day of the calendar that a quote file can hold once written: a year
// before 1000 would be written as a date every later read refuses.
bool IsImportableSortDate(const std::string& sortDate) {
    // The sort date must be valid, and its mm/dd/yy form must also pass as a quote-file date.
    return IsValidSortDate(sortDate) && IsQuoteFileDate(SortDateToMmDdYy(sortDate));
}

// Three letters only; case and the actual month names are not checked here.
bool isMonthName(const std::string& text) {
    return text.size() == 3 && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c); });
}

// The date of an import record as a sort date, or empty when it does not
// match the layout's date format (or names no day of the calendar).
std::string importSortDate(const std::string& date, int format) {
    // This format is taken as given, once the day is importable.
    if (format == kDateFormatYyyymmdd) return IsImportableSortDate(date) ? date : std::string();
    std::string text = date;
    std::replace(text.begin(), text.end(), '-', '/');
    const auto parts = SplitFields(text, '/');
    if (parts.size() != 3) return {};
    // Only the month-first formats (0, 3, 6, 9) lead with the month; all others have it second.
    const std::string& month = parts[format % 3 == 0 && format != kDateFormatYyyymmdd ? 0 : 1];
    const bool namedMonth = (format >= 3 && format <= 5) || (format >= 9 && format <= 11);
    // A numeric month in a named-month format, or a name in a numeric one, refuses the date.
    if (namedMonth != isMonthName(month)) return {};
    // Every part other than a named month must be 1 to 4 digits. For example, "1/2/2020x" is
    // refused.
    for (std::size_t i = 0; i < 3; ++i) {
        if (namedMonth && &parts[i] == &month) continue;
        if (parts[i].empty() || parts[i].size() > 4 ||
            !std::all_of(parts[i].begin(), parts[i].end(), [](unsigned char c) { return c >= '0' && c <= '9'; }))
            return {};
    }
    // SortDate reads the date as written, with any dashes; the result must still name an
    // importable day.
    const std::string sortDate = SortDate(date, format);
    return IsImportableSortDate(sortDate) ? sortDate : std::string();
}

// Turns the records' dates into sort dates. A date that does not match the
// date format, or a number beyond the float range, refuses the whole file:
// it would be written as a wrong day or as a number that reads back as 0.
bool checkAndConvertRecords(const ProgramState& st, UiServices& ui, const std::string& path,
                            std::vector<QuoteRecord>& records, const ImportLayout& layout) {
    const std::string refused = st.lang(" The file is not imported.", " Het bestand is niet ingelezen.");
    // The first bad record stops the loop. Records converted before it stay changed, but the
    // caller drops them all on false.
    for (QuoteRecord& r : records) {
        const std::string where = st.lang("File " + path + ", line " + std::to_string(r.line + 1) + ": ",
                                          "Bestand " + path + ", regel " + std::to_string(r.line + 1) + ": ");
        const std::string sortDate = importSortDate(r.date, layout.dateFormat);
        if (sortDate.empty()) {
            ui.showMessage(where + st.lang("the date \"" + r.date + "\" does not match the date format " +
                                               DateFormatText(layout.dateFormat) + ".",
                                           "de datum \"" + r.date + "\" past niet bij het datumformaat " +
                                               DateFormatText(layout.dateFormat) + ".") +
                           refused);
            return false;
        }
        if (!std::isfinite(r.open) || !std::isfinite(r.high) || !std::isfinite(r.low) || !std::isfinite(r.close) ||
            !std::isfinite(r.volume)) {
            ui.showMessage(where + st.lang("a number is beyond the range of a quote.",
                                           "een getal valt buiten het bereik van een koers.") +
                           refused);
            return false;
        }
        // Only a record that passed both checks gets its sort date.
        r.date = sortDate;
    }
    return true;
}

// The merged quote file's text: `records` (sort dates, sorted) merged into
// the existing records read from `existingText`.
bool mergedText(const ProgramState& st, UiServices& ui, std::vector<QuoteRecord> records, const ImportLayout& layout,
                std::vector<QuoteRecord> existing, const std::string& header, const std::string& existingText,
                std::string& text) {
    // The existing lines are kept for RecordLine in replace mode.
    const std::vector<std::string> existingLines = SplitLines(existingText);
    // The existing dates become sort dates, so they compare with the imported ones by number.
    if (!existing.empty() && !Convert2SortDate(st, ui, existing, MM_DD_YY)) return false;

    std::string before, body, after;
    // Replace mode: the imported records win over their span, and existing quotes survive only
    // before or after it.
    if (!layout.add) {
        CreateTekstBeforeAfter(records, existing, before, after, existingLines);
        ConvertSortDate2_mm_dd_yy(records);
        body.reserve(records.size() * 48);
        for (const auto& r : records) {
            body += kCrLf;
            body += QuoteLine(r.date, r.open, r.high, r.low, r.close, r.volume);
        }
    } else {
        // Add mode: the existing quotes win, and imported quotes outside their span are added
        // before or after them.
        CreateTekstBeforeAfter(existing, records, before, after);
        const auto firstEnd = existingText.find(kCrLf);
        // The body starts at the first CR LF, so each of its lines is led by one. A header-only
        // "H\r\n" gives "\r\n", which the next line empties.
        if (firstEnd != std::string::npos) body.assign(existingText, firstEnd);
        if (body.size() >= 2) body.erase(body.size() - 2);  // the final CR LF
    }
    text.clear();
    text.reserve(header.size() + before.size() + body.size() + after.size());
    // Every piece leads its lines with CR LF, so the text ends without a line end, as quote files
    // are written.
    text.append(header).append(before).append(body).append(after);
    return true;
}

// Merges the records of an import file (dates as the file writes them) into
// the target quote file; a pending new stock joins the stock list once its
// quote file is written.
bool mergeRecords(const ProgramState& st, UiServices& ui, const std::string& path, std::vector<QuoteRecord> records,
                  const ImportLayout& layout, ImportTarget& target) {
    // A reference into `target`, which stays in place for the whole call.
    const std::string& targetFileName = target.fileName;
    // A pending new stock goes on even with no records, so it still gets a header-only quote file
    // and its list line.
    if (!target.pending && records.empty()) return true;  // nothing to merge
    if (!checkAndConvertRecords(st, ui, path, records, layout)) return false;
    // Sorted before merging, because mergedText takes the records in order.
    if (!records.empty()) QuickSort(records, 0, static_cast<long>(records.size()) - 1);

    std::vector<QuoteRecord> existing;
    std::string header, existingText;
    // No quote file exists yet: an empty one is made in memory with the "name,code" header that
    // CreateNewQuotesFile writes.
    if (target.pending) {
        header = target.name + "," + target.code;
        existingText = header + kCrLf;
    } else if (!ReadExistingQuotes(st, ui, targetFileName, existing, header, existingText)) {
        return false;
    }
    std::string text;
    if (!mergedText(st, ui, std::move(records), layout, std::move(existing), header, existingText, text)) return false;
    if (!WriteFileToDisk(st, ui, st.QuotesS + targetFileName, "Output", text)) {
        std::string report = ErrorReportText("frmImportNewQuotes.ProcessBestand", err::PathFileAccess,
                                             "Path/File access error",
                                             {{"Bestand", " " + path}, {"Tekst", ""}, {"Einde Tekst", ""}});
        report += settingsLines(layout);
        ReportError(st, ui, report);
        return false;
    }
    // A stock already listed is done once its file is written.
    if (!target.pending) return true;
    if (!appendStockListLine(st, ui, target)) {
        // A quote file the stock list does not name would only block its name.
        std::error_code ec;
        // The error_code keeps a failed removal from throwing.
        std::filesystem::remove(st.QuotesS + targetFileName, ec);
        return false;
    }
    target.pending = false;
    // `added` lets the run report that the stock list changed.
    target.added = true;
    return true;
}

}  // namespace

bool MergeImportText(const ProgramState& st, UiServices& ui, const std::string& path, std::vector<QuoteRecord> records,
                     const ImportLayout& layout, const std::string& quoteFileName, const std::string& quoteText,
                     std::string& merged) {
    // The in-memory counterpart of mergeRecords. `quoteText` must hold at least a header, since
    // there is no pending case here.
    merged = quoteText;
    if (records.empty()) {
        // Nothing to merge: the text as it would be written back.
        if (merged.size() >= 2 && merged.compare(merged.size() - 2, 2, kCrLf) == 0) merged.erase(merged.size() - 2);
        return true;
    }
    if (!checkAndConvertRecords(st, ui, path, records, layout)) return false;
    QuickSort(records, 0, static_cast<long>(records.size()) - 1);
    std::vector<QuoteRecord> existing;
    std::string header;
    if (!ExistingQuotesOfText(st, ui, quoteFileName, quoteText, existing, header)) return false;
    return mergedText(st, ui, std::move(records), layout, std::move(existing), header, quoteText, merged);
}

bool ProcessBestand(const ProgramState& st, UiServices& ui, const std::string& path, const ImportLayout& layout,
                    const std::string& targetFileName, bool& stopImport) {
    // The file is read from disk here, and its quotes go into the existing quote file
    // `targetFileName`. The stock list is never touched.
    stopImport = false;
    DataStatus status = DataStatus::Ok;
    std::vector<QuoteRecord> records = CreateDataArray(st, ui, path, layout, status);
    if (status == DataStatus::Stop) stopImport = true;
    // A Failed status refuses this file without stopping the import.
    if (status != DataStatus::Ok) return false;
    ImportTarget target;
    target.fileName = targetFileName;
    return mergeRecords(st, ui, path, std::move(records), layout, target);
}

// ---- the run ------------------------------------------------------------------------

ImportRunResult RunHistoricalImport(ProgramState& st, UiServices& ui, const std::vector<std::string>& paths,
                                    const std::string& settings, bool moveToBackup, const ImportProgress& progress) {
    ImportRunResult result;
    // Leftover partial files are removed before any file is imported.
    RemoveLeftoverPartialFiles(st);
    ImportLayout layout;
    std::string why;
    if (!ParseImportSettings(settings, layout, &why)) {
        ui.showMessage(st.isDutch() ? "Ongeldige importinstellingen (" + why + "): " + settings
                                    : "Invalid import settings (" + why + "): " + settings);
        result.stopped = true;
        return result;
    }
    // Settings that parse but describe an unusable layout also stop the run before any file is
    // read.
    if (const LayoutProblem problem = CheckLayout(layout, 1); !problem.ok()) {
        ui.showMessage(LayoutProblemText(problem, st.sTaal));
        result.stopped = true;
        return result;
    }

    for (const std::string& path : paths) {
        // Asked before each file, so the file in progress always finishes.
        if (progress.stopRequested && progress.stopRequested()) {
            result.stopped = true;
            break;
        }
        // The step reached, given in the error report: 10 reading, 20 finding the target, 30
        // reading records, 40 merging, 50 moving.
        int positie = 10;
        try {
            // The file is read (and its line ends checked) before it can add a stock.
            bool stop = false;
            // Read once: the same cleaned text gives both the stock and the records.
            const std::string text = ReadImportFile(st, ui, path, stop);
            if (stop) {
                result.stopped = true;
                // The break skips the count below, so this file is not counted as done.
                break;
            }
            positie = 20;
            ui.processEvents();
            // A new stock is only named here; it joins the stock list once its quotes are written.
            ImportTarget target;
            // No target means no merge and no move, but the file still counts as done.
            if (findTarget(st, ui, path, firstDataFields(text, layout), layout, target, /*deferAdd=*/true)) {
                positie = 30;
                ui.processEvents();
                DataStatus status = DataStatus::Ok;
                std::vector<QuoteRecord> records = ImportRecordsOfText(st, ui, path, text, layout, status);
                positie = 40;
                if (status == DataStatus::Ok && mergeRecords(st, ui, path, std::move(records), layout, target))
                    ++result.filesMerged;
                result.stockListChanged = result.stockListChanged || target.added;
                positie = 50;
                // A failed move is counted and the run goes on.
                if (moveToBackup && !MoveFilesToBackup(st, ui, path, st.bOverwriteBackup)) ++result.movesFailed;
            }
        } catch (const std::exception& e) {
            // The exception is reported with its step, and the run goes on to the next file.
            ReportError(st, ui, ErrorReportText("frmImportNewQuotes.cmdImport_Click", err::PathFileAccess, e.what(),
                                                {{"Positie ", " " + std::to_string(positie)}, {"Bestand", path}}));
        }
        ++result.filesDone;
        if (progress.fileDone) progress.fileDone(result.filesDone);
        ui.processEvents();
    }
    return result;
}

}  // namespace chartelion
