#pragma once
// Where the main window's chart controls go for a window size, all in twips.

#include <array>

namespace chartelion {

struct TwipsSize {
    int width = 0, height = 0;
};

struct TwipsRect {
    int left = 0, top = 0, width = 0, height = 0;
};

// The window's outer size and the sizes of the controls that do not change with it.
struct MainLayoutInput {
    int W = 0, H = 0;
    int graphLeft = 500;  // left of both graphs; never changes
    TwipsSize dataPeriod, scrollBar, activate, indicatorHelp, rsList;
    int stockNameTop = 0;
    TwipsSize stockName, upDown, difference;  // the header labels as they are now
    std::array<TwipsSize, 11> indicatorButtons{};
};

struct MainLayout {
    bool changed = false;  // false: the window is too small, everything stays
    TwipsRect bollinger, dataPeriod, activate, scrollBar, quoteGraph, indicatorGraph;
    int indicatorHelpLeft = 0, indicatorHelpTop = 0;
    int stockNameLeft = 0, upDownLeft = 0, differenceLeft = 0;
    std::array<int, 11> buttonLeft{}, buttonTop{};
    int rsLeft = 0, rsTop = 0;
    int quoteDatesTop = 0, indicatorDatesTop = 0;
    int valueLabelsLeft = 0;
    int volatilityLeft = 0, volatilityTop = 0;
};

// The layout rules of the main window (ResizeWindow).
MainLayout ComputeMainLayout(const MainLayoutInput& in);

}  // namespace chartelion
