#include "core/indicators/QuoteDateDays.h"

#include "core/shell/NumberText.h"
#include "core/store/Dates.h"

namespace chartelion {

namespace {

bool twoDigits(std::string_view text, std::size_t at, int& value) {
    const char a = text[at];
    const char b = text[at + 1];
    if (a < '0' || a > '9' || b < '0' || b > '9') return false;
    value = (a - '0') * 10 + (b - '0');
    return true;
}

}  // namespace

std::optional<std::int64_t> ShortQuoteDateDays(std::string_view date) {
    // The checker writes every date as "mm/dd/yy"; for a valid date of that
    // form the round trip through the display text is the calendar day of
    // the expanded year, so the indicator walks over thousands of dates skip
    // building and re-reading the text.
    int month = 0, day = 0, year = 0;
    if (date.size() == 8 && date[2] == '/' && date[5] == '/' && twoDigits(date, 0, month) &&
        twoDigits(date, 3, day) && twoDigits(date, 6, year)) {
        year = ExpandYear(year);
        if (IsValidDate(year, month, day)) return DaySerial(year, month, day);
    }
    return std::nullopt;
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
