#include "gui/signals/SignalsMenus.h"

#include <QAction>

#include "gui/shell/frmMainChartelion.h"
#include "gui/signals/frmSignalsEdit.h"
#include "gui/signals/frmSignalsOverview.h"

namespace chartelion::gui {

void InstallSignalsMenus(frmMainChartelion& main) {
    QAction* overview = main.menuItem("mnuSignalsOverview");
    QAction* edit = main.menuItem("mnuSignalsEdit");
    overview->setEnabled(true);
    QObject::connect(overview, &QAction::triggered, &main, [&main] { ShowSignalsOverview(main.context()); });
    edit->setEnabled(true);
    QObject::connect(edit, &QAction::triggered, &main, [&main] {
        main.openWindows().open<frmSignalsEdit>([&main] { return new frmSignalsEdit(main.context()); });
    });
}

}  // namespace chartelion::gui
