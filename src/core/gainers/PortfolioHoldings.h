#pragma once
// The few fields of Portfolio.clx that the gainers/losers ranking needs: the
// name of each entry and its quote file. A small reader of its own, until the
// ranking can use the portfolio module's reader.

#include <string>
#include <vector>

#include "core/shell/ProgramState.h"
#include "core/shell/UiServices.h"

namespace chartelion {

struct PortfolioHolding {
    std::string name;       // field 1
    std::string quoteFile;  // field 6; empty for a savings or bank account
};

// Every line of Portfolio.clx in file order; nothing when the file is missing.
// A line with fewer than seven fields keeps what it has (missing fields read
// as empty text), so an account without a quote file is still an entry.
std::vector<PortfolioHolding> ReadPortfolioHoldings(const ProgramState& st, UiServices& ui);

}  // namespace chartelion
