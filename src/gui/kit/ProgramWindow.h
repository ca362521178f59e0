#pragma once
// The base of every window but the main window. It keeps the window's context
// and gives every window the same close path: the Close or Cancel button,
// Escape, the title bar's close box and the program's exit all end in
// done(), which calls closing() once; a window that must take back what was
// only tried does it there. It also gives the catalogue texts in the current
// language and the help hook (F1 and a Help button open the window's topic).

#include <QDialog>
#include <QString>
#include <span>
#include <string>

#include "core/shell/Catalog.h"
#include "core/shell/CatalogLines.h"
#include "gui/kit/OpenWindows.h"
#include "gui/kit/ProgramEvents.h"
#include "gui/kit/WindowContext.h"

class QAbstractButton;
class QWidget;

namespace chartelion::gui {

class ProgramWindow : public QDialog {
    Q_OBJECT
public:
    ProgramWindow(const WindowContext& ctx, const char* objectName, QWidget* owner = nullptr);

    const WindowContext& context() const { return ctx_; }
    ProgramState& state() const { return ctx_.st; }
    UiServices& ui() const { return ctx_.ui; }
    ProgramEvents& events() const { return ctx_.events; }

    void done(int result) override;

protected:
    // Runs once, whatever way the window is closed, before it is hidden.
    virtual void closing() {}
    // True from the first moment of closing on: loops of the window stop.
    bool isClosing() const { return closing_; }

    // A catalogue line in the current language, for a control.
    QString text(int line) const;
    std::string textBytes(int line) const;
    // The lines of `lines` to the controls of their names (NamedTexts.h), in the current language.
    void applyNamedTexts(std::span<const txt::NamedLine> lines);
    // A text that is not in the catalogue: the English or the Dutch one.
    QString pick(const char* english, const char* dutch) const;
    bool dutch() const;

    // F1 anywhere in the window, and `helpButton` when given, open help topic `contextId`.
    void setHelpTopic(int contextId, QAbstractButton* helpButton = nullptr);
    void showHelp();
    // Places a control in twips from the window's (or its parent's) top left corner.
    static void placeTwips(QWidget* control, int left, int top, int width, int height);
    // A button that closes the window through the one close path.
    void makeCloseButton(QAbstractButton* button);

private:
    WindowContext ctx_;
    int helpTopic_ = -1;
    bool closing_ = false;
};

}  // namespace chartelion::gui
