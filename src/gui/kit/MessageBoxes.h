#pragma once
// The program's own OK and Yes/No boxes, sized to their text, and the
// UiServices the windows give to core routines.

#include <QDialog>
#include <QString>

#include "core/shell/MessageBoxGeometry.h"
#include "core/shell/ProgramState.h"
#include "core/shell/UiServices.h"

class QLabel;
class QPushButton;

namespace chartelion::gui {

class MyMsgbox : public QDialog {
    Q_OBJECT
public:
    MyMsgbox(const QString& text, bool dutch, QWidget* parent = nullptr);

private:
    QLabel* lblMsgBox;
    QPushButton* cmdOK;
};

class MyMsgYesNobox : public QDialog {
    Q_OBJECT
public:
    MyMsgYesNobox(const QString& question, bool dutch, QWidget* parent = nullptr);
    bool answer() const { return answer_; }

private:
    QLabel* lblMsgBox;
    QPushButton* cmdYes;
    QPushButton* cmdNo;
    bool answer_ = false;
};

void ShowMessage(const ProgramState& st, const QString& text, QWidget* parent = nullptr);
bool AskYesNo(const ProgramState& st, const QString& question, QWidget* parent = nullptr);

// Message boxes, the hourglass pointer, event processing and the documents folder.
class GuiUiServices : public UiServices {
public:
    explicit GuiUiServices(const ProgramState& st) : st_(st) {}
    void showMessage(const std::string& text) override;
    bool askYesNo(const std::string& question) override;
    void setBusy(bool busy) override;
    void processEvents() override;
    std::string documentsFolder() override;

private:
    const ProgramState& st_;
};

}  // namespace chartelion::gui
