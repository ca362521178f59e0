/*
 * Corrects a stock's history and its files for a split. SplitRatio turns the two typed numbers
 * into a ratio, and SplitStock scales the in-memory prices by it and divides the volumes by it for
 * the quotes before the split. WriteSplitToFiles then writes the quote file, rewrites the stock's
 * portfolio lines with calcValuesEnReplacePortfolioTekst and rescales its signal levels with
 * ScaleSignalLevels. The text helpers split files on CR LF and join them again with CR LF. A
 * failed quote-file write stops every later step, while a failed portfolio rewrite only skips its
 * message.
 */
#include "core/charting/SplitCorrection.h"
#include "core/shell/TextUtil.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/shell/ErrorReport.h"
#include "core/shell/NumberText.h"
#include "core/store/FileRoutines.h"
#include "core/store/QuoteFiles.h"

namespace chartelion {

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kSplitRoutine = "frmSelectStock.cmdSplit_Click";

// Both sides are lowered, so "X,ABC.TXT" ends with ",abc.txt"; a tail longer than the text never
// matches.
bool endsWithIgnoringCase(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && LowerCase(text.substr(text.size() - tail.size())) == LowerCase(tail);
}

// The search resumes after the inserted text, so "a, , b" with ", " to "," becomes "a,, b" and
// then "a,,b".
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (auto pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
        text.replace(pos, from.size(), to);
}

// Puts CR LF only between lines, so an empty vector gives an empty string and there is no CR LF
// after the last line.
std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += kCrLf;
        text += lines[i];
    }
    return text;
}

// The text without its final CR LF, as the writers add one of their own.
std::string withoutFinalLineEnd(std::string text) {
    // Only one trailing CR LF is removed.
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, kCrLf) == 0) text.resize(text.size() - 2);
    return text;
}

// Val reads the leading number of the field, and the result is narrowed to float.
float fieldValue(const std::string& field) { return static_cast<float>(Val(field)); }

}  // namespace

// n is clamped to NrOfRecords first, and the caller sees the clamped value through the reference.
std::vector<std::string> DateListEntries(const ProgramState& st, int& n) {
    std::vector<std::string> entries;
    if (n > st.NrOfRecords) n = st.NrOfRecords;
    // The newest index is capped by Datum's length, so a short Datum array cannot be read past its
    // end.
    const std::int64_t newest = std::min<std::int64_t>(st.NrOfRecords, static_cast<std::int64_t>(st.Datum.size()) - 1);
    const std::int64_t closes = static_cast<std::int64_t>(st.QuoteClose.size()) - 1;
    // The bound is inclusive, so n + 1 entries result: with NrOfRecords 10 and n 3, the entries
    // are for indices 10, 9, 8 and 7.
    for (std::int64_t i = newest; i >= static_cast<std::int64_t>(st.NrOfRecords) - n && i >= 0; --i) {
        // An index with no close is skipped instead of failing.
        if (i > closes) continue;
        entries.push_back(st.Datum[static_cast<std::size_t>(i)] + "      Close:" +
                          FormatGeneral(st.QuoteClose[static_cast<std::size_t>(i)]));
    }
    return entries;
}

bool SplitRatio(const std::string& txtSplit1, const std::string& txtSplit2, float& ratio) {
    const float newShares = static_cast<float>(Val(txtSplit1));
    // The ratio is the first box divided by the second: "1" and "2" give 0.5, so SplitStock halves
    // the prices and doubles the volumes.
    const float oldShares = static_cast<float>(Val(txtSplit2));
    if (oldShares == 0.0f) return false;
    const float r = newShares / oldShares;
    // !(r > 0) also rejects NaN, and a zero or negative first box is rejected too.
    if (!std::isfinite(r) || !(r > 0.0f)) return false;
    ratio = r;
    return true;
}

// nearbyint uses the current rounding mode; in the default mode 0.125 becomes 12.5, which rounds
// to 12 and gives 0.12, while 0.375 gives 0.38. The division by 100 gives the nearest float, not
// an exact cent.
float RoundCents(float value) { return std::nearbyint(value * 100.0f) / 100.0f; }

bool SplitStock(ProgramState& st, UiServices& ui, float Ratio, int TotRegel) {
    // The last index corrected: with NrOfRecords 100 and TotRegel 10, quotes 0..90 change.
    const std::int64_t last = static_cast<std::int64_t>(st.NrOfRecords) - TotRegel;
    // The shortest of the five arrays bounds the check, so every index written exists in all of
    // them.
    const std::size_t size = std::min({st.QuoteOpen.size(), st.QuoteHigh.size(), st.QuoteLow.size(),
                                       st.QuoteClose.size(), st.QuoteVolume.size()});
    // A negative last passes this check and the loop then changes nothing, and the call still
    // returns true.
    if (last >= static_cast<std::int64_t>(size) || !(Ratio > 0.0f) || !std::isfinite(Ratio)) {
        ReportError(st, ui, ErrorReportText("frmMainChartelion.SplitStock", err::SubscriptOutOfRange,
                                            "Subscript out of range",
                                            {{"Ratio", FormatGeneral(Ratio)}, {"TotRegel", std::to_string(TotRegel)},
                                             {"NrOfRecords", std::to_string(st.NrOfRecords)}}));
        return false;
    }
    for (std::int64_t i = 0; i <= last; ++i) {
        const auto k = static_cast<std::size_t>(i);
        st.QuoteOpen[k] = RoundCents(st.QuoteOpen[k] * Ratio);
        st.QuoteHigh[k] = RoundCents(st.QuoteHigh[k] * Ratio);
        st.QuoteLow[k] = RoundCents(st.QuoteLow[k] * Ratio);
        st.QuoteClose[k] = RoundCents(st.QuoteClose[k] * Ratio);
        // The volume is divided where the prices are multiplied, and it is rounded to a whole
        // number.
        st.QuoteVolume[k] = std::nearbyint(st.QuoteVolume[k] / Ratio);
    }
    return true;
}

bool calcValuesEnReplacePortfolioTekst(const ProgramState& st, UiServices& ui, const std::string& text, float r,
                                       std::string& result) {
    // result is preset so that on failure the caller gets the text unchanged.
    result = text;
    std::vector<std::string> lines = SplitLines(text);
    // The comparison ignores case, through endsWithIgnoringCase.
    const std::string fileField = "," + st.FileNameQuotes;
    // The piece after the last CR LF is no portfolio line.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        std::string& line = lines[i];
        // The quote file is always the last field, so only a line that ends
        // in it is the stock's: a longer file name that starts the same is not.
        if (!endsWithIgnoringCase(line, fileField)) continue;
        std::vector<std::string> fields = SplitFields(line);
        if (fields.size() < 3) {
            ReportError(st, ui, ErrorReportText("frmSelectStock.calcValuesEnReplacePortfolioTekst",
                                                err::SubscriptOutOfRange, "Subscript out of range",
                                                {{"i", std::to_string(i)},
                                                 {"UBound(Portfolio)", std::to_string(lines.size() - 1)}}));
            return false;
        }
        // The amount field itself is replaced: a name equal to the amount
        // must not be taken for it.
        fields[2] = FormatGeneral(RoundCents(fieldValue(fields[2]) / r));
        line.clear();
        // The fields are joined again with commas, in their original order.
        for (std::size_t f = 0; f < fields.size(); ++f) line += (f > 0 ? "," : "") + fields[f];
        // This removes a space after any comma on the line, inside other fields as well.
        replaceAll(line, ", ", ",");
    }
    // For "a\r\nb\r\n" the pieces are a, b and "", so the join ends in CR LF, which is then
    // dropped, giving "a\r\nb".
    result = withoutFinalLineEnd(joinLines(lines));
    return true;
}

bool ScaleSignalLevels(const ProgramState& st, UiServices& ui, const std::string& text, float r,
                       std::string& result, bool& changed) {
    // Both outputs are preset, so a failure leaves the text unchanged and changed false.
    changed = false;
    result = text;
    std::vector<std::string> lines = SplitLines(text);
    const std::string name = LowerCase(st.Stock);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const std::vector<std::string> fields = SplitFields(lines[i]);
        // The whole first field must equal the stock name, ignoring case; a name that only
        // contains it does not match.
        if (LowerCase(fields[0]) != name) continue;
        if (fields.size() < 5) {
            ReportError(st, ui, ErrorReportText(kSplitRoutine, err::SubscriptOutOfRange, "Subscript out of range",
                                                {{"strVoortgang", "Nu de evt. Signals lijst aanpassen."},
                                                 {"i", std::to_string(i)}}));
            return false;
        }
        // The rebuilt line uses the current spelling of Stock and the current quote file name, and
        // it keeps only the three level fields.
        std::string line = st.Stock + "," + st.FileNameQuotes;
        // Levels are multiplied by r, unlike portfolio amounts, which are divided: a level of 10
        // with r 0.5 becomes 5.
        for (std::size_t f = 2; f <= 4; ++f) line += "," + FormatGeneral(RoundCents(fieldValue(fields[f]) * r));
        lines[i] = line;
        changed = true;
    }
    // The final CR LF is kept here, and the caller removes it before writing.
    result = joinLines(lines);
    return true;
}

void WriteSplitToFiles(ProgramState& st, UiServices& ui, float r, const SplitMessages& messages) {
    // The quote file is written first; if that fails, the portfolio and signals are left
    // untouched.
    if (!OverWriteFile(st, ui, st.FileNameQuotes)) return;

    const std::string portfolioPath = st.Pad + "Portfolio.clx";
    const std::string portfolio = ReadFileFromDisk(st, ui, portfolioPath);
    // The portfolio is parsed and rewritten only when some line ends in the quote file field
    // followed by CR LF.
    if (portfolio.find("," + st.FileNameQuotes + kCrLf) != std::string::npos) {
        std::string changedText;
        if (calcValuesEnReplacePortfolioTekst(st, ui, portfolio, r, changedText) &&
            ReplaceFileOnDisk(st, ui, portfolioPath, changedText)) {
            // The busy state is turned off before the message is shown.
            ui.setBusy(false);
            ui.showMessage(messages.portfolioChanged);
        }
    }

    const std::string signalsPath = st.Pad + "Signals.ini";
    const std::string signals = ReadFileFromDisk(st, ui, signalsPath);
    // This is a quick substring check ignoring case; ScaleSignalLevels then matches whole names.
    if (st.Stock.empty() || LowerCase(signals).find(LowerCase(st.Stock)) == std::string::npos) return;
    std::string scaled;
    bool changed = false;
    if (!ScaleSignalLevels(st, ui, signals, r, scaled, changed)) return;
    // The old list is kept as backup like the quote file and the portfolio.
    if (changed && !ReplaceFileOnDisk(st, ui, signalsPath, withoutFinalLineEnd(scaled))) return;
    ui.setBusy(false);
    ui.showMessage(messages.splitReady);
}

}  // namespace chartelion
