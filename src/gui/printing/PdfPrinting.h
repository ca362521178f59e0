#pragma once
// The printouts as PDF files, for `chartelion-cli print`: the same core jobs
// the print windows run, on a PDF printer, with no window shown.

#include <array>
#include <optional>
#include <string>

#include "core/shell/ProgramState.h"
#include "core/shell/UiServices.h"

namespace chartelion::gui {

struct PrintOutcome {
    int exitCode = 0;     // 0 written, 1 failed, 2 a request outside the data
    std::string message;  // for stderr when not written
};

PrintOutcome PrintStockListToPdf(const ProgramState& st, UiServices& ui, const std::string& outFile);

struct GraphsPdfRequest {
    std::string fileName;      // the stock's quote file, in the quotes folder
    std::optional<int> end;    // the view ends at this quote; none: at the newest
    std::array<bool, 9> indicators{};  // the indicator graphs 0..8 under the quote graph
    std::string outFile;
};

// The portfolio overview as the portfolio window's Print prints it; exit code
// 1 with the window's message when there is nothing to print.
PrintOutcome PrintPortfolioToPdf(const ProgramState& st, UiServices& ui, const std::string& outFile);

// The main window is laid out off screen at its saved size for the
// settings read into `st` (the data period included), then printed as
// "Print Graphs" prints it.
PrintOutcome PrintGraphsToPdf(ProgramState& st, UiServices& ui, const GraphsPdfRequest& request);

}  // namespace chartelion::gui
