#include "core/indicators/RelativeStrength.h"
#include "core/shell/TextUtil.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "core/indicators/IndicatorSupport.h"
#include "core/indicators/QuoteDateDays.h"
#include "core/shell/ErrorReport.h"
#include "core/shell/NumberText.h"
#include "core/store/FileRoutines.h"

namespace chartelion {

using namespace indicators_detail;

namespace {

// The position of c in text from `from` on, or the text's size. A plain loop:
// the fields searched are a few characters long, too short for a library
// search to pay for its call.
std::size_t scanFor(std::string_view text, char c, std::size_t from) {
    while (from < text.size() && text[from] != c) ++from;
    return from;
}

std::string_view firstField(std::string_view line) { return line.substr(0, scanFor(line, ',', 0)); }

// Stops the walk when a date cannot be converted.
struct DateStop {};

// The comparison's lines as kept from the last run against the same file
// name and text, or freshly split (line 0 is the header and the last element
// the text after the final line end).
std::vector<RsComparisonLine>& comparisonLines(RsComparisonLines& kept, const std::string& fileName,
                                               const std::string& text) {
    if (!kept.lines.empty() && kept.fileName == fileName && kept.text == text) return kept.lines;
    kept.clear();
    kept.fileName = fileName;
    kept.text = text;
    for (const std::string_view line : SplitLineViews(kept.text)) {
        RsComparisonLine entry;
        entry.text = line;
        kept.lines.push_back(entry);
    }
    return kept.lines;
}

// Reads a comparison line's date once: a short-form date keeps its day number;
// any other is converted afresh at each use, so that a failing one reports
// exactly when it did before anything was kept.
void readDate(RsComparisonLine& line) {
    if (line.date != RsComparisonLine::Date::Unread) return;
    line.dateText = firstField(line.text);
    const std::optional<std::int64_t> d = ShortQuoteDateDays(line.dateText);
    line.date = d ? RsComparisonLine::Date::Short : RsComparisonLine::Date::Other;
    if (d) line.days = *d;
}

std::optional<std::int64_t> lineDays(const ProgramState& st, UiServices& ui, RsComparisonLine& line) {
    readDate(line);
    if (line.date == RsComparisonLine::Date::Short) return line.days;
    return QuoteDateDays(st, ui, std::string(line.dateText));
}

// Whether the stock's date is written exactly as the line's valid plain
// date: then it is that day, and converting it could neither fail nor report.
bool sameShortDate(RsComparisonLine& line, const std::string& stockDate) {
    readDate(line);
    return line.date == RsComparisonLine::Date::Short && stockDate.size() == line.dateText.size() &&
           std::memcmp(line.dateText.data(), stockDate.data(), stockDate.size()) == 0;
}

// The close (fifth field) of a comparison line, read once.
float lineClose(RsComparisonLine& line) {
    if (line.closeState == RsComparisonLine::Close::Unread) {
        std::size_t start = 0;
        for (int field = 0; field < 4 && line.closeState == RsComparisonLine::Close::Unread; ++field) {
            const auto comma = scanFor(line.text, ',', start);
            if (comma == line.text.size()) line.closeState = RsComparisonLine::Close::Missing;
            start = comma + 1;
        }
        if (line.closeState == RsComparisonLine::Close::Unread) {
            line.close = static_cast<float>(Val(line.text.substr(start, scanFor(line.text, ',', start) - start)));
            line.closeState = RsComparisonLine::Close::Read;
        }
    }
    // A shorter line fails as the missing array element would.
    if (line.closeState == RsComparisonLine::Close::Missing) failSubscript();
    return line.close;
}

}  // namespace

std::string RsComparisonFileName(const std::string& stockListText, const std::string& cboRSItem) {
    const std::string code = cboRSItem.substr(0, cboRSItem.find(','));
    const std::string search = LowerCase("," + code + ",");
    const std::string text = LowerCase(stockListText);
    auto at = text.find(search);
    if (at == std::string::npos) return {};
    const auto second = text.find(search, at + 1);
    if (second != std::string::npos) at = second;
    const auto from = at + search.size();
    const auto end = stockListText.find("\r\n", from);
    return stockListText.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

RsOutcome calcRS(ProgramState& st, UiServices& ui, IndicatorData& ind, std::int32_t start,
                 const std::string& comparisonFileName, const std::string& comparisonText) {
    std::string marker;
    ind.RsRange = {};
    const std::int32_t N = st.NrOfRecords;
    const std::int32_t s0 = start;
    std::int32_t s = s0;
    try {
        zeros(ind.RsValues, static_cast<std::int64_t>(N) + 1);
        auto& R = ind.RsValues;
        put(R, N + 1) = 1.0f;
        marker = "Read StockList.clx done";
        marker = "FileName done";

        if (comparisonFileName == st.FileNameQuotes) {
            ui.showMessage(MsgRSNotPossible(st));
            return RsOutcome::SameStock;
        }

        std::vector<RsComparisonLine>& lines = comparisonLines(ind.RsComparison, comparisonFileName, comparisonText);
        marker = "ReadFileFromDisk(Me.QuotesS & FileName) done";
        const std::int32_t U = static_cast<std::int32_t>(lines.size()) - 1;
        if (U < 2) {
            ui.showMessage(MsgNotEnoughDataRS(st));
            return RsOutcome::NotEnoughData;
        }
        std::int32_t n = U - 1;

        const bool shortComparison = U - 1 < N - s0;
        if (shortComparison) {
            s = N - U + 3;
            for (std::int32_t k = s0; k <= s; ++k) put(R, k) = 1.0f;
        }
        marker = "NrOfRecords - StartOrg > j";

        // Every date is converted as it is reached, so that the first one that
        // fails stops the walk where it always did.
        auto stockDate = [&](std::int32_t j) -> const std::string& {
            if (j < 0 || j >= static_cast<std::int32_t>(st.Datum.size())) failSubscript();
            return st.Datum[static_cast<std::size_t>(j)];
        };
        auto stockDays = [&](const std::string& date) {
            std::optional<std::int64_t> d = ShortQuoteDateDays(date);
            if (!d) d = QuoteDateDays(st, ui, date);
            if (!d) throw DateStop{};
            return *d;
        };
        // A line is kept for the next day when the stock has no quote on its
        // day, so its last conversion is remembered rather than repeated.
        std::int32_t convertedLine = -1;
        std::int64_t convertedDays = 0;
        auto daysOfLine = [&](std::int32_t line) {
            if (line != convertedLine) {
                const std::optional<std::int64_t> d = lineDays(st, ui, lines[static_cast<std::size_t>(line)]);
                if (!d) throw DateStop{};
                convertedDays = *d;
                convertedLine = line;
            }
            return convertedDays;
        };
        auto ratioFrom = [&](std::int32_t line, std::int32_t j) {
            const float c = lineClose(lines[static_cast<std::size_t>(line)]);
            put(R, j) = c != 0.0f ? get(st.QuoteClose, j) / c : get(R, j + 1);
        };
        auto carryDown = [&](std::int32_t from) {
            for (std::int32_t k = from; k >= s; --k) put(R, k) = get(R, k + 1);
        };

        marker = "Start=" + std::to_string(s) + "\r\nNrOfRecords=" + std::to_string(N);
        for (std::int32_t j = N; j >= s; --j) {
            // Every comparison line has been used: the older days carry the ratio after them.
            if (n < 1) {
                carryDown(j);
                break;
            }
            // Both files usually write the same dates alike, which spares
            // converting the stock's date at most steps.
            const std::string& date = stockDate(j);
            RsComparisonLine& line = lines[static_cast<std::size_t>(n)];
            const bool alike = sameShortDate(line, date);
            const std::int64_t d = alike ? line.days : stockDays(date);
            std::int64_t diff = alike ? 0 : daysOfLine(n) - d;
            bool keepLine = false;
            bool finished = false;
            if (diff == 0) {
                ratioFrom(n, j);
            } else {
                for (;;) {
                    if (diff < 0) {
                        // No comparison quote on day j.
                        put(R, j) = j == N ? 0.0f : get(R, j + 1);
                        keepLine = true;
                        break;
                    }
                    if (n == 1) {
                        carryDown(j);
                        finished = true;
                        break;
                    }
                    --n;
                    diff = daysOfLine(n) - d;
                    if (diff == 0) {
                        ratioFrom(n, j);
                        break;
                    }
                }
            }
            if (finished) break;
            if (!keepLine) --n;
        }

        ind.RsMax = 100.0f;
        ind.RsMin = 100.0f;
        const float c = get(R, s);
        if (c == 0.0f) return RsOutcome::Stopped;
        // A comparison of one quote puts s at N + 1, where the array ends.
        if (shortComparison)
            for (std::int32_t k = s0; k <= s + 1 && k <= N + 1; ++k) put(R, k) = c;
        for (std::int32_t i = s0; i <= N; ++i) {
            float& r = put(R, i);
            if (r == 0.0f) r = c;
            r = 100.0f * r / c;
            if (r > ind.RsMax) ind.RsMax = r;
            if (r < ind.RsMin) ind.RsMin = r;
        }
        marker = "Schalen naar 100 en min max bepalen done";
        ind.RsMax = ind.RsMax + 1.0f;
        ind.RsMin = ind.RsMin - 1.0f;
        st.RSdone = true;
        ind.RsRange = {s0, N};
        return RsOutcome::Done;
    } catch (const DateStop&) {
        return RsOutcome::Stopped;
    } catch (const RoutineError& e) {
        st.Fout = true;
        ReportRoutineError(st, ui,
                           ErrorReportText("frmMainChartelion.calcRS", e.number, e.description) + marker + "\r\n");
        return RsOutcome::Stopped;
    }
}

}  // namespace chartelion
