#include "gui/gainers/GainersMenus.h"

#include <QAction>

#include "core/shell/Catalog.h"
#include "core/shell/CatalogLines.h"
#include "gui/gainers/frmGainersLosers.h"
#include "gui/kit/Cp1252.h"
#include "gui/shell/frmMainChartelion.h"

namespace chartelion::gui {

namespace {

void showStock(frmMainChartelion& main, const QString& name) {
    const ProgramState& st = main.state();
    const std::string notFound = Catalog(st.sTaal).line(txt::gainersLosers::msgFileNotFound);
    main.ShowStock(toCp1252(name), st.CheckDataSelect != 0 ? 1 : 0, notFound);
}

}  // namespace

void InstallGainersMenus(frmMainChartelion& main) {
    QAction* item = main.menuItem("mnuGainersLosers");
    // Installing twice would open the window twice.
    if (!item || item->property("gainersMenusInstalled").toBool()) return;
    item->setProperty("gainersMenusInstalled", true);

    item->setEnabled(true);
    QObject::connect(item, &QAction::triggered, &main, [&main] {
        const bool opened = frmGainersLosers::Find(main) == nullptr;
        frmGainersLosers* window = frmGainersLosers::Open(main);
        if (opened)
            QObject::connect(window, &frmGainersLosers::showRequested, &main,
                             [&main](const QString& name) { showStock(main, name); });
    });
}

}  // namespace chartelion::gui
