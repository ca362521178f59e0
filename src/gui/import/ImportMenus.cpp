/*
 * Registers the two import menu items on the main window. Each opens its window on the stack and
 * runs it modally, with the main window as the settings host.
 */
#include "gui/import/ImportMenus.h"

#include "gui/import/frmAddNewQuotes.h"
#include "gui/import/frmImportNewQuotes.h"
#include "gui/shell/frmMainChartelion.h"

namespace chartelion::gui {

void InstallImportMenus(frmMainChartelion& main) {
    main.onMenuItem("mnuImport", [&main] {
        frmImportNewQuotes window(main.context(), main);
        window.exec();
    });
    main.onMenuItem("mnuAddNewQuotes", [&main] {
        frmAddNewQuotes window(main.context(), main);
        window.exec();
    });
}

}  // namespace chartelion::gui
