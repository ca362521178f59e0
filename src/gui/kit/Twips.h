#pragma once
// Sizes and positions of the windows are kept in twips, as the settings file
// stores them; the screen works in logical pixels.

#include <cmath>

namespace chartelion::gui {

inline constexpr int kTwipsPerPixel = 15;

inline int twipsToPx(double twips) { return static_cast<int>(std::nearbyint(twips / kTwipsPerPixel)); }
inline int pxToTwips(int px) { return px * kTwipsPerPixel; }

}  // namespace chartelion::gui
