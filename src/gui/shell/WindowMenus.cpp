#include "WindowMenus.h"

#include "shell/frmMainChartelion.h"

namespace chartelion::gui {

void InstallWindowMenus(frmMainChartelion&) {}

}  // namespace chartelion::gui
