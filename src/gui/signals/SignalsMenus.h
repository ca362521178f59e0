#pragma once

namespace chartelion::gui {

class frmMainChartelion;

// Enables Signals, Overview and Signals, Edit, and shows a stock that either
// signals window asks for.
void InstallSignalsMenus(frmMainChartelion& main);

}  // namespace chartelion::gui
