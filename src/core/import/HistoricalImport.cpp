#include "core/import/HistoricalImport.h"

#include <algorithm>
#include <exception>

#include "core/import/AddImportNewQuotes.h"
#include "core/shell/Catalog.h"
#include "core/shell/CatalogLines.h"
#include "core/shell/ErrorReport.h"
#include "core/shell/NumberText.h"
#include "core/store/FileRoutines.h"
#include "core/store/QuoteFiles.h"
#include "core/store/StockList.h"

namespace chartelion {

namespace {

const std::string kCrLf = "\r\n";

float number(const std::string& text) { return static_cast<float>(Val(text)); }
double dateNumber(const std::string& sortDate) { return Val(sortDate); }

std::string settingsLines(const ImportLayout& layout) {
    const auto fields = SplitFields(BuildImportSettings(layout));
    std::string lines;
    for (std::size_t i = 0; i < fields.size(); ++i)
        lines += "ImportSettings(" + std::to_string(i) + ")=" + fields[i] + kCrLf;
    return lines;
}

// The text of an import file once its line ends are CR LF, read once and
// cleaned as every read of a file is (empty lines removed, on disk too).
// `empty` tells an empty (or missing) file apart from one that stops the import.
std::string readChecked(const ProgramState& st, UiServices& ui, const std::string& path, bool& stopImport,
                        bool& empty, bool emptyStops = true) {
    stopImport = false;
    std::string text;
    if (!FileExists(path) || !ReadRawFile(path, text)) text.clear();
    empty = text.empty();
    // The preview says "empty" and nothing else; only the run takes an empty file for one without line ends.
    if (empty && !emptyStops) return {};
    const bool hadCrLf = text.find(kCrLf) != std::string::npos;
    if (CheckFileType(st, ui, text, path)) {
        stopImport = true;
        return {};
    }
    if (hadCrLf) text = NormaliseLineEnds(std::move(text));
    if (text.find(kCrLf + kCrLf) != std::string::npos) {
        ClearEmptyLines(text);
        if (text.empty()) {
            ReportError(st, ui, ErrorReportText("MainBas.bas.ReadFileFromDisk", err::ClearEmptyLines,
                                                "ClearEmptyLines Error", {{"strPadEnBestand", path}}));
            // Nothing but blank lines reads as an empty file.
            empty = true;
            if (emptyStops) stopImport = CheckFileType(st, ui, text, path);
            return {};
        }
        WriteFileToDisk(st, ui, path, "Output", text);
        text += kCrLf;
    }
    return text;
}

// The fields of the first data line of an import file's text.
std::vector<std::string> firstDataFields(const std::string& text, const ImportLayout& layout) {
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

std::vector<std::string> firstDataFieldsOfFile(const ProgramState& st, UiServices& ui, const std::string& path,
                                               const ImportLayout& layout) {
    return firstDataFields(ReadFileFromDisk(st, ui, path), layout);
}

std::string fieldAt(const std::vector<std::string>& fields, int column) {
    if (column < 0 || static_cast<std::size_t>(column) >= fields.size()) return {};
    return fields[static_cast<std::size_t>(column)];
}

struct StockLine {
    bool found = false;
    std::string name, fileName;
};

// The stock-list line with exactly this code: the first one, or the last one
// as the lookup by code (GetFileNameCode) takes it.
StockLine findStockByCode(const ProgramState& st, UiServices& ui, const std::string& code, bool last) {
    StockLine result;
    if (code.empty()) return result;
    for (const auto& line : ReadStockListLines(st, ui)) {
        const auto fields = SplitFields(line);
        if (fields.size() < 3 || fields[2] != code) continue;
        result.found = true;
        result.name = fields[1];
        result.fileName = fields.size() > 3 ? fields[3] : std::string();
        if (!last) break;
    }
    return result;
}

bool storable(const std::string& text) {
    return std::none_of(text.begin(), text.end(), [](unsigned char c) { return c < 32 || c == 127 || c == ','; });
}

// Creates a missing quote file of a stock that is in the stock list.
void ensureQuoteFile(const ProgramState& st, UiServices& ui, const ImportTarget& target) {
    if (IsSafeFileName(target.fileName) && !FileExists(st.QuotesS + target.fileName))
        CreateNewQuotesFile(st, ui, target.fileName, target.name + "," + target.code);
}

}  // namespace

// ---- reading an import file --------------------------------------------------------

std::string Convert2Windows(const ProgramState& st, UiServices& ui, const std::string& text, const std::string& path,
                            char lineEnd) {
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
    WriteFileToDisk(st, ui, path, "Output", converted);
    return converted + kCrLf;
}

bool CheckFileType(const ProgramState& st, UiServices& ui, std::string& text, const std::string& path) {
    if (text.find(kCrLf) != std::string::npos) return false;
    if (text.find('\n') != std::string::npos) {
        text = Convert2Windows(st, ui, text, path, '\n');
    } else if (text.find('\r') != std::string::npos) {
        text = Convert2Windows(st, ui, text, path, '\r');
    } else {
        ui.showMessage(Catalog(st.sTaal).line(txt::importNewQuotes::msgErrorInFile) + path);
        return true;
    }
    return false;
}

std::string ReadImportFile(const ProgramState& st, UiServices& ui, const std::string& path, bool& stopImport) {
    bool empty = false;
    return readChecked(st, ui, path, stopImport, empty);
}

std::vector<std::string> ShowFirstLinesOfFirstSelectedFile(const ProgramState& st, UiServices& ui,
                                                            const std::string& path) {
    bool stop = false;
    bool empty = false;
    const std::string text = readChecked(st, ui, path, stop, empty, /*emptyStops=*/false);
    if (empty) return {"First selected file is empty"};
    if (stop) return {};
    const auto pieces = SplitLines(text);
    if (pieces.size() <= 8) return {pieces.begin(), pieces.end() - 1};
    const std::string gap = ":          :          :          :          :          :          :";
    const std::size_t n = pieces.size();
    return {pieces[0], pieces[1], pieces[2], gap, gap, pieces[n - 3], pieces[n - 2]};
}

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

namespace {

std::vector<QuoteRecord> recordsOfText(const ProgramState& st, UiServices& ui, const std::string& path,
                                       const std::string& text, const ImportLayout& layout, DataStatus& status) {
    status = DataStatus::Ok;
    const ImportColumns c = ExtractSettings(layout);
    const auto pieces = SplitLines(text);
    const long begin = layout.skipFirstLine ? 1 : 0;
    const long end = static_cast<long>(pieces.size()) - 2 - (layout.skipLastLine ? 1 : 0);
    const int needed = std::max({c.date, c.open, c.high, c.low, c.close, c.volume});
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
    if (std::min({c.date, c.open, c.high, c.low, c.close}) < 0) return fail(begin);

    std::vector<QuoteRecord> records;
    records.reserve(static_cast<std::size_t>(std::max(0L, end - begin + 1)));
    const char delimiter = layout.delimiter();
    for (long i = begin; i <= end; ++i) {
        const auto fields = SplitFields(pieces[static_cast<std::size_t>(i)], delimiter);
        if (static_cast<int>(fields.size()) <= needed) return fail(i);
        QuoteRecord r;
        r.date = fields[static_cast<std::size_t>(c.date)];
        r.open = number(fields[static_cast<std::size_t>(c.open)]);
        r.high = number(fields[static_cast<std::size_t>(c.high)]);
        r.low = number(fields[static_cast<std::size_t>(c.low)]);
        r.close = number(fields[static_cast<std::size_t>(c.close)]);
        r.volume = c.volume >= 0 ? number(fields[static_cast<std::size_t>(c.volume)]) : 0.0f;
        records.push_back(std::move(r));
    }
    return records;
}

}  // namespace

std::vector<QuoteRecord> CreateDataArray(const ProgramState& st, UiServices& ui, const std::string& path,
                                         const ImportLayout& layout, DataStatus& status) {
    bool stop = false;
    const std::string text = ReadImportFile(st, ui, path, stop);
    if (stop) {
        status = DataStatus::Stop;
        return {};
    }
    return recordsOfText(st, ui, path, text, layout, status);
}

// ---- finding the stock ---------------------------------------------------------------

namespace {

// `fields`: the first data line of the import file, split at the delimiter.
bool checkPresence(const ProgramState& st, UiServices& ui, const std::vector<std::string>& fields,
                   const ImportLayout& layout, ImportTarget& target) {
    target = {};
    if (layout.codeSource == 0) {
        target.code = fieldAt(fields, layout.columnOf(colCode));
        target.name = fieldAt(fields, layout.columnOf(colName));
    } else {
        target.code = layout.code;
    }
    const StockLine line = findStockByCode(st, ui, target.code, /*last=*/false);
    if (!line.found) return false;
    target.name = line.name;
    target.fileName = line.fileName;
    ensureQuoteFile(st, ui, target);
    return true;
}

bool add2StockList(const ProgramState& st, UiServices& ui, const std::string& path,
                   const std::vector<std::string>& fields, const ImportLayout& layout, ImportTarget& target) {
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

    const std::string fileName = CreateBestandsNaam(st, ui, SafeQuoteFileBase(code));
    if (fileName.empty()) return false;

    // Append after a last line that lacks its line end, not onto it.
    const std::string listPath = st.Pad + "StockList.clx";
    std::string list;
    std::string line = "Other," + name + "," + code + "," + fileName;
    if (ReadRawFile(listPath, list) && !list.empty() && list.back() != '\n') line = kCrLf + line;
    if (!WriteFileToDisk(st, ui, listPath, "Append", line)) return false;

    target.code = code;
    target.name = name;
    target.fileName = fileName;
    target.added = true;
    return CreateNewQuotesFile(st, ui, fileName, name + "," + code);
}

bool findTarget(const ProgramState& st, UiServices& ui, const std::string& path,
                const std::vector<std::string>& fields, const ImportLayout& layout, ImportTarget& target) {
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
        return add2StockList(st, ui, path, fields, layout, target);
    }
    if (checkPresence(st, ui, fields, layout, target)) return CheckStockListFileName(st, ui, target.code, target.fileName);
    return add2StockList(st, ui, path, fields, layout, target);
}

}  // namespace

bool CheckPresenceInStockList_And_GetFilename(const ProgramState& st, UiServices& ui, const std::string& path,
                                              const ImportLayout& layout, ImportTarget& target) {
    return checkPresence(st, ui, firstDataFieldsOfFile(st, ui, path, layout), layout, target);
}

bool Add2StockList(const ProgramState& st, UiServices& ui, const std::string& path, const ImportLayout& layout,
                   ImportTarget& target) {
    return add2StockList(st, ui, path, firstDataFieldsOfFile(st, ui, path, layout), layout, target);
}

bool FindImportTarget(const ProgramState& st, UiServices& ui, const std::string& path, const ImportLayout& layout,
                      ImportTarget& target) {
    return findTarget(st, ui, path, firstDataFieldsOfFile(st, ui, path, layout), layout, target);
}

// ---- merging --------------------------------------------------------------------------

bool ReadExistingQuotes(const ProgramState& st, UiServices& ui, const std::string& fileName,
                        std::vector<QuoteRecord>& records, std::string& header, std::string& text) {
    records.clear();
    header.clear();
    text = ReadFileFromDisk(st, ui, st.QuotesS + fileName);
    if (text.empty()) {
        ReportError(st, ui, ErrorReportText("frmImportNewQuotes.ProcessBestand", err::SubscriptOutOfRange,
                                            "Subscript out of range", {{"Bestand", " " + st.QuotesS + fileName}}));
        return false;
    }
    const auto pieces = SplitLines(text);
    header = pieces[0];
    records.reserve(pieces.size());
    for (std::size_t i = 1; i + 1 < pieces.size(); ++i) {
        const auto fields = SplitFields(pieces[i]);
        if (fields.size() < 6) {
            ReportError(st, ui, ErrorReportText("frmImportNewQuotes.ReadExistingQuotes", err::SubscriptOutOfRange,
                                                "Subscript out of range",
                                                {{"Bestand", st.QuotesS + fileName}, {"Regel", pieces[i]}}));
            return false;
        }
        QuoteRecord r;
        r.date = fields[0];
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

std::size_t FindDatePosition(const std::vector<QuoteRecord>& records, double date) {
    for (std::size_t i = 0; i < records.size(); ++i)
        if (!(dateNumber(records[i].date) < date)) return i;
    return records.size();
}

void CreateTekstBeforeAfter(const std::vector<QuoteRecord>& kept, std::vector<QuoteRecord> other,
                            std::string& before, std::string& after) {
    before.clear();
    after.clear();
    if (other.empty()) return;
    std::size_t beforeEnd = 0;
    std::size_t afterBegin = 0;
    if (!kept.empty() && !kept.front().date.empty()) {
        const double first = dateNumber(kept.front().date);
        const double last = dateNumber(kept.back().date);
        if (dateNumber(other.front().date) < first) beforeEnd = FindDatePosition(other, first);
        afterBegin = other.size();
        if (dateNumber(other.back().date) > last)
            while (afterBegin > 0 && dateNumber(other[afterBegin - 1].date) > last) --afterBegin;
    }
    ConvertSortDate2_mm_dd_yy(other);
    auto line = [](const QuoteRecord& r) { return kCrLf + QuoteLine(r.date, r.open, r.high, r.low, r.close, r.volume); };
    for (std::size_t i = 0; i < beforeEnd; ++i) before += line(other[i]);
    for (std::size_t i = std::max(afterBegin, beforeEnd); i < other.size(); ++i) after += line(other[i]);
}

namespace {

// Merges the records of an import file (dates as the file writes them) into the target quote file.
bool mergeRecords(const ProgramState& st, UiServices& ui, const std::string& path, std::vector<QuoteRecord> records,
                  const ImportLayout& layout, const std::string& targetFileName) {
    if (records.empty()) return true;  // nothing to merge
    if (layout.dateFormat != kDateFormatYyyymmdd && !Convert2SortDate(st, ui, records, layout.dateFormat))
        return false;
    QuickSort(records, 0, static_cast<long>(records.size()) - 1);

    std::vector<QuoteRecord> existing;
    std::string header, existingText;
    if (!ReadExistingQuotes(st, ui, targetFileName, existing, header, existingText)) return false;
    if (!existing.empty() && !Convert2SortDate(st, ui, existing, MM_DD_YY)) return false;

    std::string before, body, after;
    if (!layout.add) {
        CreateTekstBeforeAfter(records, existing, before, after);
        ConvertSortDate2_mm_dd_yy(records);
        body.reserve(records.size() * 48);
        for (const auto& r : records) {
            body += kCrLf;
            body += QuoteLine(r.date, r.open, r.high, r.low, r.close, r.volume);
        }
    } else {
        CreateTekstBeforeAfter(existing, records, before, after);
        const auto firstEnd = existingText.find(kCrLf);
        if (firstEnd != std::string::npos) body.assign(existingText, firstEnd);
        if (body.size() >= 2) body.erase(body.size() - 2);  // the final CR LF
    }
    std::string text;
    text.reserve(header.size() + before.size() + body.size() + after.size());
    text.append(header).append(before).append(body).append(after);
    if (!WriteFileToDisk(st, ui, st.QuotesS + targetFileName, "Output", text)) {
        std::string report = ErrorReportText("frmImportNewQuotes.ProcessBestand", err::PathFileAccess,
                                             "Path/File access error",
                                             {{"Bestand", " " + path}, {"Tekst", ""}, {"Einde Tekst", ""}});
        report += settingsLines(layout);
        ReportError(st, ui, report);
        return false;
    }
    return true;
}

}  // namespace

bool ProcessBestand(const ProgramState& st, UiServices& ui, const std::string& path, const ImportLayout& layout,
                    const std::string& targetFileName, bool& stopImport) {
    stopImport = false;
    DataStatus status = DataStatus::Ok;
    std::vector<QuoteRecord> records = CreateDataArray(st, ui, path, layout, status);
    if (status == DataStatus::Stop) stopImport = true;
    if (status != DataStatus::Ok) return false;
    return mergeRecords(st, ui, path, std::move(records), layout, targetFileName);
}

// ---- the run ------------------------------------------------------------------------

ImportRunResult RunHistoricalImport(ProgramState& st, UiServices& ui, const std::vector<std::string>& paths,
                                    const std::string& settings, bool moveToBackup, const ImportProgress& progress) {
    ImportRunResult result;
    ImportLayout layout;
    std::string why;
    if (!ParseImportSettings(settings, layout, &why)) {
        ui.showMessage(st.isDutch() ? "Ongeldige importinstellingen (" + why + "): " + settings
                                    : "Invalid import settings (" + why + "): " + settings);
        result.stopped = true;
        return result;
    }
    if (const LayoutProblem problem = CheckLayout(layout, 1); !problem.ok()) {
        ui.showMessage(LayoutProblemText(problem, st.sTaal));
        result.stopped = true;
        return result;
    }

    for (const std::string& path : paths) {
        if (progress.stopRequested && progress.stopRequested()) {
            result.stopped = true;
            break;
        }
        int positie = 10;
        try {
            // The file is read (and its line ends checked) before it can add a stock.
            bool stop = false;
            const std::string text = ReadImportFile(st, ui, path, stop);
            if (stop) {
                result.stopped = true;
                break;
            }
            positie = 20;
            ui.processEvents();
            ImportTarget target;
            if (findTarget(st, ui, path, firstDataFields(text, layout), layout, target)) {
                result.stockListChanged = result.stockListChanged || target.added;
                positie = 30;
                ui.processEvents();
                DataStatus status = DataStatus::Ok;
                std::vector<QuoteRecord> records = recordsOfText(st, ui, path, text, layout, status);
                positie = 40;
                if (status == DataStatus::Ok &&
                    mergeRecords(st, ui, path, std::move(records), layout, target.fileName))
                    ++result.filesMerged;
                positie = 50;
                if (moveToBackup) MoveFilesToBackup(st, ui, path, st.bOverwriteBackup);
            }
        } catch (const std::exception& e) {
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
