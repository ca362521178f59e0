/*
 * Reads Portfolio.clx from the program folder st.Pad and keeps two fields from each line: field 1
 * as the name and field 6 as the quote file. A line too short for a field leaves that field empty.
 */
#include "core/gainers/PortfolioHoldings.h"

#include "core/store/FileRoutines.h"

namespace chartelion {

std::vector<PortfolioHolding> ReadPortfolioHoldings(const ProgramState& st, UiServices& ui) {
    auto lines = SplitLines(ReadFileFromDisk(st, ui, st.Pad + "Portfolio.clx"));
    lines.pop_back();  // the remainder after the final CR LF
    std::vector<PortfolioHolding> holdings;
    holdings.reserve(lines.size());
    for (const auto& line : lines) {
        const auto fields = SplitFields(line);
        PortfolioHolding h;
        if (fields.size() > 1) h.name = fields[1];
        if (fields.size() > 6) h.quoteFile = fields[6];
        holdings.push_back(std::move(h));
    }
    return holdings;
}

}  // namespace chartelion
