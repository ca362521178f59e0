#pragma once
#include <QDialog>

namespace chartelion::gui {

// Shown while the main window loads the first time.
class frmSplash : public QDialog {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);

private:
    void centreOnScreen();
};

}  // namespace chartelion::gui
