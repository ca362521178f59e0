#include "core/store/QuoteFiles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string_view>
#include <vector>

#include "core/shell/ErrorReport.h"
#include "core/shell/NumberText.h"
#include "core/store/Dates.h"
#include "core/store/FileRoutines.h"

namespace chartelion {

namespace {

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (auto pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
        text.replace(pos, from.size(), to);
}

float fieldValue(std::string_view field) { return ToFloat(Val(field)); }

std::string_view firstField(std::string_view line) { return line.substr(0, line.find(',')); }

// The first six comma-separated fields of a quote line; the number of fields
// the line has in all.
using QuoteFields = std::array<std::string_view, 6>;
std::size_t splitQuoteFields(std::string_view line, QuoteFields& fields) {
    std::size_t count = 0, start = 0;
    for (std::size_t at = 0; at <= line.size(); ++at) {
        if (at < line.size() && line[at] != ',') continue;
        if (count < fields.size()) fields[count] = line.substr(start, at - start);
        ++count;
        start = at + 1;
    }
    return count;
}

// The series ReadQuotes fills.
struct QuoteSeries {
    std::vector<std::string>& dates;
    std::vector<float>& opens;
    std::vector<float>& highs;
    std::vector<float>& lows;
    std::vector<float>& closes;
    std::vector<float>& volumes;

    void clear(std::size_t count) {
        for (auto* v : {&opens, &highs, &lows, &closes, &volumes}) v->assign(count, 0.0f);
        dates.assign(count, std::string());
    }

    // Emptied, with room for `count` records to be added one by one: each
    // value is written once, not zeroed first.
    void start(std::size_t count) {
        for (auto* v : {&opens, &highs, &lows, &closes, &volumes}) {
            v->clear();
            v->reserve(count);
        }
        dates.clear();
        dates.reserve(count);
    }
    void add(std::string_view date, const std::array<float, 5>& values) {
        dates.emplace_back(date);
        opens.push_back(values[0]);
        highs.push_back(values[1]);
        lows.push_back(values[2]);
        closes.push_back(values[3]);
        volumes.push_back(values[4]);
    }
    // The records not added stay empty: zero, and no date.
    void fillTo(std::size_t count) {
        for (auto* v : {&opens, &highs, &lows, &closes, &volumes}) v->resize(count, 0.0f);
        dates.resize(count);
    }
};

// The date and the five values of a data line, its fields split and read in
// one pass; false when the line has fewer than six fields.
bool readQuoteLine(std::string_view line, std::string_view& date, std::array<float, 5>& values) {
    std::size_t comma = 0;  // a short walk: memchr costs more than it saves on a date
    while (comma < line.size() && line[comma] != ',') ++comma;
    if (comma == line.size()) return false;
    date = line.substr(0, comma);
    std::size_t at = comma + 1;
    for (float& value : values) {
        if (at > line.size()) return false;
        std::size_t fieldEnd = 0;
        value = ToFloat(ValOfField(line.substr(at), ',', fieldEnd));
        at += fieldEnd + 1;
    }
    return true;
}

// What reading the data lines found.
struct ReadLines {
    std::size_t badLine = 0;        // the first line with fewer than six fields; 0 when none
    std::size_t badDateLine = 0;    // the first line whose date cannot be placed; 0 when none
    bool plainDatesInOrder = true;  // known only when asked for
    std::string duplicates;         // ",r" for each record dated as the one before it
};

// Reads data lines 1..count into the series, up to the first line with too
// few fields or a date that cannot be placed (that line and those after it
// stay empty). With `checkOrder` it also tells whether the dates are in
// order, so that the check of a file already in order needs no pass of its own.
ReadLines readRecords(const std::vector<std::string_view>& lines, std::size_t count, bool checkOrder,
                      QuoteSeries& series) {
    series.start(count);
    ReadLines result;
    std::uint32_t previous = 0;
    std::string_view date;
    std::array<float, 5> values{};
    for (std::size_t i = 1; i <= count; ++i) {
        if (!readQuoteLine(lines[i], date, values)) {
            result.badLine = i;
            result.plainDatesInOrder = false;
            series.fillTo(count);
            return result;
        }
        const std::size_t r = i - 1;
        series.add(date, values);
        // A date read as another century, or not at all, would be sorted
        // wrongly for good by the next check.
        std::uint32_t sortDate = 0;
        if (!QuoteFileSortDate(date, sortDate)) {
            result.badDateLine = i;
            result.plainDatesInOrder = false;
            series.fillTo(count);
            return result;
        }
        if (checkOrder && result.plainDatesInOrder) {
            result.plainDatesInOrder = sortDate >= previous;
            previous = sortDate;
        }
        if (r > 0 && series.dates[r] == series.dates[r - 1]) result.duplicates += "," + std::to_string(r);
    }
    return result;
}

// CheckBestand on a text already read.
std::string checkQuoteText(ProgramState& st, UiServices& ui, const QuoteFileSide& side, const std::string& text);

// Something other than a file stands at the path (its read has reported it).
bool standsForFolder(const std::string& path) {
    std::error_code ec;
    return !path.empty() && path.back() != '/' && std::filesystem::exists(path, ec) && !FileExists(path);
}

// The quote file without the earlier line of each pair of equal dates, in its place.
bool replaceWithoutDoubles(const ProgramState& st, UiServices& ui, const std::string& path, const std::string& text) {
    int error = 0;
    if (ReplaceFile(path, BackupNameChange(path), text + "\r\n", error)) return true;
    ReportError(st, ui, ErrorReportText("MainBas.bas.RemoveDoubleLines", err::PathFileAccess,
                                        "Path/File access error (" + std::string(std::strerror(error)) + ")",
                                        {{"strPadEnBestand", path}}));
    return false;
}

template <typename Line>
std::string recordLine(const QuoteRecord& r, const std::vector<Line>& sourceLines) {
    const bool finite = std::isfinite(r.open) && std::isfinite(r.high) && std::isfinite(r.low) &&
                        std::isfinite(r.close) && std::isfinite(r.volume);
    if (finite || r.line < 0 || static_cast<std::size_t>(r.line) >= sourceLines.size())
        return QuoteLine(r.date, r.open, r.high, r.low, r.close, r.volume);
    // "inf" would read back as 0: a number beyond the float range keeps its text.
    const auto fields = SplitFields(std::string(sourceLines[static_cast<std::size_t>(r.line)]));
    std::string line = r.date;
    for (std::size_t i = 1; i <= 5; ++i) {
        line += ',';
        if (i < fields.size()) line += fields[i];
    }
    return line;
}

// TextWithoutLines over lines as strings or as views into the text read.
template <typename Line>
std::string textWithoutLines(const std::string& indexList, const std::vector<Line>& lines) {
    const auto parts = SplitFields(indexList);
    std::string text = lines.empty() ? std::string() : std::string(lines[0]);
    for (std::size_t k = 0; k + 1 < parts.size(); ++k) {
        const long a = static_cast<long>(Val(parts[k]));
        const long b = static_cast<long>(Val(parts[k + 1]));
        for (long j = a + 1; j < b && j < static_cast<long>(lines.size()); ++j) {
            text += "\r\n";
            text += lines[static_cast<std::size_t>(j)];
        }
    }
    return text;
}

// Seven significant digits read back as the same text, except just above a
// power of ten where the float nearest that power lies below it: 1.0000001E+28
// is written "1E+28", which reads back as 9.9999994E+27, "9.999999E+27". Such
// a value is written as the text it reads back as, so that a rewrite of the
// file changes nothing.
std::string fileNumberText(float value) {
    std::string text = FormatGeneral(value);
    const std::size_t mantissaAt = text[0] == '-' ? 1 : 0;
    if (text.compare(mantissaAt, 2, "1E") == 0) text = FormatGeneral(ToFloat(Val(text)));
    return text;
}

}  // namespace

std::string RecordLine(const QuoteRecord& r, const std::vector<std::string>& sourceLines) {
    return recordLine(r, sourceLines);
}

std::string QuoteLine(const std::string& date, float open, float high, float low, float close, float volume) {
    std::string line = date;
    for (float v : {open, high, low, close, volume}) {
        line += ',';
        // A number beyond the float range (a product that overflowed) is
        // written as the largest float of its sign: "inf" would read back as 0.
        if (std::isinf(v)) v = std::copysign(std::numeric_limits<float>::max(), v);
        line += fileNumberText(v);
    }
    return line;
}

void ReadQuotes(ProgramState& st, UiServices& ui, std::vector<std::string>& dates, std::vector<float>& opens,
                std::vector<float>& highs, std::vector<float>& lows, std::vector<float>& closes,
                std::vector<float>& volumes, const std::string& fileName, std::int32_t& lastIndex) {
    // An empty name (a savings account, an empty stock list) reads as a missing file.
    if (!fileName.empty() && !IsSafeFileName(fileName)) {
        ui.showMessage(st.lang("Invalid quote file name: ", "Ongeldige naam van koersbestand: ") + fileName);
        lastIndex = -1;
        st.Fout = true;
        return;
    }
    // Sorting and removing duplicates may rewrite the file twice: the backup
    // keeps the file as it was before this read.
    const KeepFirstBackup keepOriginal;
    const std::string path = st.QuotesS + fileName;
    QuoteFileSide side;
    side.path = path;
    side.write = [&](QuoteRewrite kind, const std::string& text) {
        switch (kind) {
            case QuoteRewrite::Cleaned: return WriteFileToDisk(st, ui, path, "Output", text);
            case QuoteRewrite::Sorted: return ReplaceFileOnDisk(st, ui, path, text);
            case QuoteRewrite::WithoutDoubles: return replaceWithoutDoubles(st, ui, path, text);
        }
        return false;
    };
    side.notAFile = [&path] { return standsForFolder(path); };
    ReadQuoteText(st, ui, dates, opens, highs, lows, closes, volumes, ReadFileBytes(st, ui, path), side, lastIndex);
}

void ReadQuoteText(ProgramState& st, UiServices& ui, std::vector<std::string>& dates, std::vector<float>& opens,
                   std::vector<float>& highs, std::vector<float>& lows, std::vector<float>& closes,
                   std::vector<float>& volumes, std::string bytes, const QuoteFileSide& side,
                   std::int32_t& lastIndex) {
    QuoteSeries series{dates, opens, highs, lows, closes, volumes};
    const bool check = st.CheckDataDefault != 0;
    const std::string& path = side.path;
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::string text = CleanFileText(st, ui, path, std::move(bytes), [&](const std::string& cleaned) {
            side.write(QuoteRewrite::Cleaned, cleaned);
        });
        std::vector<std::string_view> lines = SplitLineViews(text);
        ReadLines read;
        if (lines.size() >= 3) {
            read = readRecords(lines, lines.size() - 2, check, series);
            if (read.badDateLine != 0) {
                // Neither sorted nor shown: the user corrects the line the message names.
                ui.showMessage(UnplaceableDateMessage(st, path, read.badDateLine + 1,
                                                      firstField(lines[read.badDateLine])));
                series.clear(0);
                lastIndex = -1;
                st.Fout = true;
                return;
            }
            // The check sorts the file or reports its faults; a file whose
            // dates are in order it returns as it is.
            if (check && !read.plainDatesInOrder) {
                text = checkQuoteText(st, ui, side, text);
                lines = SplitLineViews(text);
                if (lines.size() >= 3) read = readRecords(lines, lines.size() - 2, false, series);
            }
        } else if (check) {
            text = checkQuoteText(st, ui, side, text);  // says the file holds no quotes
            lines = SplitLineViews(text);
        }
        const long n = static_cast<long>(lines.size()) - 1;
        lastIndex = static_cast<std::int32_t>(n - 2);
        if (lastIndex < 0) {
            st.Fout = true;
            return;
        }
        const std::size_t count = static_cast<std::size_t>(lastIndex) + 1;

        std::vector<std::string_view> header;  // only the name and the code are read
        SplitFieldViews(lines[0], header, ',', 2);
        if (header.size() < 2) {
            series.clear(count);  // the records are not taken from a file without its header
            ui.showMessage(st.lang(
                "Error in header of Stocklist. Please correct it via 'Edit -> Stock List.",
                "Fout in de kopregel van de StockList. Dit kunt u corrigeren via menu 'Bewerk -> bererkt fondsenlijst."));
            return;
        }
        st.Stock = header[0];
        const std::string code(header[1]);
        if (read.badLine != 0) {
            ReportError(st, ui, [&] {
                return ErrorReportText("MainBas.bas.ReadQuotes", err::SubscriptOutOfRange, "Subscript out of range",
                                       {{"Positie", "40"}, {"i", std::to_string(read.badLine) + "\r\n"},
                                        {"Stock", st.Stock}, {"Code", code}});
            });
            return;
        }
        if (read.duplicates.empty()) return;
        // The earlier line of each pair of equal dates goes; read the rewritten file again.
        const std::string list = "0" + read.duplicates + "," + std::to_string(n);
        std::string rest = textWithoutLines(list, lines);
        if (!side.write(QuoteRewrite::WithoutDoubles, rest)) return;
        for (auto* v : {&opens, &highs, &lows, &closes, &volumes}) v->clear();
        dates.clear();
        bytes = std::move(rest) + "\r\n";
    }
}

bool ReadQuotes2(ProgramState& st, UiServices& ui, const std::string& fileName) {
    std::int32_t last = 0;
    ReadQuotes(st, ui, st.Datum, st.QuoteOpen, st.QuoteHigh, st.QuoteLow, st.QuoteClose, st.QuoteVolume, fileName,
               last);
    st.NrOfRecords = last;
    if (st.Fout) return false;
    st.Fout = false;
    return true;
}

std::string TextWithoutLines(const std::string& indexList, const std::vector<std::string>& lines) {
    return textWithoutLines(indexList, lines);
}

bool RemoveDoubleLines(const ProgramState& st, UiServices& ui, const std::string& indexList,
                       const std::string& fileName, const std::vector<std::string>& lines) {
    return replaceWithoutDoubles(st, ui, st.QuotesS + fileName, TextWithoutLines(indexList, lines));
}

bool OverWriteFile(ProgramState& st, UiServices& ui, const std::string& fileName) {
    const std::string path = st.QuotesS + fileName;
    std::string old;
    if (!IsSafeFileName(fileName) || !ReadRawFile(path, old)) {
        ReportError(st, ui, ErrorReportText("frmMainChartelion.OverWriteFile", err::FileNotFound, "File not found",
                                            {{"FileName", fileName}}));
        return false;
    }
    // The header stays as it stands, its blanks too: only the data lines are the program's own.
    std::string records;
    for (std::size_t i = 0; i < st.Datum.size(); ++i) {
        records += "\r\n";
        records += QuoteLine(st.Datum[i], st.QuoteOpen[i], st.QuoteHigh[i], st.QuoteLow[i], st.QuoteClose[i],
                             st.QuoteVolume[i]);
    }
    replaceAll(records, ", ", ",");
    const std::string text = SplitLines(NormaliseLineEnds(old)).front() + records;
    if (!ReplaceFileOnDisk(st, ui, path, text)) return false;
    st.FileNameQuotes = fileName;
    return true;
}

std::string CheckBestand(ProgramState& st, UiServices& ui, const std::string& path) {
    QuoteFileSide side;
    side.path = path;
    side.write = [&](QuoteRewrite, const std::string& text) { return ReplaceFileOnDisk(st, ui, path, text); };
    side.notAFile = [&path] { return standsForFolder(path); };
    return checkQuoteText(st, ui, side, ReadFileFromDisk(st, ui, path));
}

std::string CheckQuoteText(ProgramState& st, UiServices& ui, const QuoteFileSide& side, const std::string& text) {
    return checkQuoteText(st, ui, side, text);
}

namespace {

std::string checkQuoteText(ProgramState& st, UiServices& ui, const QuoteFileSide& side, const std::string& text) {
    const std::string& path = side.path;
    const auto lines = SplitLineViews(text);
    const long n = static_cast<long>(lines.size()) - 1 - 2;
    if (n < 0) {
        // A folder under the file's name has been reported by the read; it is not an empty stock.
        if (!(side.notAFile && side.notAFile()))
            ui.showMessage(st.lang("No quotes present yet.", "Nog geen koersen aanwezig."));
        st.Fout = true;
        return text;
    }
    std::vector<QuoteRecord> records(static_cast<std::size_t>(n) + 1);
    QuoteFields fields;
    for (long i = 0; i <= n; ++i) {
        if (splitQuoteFields(lines[static_cast<std::size_t>(i) + 1], fields) < 6) {
            ReportError(st, ui, [&] {
                return ErrorReportText("CheckDat.bas.CheckBestand", err::SubscriptOutOfRange, "Subscript out of range",
                                       {{"strPadEnBestand", path}, {"NrOfRows", std::to_string(n)},
                                        {"Positie", "40"}, {"i", std::to_string(i)}, {"j", "0\r\n"}});
            });
            return text;
        }
        QuoteRecord& r = records[static_cast<std::size_t>(i)];
        r.line = i + 1;
        r.date = fields[0];
        std::replace(r.date.begin(), r.date.end(), '-', '/');
        r.open = fieldValue(fields[1]);
        r.high = fieldValue(fields[2]);
        r.low = fieldValue(fields[3]);
        r.close = fieldValue(fields[4]);
        r.volume = fieldValue(fields[5]);
    }
    for (long i = 0; i <= n; ++i) {
        QuoteRecord& r = records[static_cast<std::size_t>(i)];
        std::uint32_t sortDate = 0;
        if (!QuoteFileSortDate(r.date, sortDate)) {
            ui.showMessage(UnplaceableDateMessage(st, path, static_cast<std::size_t>(i) + 2,
                                                  firstField(lines[static_cast<std::size_t>(i) + 1])));
            st.Fout = true;
            return text;
        }
        r.date = std::to_string(sortDate);
    }
    if (n <= 1) return text;
    bool inOrder = true;
    for (long i = 0; i < n && inOrder; ++i)
        inOrder = !(records[static_cast<std::size_t>(i)].date > records[static_cast<std::size_t>(i) + 1].date);
    if (inOrder) return text;

    QuickSort(records, 0, n);
    ConvertSortDate2_mm_dd_yy(records);
    std::string sorted(lines[0]);
    sorted.reserve(text.size());
    for (const auto& r : records) {
        sorted += "\r\n";
        sorted += recordLine(r, lines);
    }
    replaceAll(sorted, ", ", ",");
    if (!side.write(QuoteRewrite::Sorted, sorted)) return text;
    st.CheckDataSelect = 0;
    return sorted + "\r\n";
}

}  // namespace

}  // namespace chartelion
