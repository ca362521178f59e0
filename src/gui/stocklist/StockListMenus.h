#pragma once

namespace chartelion::gui {

class frmMainChartelion;

// Enables and connects Stock > Add stock to Stock List, Edit > Edit Stock
// List and Edit > Edit Data; after a change the main window shows it (a
// renamed stock's name, the edited quotes of the stock on screen).
void InstallStockListMenus(frmMainChartelion& main);

}  // namespace chartelion::gui
