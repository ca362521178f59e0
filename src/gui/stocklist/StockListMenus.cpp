#include "gui/stocklist/StockListMenus.h"

#include <QAction>

#include "gui/kit/Cp1252.h"
#include "gui/shell/frmMainChartelion.h"
#include "gui/stocklist/frmAddStock2List.h"
#include "gui/stocklist/frmEditStockList.h"

namespace chartelion::gui {

namespace {

// The stock on screen is shown again under its new name.
void showRenamedStock(frmMainChartelion& main, const QString& oldName, const QString& newName) {
    ProgramState& st = main.state();
    if (oldName == newName || fromCp1252(st.Stock) != oldName) return;
    main.ShowStock(toCp1252(newName), 0, {});
}

// The stock on screen is drawn again from its edited quote file.
void showEditedQuotes(frmMainChartelion& main, const QString& fileName) {
    if (fromCp1252(main.state().FileNameQuotes) != fileName) return;
    if (main.ReadQuotes2(main.state().FileNameQuotes)) main.ResetMainChartelionWindow(0);
}

void openEditor(frmMainChartelion& main, bool editData) {
    frmEditStockList::Open(main, editData, [&main](frmEditStockList& window) {
        QObject::connect(&window, &frmEditStockList::stockListChanged, &main,
                         [&main](const QString& oldName, const QString& newName) {
                             showRenamedStock(main, oldName, newName);
                         });
        QObject::connect(&window, &frmEditStockList::quotesChanged, &main,
                         [&main](const QString& fileName) { showEditedQuotes(main, fileName); });
    });
}

}  // namespace

void InstallStockListMenus(frmMainChartelion& main) {
    QAction* add = main.menuItem("mnuAddDelete");
    // Installing twice would open every window twice.
    if (!add || add->property("stockListMenusInstalled").toBool()) return;
    add->setProperty("stockListMenusInstalled", true);

    add->setEnabled(true);
    QObject::connect(add, &QAction::triggered, &main, [&main] {
        frmAddStock2List window(main, &main);
        window.exec();
    });
    QAction* editList = main.menuItem("mnuEditStockList");
    editList->setEnabled(true);
    QObject::connect(editList, &QAction::triggered, &main, [&main] { openEditor(main, false); });
    QAction* editData = main.menuItem("mnuEditData");
    editData->setEnabled(true);
    QObject::connect(editData, &QAction::triggered, &main, [&main] { openEditor(main, true); });
}

}  // namespace chartelion::gui
