#pragma once
// The trading rules of the indicator shown, from its Help*.clx file, in a
// small tool window beside the main window (the "?" button).

#include "gui/kit/ProgramWindow.h"

class QLabel;
class QScrollArea;

namespace chartelion::gui {

class frmIndicatorHelp : public ProgramWindow {
    Q_OBJECT
public:
    // Reads the file named in the state's clxHelpFile and CaptionHelp; opens beside the context's owner.
    explicit frmIndicatorHelp(const WindowContext& ctx);

    QString rulesText() const;

private:
    void LeesPrintHelp();

    QScrollArea* scrRules = nullptr;
    QLabel* lblRules = nullptr;
};

// cmdIndicatorHelp_Click: picks the rules of option button `button` (the
// last ones stay for a button without rules) and shows them modally.
void ShowTradingRules(const WindowContext& ctx, int button);

}  // namespace chartelion::gui
