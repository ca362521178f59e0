#pragma once
// Day arithmetic on quote-file dates: a date text goes through ConvertDate,
// as everywhere in the program, and its display text is read back into a day
// number.

#include <cstdint>
#include <optional>
#include <string>

#include "core/shell/ProgramState.h"
#include "core/shell/UiServices.h"

namespace chartelion {

// Days since 30 December 1899 of a quote-file date ("mm/dd/yy"); nothing when
// ConvertDate gives empty text (it reports what it has to).
std::optional<std::int64_t> QuoteDateDays(const ProgramState& st, UiServices& ui, const std::string& date);

}  // namespace chartelion
