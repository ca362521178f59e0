#pragma once
// Where the main window, its client area and its two graphs are on the
// screen, for the windows that open beside them.

#include <QRect>

namespace chartelion::gui {

struct ChartPlaces {
    QRect frame, client, quoteGraph, indicatorGraph;
};

}  // namespace chartelion::gui
