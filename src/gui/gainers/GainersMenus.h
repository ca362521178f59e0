#pragma once

namespace chartelion::gui {

class frmMainChartelion;

// Enables Extra, Gainers / Losers: it opens the ranking window modelessly,
// and a name clicked there is shown in the main window.
void InstallGainersMenus(frmMainChartelion& main);

}  // namespace chartelion::gui
