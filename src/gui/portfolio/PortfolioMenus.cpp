/*
 * Makes the main window's mnuPortfolio item open a frmPortfolio, built on the main window's
 * context, through its list of open windows.
 */
#include "gui/portfolio/PortfolioMenus.h"

#include "gui/portfolio/frmPortfolio.h"
#include "gui/shell/frmMainChartelion.h"

namespace chartelion::gui {

void InstallPortfolioMenus(frmMainChartelion& main) {
    main.onMenuItem("mnuPortfolio", [&main] {
        main.openWindows().open<frmPortfolio>([&main] { return new frmPortfolio(main.context()); });
    });
}

}  // namespace chartelion::gui
