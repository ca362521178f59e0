#include "core/indicators/QuoteDateDays.h"

#include "core/shell/NumberText.h"
#include "core/store/Dates.h"

namespace chartelion {

std::optional<std::int64_t> ShortQuoteDateDays(std::string_view date) {
    // The checker writes every date as "mm/dd/yy", or "mm/dd/yyyy" for a year
    // outside the two-digit window. For a valid date of either form the round
    // trip through the display text gives the calendar day of the year as
    // written (two digits in the window), so the indicator walks over
    // thousands of dates skip building and re-reading the text.
    PlainDate parts;
    if ((date.size() != 8 && date.size() != 10) || date[2] != '/' || date[5] != '/' ||
        !ReadPlainDate(date, false, parts))
        return std::nullopt;
    const int year = parts.calendarYear();
    if (!IsValidDate(year, parts.month, parts.day)) return std::nullopt;
    return DaySerial(year, parts.month, parts.day);
}

std::optional<std::int64_t> QuoteDateDays(const ProgramState& st, UiServices& ui, const std::string& date) {
    if (const auto fast = ShortQuoteDateDays(date)) return fast;
    // Anything else takes the full road.
    const std::string shown = ConvertDate(st, ui, date);
    if (shown.empty()) return std::nullopt;
    int year = 0, month = 0, day = 0;
    if (!ParseMediumDate(shown, year, month, day)) return std::nullopt;
    return DaySerial(year, month, day);
}

}  // namespace chartelion
