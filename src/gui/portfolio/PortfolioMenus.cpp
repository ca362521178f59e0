#include "gui/portfolio/PortfolioMenus.h"

#include <QAction>

#include "gui/portfolio/frmPortfolio.h"
#include "gui/shell/frmMainChartelion.h"

namespace chartelion::gui {

void InstallPortfolioMenus(frmMainChartelion& main) {
    QAction* portfolio = main.menuItem("mnuPortfolio");
    portfolio->setEnabled(true);
    QObject::connect(portfolio, &QAction::triggered, &main, [&main] {
        main.openWindows().open<frmPortfolio>([&main] { return new frmPortfolio(main.context()); });
    });
}

}  // namespace chartelion::gui
