#include "core/gainers/GainersLosers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <unordered_set>

#include "core/portfolio/Portfolio.h"
#include "core/shell/Catalog.h"
#include "core/shell/CatalogLines.h"
#include "core/shell/ErrorReport.h"
#include "core/shell/NumberText.h"
#include "core/store/Dates.h"
#include "core/store/FileRoutines.h"
#include "core/store/FileTail.h"
#include "core/store/QuoteFiles.h"
#include "core/store/StockList.h"

namespace chartelion {

namespace {

// Portfolio entries join the candidates under this type and code.
constexpr const char* kPortfolioCandidateType = "Portf";
constexpr const char* kPortfolioCandidateCode = "Nep";
// The words the portfolio windows put in the quote lines they record: such a
// file holds no real quotes to compare.
constexpr std::string_view kPlaceholderQuotes = "Open,Hoog,Laag";
// Every quote line has six fields, so one line back is five elements back.
constexpr int kLine = 5;

std::string field(const std::vector<std::string>& fields, std::size_t i) {
    return i < fields.size() ? fields[i] : std::string();
}

// Field 3 of a candidate line without splitting the whole line.
std::string_view quoteFileField(std::string_view line) {
    for (int i = 0; i < 3; ++i) {
        const auto comma = line.find(',');
        if (comma == std::string_view::npos) return {};
        line.remove_prefix(comma + 1);
    }
    return line.substr(0, line.find(','));
}

std::vector<std::string_view> splitElements(std::string_view text) {
    std::vector<std::string_view> elements;
    elements.reserve(text.size() / 6 + 1);
    std::size_t start = 0;
    for (std::size_t comma; (comma = text.find(',', start)) != std::string_view::npos; start = comma + 1)
        elements.push_back(text.substr(start, comma - start));
    elements.push_back(text.substr(start));
    return elements;
}

// The text after the line break inside an element ("950\r\n02/14/03" gives
// "02/14/03"); nothing when the element holds no line break. A lone LF counts
// too, as in every reader of the program.
std::optional<std::string_view> afterLineBreak(std::string_view element) {
    const auto lf = element.find('\n');
    if (lf == std::string_view::npos) return std::nullopt;
    return element.substr(lf + 1);
}

std::string dateText(std::string_view element) {
    const auto date = afterLineBreak(element);
    return date ? std::string(*date) : std::string();
}

// A quote-file date (month/day/year, "/" or "-", two- or four-digit year) as
// a day serial; read without messages, because a ranking walks many of them.
// A date the quote reader would refuse is none here either.
std::optional<std::int64_t> quoteDaySerial(std::string_view date) {
    std::uint32_t sortDate = 0;
    if (!QuoteFileSortDate(date, sortDate)) return std::nullopt;
    const int year = static_cast<int>(sortDate / 10000), month = static_cast<int>(sortDate / 100 % 100);
    return DaySerial(year, month, static_cast<int>(sortDate % 100));
}

// The day `months` before, with the same day number; a day the target month
// does not have runs on into the next month (31 March - 1 month = 3 March).
std::int64_t monthsEarlier(std::int64_t serial, int months) {
    int year = 0, month = 0, day = 0;
    DateFromSerial(serial, year, month, day);
    int index = year * 12 + (month - 1) - months;
    return DaySerial(index / 12, index % 12 + 1, 1) + (day - 1);
}

std::int64_t targetDay(std::int64_t last, const std::string& code) {
    if (code == "Maand") return monthsEarlier(last, 1);
    if (code == "Kwartaal") return monthsEarlier(last, 3);
    if (code == "Jaar") return monthsEarlier(last, 12);
    int year = 0, month = 0, day = 0;
    DateFromSerial(last, year, month, day);
    return DaySerial(year - 1, 12, 31);  // "Ytd"
}

// A date that cannot be read where the lines say one stands. `target` is
// unknown while the last date itself is being read.
void reportPrevNrError(const ProgramState& st, UiServices& ui, const std::string& fileName, const std::string& date,
                       std::optional<std::int64_t> target, int n, int lastElement, const std::string& code) {
    int year = 0, month = 0, day = 0;
    if (target) DateFromSerial(*target, year, month, day);
    ReportError(st, ui, ErrorReportText("frmGainersLosers.GetPrevNr", err::TypeMismatch, "Type mismatch",
                                        {{"strBestand", fileName},
                                         {"DateValue(Datum2) - DateValue(ExactDate)", date},
                                         {"ExactDate", target ? QuoteDateFromSerial(*target) : std::string()},
                                         {"NrOfDays", " " + std::to_string(n)},
                                         {"AantalRowsInKoersBestand", " " + std::to_string(lastElement)},
                                         {"Periode", " " + code},
                                         {"Maand ", " " + std::to_string(month)},
                                         {"Jaar ", " " + std::to_string(year)}}));
}

std::string formatRounded(float value, float scale, std::string_view pattern) {
    // Halves go to the even neighbour; adding 0 turns a rounded -0 into 0.
    const float rounded = std::nearbyint(value * scale) / scale + 0.0f;
    return FormatNumber(rounded, pattern);
}

float numberAt(const std::vector<std::string_view>& elements, int i) {
    return static_cast<float>(Val(elements[static_cast<std::size_t>(i)]));
}

}  // namespace

std::vector<std::string> TypeFilterItems(const ProgramState& st) {
    std::vector<std::string> items{kAllStocks};
    for (auto& type : StockTypeList(st)) items.push_back(std::move(type));
    items.emplace_back(kPortfolioStocks);
    return items;
}

bool CheckTypeSelected(const std::vector<TypeFilter>& filters) {
    return std::any_of(filters.begin(), filters.end(), [](const TypeFilter& f) { return f.ticked; });
}

std::vector<std::string> AssembleValidStockTypeStrings(const ProgramState& st, UiServices& ui,
                                                       const std::vector<TypeFilter>& filters) {
    std::vector<std::string> stockList = ReadStockListLines(st, ui);
    std::vector<std::string> candidates;
    const bool all = std::any_of(filters.begin(), filters.end(),
                                 [](const TypeFilter& f) { return f.ticked && f.type == kAllStocks; });
    if (all) {
        candidates = std::move(stockList);
    } else {
        std::vector<PortfolioEntry> portfolio;
        bool portfolioRead = false;
        for (const auto& filter : filters) {
            // A list that shows nothing (its stored index lies beyond the
            // types) selects no stocks.
            if (!filter.ticked || filter.type.empty()) continue;
            if (filter.type == kPortfolioStocks) {
                if (!portfolioRead) portfolio = ReadPortfolio(st, ui);
                portfolioRead = true;
                for (const auto& h : portfolio)
                    candidates.push_back(std::string(kPortfolioCandidateType) + "," + h.name + "," +
                                         kPortfolioCandidateCode + "," + h.quoteFile);
                continue;
            }
            for (const auto& line : stockList) {
                const auto comma = line.find(',');
                if (line.compare(0, comma, filter.type) == 0) candidates.push_back(line);
            }
        }
        RemoveDoubleEntries(candidates);
    }
    if (candidates.empty()) {
        const Catalog texts(st.sTaal);
        ui.showMessage(texts.line(txt::gainersLosers::msgNoCandidates));
        ReportError(st, ui, ErrorReportText("frmGainersLosers.AssembleValidStockTypeStrings", 9998,
                                            "Could not find data in frmGainersLosers.AssembleValidStockTypeStrings."));
    }
    return candidates;
}

void RemoveDoubleEntries(std::vector<std::string>& lines) {
    std::unordered_set<std::string_view> seen;
    seen.reserve(lines.size());
    std::vector<std::string> kept;
    kept.reserve(lines.size());
    for (auto& line : lines) {
        if (line.empty()) continue;
        // The views point into `lines`, whose strings stay where they are
        // until the end; only the kept copies move.
        if (!seen.insert(quoteFileField(line)).second) continue;
        kept.push_back(line);
    }
    lines = std::move(kept);
}

int GetPrevNr(const ProgramState& st, UiServices& ui, const std::vector<std::string_view>& elements, int dayEstimate,
              const std::string& periodCode, const std::string& fileName) {
    const int last = static_cast<int>(elements.size()) - 1;  // U
    if (last < kLine) return kPrevTooFewLines;
    // The date element of the line n - 1 lines back, and its day. A line the
    // text does not hold whole (before its start, or cut off by it) has no
    // line break in that element.
    const auto element = [&](int n) { return elements[static_cast<std::size_t>(last - kLine * n)]; };
    const auto holdsLine = [&](int n) { return last - kLine * n >= 0 && afterLineBreak(element(n)).has_value(); };
    const auto lineDay = [&](int n) -> std::optional<std::int64_t> {
        const auto date = afterLineBreak(element(n));
        return date ? quoteDaySerial(*date) : std::nullopt;
    };

    const auto lastDay = lineDay(1);
    if (!lastDay) {
        reportPrevNrError(st, ui, fileName, dateText(element(1)), std::nullopt, dayEstimate, last, periodCode);
        return kPrevTooFewLines;
    }
    const std::int64_t target = targetDay(*lastDay, periodCode);
    int n = dayEstimate;
    if (periodCode == "Ytd") n = static_cast<int>(*lastDay - target);
    if (last < kLine * n) n = last / kLine - 1;
    if (n < 1 || !holdsLine(n)) return last > 9 ? kPrevNotInText : kPrevTooFewLines;

    // Each line reached on the way must have a date that can be read.
    const auto dayOf = [&](int at, std::optional<std::int64_t>& day) {
        day = lineDay(at);
        if (!day) reportPrevNrError(st, ui, fileName, dateText(element(at)), target, at, last, periodCode);
        return day.has_value();
    };
    std::optional<std::int64_t> day;
    if (!dayOf(n, day)) return kPrevTooFewLines;
    if (*day < target) {
        // Forward to the first line on or after the target, then back one
        // when it lies after it.
        while (*day < target && n > 1) {
            if (!dayOf(--n, day)) return kPrevTooFewLines;
        }
        if (*day > target) ++n;
    } else {
        // Back to the first line on or before the target, or to the oldest
        // line the text holds.
        while (*day > target && holdsLine(n + 1)) {
            if (!dayOf(++n, day)) return kPrevTooFewLines;
        }
    }
    const int v = kLine * n - 4;
    return v < 2 ? 6 : v;
}

GainersRow RowFromTail(const ProgramState& st, UiServices& ui, const std::string& name, std::string_view tail,
                       int period, const std::string& fileName, bool& failed) {
    failed = false;
    if (tail.size() >= 1 && tail.back() == '\n') tail.remove_suffix(1);
    if (tail.size() >= 1 && tail.back() == '\r') tail.remove_suffix(1);
    if (tail.find(kPlaceholderQuotes) != std::string_view::npos) return {};
    const auto elements = splitElements(tail);
    const int last = static_cast<int>(elements.size()) - 1;
    const GainersPeriod& p = kGainersPeriods[static_cast<std::size_t>(period)];
    const std::string code = p.code;
    int v = 0;
    if (code == "Dag") {
        v = kLine + 1;
    } else if (code == "Week") {
        v = 5 * kLine + 1;
    } else {
        v = GetPrevNr(st, ui, elements, p.dayEstimate, code, fileName);
        if (v == kPrevNotInText) {
            ui.showMessage(Catalog(st.sTaal).line(txt::gainersLosers::msgErrorInFile) + fileName + ".");
            failed = true;
            return {};
        }
    }
    GainersRow row;
    if (last - v < kLine) {
        row.change = "0";
        return row;
    }
    const float lastClose = numberAt(elements, last - 1);
    const float comparisonClose = numberAt(elements, last - v);
    const float change = comparisonClose == 0.0f ? 0.0f : 100.0f * (lastClose - comparisonClose) / comparisonClose;
    row.name = name;
    row.comparisonDate = dateText(elements[static_cast<std::size_t>(last - v - 4)]);
    row.lastDate = dateText(elements[static_cast<std::size_t>(last - kLine)]);
    row.change = formatRounded(change, 10.0f, "0.0");
    row.close = formatRounded(lastClose, 100.0f, "0.00");
    return row;
}

RankingRun GainersLosersList(ProgramState& st, UiServices& ui, const std::vector<std::string>& candidates,
                             const RankingOptions& options) {
    RankingRun run;
    run.candidates = candidates.size();
    run.rows.resize(candidates.size());
    const int period = options.period >= 0 && options.period < static_cast<int>(kGainersPeriods.size())
                           ? options.period
                           : kDefaultGainersPeriod;
    const long long bytes = kGainersPeriods[static_cast<std::size_t>(period)].tailBytes;
    if (options.checkData) {
        st.CheckDataSelect = 1;
        if (options.writeSettings) options.writeSettings();
    }
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const auto fields = SplitFields(candidates[i]);
        const std::string fileName = field(fields, 3);
        if (fileName.size() > 1) {
            const std::string path = st.QuotesS + fileName;
            if (!IsSafeFileName(fileName)) {
                // A name that would leave the quotes folder is no quote file of ours.
                ui.showMessage(st.isDutch() ? "Bestand " + path + " ontbreekt." : "File " + path + " is missing.");
                ++run.missingFiles;
            } else {
                if (options.checkData) {
                    // The check may rewrite the file; the loaded stock stays the main window's.
                    const std::string stock = st.Stock;
                    const bool fout = st.Fout;
                    std::vector<std::string> dates;
                    std::vector<float> o, h, l, c, vol;
                    std::int32_t lastIndex = 0;
                    ReadQuotes(st, ui, dates, o, h, l, c, vol, fileName, lastIndex);
                    st.Stock = stock;
                    st.Fout = fout;
                }
                const std::string tail = GainersLosersData(st, ui, path, bytes);
                if (tail.empty() && !FileExists(path)) {
                    ++run.missingFiles;
                } else {
                    bool failed = false;
                    run.rows[i] = RowFromTail(st, ui, field(fields, 1), tail, period, fileName, failed);
                    if (failed) ++run.failedFiles;
                }
            }
        }
        ui.processEvents();
        if (options.stopRequested && options.stopRequested()) {
            run.stopped = true;
            break;
        }
    }
    return run;
}

bool NumericChange(const std::string& text, float& value) {
    if (text.empty()) return false;
    const char* first = text.data();
    const char* end = first + text.size();
    if (*first == '+') ++first;
    const auto [stop, ec] = std::from_chars(first, end, value);
    return ec == std::errc() && stop == end;
}

void SortArray(std::vector<GainersRow>& rows) {
    struct Keyed {
        float change;
        std::size_t index;
    };
    std::vector<Keyed> numeric;
    numeric.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        float value = 0.0f;
        if (NumericChange(rows[i].change, value)) numeric.push_back({value, i});
    }
    std::vector<std::size_t> places;
    places.reserve(numeric.size());
    for (const auto& k : numeric) places.push_back(k.index);
    std::stable_sort(numeric.begin(), numeric.end(), [](const Keyed& a, const Keyed& b) { return a.change < b.change; });
    std::vector<GainersRow> sorted;
    sorted.reserve(numeric.size());
    for (const auto& k : numeric) sorted.push_back(std::move(rows[k.index]));
    for (std::size_t j = 0; j < places.size(); ++j) rows[places[j]] = std::move(sorted[j]);
}

GainersLosersChoice ChooseGainersAndLosers(const std::vector<GainersRow>& sortedRows) {
    GainersLosersChoice choice;
    const auto shown = [](const GainersRow& row, bool gain) {
        float value = 0.0f;
        if (!NumericChange(row.change, value) || row.comparisonDate == "Datum") return false;
        return gain ? value > 0.0f : value < 0.0f;
    };
    for (auto it = sortedRows.rbegin(); it != sortedRows.rend() && choice.gainers.size() < kShownRows; ++it)
        if (shown(*it, true)) choice.gainers.push_back(*it);
    for (auto it = sortedRows.begin(); it != sortedRows.end() && choice.losers.size() < kShownRows; ++it)
        if (shown(*it, false)) choice.losers.push_back(*it);
    return choice;
}

std::vector<GainersRow> RankedByChange(const std::vector<GainersRow>& rows) {
    std::vector<std::pair<float, const GainersRow*>> ranked;
    for (const auto& row : rows) {
        float value = 0.0f;
        if (!row.name.empty() && NumericChange(row.change, value)) ranked.emplace_back(value, &row);
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<GainersRow> result;
    result.reserve(ranked.size());
    for (const auto& r : ranked) result.push_back(*r.second);
    return result;
}

RankingRun CalcAll(ProgramState& st, UiServices& ui, const std::vector<TypeFilter>& filters,
                   const RankingOptions& options) {
    const std::vector<std::string> candidates = AssembleValidStockTypeStrings(st, ui, filters);
    if (candidates.empty()) return {};
    RankingRun run = GainersLosersList(st, ui, candidates, options);
    SortArray(run.rows);
    return run;
}

}  // namespace chartelion
