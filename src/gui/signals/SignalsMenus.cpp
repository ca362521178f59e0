/*
 * Wires the two Signals menu items to their windows. Overview goes through ShowSignalsOverview.
 * Edit goes through the main window's open-windows list, which is handed a factory that builds a
 * frmSignalsEdit with the main window's context.
 */
#include "gui/signals/SignalsMenus.h"

#include "gui/shell/frmMainChartelion.h"
#include "gui/signals/frmSignalsEdit.h"
#include "gui/signals/frmSignalsOverview.h"

namespace chartelion::gui {

void InstallSignalsMenus(frmMainChartelion& main) {
    main.onMenuItem("mnuSignalsOverview", [&main] { ShowSignalsOverview(main.context()); });
    main.onMenuItem("mnuSignalsEdit", [&main] {
        // The lambdas hold the main window by reference, so they depend on it outliving its own
        // menu items.
        main.openWindows().open<frmSignalsEdit>([&main] { return new frmSignalsEdit(main.context()); });
    });
}

}  // namespace chartelion::gui
