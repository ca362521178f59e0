#pragma once
// Shared by the chart routines: rounding of twips.

#include <cmath>

namespace chartelion::chart_detail {

// To the nearest whole number, halves to the even neighbour.
inline int rounded(double v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace chartelion::chart_detail
