#pragma once

namespace chartelion::gui {

class frmMainChartelion;

// Enables and connects the chart's menu items: Stock > Select, Compare and
// Split, the Draw menu (Line 1 .. Line 4, Draw-mode on) and Extra > Show
// quote value; also wires the quote graph's mouse handlers.
void InstallChartMenus(frmMainChartelion& main);

}  // namespace chartelion::gui
