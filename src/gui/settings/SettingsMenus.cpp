#include "gui/settings/SettingsMenus.h"

#include <QAction>

#include "gui/settings/frmSettings.h"
#include "gui/shell/frmMainChartelion.h"

namespace chartelion::gui {

namespace {

void redraw(frmMainChartelion& main) {
    if (main.isUnloading()) return;
    main.graphBackgroundsChanged();
    if (!main.state().Datum.empty()) main.ResetMainChartelionWindow(main.selectedIndicator());
}

}  // namespace

void InstallSettingsMenus(frmMainChartelion& main) {
    QAction* item = main.menuItem("mnuSettings");
    // Installing twice would open the window twice.
    if (!item || item->property("settingsMenusInstalled").toBool()) return;
    item->setProperty("settingsMenusInstalled", true);

    item->setEnabled(true);
    QObject::connect(item, &QAction::triggered, &main, [&main] {
        frmSettings::Open(main, [&main](frmSettings& window) {
            QObject::connect(&window, &frmSettings::looksChanged, &main, [&main] { redraw(main); });
            QObject::connect(&window, &frmSettings::settingsSet, &main, [&main](bool languageChanged) {
                if (languageChanged) main.ApplyLanguageTexts();
                main.graphBackgroundsChanged();
                if (!main.state().Datum.empty()) main.ShowDataPeriodSetting();
            });
        });
    });
}

}  // namespace chartelion::gui
