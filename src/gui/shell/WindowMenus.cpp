/*
 * Hooks the menu items of the chart, import, portfolio, gainers and signals parts into the main
 * window, one installer call per part, and then installs the import windows' F1 help requests.
 */
#include "gui/shell/WindowMenus.h"

#include "gui/charting/ChartMenus.h"
#include "gui/gainers/GainersMenus.h"
#include "gui/import/ImportMenus.h"
#include "gui/portfolio/PortfolioMenus.h"
#include "gui/shell/HelpRequests.h"
#include "gui/shell/frmMainChartelion.h"
#include "gui/signals/SignalsMenus.h"

namespace chartelion::gui {

void InstallWindowMenus(frmMainChartelion& main) {
    InstallChartMenus(main);
    InstallImportMenus(main);
    InstallPortfolioMenus(main);
    InstallGainersMenus(main);
    InstallSignalsMenus(main);
    // Runs after the menu installers, so it comes last in the hook-up.
    InstallHelpRequests(main);
}

}  // namespace chartelion::gui
