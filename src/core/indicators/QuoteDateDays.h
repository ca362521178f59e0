#pragma once
// Day arithmetic on quote-file dates: a date text goes through ConvertDate,
// as everywhere in the program, and its display text is read back into a day
// number.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/shell/ProgramState.h"
#include "core/shell/UiServices.h"

namespace chartelion {

// Days since 30 December 1899 of a quote-file date ("mm/dd/yy"); nothing when
// ConvertDate gives empty text (it reports what it has to).
std::optional<std::int64_t> QuoteDateDays(const ProgramState& st, UiServices& ui, const std::string& date);

// The same day number for a valid date written exactly "mm/dd/yy" or
// "mm/dd/yyyy", without ConvertDate; nothing for any other text, which then
// needs QuoteDateDays.
std::optional<std::int64_t> ShortQuoteDateDays(std::string_view date);

}  // namespace chartelion
