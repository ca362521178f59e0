/*
 * Registers the Gainers / Losers menu item, which opens or brings back the ranking window through
 * the main window's list of open windows.
 */
#include "gui/gainers/GainersMenus.h"

#include "gui/gainers/frmGainersLosers.h"
#include "gui/shell/frmMainChartelion.h"

namespace chartelion::gui {

void InstallGainersMenus(frmMainChartelion& main) {
    main.onMenuItem("mnuGainersLosers", [&main] {
        OpenWindows& windows = main.openWindows();
        // Checked before open, so that rankOnOpening runs only for a window created by this click.
        const bool opening = windows.find<frmGainersLosers>() == nullptr;
        frmGainersLosers* window =
            windows.open<frmGainersLosers>([&main] { return new frmGainersLosers(main.context(), main); });
        if (opening) window->rankOnOpening();
    });
}

}  // namespace chartelion::gui
