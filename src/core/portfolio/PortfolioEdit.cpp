/*
 * Checks, builds and writes portfolio lines for the Add and Change windows, makes the quote file
 * of a newly added holding, appends closes typed by hand, and serves the Change window's sorted
 * list and small calculator. AddPortfolioEntry runs CheckFields, which corrects the fields in
 * place. It then finds or creates the quote file through CreateQuotesFile and inserts the line
 * from AssembledWriteString with ChangeFileSorted, deleting a quote file it just made if that
 * insert fails. The Change side reads a line into boxes with ChangeFieldsOf and rebuilds it with
 * MakeWriteStringForPortfolio, which keeps the type and file fields of the selected line. The
 * result goes to ChangePortfolioLine, or the line is removed with DeletePortfolioLine. Numbers are
 * accepted with "." or "," and written with "."; free text has "," and ";" turned into ".", so a
 * line keeps its seven comma-separated fields.
 */
#include "core/portfolio/PortfolioEdit.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "core/import/AddImportNewQuotes.h"
#include "core/portfolio/Portfolio.h"
#include "core/shell/CatalogLines.h"
#include "core/shell/ErrorReport.h"
#include "core/shell/FieldText.h"
#include "core/shell/NumberText.h"
#include "core/shell/TextUtil.h"
#include "core/store/FileRoutines.h"
#include "core/store/FileTail.h"
#include "core/store/StockList.h"

namespace chartelion {

namespace {

namespace addTxt = txt::portfolioAdd;
namespace changeTxt = txt::changePortfolio;

// Longest stored name. CheckFields cuts a longer one to 24 characters and a ".", so a 30-character
// name is stored as 25 characters.
constexpr std::size_t kMaxNameLength = 25;
// Line end of the quote-file lines written here: after the header of a new file, and in front of
// an appended line when needed.
const std::string kCrLf = "\r\n";

// Works on its own copy and replaces every occurrence, e.g. Replaced("1,5", ',', '.') gives "1.5".
std::string Replaced(std::string s, char from, char to) {
    std::replace(s.begin(), s.end(), from, to);
    return s;
}

// Numbers go into the file with "." whatever separator was typed or shown.
std::string FileNumber(const std::string& text) { return Replaced(text, ',', '.'); }

// Puts a comma between fields only, never at either end. An empty field leaves two commas side by
// side, so {"a", "", "b"} gives "a,,b"; an empty list gives empty text.
std::string JoinFields(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i) line += ',';
        line += fields[i];
    }
    return line;
}

// The quote line the portfolio windows write: only the close is a figure.
std::string HandQuoteLine(std::int64_t today, const std::string& close) {
    // Open, high, low and volume are fixed words, not figures. The close goes in unchanged, so
    // callers pass it with "." already.
    return QuoteDateFromSerial(today) + ",Open,Hoog,Laag," + close + ",Volume";
}

// Each call shows its message at once, so a CheckFields run with several faults shows several
// messages in turn.
void Fail(CheckResult& r, UiServices& ui, const Catalog& texts, int message, PortfolioBox box) {
    ui.showMessage(texts.line(message));
    r.valid = false;
    r.focus = box;
}

// A line end in a note or name would split the portfolio line.
void refuseControlCharacters(CheckResult& r, UiServices& ui, const Catalog& texts, const std::string& text,
                             PortfolioBox box) {
    // The message comes from ControlCharacterMessage in the catalogue's language, not from a
    // catalogue line.
    if (!HasControlCharacter(text)) return;
    ui.showMessage(ControlCharacterMessage(texts.isDutch()));
    r.valid = false;
    r.focus = box;
}

}  // namespace

// Examples: "+1,5" and "-3" pass. "1.2.3" fails at its second point, and "1e5" and " 2" fail on
// the letter or the space. "", "-" and "." fail because they hold no digit.
bool IsPortfolioNumber(const std::string& text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    bool digit = false, point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if ((c == '.' || c == ',') && !point) {
            point = true;
        } else {
            return false;
        }
    }
    // A number beyond the float range would be written as "inf" and read back as 0.
    return digit && IsStorableValue(Val(FileNumber(text)));
}

// A rejected text gives 0.0 just as "0" does, so callers that must tell the two apart test
// IsPortfolioNumber first.
double PortfolioNumber(const std::string& text) {
    return IsPortfolioNumber(text) ? Val(FileNumber(text)) : 0.0;
}

// Applied to the name both before the quote-file lookup and when the line is written, so the name
// searched for is the name stored.
std::string PortfolioFreeText(const std::string& text) { return Replaced(Replaced(text, ',', '.'), ';', '.'); }

// Every check runs; none returns early. An empty amount therefore shows message 541 and then 542,
// since empty text is no number either. For an account only the positive-amount check is skipped,
// so zero or a negative amount passes.
CheckResult CheckFields(const Catalog& texts, UiServices& ui, PortfolioAddFields& f) {
    CheckResult r;
    // An empty note becomes one space, so the line's first field is never empty.
    if (f.note.empty()) f.note = " ";
    if (f.name.empty()) Fail(r, ui, texts, addTxt::msgFillName, PortfolioBox::Name);
    refuseControlCharacters(r, ui, texts, f.note, PortfolioBox::Note);
    refuseControlCharacters(r, ui, texts, f.name, PortfolioBox::Name);

    if (f.amount.empty()) Fail(r, ui, texts, addTxt::msgPositiveAmount, PortfolioBox::Amount);
    if (!IsPortfolioNumber(f.amount))
        Fail(r, ui, texts, addTxt::msgInvalidAmount, PortfolioBox::Amount);
    else if (!f.account && PortfolioNumber(f.amount) <= 0.0)
        // The start quote of a new stock divides the investment by the amount.
        Fail(r, ui, texts, addTxt::msgPositiveAmount, PortfolioBox::Amount);

    // An empty income box counts as 0 and so passes the number check below.
    if (f.income.empty()) f.income = "0";
    if (!IsPortfolioNumber(f.income)) Fail(r, ui, texts, addTxt::msgInvalidIncome, PortfolioBox::Income);

    // An account's investment is set to "0" whatever was typed, so the check below passes for it.
    // For a holding, a typed 0 shows 544 here, and an empty or non-numeric box shows 545 below.
    if (f.account)
        f.investment = "0";
    else if (IsPortfolioNumber(f.investment) && PortfolioNumber(f.investment) == 0.0)
        Fail(r, ui, texts, addTxt::msgZeroInvestment, PortfolioBox::Investment);
    if (!IsPortfolioNumber(f.investment))
        Fail(r, ui, texts, addTxt::msgInvalidInvestment, PortfolioBox::Investment);

    // The name is cut only after every check, so it is never refused for its length. For example,
    // 30 characters become the first 24 and ".".
    if (f.name.size() > kMaxNameLength) f.name = f.name.substr(0, kMaxNameLength - 1) + ".";
    return r;
}

// Example: note " ", name "Foo", amount "10,5", investment "1050", income "0" and file F give "
// ,Foo,10.5,1050,0,B,F". An account writes 0 for investment and income whatever its fields hold.
std::string AssembledWriteString(const PortfolioAddFields& f, const std::string& quoteFile) {
    const std::string note = PortfolioFreeText(f.note), name = PortfolioFreeText(f.name);
    if (f.account) return JoinFields({note, name, FileNumber(f.amount), "0", "0", "S", quoteFile});
    return JoinFields(
        {note, name, FileNumber(f.amount), FileNumber(f.investment), FileNumber(f.income), "B", quoteFile});
}

// localtime_r gives the local date with the year counted from 1900 and the month from 0, hence the
// two corrections.
std::int64_t TodaySerial() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return DaySerial(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

bool CreateQuotesFile(const ProgramState& st, UiServices& ui, const std::string& fileName, const std::string& name,
                      const std::string& investment, const std::string& amount, std::int64_t today) {
    if (!IsSafeFileName(fileName)) {
        ReportError(st, ui, ErrorReportText("frmPortfolioAdd.CreateQuotesFile", err::PathFileAccess,
                                            "Path/File access error", {{"strFileNameQ", fileName}}));
        return false;
    }
    // AddPortfolioEntry calls this only for a non-account entry that passed CheckFields, so the
    // amount is above 0. For example, investment 1000 and amount 3 give 333.333..., written as
    // "333.33".
    const double start = PortfolioNumber(investment) / PortfolioNumber(amount);
    const std::string text = PortfolioFreeText(name) + ",Code" + kCrLf +
                             HandQuoteLine(today, FormatNumber(start, "#0.00", '.'));
    return WriteFileToDisk(st, ui, st.QuotesS + fileName, "Output", text);
}

AddOutcome AddPortfolioEntry(const ProgramState& st, UiServices& ui, const Catalog& texts, PortfolioAddFields& f,
                             bool selectedFromList, std::int64_t today, CheckResult* check) {
    // The busy pointer is held until the function returns, on every path.
    BusyPointer busy(ui);
    const CheckResult r = CheckFields(texts, ui, f);
    // The result is handed out before the validity test, so a caller also learns the focus box of
    // a refused entry.
    if (check) *check = r;
    if (!r.valid) return AddOutcome::Invalid;

    const std::string name = PortfolioFreeText(f.name);
    bool found = false;
    std::string file = GetFileName(st, ui, name, &found);
    // A quote file is made only for a typed name that no existing file serves, and never for an
    // account.
    const bool newQuoteFile = !selectedFromList && !found && !f.account;
    if (newQuoteFile) {
        // An empty result means no file name could be made from the name; the branch below then
        // writes nothing.
        file = CreateBestandsNaam(st, ui, SafeQuoteFileBase(name));
        if (file.empty() || !CreateQuotesFile(st, ui, file, name, f.investment, f.amount, today)) {
            // This message is built here in both languages rather than taken from the catalogue.
            ui.showMessage(st.isDutch()
                               ? "Voor de naam \"" + name + "\" kan geen koersbestand gemaakt worden. Niets toegevoegd."
                               : "No quote file can be made for the name \"" + name + "\". Nothing was added.");
            return AddOutcome::Refused;
        }
    }
    // The new line goes into the portfolio file at its sorted place; the empty second argument
    // means no old line is replaced.
    if (!ChangeFileSorted(st, ui, AssembledWriteString(f, file), "", kPortfolioFileName, ChangeMode::InsertSorted)) {
        // A quote file no line names would only be in the way of the next try.
        if (newQuoteFile) std::remove((st.QuotesS + file).c_str());
        return AddOutcome::Refused;
    }
    // Message 539 is shown only once the line is written.
    ui.showMessage(texts.line(addTxt::msgItemAdded));
    return AddOutcome::Added;
}

// Example: " ,Foo,10,100,0,B,F" gives "F". A line without a comma, or one ending in a comma, gives
// empty text.
std::string EntryFileOf(const std::string& line) {
    const auto comma = line.rfind(',');
    return comma == std::string::npos ? std::string() : line.substr(comma + 1);
}

// Example: "...,0,B,F" gives "B". With a single comma the field runs from the start, so "x,F"
// gives "x".
std::string EntryTypeFieldOf(const std::string& line) {
    const auto last = line.rfind(',');
    // With the comma at position 0 there is no field before it, and last - 1 would wrap round.
    if (last == std::string::npos || last == 0) return {};
    const auto before = line.rfind(',', last - 1);
    const auto start = before == std::string::npos ? 0 : before + 1;
    return line.substr(start, last - start);
}

// Takes only the single character before the last comma, so a type field "SB" reads as "B". No
// comma, or a comma at position 0, gives empty text.
std::string EntryTypeOf(const std::string& line) {
    const auto comma = line.rfind(',');
    return comma == std::string::npos || comma == 0 ? std::string() : line.substr(comma - 1, 1);
}

// Note and name are kept as they are. The three numbers get their "." turned into `sep` for
// display, e.g. "1000.5" with sep ',' shows "1000,5". Boxes beyond the fields read stay empty, and
// fields beyond the fifth are ignored.
PortfolioChangeFields ChangeFieldsOf(const std::string& line, char sep) {
    auto fields = PortfolioFields(line);
    std::vector<std::string> boxes(5);
    // Every field is read, an empty one too: a note left empty is stored as a
    // space, which the field reader skips, and the entry is still to be changed.
    for (std::size_t i = 0; i < boxes.size() && i < fields.size(); ++i)
        boxes[i] = i < 2 ? std::move(fields[i]) : Replaced(fields[i], '.', sep);
    return {std::move(boxes[0]), std::move(boxes[1]), std::move(boxes[2]), std::move(boxes[3]), std::move(boxes[4])};
}

// The box stays hidden unless the entry's type character is "B". It also stays hidden when any
// stock-list line has the entry's quote file as its fourth field. Otherwise it is shown with the
// file's last quote in general form with `sep`.
QuoteBoxState QuoteBoxFor(const ProgramState& st, UiServices& ui, const std::string& selectedLine, char sep) {
    QuoteBoxState box;
    if (EntryTypeOf(selectedLine) != "B") return box;
    const std::string file = EntryFileOf(selectedLine);
    // Reads the whole stock list on every call and stops at the first match.
    for (const auto& line : ReadStockListLines(st, ui)) {
        const auto fields = SplitFields(line);
        // A listed stock gets its quotes from the imports.
        if (fields.size() > 3 && fields[3] == file) return box;
    }
    box.shown = true;
    box.text = FormatGeneralDouble(Val(GetLastQuote(st, ui, file, 1)), sep);
    return box;
}

// The fields are a copy, so the blank-note and "0" corrections stay local. A refusal shows one
// message and returns empty text.
std::string MakeWriteStringForPortfolio(const Catalog& texts, UiServices& ui, PortfolioChangeFields f,
                                        const std::string& selectedLine) {
    if (f.note.empty()) f.note = " ";
    if (f.name.empty()) {
        ui.showMessage(texts.line(changeTxt::msgInvalidName));
        return {};
    }
    if (HasControlCharacter(f.note) || HasControlCharacter(f.name)) {
        ui.showMessage(ControlCharacterMessage(texts.isDutch()));
        return {};
    }
    // The boxes are checked in the order amount, investment, income, and the first invalid one
    // stops with message 550. Empty boxes become "0" first and so pass.
    for (std::string* number : {&f.amount, &f.investment, &f.income}) {
        if (number->empty()) *number = "0";
        if (!IsPortfolioNumber(*number)) {
            ui.showMessage(texts.line(changeTxt::msgInvalidNumber));
            return {};
        }
    }
    // An "S" entry keeps investment 0 whatever its box holds, while its income is written as
    // typed.
    const std::string investment = EntryTypeOf(selectedLine) == "S" ? "0" : FileNumber(f.investment);
    // The type goes back as it stands: its last character alone would cut a
    // longer field, and an empty one would become a separator of its own.
    return JoinFields({PortfolioFreeText(f.note), PortfolioFreeText(f.name), FileNumber(f.amount), investment,
                       FileNumber(f.income), EntryTypeFieldOf(selectedLine), EntryFileOf(selectedLine)});
}

// The appended line carries no line end of its own. The next call sees this from the file's tail
// and puts CR LF in front, so each append starts a new line. Example: quote "12,5" gives a line
// with close "12.5".
bool AddQuote2File(const ProgramState& st, UiServices& ui, const Catalog& texts, const std::string& fileName,
                   const std::string& quote, std::int64_t today) {
    if (!IsPortfolioNumber(quote)) {
        ui.showMessage(texts.line(changeTxt::msgInvalidQuote));
        return false;
    }
    const std::string path = st.QuotesS + fileName;
    // A missing file is refused rather than made here; only CreateQuotesFile starts a quote file.
    if (!IsSafeFileName(fileName) || !FileExists(path)) {
        ui.showMessage(st.isDutch() ? "Bestand " + fileName + " ontbreekt. Voeg a.u.b. opnieuw toe."
                                    : "File " + fileName + " is missing. Please re-enter the stock.");
        return false;
    }
    std::string line = HandQuoteLine(today, FileNumber(quote));
    // Append after a last line that lacks its line end, not onto it.
    std::string tail;
    // When the tail cannot be read or is empty, the line is appended as it stands.
    if (ReadFileTail(path, 1, tail) && !tail.empty() && tail.back() != '\n') line = kCrLf + line;
    return WriteFileToDisk(st, ui, path, "Append", line);
}

// ChangeFileSorted does the replacing and any report; this adds only the file name and the Replace
// mode.
bool ChangePortfolioLine(const ProgramState& st, UiServices& ui, const std::string& newLine,
                         const std::string& selectedLine) {
    return ChangeFileSorted(st, ui, newLine, selectedLine, kPortfolioFileName, ChangeMode::Replace);
}

// The empty new line together with Delete mode removes `selectedLine` through ChangeFileSorted.
bool DeletePortfolioLine(const ProgramState& st, UiServices& ui, const std::string& selectedLine) {
    return ChangeFileSorted(st, ui, "", selectedLine, kPortfolioFileName, ChangeMode::Delete);
}

// An unreadable file gives an empty list. Line ends are normalised before the split; the split's
// last piece is then dropped, followed by every empty line anywhere.
std::vector<std::string> PortfolioComboLines(const ProgramState& st) {
    std::vector<std::string> lines;
    std::string text;
    if (!ReadRawFile(st.Pad + kPortfolioFileName, text)) return lines;
    lines = SplitLines(NormaliseLineEnds(std::move(text)));
    lines.pop_back();
    std::erase_if(lines, [](const std::string& l) { return l.empty(); });
    // Lines are compared in lower case, so "Alpha" comes before "beta". The stable sort keeps
    // lines that differ only in case in their file order.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const std::string& a, const std::string& b) { return LowerCase(a) < LowerCase(b); });
    return lines;
}

// Only the box just changed is tested; a non-number in the other box counts as 0. So "5" with
// "abc" gives 5, while "abc" with "5" gives "0". Example: "1,5" and "2" give 3.5 in general form
// with `sep`.
std::string CalculatorResult(const std::string& changed, const std::string& other, char sep) {
    if (!IsPortfolioNumber(changed)) return "0";
    return FormatGeneralDouble(PortfolioNumber(changed) + PortfolioNumber(other), sep);
}

// Needs an exact text match, and the first matching box wins: boxes {"10", "20", "10"} with "10"
// give 0.
int CopyBackTarget(const std::vector<std::string>& boxes, const std::string& calc1) {
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (boxes[i] == calc1) return static_cast<int>(i);
    return -1;
}

}  // namespace chartelion
