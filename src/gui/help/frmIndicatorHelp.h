#pragma once
// The trading rules of the indicator shown, from its Help*.clx file, in a
// small tool window beside the main window (the "?" button).

#include <QDialog>

class QLabel;
class QScrollArea;

namespace chartelion::gui {

class frmMainChartelion;

class frmIndicatorHelp : public QDialog {
    Q_OBJECT
public:
    // Reads the file named in the state's clxHelpFile and CaptionHelp.
    explicit frmIndicatorHelp(frmMainChartelion& main);

    QString rulesText() const;

private:
    void LeesPrintHelp();

    frmMainChartelion& main_;
    QScrollArea* scrRules = nullptr;
    QLabel* lblRules = nullptr;
};

// cmdIndicatorHelp_Click: picks the rules of option button `button` (the
// last ones stay for a button without rules) and shows them modally.
void ShowTradingRules(frmMainChartelion& main, int button);

}  // namespace chartelion::gui
