#include "core/indicators/QuoteDateDays.h"

#include <cctype>

#include "core/shell/NumberText.h"
#include "core/store/Dates.h"

namespace chartelion {

namespace {

bool twoDigits(const std::string& text, std::size_t at, int& value) {
    const auto a = static_cast<unsigned char>(text[at]);
    const auto b = static_cast<unsigned char>(text[at + 1]);
    if (!std::isdigit(a) || !std::isdigit(b)) return false;
    value = (a - '0') * 10 + (b - '0');
    return true;
}

}  // namespace

std::optional<std::int64_t> QuoteDateDays(const ProgramState& st, UiServices& ui, const std::string& date) {
    // The checker writes every date as "mm/dd/yy"; for a valid date of that
    // form the round trip through the display text is the calendar day of
    // the expanded year, so the indicator walks over thousands of dates skip
    // building and re-reading the text. Anything else takes the full road.
    int month = 0, day = 0, year = 0;
    if (date.size() == 8 && date[2] == '/' && date[5] == '/' && twoDigits(date, 0, month) &&
        twoDigits(date, 3, day) && twoDigits(date, 6, year)) {
        year = ExpandYear(year);
        if (IsValidDate(year, month, day)) return DaySerial(year, month, day);
    }
    const std::string shown = ConvertDate(st, ui, date);
    if (shown.empty()) return std::nullopt;
    if (!ParseMediumDate(shown, year, month, day)) return std::nullopt;
    return DaySerial(year, month, day);
}

}  // namespace chartelion
