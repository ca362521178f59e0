#pragma once
// The main window drawn off screen, for `chartelion-cli render`: the picture
// is the window's own, pixel for pixel, and the command needs nothing of the
// window but this one call.

#include <optional>
#include <string>

#include "core/shell/ProgramState.h"
#include "core/shell/UiServices.h"

namespace chartelion::gui {

struct RenderRequest {
    std::string fileName;  // the stock's quote file, in the quotes folder
    std::optional<int> end;  // the view ends at this quote; none: at the newest
    int indicator = 0;     // the option button, 0 to 10
    int widthPx = 0;       // the window's size; 0: the size saved in the settings
    int heightPx = 0;
    std::string outFile;   // where the PNG goes
};

struct RenderOutcome {
    int exitCode = 0;     // 0 written, 1 failed, 2 a request outside the data
    std::string message;  // for stderr when not written
};

class frmMainChartelion;

// The window's load sequence off screen once its texts are set, without
// writing the data folder's settings: the comparison list, the stock in
// `fileName`, the view ending at quote `end` when given. A failure gives its
// exit code and message.
RenderOutcome LoadWindowOffScreen(frmMainChartelion& w, ProgramState& st, const std::string& fileName,
                                  std::optional<int> end);

// Draws the window for the settings read into `st` (the data period
// included) and writes its client area as a PNG.
RenderOutcome RenderMainWindowPicture(ProgramState& st, UiServices& ui, const RenderRequest& request);

}  // namespace chartelion::gui
