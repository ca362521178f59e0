#include "gui/import/ImportMenus.h"

#include <QAction>

#include "gui/import/frmAddNewQuotes.h"
#include "gui/import/frmImportNewQuotes.h"
#include "gui/shell/frmMainChartelion.h"

namespace chartelion::gui {

void InstallImportMenus(frmMainChartelion& main) {
    QAction* import = main.menuItem("mnuImport");
    import->setEnabled(true);
    QObject::connect(import, &QAction::triggered, &main, [&main] {
        frmImportNewQuotes window(main.context(), main);
        window.exec();
    });
    QAction* daily = main.menuItem("mnuAddNewQuotes");
    daily->setEnabled(true);
    QObject::connect(daily, &QAction::triggered, &main, [&main] {
        frmAddNewQuotes window(main.context(), main);
        window.exec();
    });
}

}  // namespace chartelion::gui
