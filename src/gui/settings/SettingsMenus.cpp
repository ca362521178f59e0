#include "gui/settings/SettingsMenus.h"

#include "gui/charting/frmSelectStock.h"
#include "gui/settings/frmSettings.h"
#include "gui/shell/frmMainChartelion.h"

namespace chartelion::gui {

void InstallSettingsMenus(frmMainChartelion& main) {
    main.onMenuItem("mnuSettings", [&main] {
        OpenWindows& windows = main.openWindows();
        // The selection window goes first: both would act on the stock shown.
        if (!windows.find<frmSettings>())
            if (frmSelectStock* select = windows.find<frmSelectStock>()) select->close();
        windows.open<frmSettings>([&main] { return new frmSettings(main.context(), main); });
    });
}

}  // namespace chartelion::gui
