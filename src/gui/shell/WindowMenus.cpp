#include "gui/shell/WindowMenus.h"

#include "gui/charting/ChartMenus.h"
#include "gui/gainers/GainersMenus.h"
#include "gui/help/HelpMenus.h"
#include "gui/import/ImportMenus.h"
#include "gui/portfolio/PortfolioMenus.h"
#include "gui/printing/PrintMenus.h"
#include "gui/settings/SettingsMenus.h"
#include "gui/shell/frmMainChartelion.h"
#include "gui/signals/SignalsMenus.h"
#include "gui/stocklist/StockListMenus.h"

namespace chartelion::gui {

void InstallWindowMenus(frmMainChartelion& main) {
    InstallChartMenus(main);
    InstallImportMenus(main);
    InstallPortfolioMenus(main);
    InstallGainersMenus(main);
    InstallSignalsMenus(main);
    InstallStockListMenus(main);
    InstallSettingsMenus(main);
    InstallPrintMenus(main);
    InstallHelpMenus(main);
}

}  // namespace chartelion::gui
