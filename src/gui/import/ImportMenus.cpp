#include "gui/import/ImportMenus.h"

#include <QAction>

#include "gui/import/frmAddNewQuotes.h"
#include "core/indicators/IndicatorTable.h"
#include "gui/import/frmImportNewQuotes.h"
#include "gui/shell/frmMainChartelion.h"

namespace chartelion::gui {

namespace {

// After a run the main window shows its stock again, with the new quotes.
void reloadAfterRun(ImportChooserWindow& window, frmMainChartelion& main) {
    QObject::connect(&window, &ImportChooserWindow::quotesChanged, &main, [&main] {
        if (main.ReadQuotes2(main.state().FileNameQuotes)) main.ResetMainChartelionWindow(indicator_id::Volume);
    });
}

}  // namespace

void InstallImportMenus(frmMainChartelion& main) {
    QAction* import = main.menuItem("mnuImport");
    QAction* daily = main.menuItem("mnuAddNewQuotes");
    // Installing twice would open every window twice.
    if (import->property("importMenusInstalled").toBool()) return;
    import->setProperty("importMenusInstalled", true);

    import->setEnabled(true);
    QObject::connect(import, &QAction::triggered, &main, [&main] {
        frmImportNewQuotes window(main);
        reloadAfterRun(window, main);
        window.exec();
    });
    daily->setEnabled(true);
    QObject::connect(daily, &QAction::triggered, &main, [&main] {
        frmAddNewQuotes window(main);
        reloadAfterRun(window, main);
        window.exec();
    });
}

}  // namespace chartelion::gui
