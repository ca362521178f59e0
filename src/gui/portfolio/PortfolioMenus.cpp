#include "gui/portfolio/PortfolioMenus.h"

#include <QAction>

#include "gui/portfolio/frmPortfolio.h"
#include "gui/shell/frmMainChartelion.h"

namespace chartelion::gui {

void InstallPortfolioMenus(frmMainChartelion& main) {
    QAction* portfolio = main.menuItem("mnuPortfolio");
    // Installing twice would open the window twice.
    if (portfolio->property("portfolioMenusInstalled").toBool()) return;
    portfolio->setProperty("portfolioMenusInstalled", true);
    portfolio->setEnabled(true);
    QObject::connect(portfolio, &QAction::triggered, &main, [&main] { frmPortfolio::Open(main); });
}

}  // namespace chartelion::gui
