#include "indicators/QuoteDateDays.h"

#include "shell/NumberText.h"
#include "store/Dates.h"

namespace chartelion {

std::optional<std::int64_t> QuoteDateDays(const ProgramState& st, UiServices& ui, const std::string& date) {
    const std::string shown = ConvertDate(st, ui, date);
    if (shown.empty()) return std::nullopt;
    int year = 0, month = 0, day = 0;
    if (!ParseMediumDate(shown, year, month, day)) return std::nullopt;
    return DaySerial(year, month, day);
}

}  // namespace chartelion
