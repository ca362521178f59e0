#pragma once
// The Extra menu's Portfolio item: opens the portfolio window.

namespace chartelion::gui {

class frmMainChartelion;

void InstallPortfolioMenus(frmMainChartelion& main);

}  // namespace chartelion::gui
