/*
 * Adds the quotes in daily files to the quote files of the stocks in the stock list.
 * RunDailyQuotes reads each daily file and finds the first line of each stock code through
 * FirstDailyLineOfEachCode. addLine then checks the file name and the fields before AppendToFile
 * turns the line into date,open,high,low,close,volume. A quote no older than a file's last quote
 * is appended in place. An older quote gets a shift from the date gap (shiftFromTail); calcPositie
 * finds its row, InsertRegelInKoers rebuilds the text, and QuoteFileGroup replaces all such files
 * together once per daily file. After the commit the daily file may be moved to the backup folder,
 * and every outcome is counted in DailyRunResult.
 */
#include "core/import/DailyQuotes.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <exception>
#include <fstream>
#include <optional>
#include <unordered_map>

#include "core/import/AddImportNewQuotes.h"
#include "core/shell/Catalog.h"
#include "core/shell/CatalogLines.h"
#include "core/shell/ErrorReport.h"
#include "core/shell/NumberText.h"
#include "core/store/Dates.h"
#include "core/store/FileRoutines.h"
#include "core/store/FileTail.h"
#include "core/store/StockList.h"

namespace chartelion {

namespace {

const std::string kCrLf = "\r\n";
// Number of bytes taken from a quote file's end to find the date of its last quote; callers read
// two more, as AppendToFile and QuoteTextWithDailyLine do.
constexpr long long kTailBytes = 150;

// Text up to the first comma, or the whole line when it has none; for a quote line this is its
// date.
std::string firstField(const std::string& line) { return line.substr(0, line.find(',')); }

// The second comma field, or false when the line has no comma.
bool secondField(const std::string& line, std::string& field) {
    const auto first = line.find(',');
    if (first == std::string::npos) return false;
    // For "a,B,c" the field is "B"; for "a,B" it runs to the end; for "a," it is empty, which the
    // caller skips.
    const auto second = line.find(',', first + 1);
    field = line.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    return true;
}

// Appending onto a last line that lacks its line end would join two quotes.
bool endsWithLineEnd(const std::string& path) {
    // Opening at the end makes tellg give the size.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    // An unreadable or empty file counts as ended, so nothing is put in front of the line.
    if (!in) return true;
    const auto size = static_cast<long long>(in.tellg());
    if (size <= 0) return true;
    in.seekg(size - 1);
    char last = '\n';
    in.get(last);
    // Only '\n' is tested, so a file ending in a lone CR counts as unended and gets CR LF before
    // the new line.
    return last == '\n';
}

bool appendLine(const ProgramState& st, UiServices& ui, const std::string& path, const std::string& line) {
    return WriteFileToDisk(st, ui, path, "Append", endsWithLineEnd(path) ? line : kCrLf + line);
}

// A number field longer than this is refused before any parsing.
constexpr std::size_t kMaxNumberText = 40;
constexpr std::size_t kMaxNameText = 255;

// A whole field that is a decimal number ("." as decimal point, an optional
// sign and exponent) whose value a float can hold.
bool isNumberText(const std::string& field) {
    // Accepts "12", "-1.5", ".5", "3." and "2e-3"; refuses ".", "1e", "1,5" and "1.2.3".
    if (field.empty() || field.size() > kMaxNumberText) return false;
    std::size_t i = 0;
    if (field[i] == '+' || field[i] == '-') ++i;
    bool digits = false, point = false;
    for (; i < field.size(); ++i) {
        const char c = field[i];
        if (c >= '0' && c <= '9')
            digits = true;
        else if (c == '.' && !point)
            point = true;
        else
            break;
    }
    // The mantissa needs at least one digit, so a lone sign or point fails.
    if (!digits) return false;
    if (i < field.size() && (field[i] == 'E' || field[i] == 'e')) {
        ++i;
        if (i < field.size() && (field[i] == '+' || field[i] == '-')) ++i;
        const std::size_t exponentStart = i;
        while (i < field.size() && field[i] >= '0' && field[i] <= '9') ++i;
        // An E must be followed by digits, with an optional sign between them.
        if (i == exponentStart) return false;
    }
    // Any character left over, such as a second point, fails the length comparison.
    return i == field.size() && std::isfinite(ToFloat(Val(field)));
}

bool isNameText(const std::string& name) {
    // Empty names pass; only the length and control bytes (below 32, and 127) are tested.
    return name.size() <= kMaxNameText &&
           std::none_of(name.begin(), name.end(), [](unsigned char c) { return c < 32 || c == 127; });
}

std::string lineSkippedText(const ProgramState& st, const std::string& path, std::size_t lineNumber,
                            const std::string& why) {
    // lineNumber counts from 1; callers pass index + 1.
    return st.lang("File " + path + ", line " + std::to_string(lineNumber) + " is skipped: " + why + ".",
                   "Bestand " + path + ", regel " + std::to_string(lineNumber) + " is overgeslagen: " + why + ".");
}

// A stock-list entry cut down to the two fields the run needs. Entries without a code are kept, so
// positions match for progress, but they never match a line.
struct StockEntry {
    std::string code;  // upper case
    std::string fileName;
};

}  // namespace

// Fields 2 to 7 joined by commas, always six fields. name,code,date,o,h,l,c,v gives
// date,o,h,l,c,v, and a shorter line leaves the missing fields empty.
std::string DailyQuoteLine(const std::string& dailyLine) {
    const auto fields = SplitFields(dailyLine);
    std::string line;
    for (std::size_t i = 2; i <= 7; ++i) {
        if (i > 2) line += ',';
        if (i < fields.size()) line += fields[i];
    }
    return line;
}

std::string DailyLineProblem(const ProgramState& st, const std::string& dailyLine) {
    const auto fields = SplitFields(dailyLine);
    // Checks run in field order and stop at the first problem, so one reason is reported; an empty
    // result means the line may be written. Field 1, the code, is not checked here.
    if (fields.size() < 8) return st.lang("it has fewer than 8 fields", "minder dan 8 velden");
    if (!isNameText(fields[0]))
        return st.lang("the name is longer than 255 characters or holds control characters",
                       "de naam is langer dan 255 tekens of bevat stuurtekens");
    if (!IsQuoteFileDate(fields[2]))
        return st.lang("the date is not a valid date mm/dd/yy", "de datum is geen geldige datum mm/dd/jj");
    const char* english[] = {"open", "high", "low", "close", "volume"};
    const char* dutch[] = {"de openingskoers", "de hoogste koers", "de laagste koers", "de slotkoers", "het volume"};
    for (std::size_t i = 3; i <= 7; ++i) {
        if (!isNumberText(fields[i]))
            return st.lang(std::string("the ") + english[i - 3] + " is not a number",
                           std::string(dutch[i - 3]) + " is geen getal");
    }
    return {};
}

// Works byte by byte on Windows-1252 text: a-z and the accented letters 0xE0 to 0xFE move down 32,
// except 0xF7, the division sign.
std::string UpperCp1252(std::string text) {
    for (char& ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 'a' && c <= 'z')
            ch = static_cast<char>(c - 32);
        else if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
            ch = static_cast<char>(c - 32);
        else if (c == 0x9A || c == 0x9C || c == 0x9E)  // s, oe, z with their marks
            ch = static_cast<char>(c - 16);
        else if (c == 0xFF)
            ch = static_cast<char>(0x9F);
    }
    return text;
}

namespace {

// QuoteDateDay of a plain date (see ReadPlainDate) that names a day of the
// calendar, without the texts ConvertDate and ParseMediumDate go through to
// the same day. False leaves the date to the full route.
bool plainQuoteDateDay(const std::string& date, std::int64_t& day) {
    PlainDate parts;
    if (!ReadPlainDate(date, /*dashes=*/false, parts)) return false;
    const int year = parts.calendarYear();
    // A date whose day does not exist fails here and goes the longer route.
    if (!IsValidDate(year, parts.month, parts.day)) return false;
    day = DaySerial(year, parts.month, parts.day);
    return true;
}

}  // namespace

bool QuoteDateDay(const ProgramState& st, UiServices& ui, const std::string& date, std::int64_t& day) {
    // The fast path is tried first; only dates it cannot read go through ConvertDate.
    if (plainQuoteDateDay(date, day)) return true;
    const std::string shown = ConvertDate(st, ui, date);
    int year = 0, month = 0, dayOfMonth = 0;
    // An empty conversion or an unparsable result returns false and leaves `day` unchanged.
    if (shown.empty() || !ParseMediumDate(shown, year, month, dayOfMonth)) return false;
    day = DaySerial(year, month, dayOfMonth);
    return true;
}

namespace {

// calcShift on the file's end as GainersLosersData gives it.
int shiftFromTail(const ProgramState& st, UiServices& ui, const std::string& tail, const std::string& quoteLine) {
    // The last quote's date is read from the text after the last CR LF; a tail without one gives
    // shift 0, so the quote is appended.
    const auto lineStart = tail.rfind(kCrLf);
    if (lineStart == std::string::npos) return 0;
    const std::string lastDate = firstField(tail.substr(lineStart + 2));
    std::int64_t last = 0, inserted = 0;
    // If either date cannot be read, the shift is also 0 and the quote is appended.
    if (!QuoteDateDay(st, ui, lastDate, last) || !QuoteDateDay(st, ui, firstField(quoteLine), inserted)) return 0;
    const std::int64_t days = last - inserted;
    // A gap of more than 5 calendar days is scaled to trading days by 5/7: 14 days give 10 and 6
    // give 4. Gaps up to 5 are taken as they are, and zero or less means the new quote is not
    // older than the last one.
    if (days > 5) return static_cast<int>(std::nearbyint(static_cast<double>(days) * 5.0 / 7.0));
    return static_cast<int>(days);
}

// Whether the quote line goes at the file's end, and then the text to
// append; otherwise `shift` tells how far back it belongs.
bool appendedText(const ProgramState& st, UiServices& ui, const FileEnd& end, const std::string& quoteLine,
                  bool checkDate, int& shift, std::string& text) {
    if (checkDate) {
        // Only a positive shift turns the append down; a gap of zero or less appends.
        shift = shiftFromTail(st, ui, GainersLosersTail(end.length, end.lastBytes, kTailBytes), quoteLine);
        if (shift > 0) return false;
    }
    // An empty file, or one ending in '\n', takes the line as it is; otherwise CR LF goes first.
    const bool lineEnded = end.lastBytes.empty() || end.lastBytes.back() == '\n';
    text = lineEnded ? quoteLine : kCrLf + quoteLine;
    return true;
}

// The text with the quote line put in `shift` quotes before the end.
std::string textWithInsertedQuote(const ProgramState& st, UiServices& ui, const std::string& text,
                                  const std::string& quoteLine, int shift) {
    // The date is converted to the medium form that InsertRegelInKoers parses; if that parse
    // fails, it reports the failure and appends the line.
    const std::string insertDate = ConvertDate(st, ui, firstField(quoteLine));
    return InsertRegelInKoers(st, ui, text, quoteLine, shift, insertDate);
}

}  // namespace

std::string QuoteTextWithDailyLine(const ProgramState& st, UiServices& ui, const std::string& quoteText,
                                   const std::string& dailyLine, bool checkDate) {
    // Makes AppendToFile's decision on text in memory; the last kTailBytes + 2 bytes act as the
    // file's end.
    const std::string quoteLine = DailyQuoteLine(dailyLine);
    FileEnd end;
    end.length = static_cast<long long>(quoteText.size());
    // A text shorter than that is its own tail.
    end.lastBytes = quoteText.substr(quoteText.size() - std::min(quoteText.size(), std::size_t{kTailBytes + 2}));
    int shift = 0;
    std::string appended;
    // The result ends with CR LF whether the line was appended or inserted.
    if (appendedText(st, ui, end, quoteLine, checkDate, shift, appended)) return quoteText + appended + kCrLf;
    // Cleaned with no path and no write-back callback, as there is no file on disk here.
    const std::string text = CleanFileText(st, ui, std::string(), quoteText, nullptr);
    return textWithInsertedQuote(st, ui, text, quoteLine, shift) + kCrLf;
}

// Keyed by the upper-cased code in field 1. emplace keeps the first index, so later lines with the
// same code are ignored. Lines without a comma or with an empty code are skipped.
std::unordered_map<std::string, std::size_t> FirstDailyLineOfEachCode(const std::vector<std::string>& lines) {
    std::unordered_map<std::string, std::size_t> firstLine;
    firstLine.reserve(lines.size());
    std::string code;
    for (std::size_t j = 0; j < lines.size(); ++j)
        if (secondField(lines[j], code) && !code.empty()) firstLine.emplace(UpperCp1252(code), j);
    return firstLine;
}

int calcShift(const ProgramState& st, UiServices& ui, const std::string& fileName, const std::string& quoteLine) {
    // Works out the same shift as appendedText, but reads the tail from the file on disk.
    return shiftFromTail(st, ui, GainersLosersData(st, ui, st.QuotesS + fileName, kTailBytes), quoteLine);
}

long calcPositie(const ProgramState& st, UiServices& ui, const std::vector<std::string>& lines, std::int64_t newDay,
                 int shift) {
    const long last = static_cast<long>(lines.size()) - 1;
    long position = last;
    auto dayOf = [&](long i, std::int64_t& day) {
        if (QuoteDateDay(st, ui, firstField(lines[static_cast<std::size_t>(i)]), day)) return true;
        ReportError(st, ui, ErrorReportText("frmAddNewQuotes.calcPositie", err::TypeMismatch, "Type mismatch",
                                            {{"AantalRows ", " " + std::to_string(last)},
                                             {"Datum2 ", " " + lines[static_cast<std::size_t>(i)]},
                                             {"Positie ", " " + std::to_string(i)},
                                             {"Shift ", " " + std::to_string(shift)}}));
        return false;
    };
    std::int64_t day = 0;
    // Jumps back `shift` rows, then aims again by how many days the row there lies after the new
    // date, clamped to `last`. With last 100 and shift 4 it looks at row 96; if that row is 2 days
    // later it moves to 94; once a row is not later, the jumping stops.
    while (shift > 0) {
        position -= shift;
        // A jump to the header or past it starts the forward walk at the first quote.
        if (position <= 0) {
            position = 1;
            break;
        }
        // dayOf reports an unreadable date, and last + 1 makes the caller append.
        if (!dayOf(position, day)) return last + 1;
        const std::int64_t ahead = day - newDay;
        shift = ahead > 0 ? static_cast<int>(std::min<std::int64_t>(ahead, last)) : 0;
    }
    // Walks forward to the first row dated after the new day, so a quote for a day already present
    // goes after it; reaching the end gives last + 1.
    while (position <= last) {
        if (!dayOf(position, day)) return last + 1;
        if (day > newDay) break;
        ++position;
    }
    return position;
}

std::string InsertRegelInKoers(const ProgramState& st, UiServices& ui, const std::string& text,
                               const std::string& quoteLine, int shift, const std::string& insertDate) {
    std::vector<std::string> lines = SplitLines(text);
    // Drops only the empty piece after a final CR LF, so `last` indexes the last quote.
    if (lines.size() > 1 && lines.back().empty()) lines.pop_back();  // after the final CR LF
    const long last = static_cast<long>(lines.size()) - 1;
    long position = last + 1;
    int year = 0, month = 0, day = 0;
    if (ParseMediumDate(insertDate, year, month, day)) {
        position = calcPositie(st, ui, lines, DaySerial(year, month, day), shift);
    } else {
        ReportError(st, ui, ErrorReportText("frmAddNewQuotes.InsertRegelInKoers", err::TypeMismatch, "Type mismatch",
                                            {{"AantalRows ", " " + std::to_string(last)},
                                             {"strInsertDatum ", " " + insertDate}}));
    }
    // Any position outside 1 to last + 1 becomes the end, so the header stays in row 0.
    if (position < 1 || position > last + 1) position = last + 1;
    lines.insert(lines.begin() + position, quoteLine);
    std::string out;
    out.reserve(text.size() + quoteLine.size() + 2);
    // Rows are joined by CR LF with none after the last; callers add the final CR LF.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) out += kCrLf;
        out += lines[i];
    }
    return out;
}

bool AppendToFile(const ProgramState& st, UiServices& ui, const std::string& fileName, const std::string& dailyLine,
                  bool checkDate, FileReplacement* group) {
    // Refused without a message; in a run, addLine has already checked the name with
    // CheckStockListFileName.
    if (!IsSafeFileName(fileName)) return false;
    const std::string path = st.QuotesS + fileName;
    const std::string quoteLine = DailyQuoteLine(dailyLine);
    // Usually the file is there and the quote goes at its end: the file is
    // opened once, its end read for the date check and for its last line end,
    // and appended to. A quote that goes in before the end has the whole file
    // read through the same open.
    int shift = 0;
    WholeFile whole;
    const AppendOutcome outcome = AppendAfterReadingEnd(
        st, ui, path, kTailBytes + 2,
        [&](const FileEnd& end, std::string& text) {
            return appendedText(st, ui, end, quoteLine, checkDate, shift, text);
        },
        &whole);
    // Appended means the fast path has written the line; Failed ends the call with false.
    if (outcome == AppendOutcome::Appended) return true;
    if (outcome == AppendOutcome::Failed) return false;
    const FileRights* opened = nullptr;
    std::string text;
    // Declined means the date check wants an insert, and the whole file is now in whole.bytes.
    if (outcome == AppendOutcome::Declined) {
        bool rewritten = false;
        // CleanFileText gets the path so it can write a cleaned file back; the callback records
        // that this happened.
        text = CleanFileText(st, ui, path, std::move(whole.bytes), [&](const std::string& cleaned) {
            WriteFileToDisk(st, ui, path, "Output", cleaned);
            rewritten = true;
        });
        // Unless the file was written back since, the open for reading and
        // writing has shown that the user may replace it.
        if (!rewritten) opened = &whole.rights;
    } else {
        // The long way, with the messages of each step.
        if (!FileExists(path)) {
            // A new quote file gets the daily line's first two fields, name and code, as its
            // header line.
            const auto fields = SplitFields(dailyLine);
            const std::string header = fields[0] + "," + (fields.size() > 1 ? fields[1] : std::string());
            if (!CreateNewQuotesFile(st, ui, fileName, header)) return false;
        }
        // Without the date check, every quote goes at the end.
        if (!checkDate) return appendLine(st, ui, path, quoteLine);
        shift = calcShift(st, ui, fileName, quoteLine);
        if (shift <= 0) return appendLine(st, ui, path, quoteLine);
        // For an insert on this route the whole file is read again, and `opened` stays null.
        text = ReadFileFromDisk(st, ui, path);
    }
    const std::string newText = textWithInsertedQuote(st, ui, text, quoteLine, shift);
    // With a group, the new text waits for the group's commit; without one, the file is rewritten
    // at once.
    if (group) return AddFileToReplace(st, ui, path, newText, *group, opened);
    return WriteFileToDisk(st, ui, path, "Output", newText);
}

namespace {

// One stock's line of a daily file: checked, then added to its quote file.
void notWritten(const ProgramState& st, UiServices& ui, const StockEntry& stock) {
    ui.showMessage(st.lang("The quote of " + stock.code + " was not written to " + st.QuotesS + stock.fileName + ".",
                           "De koers van " + stock.code + " is niet geschreven in " + st.QuotesS + stock.fileName +
                               "."));
}

void addLine(const ProgramState& st, UiServices& ui, const StockEntry& stock, const std::string& path,
             const std::vector<std::string>& lines, std::size_t index, const DailyOptions& options,
             DailyRunResult& result, FileReplacement& group) {
    // The order matters. A bad file name skips the stock without counting it, a bad line counts as
    // skipped, and only a failed write counts as a write failure.
    if (!CheckStockListFileName(st, ui, stock.code, stock.fileName)) return;
    const std::string problem = DailyLineProblem(st, lines[index]);
    if (!problem.empty()) {
        ui.showMessage(lineSkippedText(st, path, index + 1, problem));
        ++result.linesSkipped;
        return;
    }
    // A quote put into the group counts as added now; QuoteFileGroup::commit takes the count back
    // if the replace fails.
    if (AppendToFile(st, ui, stock.fileName, lines[index], options.checkDate, &group)) {
        ++result.quotesAdded;
        return;
    }
    notWritten(st, ui, stock);
    ++result.writesFailed;
}

// The quote files rewritten for a daily file's quotes, replaced together: all
// new files reach the disk with one flush, then each is renamed over its old
// file and each folder flushed once. Their quotes count as added only once
// that is done.
class QuoteFileGroup {
public:
    // True when this stock's quote file is already waiting in the group.
    bool holds(const ProgramState& st, const StockEntry& stock) const {
        return files_ && files_->holds(st.QuotesS + stock.fileName);
    }

    void add(const ProgramState& st, UiServices& ui, const StockEntry& stock, const std::string& path,
             const std::vector<std::string>& lines, std::size_t index, const DailyOptions& options,
             DailyRunResult& result) {
        // The group is created on first use, with all its files flushed together.
        if (!files_) files_.emplace(FileReplacement::Flush::Together);
        const std::size_t before = files_->size();
        addLine(st, ui, stock, path, lines, index, options, result, *files_);
        // Only quotes that added a file to the group are recorded, so stocks_ lines up with the
        // group's files; appended quotes are already on disk.
        if (files_->size() > before) stocks_.push_back(&stock);
    }

    void commit(const ProgramState& st, UiServices& ui, DailyRunResult& result) {
        if (!files_ || files_->empty()) return;
        int error = 0;
        // After a failure, files_ still holds the files that were not replaced, so the last
        // files_->size() stocks are the ones whose quotes are lost.
        if (!files_->commit(error)) {
            // From the file that failed on, every file is old.
            for (std::size_t k = stocks_.size() - files_->size(); k < stocks_.size(); ++k) {
                notWritten(st, ui, *stocks_[k]);
                // Takes back the count addLine made when the file was added.
                --result.quotesAdded;
                ++result.writesFailed;
            }
        }
        // Emptied either way, so the next daily file starts a new group.
        files_.reset();
        stocks_.clear();
    }

private:
    std::optional<FileReplacement> files_;
    std::vector<const StockEntry*> stocks_;  // whose files were added, in order
};

// The run needs the stock list and the quotes folder; without them it would
// add nothing and still look done.
bool runCanStart(const ProgramState& st, UiServices& ui) {
    const std::string listPath = st.Pad + "StockList.clx";
    std::error_code ec;
    // When FileExists fails, exists() tells a path that is there but is not a file apart from one
    // that is missing.
    if (!FileExists(listPath)) {
        ui.showMessage(std::filesystem::exists(listPath, ec)
                           ? st.lang("The stock list " + listPath + " is not a file. No quotes were added.",
                                     "De fondsenlijst " + listPath + " is geen bestand. Er zijn geen koersen toegevoegd.")
                           : st.lang("The stock list " + listPath + " is missing. No quotes were added.",
                                     "De fondsenlijst " + listPath + " ontbreekt. Er zijn geen koersen toegevoegd."));
        return false;
    }
    // An error from this check also counts as a missing folder.
    if (!std::filesystem::is_directory(st.QuotesS, ec)) {
        ui.showMessage(st.lang("The quotes folder " + st.QuotesS + " is missing. No quotes were added.",
                               "De koersenmap " + st.QuotesS + " ontbreekt. Er zijn geen koersen toegevoegd."));
        return false;
    }
    return true;
}

}  // namespace

DailyRunResult RunDailyQuotes(ProgramState& st, UiServices& ui, const std::vector<std::string>& paths,
                              const DailyOptions& options, const DailyProgress& progress) {
    DailyRunResult result;
    // Leftover partial files are cleared first, before any quote file is read or replaced.
    RemoveLeftoverPartialFiles(st);
    if (!runCanStart(st, ui)) {
        result.stopped = true;
        return result;
    }
    std::vector<StockEntry> stocks;
    for (const auto& line : ReadStockListLines(st, ui)) {
        const auto fields = SplitFields(line);
        StockEntry entry;
        // Field 2 is the code, upper-cased to match the keys from FirstDailyLineOfEachCode, and
        // field 3 is the quote file; a shorter line leaves them empty.
        if (fields.size() > 2) entry.code = UpperCp1252(fields[2]);
        if (fields.size() > 3) entry.fileName = fields[3];
        stocks.push_back(std::move(entry));
    }
    // The progress total is the number of stock-list entries.
    if (progress.started) progress.started(static_cast<int>(stocks.size()));

    // positie records the stage reached for the error report: 10 setup, 20 reading, 30 stocks, 40
    // moving the file, 60 moving all.
    int positie = 10;
    std::size_t fileIndex = 0;
    QuoteFileGroup group;
    try {
        for (; fileIndex < paths.size(); ++fileIndex) {
            // A stop request is checked only between daily files, so a file that has been started
            // is finished.
            if (progress.stopRequested && progress.stopRequested()) {
                result.stopped = true;
                break;
            }
            const std::string& path = paths[fileIndex];
            positie = 20;
            const std::string text = ReadFileFromDisk(st, ui, path);
            // An empty (or vanished) file is skipped whole: nothing to add and nothing to move.
            if (!text.empty()) {
                std::vector<std::string> lines = SplitLines(text);
                // Drops the piece after the final CR LF.
                lines.pop_back();
                // The first line of each code, found once instead of once per stock.
                const auto firstLine = FirstDailyLineOfEachCode(lines);
                positie = 30;
                // Stocks are taken in stock-list order, and each one matches at most one line: the
                // first with its code.
                for (std::size_t k = 0; k < stocks.size(); ++k) {
                    const StockEntry& stock = stocks[k];
                    if (!stock.code.empty()) {
                        const auto it = firstLine.find(stock.code);
                        if (it != firstLine.end()) {
                            // A file named twice in the stock list takes its second quote into the new file.
                            if (group.holds(st, stock)) group.commit(st, ui, result);
                            group.add(st, ui, stock, path, lines, it->second, options, result);
                        }
                    }
                    // Progress is reported at every second stock, with its index.
                    if (k % 2 == 0 && progress.stockDone) progress.stockDone(static_cast<int>(k));
                }
            }
            // Quote files are replaced before the daily file is moved away.
            group.commit(st, ui, result);
            positie = 40;
            // A failed move is counted and the run goes on.
            if (options.moveSelected && !text.empty() && !MoveFilesToBackup(st, ui, path, st.bOverwriteBackup))
                ++result.movesFailed;
            ++result.filesDone;
            if (progress.fileDone) progress.fileDone(result.filesDone);
            // Lets the interface handle its events once per daily file.
            ui.processEvents();
        }
        positie = 60;
        // Moves the visible files of moveAllFolder, or of st.TempS when none is given, after all
        // daily files are done.
        if (options.moveAll)
            result.movesFailed += MoveAllFilesToBackup(
                st, ui, options.moveAllFolder.empty() ? st.TempS : options.moveAllFolder, st.bOverwriteBackup);
    } catch (const std::exception& e) {
        const Catalog cat(st.sTaal);
        std::string message = cat.line(txt::addNewQuotes::msgAddQuotesError);
        // The "xxx" placeholder in the catalog text gets the error number, and the index of the
        // failing file is appended.
        if (const auto x = message.find("xxx"); x != std::string::npos)
            message.replace(x, 3, std::to_string(err::PathFileAccess));
        ui.showMessage(message + std::to_string(fileIndex));
        ReportError(st, ui, ErrorReportText("frmAddNewQuotes.cmdAddQuotes_Click", err::PathFileAccess, e.what(),
                                            {{"Positie ", " " + std::to_string(positie)},
                                             {"NrOfRecordsStockList ", " " + std::to_string(stocks.size())},
                                             {"i ", " " + std::to_string(fileIndex)}}));
        result.stopped = true;
    }
    // Commits what an exception left in the group; after a normal run or a stop the group is
    // already empty.
    group.commit(st, ui, result);
    return result;
}

}  // namespace chartelion
