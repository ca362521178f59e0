#pragma once
// Shared by the chart routines: rounding of twips and the error report every
// chart routine files under the main window's name.

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "core/shell/ErrorReport.h"

namespace chartelion::chart_detail {

// To the nearest whole number, halves to the even neighbour.
inline int rounded(double v) { return static_cast<int>(std::nearbyint(v)); }

inline void report(const ProgramState& st, UiServices& ui, const std::string& routine, int number,
                   const std::string& description,
                   std::initializer_list<std::pair<std::string, std::string>> extras = {}) {
    ReportError(st, ui, ErrorReportText("frmMainChartelion." + routine, number, description, extras));
    ui.setBusy(false);
}

}  // namespace chartelion::chart_detail
