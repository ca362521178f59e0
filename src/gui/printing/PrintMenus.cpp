#include "gui/printing/PrintMenus.h"

#include <QAction>

#include "gui/printing/frmPrintGraphs.h"
#include "gui/printing/frmPrintStockList.h"
#include "gui/shell/frmMainChartelion.h"

namespace chartelion::gui {

void InstallPrintMenus(frmMainChartelion& main) {
    QAction* stockList = main.menuItem("mnuPrintStockList");
    // Installing twice would open every window twice.
    if (stockList->property("printMenusInstalled").toBool()) return;
    stockList->setProperty("printMenusInstalled", true);

    stockList->setEnabled(true);
    QObject::connect(stockList, &QAction::triggered, &main, [&main] {
        frmPrintStockList window(main);
        window.exec();
    });
    QAction* graphs = main.menuItem("mnuPrint");
    graphs->setEnabled(true);
    QObject::connect(graphs, &QAction::triggered, &main, [&main] {
        frmPrintGraphs window(main);
        window.exec();
    });
}

}  // namespace chartelion::gui
