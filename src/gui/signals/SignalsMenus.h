#pragma once

namespace chartelion::gui {

class frmMainChartelion;

// Enables Signals, Overview and Signals, Edit; each opens its one window.
void InstallSignalsMenus(frmMainChartelion& main);

}  // namespace chartelion::gui
