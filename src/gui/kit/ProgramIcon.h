#pragma once
// The program's icon (resources/icons/chartelion.svg): the windows' title
// bars, the splash, the message boxes and the task bar show it.

#include <QIcon>

namespace chartelion::gui {

QIcon ProgramIcon();

// Makes ProgramIcon every window's icon and names the desktop entry that
// goes with the running program.
void UseProgramIcon();

}  // namespace chartelion::gui
