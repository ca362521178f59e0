/*
 * Reads the portfolio file into entries and values them. ReadPortfolio reads the file's bytes and
 * hands them to PortfolioEntriesOfText, which keeps lines of exactly seven comma-separated fields
 * and tells the user about the rest. CalcAllInfo then prices each holding (type "B") at a field of
 * the last quote in its quote file, takes each account at its amount, and sums the totals.
 * FillFieldsRow and TotalsTexts turn a PortfolioValuation into display strings with the given
 * decimal separator, and the scroll helpers clamp the window's first visible row.
 */
#include "core/portfolio/Portfolio.h"

#include <algorithm>
#include <string_view>

#include "core/charting/QuoteGraph.h"
#include "core/shell/NumberText.h"
#include "core/store/FileRoutines.h"

namespace chartelion {

namespace {

constexpr std::size_t kFieldCount = 7;

void skipLeadingSpaces(std::string& s) {
    // find_first_not_of gives npos for an all-space field, which min turns into the full length,
    // leaving an empty string.
    s.erase(0, std::min(s.find_first_not_of(' '), s.size()));
}

double NumberOf(const std::string& text) { return Val(text); }

std::string MoneyText(double value, char sep) { return FormatNumber(value, "#0.00", sep); }

// lineNumber is 1-based and counts blank lines too, so it matches the line in the file.
void TellSkippedLine(const ProgramState& st, UiServices& ui, std::size_t lineNumber, std::string_view line) {
    const std::string n = std::to_string(lineNumber);
    const bool dutch = st.isDutch();
    std::string text;
    text.reserve(100 + line.size());
    text.append(dutch ? "Regel " : "Line ").append(n).append(dutch ? " van " : " of ").append(kPortfolioFileName);
    text.append(dutch ? " heeft geen zeven velden en wordt overgeslagen: " : " does not hold seven fields and is skipped: ");
    text.append(line);
    ui.showMessage(text);
}

// The numbers are parsed before their texts are moved out of f; in the other order NumberOf would
// read moved-from strings. f[0] to f[6] are indexed unchecked, so the caller must pass only lines
// with six commas.
PortfolioEntry EntryOf(std::string line, std::vector<std::string> f) {
    PortfolioEntry e;
    e.amount = NumberOf(f[2]);
    e.investment = NumberOf(f[3]);
    e.income = NumberOf(f[4]);
    e.line = std::move(line);
    e.note = std::move(f[0]);
    e.name = std::move(f[1]);
    e.amountText = std::move(f[2]);
    e.investmentText = std::move(f[3]);
    e.incomeText = std::move(f[4]);
    e.type = std::move(f[5]);
    e.quoteFile = std::move(f[6]);
    return e;
}

}  // namespace

std::vector<std::string> PortfolioFields(const std::string& line) {
    std::vector<std::string> fields = SplitFields(line);
    for (auto& f : fields) skipLeadingSpaces(f);
    return fields;
}

bool PortfolioHasData(const ProgramState& st) { return FileLength(st.Pad + kPortfolioFileName) > 0; }

std::vector<PortfolioEntry> ReadPortfolio(const ProgramState& st, UiServices& ui, int* skipped) {
    std::string text;
    // A failed read counts as an empty file and gives no entries.
    if (!ReadRawFile(st.Pad + kPortfolioFileName, text)) text.clear();
    return PortfolioEntriesOfText(st, ui, std::move(text), skipped);
}

std::vector<PortfolioEntry> PortfolioEntriesOfText(const ProgramState& st, UiServices& ui, std::string text,
                                                   int* skipped) {
    std::vector<PortfolioEntry> entries;
    int skippedLines = 0;
    const std::string normalised = NormaliseLineEnds(std::move(text));
    std::vector<std::string_view> lines = SplitLineViews(normalised);
    // So text after the last line end is not read as a line.
    lines.pop_back();  // the remainder after the final CR LF
    entries.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        // All-space lines are skipped without being told or counted.
        if (line.find_first_not_of(' ') == std::string_view::npos) continue;
        // A line of another field count would shift every later entry; it is
        // told as it stands, without being split.
        if (static_cast<std::size_t>(std::count(line.begin(), line.end(), ',')) + 1 != kFieldCount) {
            TellSkippedLine(st, ui, i + 1, line);
            ++skippedLines;
            continue;
        }
        // A copy is needed, since the views point into normalised, which is destroyed on return.
        std::string copy(line);
        auto fields = PortfolioFields(copy);
        entries.push_back(EntryOf(std::move(copy), std::move(fields)));
    }
    if (skipped) *skipped = skippedLines;
    return entries;
}

bool PortfolioValuation::anyQuoteMissing() const {
    return std::find(quoteMissing.begin(), quoteMissing.end(), true) != quoteMissing.end();
}

PortfolioValuation CalcAllInfo(const ProgramState& st, UiServices& ui) {
    PortfolioValuation v;
    v.entries = ReadPortfolio(st, ui, &v.skippedLines);
    const std::size_t n = v.entries.size();
    v.aQuote.assign(n, 0.0);
    v.aValue.assign(n, 0.0);
    v.hasReturn.assign(n, false);
    v.returnRatio.assign(n, 0.0);
    v.quoteMissing.assign(n, false);
    for (std::size_t i = 0; i < n; ++i) {
        const PortfolioEntry& e = v.entries[i];
        // Accounts' investment and income count in these totals as well.
        v.TotalInvestment += e.investment;
        v.TotalIncome += e.income;
        if (!e.isStock()) {
            v.SavingsValue += e.amount;
            v.aValue[i] = e.amount;
            continue;
        }
        const LastQuoteFields end = ReadLastQuoteFields(st, ui, e.quoteFile);
        // Flags a holding without a usable quote file; the price below is 0 only when
        // end.incomplete is set.
        v.quoteMissing[i] = e.quoteFile.empty() || !IsSafeFileName(e.quoteFile) ||
                            !FileExists(st.QuotesS + e.quoteFile) || end.missing || end.incomplete;
        v.aQuote[i] = end.incomplete ? 0 : NumberOf(LastQuoteField(st, ui, e.quoteFile, end, 1));
        const double value = e.amount * v.aQuote[i];
        v.aValue[i] = value;
        v.StockValue += value;
        if (e.investment != 0.0) {
            v.hasReturn[i] = true;
            // Example: 10 shares at 25 give a value of 250; with income 10 and investment 200 the
            // ratio is (250 + 10 - 200) / 200 = 0.3, shown as 30.0%.
            v.returnRatio[i] = (value + e.income - e.investment) / e.investment;
        }
    }
    v.iMaxNr = static_cast<int>(n) - 1;
    return v;
}

std::string TotalText(const PortfolioValuation& v, std::size_t i, char sep) {
    return MoneyText(v.aValue[i], sep);
}

std::string ReturnText(const PortfolioValuation& v, std::size_t i, char sep) {
    if (!v.entries[i].isStock() || !v.hasReturn[i]) return {};
    return FormatNumber(v.returnRatio[i], "#0.0%", sep);
}

PortfolioRowTexts FillFieldsRow(const PortfolioValuation& v, std::size_t i, char sep) {
    const PortfolioEntry& e = v.entries[i];
    PortfolioRowTexts r;
    r.note = e.note;
    r.name = e.name;
    r.amount = FormatGeneralDouble(e.amount, sep);
    r.income = FormatNumber(e.income, "#0.00", sep);
    r.total = TotalText(v, i, sep);
    if (e.isStock()) {
        r.investment = FormatNumber(e.investment, "#0.00", sep);
        r.quote = FormatNumber(v.aQuote[i], "#0.00", sep);
        r.returnText = ReturnText(v, i, sep);
    }
    // Red when the formatted return starts with a minus sign; accounts leave returnText empty and
    // are never red.
    r.returnRed = !r.returnText.empty() && r.returnText.front() == '-';
    return r;
}

PortfolioTotalsTexts TotalsTexts(const PortfolioValuation& v, char sep) {
    PortfolioTotalsTexts t;
    t.investment = MoneyText(v.TotalInvestment, sep);
    t.income = MoneyText(v.TotalIncome, sep);
    t.value = MoneyText(v.StockValue + v.SavingsValue, sep);
    if (v.TotalInvestment != 0.0) {
        // Balances count in the value but not in the return.
        const double ratio = (v.StockValue + v.TotalIncome - v.TotalInvestment) / v.TotalInvestment;
        t.returnText = FormatNumber(ratio, "#0.0%", sep);
    }
    t.returnRed = !t.returnText.empty() && t.returnText.front() == '-';
    return t;
}

// Example: 20 entries (iMaxNr 19) give 0; 26 entries (iMaxNr 25) give 6, the top row that shows
// entries 6 to 25.
int PortfolioScrollMaximum(int iMaxNr) { return iMaxNr < kPortfolioRows ? 0 : iMaxNr - (kPortfolioRows - 1); }

// Steps 18 rows, two fewer than the window shows, and never past maximum; PortfolioPageUp likewise
// stops at 0.
int PortfolioPageDown(int value, int maximum) { return std::min(value + kPortfolioPageStep, maximum); }

int PortfolioPageUp(int value) { return std::max(value - kPortfolioPageStep, 0); }

std::string QuotesPerText(const ProgramState& st, UiServices& ui) {
    // Empty while st.Fout is set or when NrOfRecords does not index Datum. Otherwise it gives the
    // converted date, or empty when ConvertDateLang fails.
    if (st.Fout || st.NrOfRecords < 0 || static_cast<std::size_t>(st.NrOfRecords) >= st.Datum.size()) return {};
    std::string date = st.Datum[static_cast<std::size_t>(st.NrOfRecords)];
    return ConvertDateLang(st, ui, date) ? date : std::string();
}

}  // namespace chartelion
