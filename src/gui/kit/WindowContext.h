#pragma once
// What a window is given instead of the main window: the program state, the
// services core routines call, the window it opens beside, the events hub and
// the list of open modeless windows.

class QWidget;

namespace chartelion {
struct ProgramState;
class UiServices;
}  // namespace chartelion

namespace chartelion::gui {

class OpenWindows;
class ProgramEvents;

struct WindowContext {
    ProgramState& st;
    UiServices& ui;
    QWidget* owner;
    ProgramEvents& events;
    OpenWindows& windows;
};

}  // namespace chartelion::gui
