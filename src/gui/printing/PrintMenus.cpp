/*
 * Connects File, Print and File, Print Stock List to their modal windows. It also builds the
 * ShownGraphs through which the graphs window reads the main window's view at printing time.
 */
#include "gui/printing/PrintMenus.h"

#include <QAction>

#include "gui/charting/ChartInteraction.h"
#include "gui/printing/frmPrintStockList.h"
#include "gui/shell/frmMainChartelion.h"

namespace chartelion::gui {

ShownGraphs GraphsShownIn(frmMainChartelion& main) {
    // The lambda captures main by reference and runs only when called. The stock name, layout and
    // trend lines are therefore those of the moment of printing, and main must outlive the
    // ShownGraphs.
    auto view = [&main] {
        GraphsPrintInput in;
        in.stockName = main.stockNameShown();
        const QuoteGraphLayout layout = main.quoteGraphLayout();
        in.screenInnerWidth = layout.innerWidth;
        in.screenInnerHeight = layout.innerHeight;
        in.trendLines = main.interaction().Lijn;
        // Each trend line's tick comes from its mnuDrawLine_k menu item. A missing item counts as
        // unticked.
        for (std::size_t k = 0; k < in.trendLineChecked.size(); ++k) {
            const QAction* item = main.menuItem(QString("mnuDrawLine_%1").arg(k));
            in.trendLineChecked[k] = item && item->isChecked();
        }
        return in;
    };
    return {view, [&main]() -> const QuoteChart& { return main.quoteChart(); }};
}

void InstallPrintMenus(frmMainChartelion& main) {
    main.onMenuItem("mnuPrintStockList", [&main] {
        // The window lives on the stack, and exec blocks until it closes.
        frmPrintStockList window(main.context());
        window.exec();
    });
    main.onMenuItem("mnuPrint", [&main] {
        frmPrintGraphs window(main.context(), GraphsShownIn(main));
        window.exec();
    });
}

}  // namespace chartelion::gui
