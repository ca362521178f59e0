#include "gui/gainers/GainersMenus.h"

#include <QAction>

#include "gui/gainers/frmGainersLosers.h"
#include "gui/shell/frmMainChartelion.h"

namespace chartelion::gui {

void InstallGainersMenus(frmMainChartelion& main) {
    QAction* item = main.menuItem("mnuGainersLosers");
    if (!item) return;
    item->setEnabled(true);
    QObject::connect(item, &QAction::triggered, &main, [&main] {
        OpenWindows& windows = main.openWindows();
        const bool opening = windows.find<frmGainersLosers>() == nullptr;
        frmGainersLosers* window =
            windows.open<frmGainersLosers>([&main] { return new frmGainersLosers(main.context(), main); });
        if (opening) window->rankOnOpening();
    });
}

}  // namespace chartelion::gui
