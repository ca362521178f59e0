#pragma once

namespace chartelion::gui {

class frmMainChartelion;

// Enables and connects Stock > Add stock to Stock List, Edit > Edit Stock
// List and Edit > Edit Data.
void InstallStockListMenus(frmMainChartelion& main);

}  // namespace chartelion::gui
