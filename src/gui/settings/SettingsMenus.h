#pragma once

namespace chartelion::gui {

class frmMainChartelion;

// Enables and connects Edit > Settings: new colours and widths redraw the
// main window at once, and "Set" shows the new period and language there.
void InstallSettingsMenus(frmMainChartelion& main);

}  // namespace chartelion::gui
