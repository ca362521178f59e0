#pragma once
// File, Print and File, Print Stock List.

#include "gui/printing/frmPrintGraphs.h"

namespace chartelion::gui {

class frmMainChartelion;

void InstallPrintMenus(frmMainChartelion& main);

// The graphs the main window shows, as "Print Graphs" prints them.
ShownGraphs GraphsShownIn(frmMainChartelion& main);

}  // namespace chartelion::gui
