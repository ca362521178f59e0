/*
 * Reads the date texts of quote files and imports, turns them into sort dates yyyymmdd (as text or
 * as a number), writes them back as mm/dd/yy, and sorts quote records by date. The sorts compare
 * `date` as plain text, so records are in calendar order only once they hold eight-digit sort
 * dates. The usual order is Convert2SortDate, then QuickSort, then ConvertSortDate2_mm_dd_yy.
 * Readers and writers share one two-digit-year window, ExpandYear, so that a written year reads
 * back as the same year.
 */
#include "core/store/Dates.h"
#include "core/shell/TextUtil.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "core/shell/Catalog.h"
#include "core/shell/CatalogLines.h"
#include "core/shell/ErrorReport.h"
#include "core/shell/NumberText.h"
#include "core/store/FileRoutines.h"

namespace chartelion {

namespace {

// Each name takes four characters with its comma, which ConvertMonthString2Int uses to turn a
// match position into a month number.
const char* kEnglishMonths = "Jan,Feb,Mar,Apr,May,Jun,Jul,Aug,Sep,Oct,Nov,Dec";
const char* kDutchMonths = "Jan,Feb,Mrt,Apr,Mei,Jun,Jul,Aug,Sep,Okt,Nov,Dec";

// A date part far outside any calendar becomes -1, which no date accepts
// (not even as a two-digit year); converting it as it stands would overflow the int.
int toInt(const std::string& text) {
    const double value = std::nearbyint(Val(text));
    return value >= -1e9 && value <= 1e9 ? static_cast<int>(value) : -1;
}

bool allDigits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return c >= '0' && c <= '9'; });
}

std::string twoDigits(int n) {
    std::string s = std::to_string(n);
    return s.size() < 2 ? "0" + s : s;
}

bool usesMonthName(int layout) {
    return layout == MMM_DD_YY || layout == DD_MMM_YY || layout == YY_MMM_DD || layout == MMM_DD_YY_Dash ||
           layout == DD_MMM_YY_Dash || layout == YY_MMM_DD_Dash;
}

}  // namespace

bool ReadPlainDate(std::string_view date, bool dashes, PlainDate& parts) {
    int values[3] = {0, 0, 0};
    std::size_t lengths[3] = {0, 0, 0};
    std::size_t part = 0;
    for (const char c : date) {
        if (c == '/' || (dashes && c == '-')) {
            if (++part == 3) return false;
        } else if (c >= '0' && c <= '9') {
            // Capping each part at four digits keeps the running value far below int overflow,
            // before the part lengths are checked below.
            if (++lengths[part] > 4) return false;
            values[part] = values[part] * 10 + (c - '0');
        } else {
            return false;
        }
    }
    // Exactly two separators are needed. For example, "2/14/03" gives values {2,14,3} with lengths
    // {1,2,2}, and "2/14/003" fails on its three-digit year.
    if (part != 2 || lengths[0] == 0 || lengths[0] > 2 || lengths[1] == 0 || lengths[1] > 2) return false;
    if (lengths[2] != 2 && lengths[2] != 4) return false;
    parts = {values[0], values[1], values[2], static_cast<int>(lengths[2])};
    return true;
}

// "03" becomes 2003, while "0055", written with four digits, stays year 55.
int PlainDate::calendarYear() const { return yearDigits <= 2 ? ExpandYear(year) : year; }

int ExpandYear(int year) {
    // The window's edges: 60 becomes 2060, 61 becomes 1961, and 100 or -1 are returned unchanged.
    if (year >= 0 && year <= 60) return year + 2000;
    if (year >= 61 && year <= 99) return year + 1900;
    return year;
}

int YearOfText(const std::string& yearText) {
    // Only digit characters are counted, so the choice between expanding and keeping follows the
    // digits written, not the text's length.
    const auto digits = std::count_if(yearText.begin(), yearText.end(), [](unsigned char c) { return std::isdigit(c); });
    const int year = toInt(yearText);
    return digits <= 2 ? ExpandYear(year) : year;
}

bool QuoteFileSortDate(std::string_view date, std::uint32_t& sortDate) {
    PlainDate parts;
    if (!ReadPlainDate(date, /*dashes=*/true, parts)) return false;
    const int year = parts.calendarYear();
    // Years below 1000 would give fewer than eight digits and break text order. For example,
    // "02-14-2003" becomes 20030214.
    if (year < 1000 || !IsValidDate(year, parts.month, parts.day)) return false;
    sortDate = static_cast<std::uint32_t>(year * 10000 + parts.month * 100 + parts.day);
    return true;
}

std::string UnplaceableDateMessage(const ProgramState& st, const std::string& path, std::size_t line,
                                   std::string_view date) {
    const std::string where = path + ", " + st.lang("line ", "regel ") + std::to_string(line) + ": ";
    return st.lang("File " + where + std::string(date) + " is not a valid date (mm/dd/yy or mm/dd/yyyy).",
                   "Bestand " + where + std::string(date) + " is geen geldige datum (mm/dd/jj of mm/dd/jjjj).");
}

int ConvertMonthString2Int(const std::string& month) {
    // An empty text, or a name found in neither list, gives 1.
    if (month.empty()) return 1;
    const std::string needle = LowerCase(month);
    auto p = LowerCase(kEnglishMonths).find(needle);
    if (p == std::string::npos) p = LowerCase(kDutchMonths).find(needle);
    if (p == std::string::npos) return 1;
    // Example: "Okt" is not in the English list, and its Dutch position 36 gives 36/4+1 = 10.
    return static_cast<int>(std::nearbyint(static_cast<double>(p) / 4.0 + 1.0));
}

std::string SortDate(const std::string& date, int layout) {
    std::string text = date;
    // Dashes become slashes, so one split serves both the plain and the _Dash layouts.
    std::replace(text.begin(), text.end(), '-', '/');
    const auto parts = SplitFields(text, '/');
    // A text with no "/" or "-" splits into a single part and gives "", which Convert2SortDate
    // reports.
    if (parts.size() < 3) return {};
    std::string monthText, dayText, yearText;
    switch (layout) {
        case MM_DD_YY: case MMM_DD_YY: case MM_DD_YY_Dash: case MMM_DD_YY_Dash:
            monthText = parts[0], dayText = parts[1], yearText = parts[2];
            break;
        case DD_MM_YY: case DD_MMM_YY: case DD_MM_YY_Dash: case DD_MMM_YY_Dash:
            dayText = parts[0], monthText = parts[1], yearText = parts[2];
            break;
        // Every year-first layout lands here.
        default:
            yearText = parts[0], monthText = parts[1], dayText = parts[2];
            break;
    }
    const int month = usesMonthName(layout) ? ConvertMonthString2Int(monthText) : toInt(monthText);
    const int day = toInt(dayText);
    const int year = YearOfText(yearText);
    // Nothing is validated here; IsValidSortDate decides afterwards. For example, DD_MMM_YY
    // "14/Feb/03" gives 2003, "02", "14", so "20030214".
    return std::to_string(year) + twoDigits(month) + twoDigits(day);
}

bool IsValidSortDate(const std::string& sortDate) {
    // The digits are checked first, so stoi cannot throw on this text.
    if (sortDate.size() != 8 || !allDigits(sortDate)) return false;
    return IsValidDate(std::stoi(sortDate.substr(0, 4)), std::stoi(sortDate.substr(4, 2)),
                       std::stoi(sortDate.substr(6, 2)));
}

bool IsQuoteFileDate(const std::string& date) {
    const auto parts = SplitFields(date, '/');
    if (parts.size() != 3) return false;
    const std::string &month = parts[0], &day = parts[1], &year = parts[2];
    if (!allDigits(month) || !allDigits(day) || !allDigits(year)) return false;
    if (month.size() > 2 || day.size() > 2 || (year.size() != 2 && year.size() != 4)) return false;
    const int fullYear = YearOfText(year);
    return fullYear >= 1000 && IsValidDate(fullYear, std::stoi(month), std::stoi(day));
}

bool Convert2SortDate(const ProgramState& st, UiServices& ui, std::vector<QuoteRecord>& records, int layout) {
    for (std::size_t i = 0; i < records.size(); ++i) {
        std::string sortDate = SortDate(records[i].date, layout);
        if (sortDate.empty()) {
            ReportError(st, ui, ErrorReportText("Sort.bas.Convert2SortDate", err::SubscriptOutOfRange,
                                                "Subscript out of range",
                                                {{"i", std::to_string(i)}, {"Datum", records[i].date}}));
            return false;
        }
        // A failure partway through returns with the earlier records already converted and the
        // rest left as they were.
        records[i].date = std::move(sortDate);
    }
    return true;
}

std::string SortDateToMmDdYy(const std::string& sortDate) {
    if (sortDate.size() < 8) return sortDate;
    // Two digits name only the years 1961-2060 (ExpandYear); any other year
    // keeps all four, or the next read would move it by a century.
    const std::string year = sortDate.substr(0, 4);
    // Four-digit texts compare like numbers. For example, 2061 keeps "2061", because "61" would
    // read back as 1961.
    const bool twoDigitYear = year >= "1961" && year <= "2060";
    return sortDate.substr(4, 2) + "/" + sortDate.substr(6, 2) + "/" + (twoDigitYear ? year.substr(2) : year);
}

void ConvertSortDate2_mm_dd_yy(std::vector<QuoteRecord>& records) {
    // An empty date in the first record is taken to mean the list holds no dates, and all records
    // are left as they are.
    if (records.empty() || records.front().date.empty()) return;
    for (auto& r : records) r.date = SortDateToMmDdYy(r.date);
}

// Sorts the inclusive range [lo, hi]. Only records with a strictly greater date are shifted, so
// equal dates keep their order.
void InsertSort(std::vector<QuoteRecord>& records, long lo, long hi) {
    for (long i = lo + 1; i <= hi; ++i) {
        QuoteRecord moving = std::move(records[i]);
        long j = i - 1;
        while (j >= lo && records[j].date > moving.date) {
            records[j + 1] = std::move(records[j]);
            --j;
        }
        records[j + 1] = std::move(moving);
    }
}

long Partition(std::vector<QuoteRecord>& records, long lo, long hi) {
    // The pivot is copied, because the swaps below move the middle record away.
    const std::string pivot = records[(lo + hi) / 2].date;
    long i = lo - 1;
    long j = hi;
    for (;;) {
        while (records[j].date > pivot) --j;
        do {
            ++i;
        } while (records[i].date < pivot);
        if (i >= j) return j;
        std::swap(records[i], records[j]);
        --j;
    }
}

void QuickSort(std::vector<QuoteRecord>& records, long lo, long hi) {
    while (lo < hi) {
        // Ranges of at most 51 records go to insertion sort.
        if (hi - lo <= 50) {
            InsertSort(records, lo, hi);
            return;
        }
        const long p = Partition(records, lo, hi);
        // Recursing only into the smaller part and looping on the larger keeps the recursion depth
        // logarithmic in the range size.
        if (p - lo < hi - p) {
            QuickSort(records, lo, p);
            lo = p + 1;
        } else {
            QuickSort(records, p + 1, hi);
            hi = p;
        }
    }
}

std::string ConvertDate(const ProgramState& st, UiServices& ui, std::string date) {
    if (date.size() < 3) return {};
    // Quote characters are removed before any check. The text kept in `original` is this stripped
    // form, and that is the text the error report shows.
    date.erase(std::remove(date.begin(), date.end(), '"'), date.end());
    const std::string original = date;
    auto fail = [&](const std::string& description, const std::vector<std::string>& parts) {
        auto part = [&](std::size_t i) { return i < parts.size() ? parts[i] : std::string(); };
        ReportError(st, ui, ErrorReportText("frmMainChartelion.ConvertDate", err::DateConversion, description,
                                            {{"Datum", original}, {"Jaar", part(2)}, {"Maand", part(0)},
                                             {"Dag", part(1)}}));
        return std::string();
    };
    auto dateError = [&st] { return Catalog(st.sTaal).line(txt::main::msgDateConversion); };
    // A separator only counts at position 3 or later.
    const bool slashLater = date.size() > 3 && date.find('/', 3) != std::string::npos;
    const bool dashLater = date.size() > 3 && date.find('-', 3) != std::string::npos;
    if (!slashLater && !dashLater) return fail(dateError(), {});
    // Only "/" splits the text, so a dashed date passes the check above but yields one part and is
    // reported as "Subscript out of range".
    const auto parts = SplitFields(date, '/');
    if (parts.size() < 3) return fail("Subscript out of range", parts);
    const int month = toInt(parts[0]);
    const int day = toInt(parts[1]);
    const int year = YearOfText(parts[2]);
    // Example: "2/14/03" gives month 2, day 14 and year 2003, which passes the check and goes to
    // MediumDate.
    if (!IsValidDate(year, month, day)) return fail(dateError(), parts);
    return MediumDate(year, month, day);
}

}  // namespace chartelion
