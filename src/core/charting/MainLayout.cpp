#include "core/charting/MainLayout.h"

#include <algorithm>
#include <cmath>

namespace chartelion {

namespace {

int rounded(double v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

MainLayout ComputeMainLayout(const MainLayoutInput& in) {
    MainLayout l;
    if (in.W < 1860 || in.H < 2115) return l;
    l.changed = true;

    // The quote graph takes 59.1 % of the height above a fixed 2105.
    const int hQ = rounded((in.H - 2105) * 0.591);
    const int left = in.graphLeft;
    const int columnWidth = in.dataPeriod.width;
    const int wG = rounded(in.W - columnWidth - left - 400);
    const int t0 = rounded(in.stockNameTop + in.stockName.height + 80);

    // The right column: Bollinger at the top; period list, Activate and the
    // scroll bar ending level with the bottom of the quote graph.
    const int x = left + wG + 50;
    l.bollinger = {x, t0 + 20, columnWidth - 20, 0};
    const int periodTop = hQ + t0 - in.dataPeriod.height - in.scrollBar.height - 90;
    l.dataPeriod = {x, periodTop, columnWidth, in.dataPeriod.height};
    l.activate = {x, periodTop - in.activate.height + 20, columnWidth - 20, in.activate.height};
    l.scrollBar = {x, periodTop + in.dataPeriod.height + 90, columnWidth - 20, in.scrollBar.height};

    l.quoteGraph = {left, l.bollinger.top, wG, hQ};
    const int indTop = hQ + t0 + 780;
    l.indicatorGraph = {left, indTop, wG, in.H - indTop - 1300};

    l.indicatorHelpLeft = in.W - in.indicatorHelp.width - 300;
    l.indicatorHelpTop = indTop - in.indicatorHelp.height - 50;

    // Header labels, right-aligned over the quote graph.
    l.stockNameLeft = left + wG - in.difference.width - in.upDown.width - in.stockName.width - 300;
    l.upDownLeft = l.stockNameLeft + in.stockName.width + 40;
    l.differenceLeft = l.upDownLeft + in.upDown.width + 40;

    // One row of indicator buttons, or two rows in a narrow window.
    const double r = wG / 11.0;
    const double t = std::max(r, 870.0);
    for (int i = 0; i < 11; ++i) {
        const int bh = in.indicatorButtons[i].height;
        if (r >= 870.0) {
            l.buttonLeft[i] = rounded(450 + i * t);
            l.buttonTop[i] = indTop - bh - 20;
        } else if (i < 5) {
            l.buttonLeft[i] = rounded(450 + i * t);
            l.buttonTop[i] = indTop - bh - 250;
        } else {
            l.buttonLeft[i] = rounded(450 + (i - 5) * t);
            l.buttonTop[i] = indTop - bh;
        }
    }
    // "V" follows "Wm%R"; "RS" stands directly left of the comparison list.
    l.buttonLeft[10] = rounded(l.buttonLeft[8] + t);
    l.rsLeft = l.indicatorHelpLeft - in.rsList.width - 150;
    l.rsTop = indTop - in.rsList.height - 50;
    l.buttonLeft[9] = l.rsLeft - in.indicatorButtons[9].width;

    l.quoteDatesTop = hQ + t0 + 20;
    l.indicatorDatesTop = indTop + l.indicatorGraph.height + 20;
    l.valueLabelsLeft = x;
    // The volatility read-out stands in the right column, under the time controls.
    l.volatilityLeft = x;
    l.volatilityTop = l.scrollBar.top + l.scrollBar.height + 90;
    return l;
}

}  // namespace chartelion
