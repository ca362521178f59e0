#pragma once
// File, Print and File, Print Stock List.

namespace chartelion::gui {

class frmMainChartelion;

void InstallPrintMenus(frmMainChartelion& main);

}  // namespace chartelion::gui
