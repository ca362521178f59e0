#include "WindowMenus.h"

#include "charting/ChartMenus.h"
#include "import/ImportMenus.h"
#include "shell/frmMainChartelion.h"

namespace chartelion::gui {

void InstallWindowMenus(frmMainChartelion& main) {
    InstallChartMenus(main);
    InstallImportMenus(main);
}

}  // namespace chartelion::gui
