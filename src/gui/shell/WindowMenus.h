#pragma once

namespace chartelion::gui {

class frmMainChartelion;

// Enables the menu items whose windows are in this build and connects them.
void InstallWindowMenus(frmMainChartelion& main);

}  // namespace chartelion::gui
