#pragma once
// The Help menu (Contents F1, Indicators, Selected Indicator F2, Index,
// About), F1 in the windows with a help topic, and the trading-rules "?"
// button beside the indicator graph.

namespace chartelion::gui {

class frmMainChartelion;

void InstallHelpMenus(frmMainChartelion& main);

}  // namespace chartelion::gui
