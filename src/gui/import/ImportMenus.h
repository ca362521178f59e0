#pragma once

namespace chartelion::gui {

class frmMainChartelion;

// Enables File, Import historical quotes and Stock, New daily quotes and
// opens their windows modally.
void InstallImportMenus(frmMainChartelion& main);

}  // namespace chartelion::gui
