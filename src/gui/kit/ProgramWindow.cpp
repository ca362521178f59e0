/*
 * Base of the program's dialogs. It holds the window context, fetches catalogue texts in the
 * state's language, places controls in twips and wires help requests to the program events. done()
 * runs closing() once before the dialog ends, whichever button or key closed it.
 */
#include "gui/kit/ProgramWindow.h"

#include <QAbstractButton>
#include <QShortcut>

#include "core/shell/ProgramState.h"
#include "gui/kit/Cp1252.h"
#include "gui/kit/NamedTexts.h"
#include "gui/kit/ProgramEvents.h"
#include "gui/kit/Twips.h"

namespace chartelion::gui {

// An explicit owner takes precedence over the context's owner as the dialog's parent.
ProgramWindow::ProgramWindow(const WindowContext& ctx, const char* objectName, QWidget* owner)
    : QDialog(owner ? owner : ctx.owner), ctx_(ctx) {
    setObjectName(objectName);
}

void ProgramWindow::done(int result) {
    // The flag makes closing() run only on the first done(), even when done() is reached again.
    if (!closing_) {
        closing_ = true;
        closing();
    }
    QDialog::done(result);
}

QString ProgramWindow::text(int line) const { return fromCp1252(textBytes(line)); }

// A Catalog is made on every call from the language held in the state at that moment.
std::string ProgramWindow::textBytes(int line) const { return Catalog(ctx_.st.sTaal).line(line); }

void ProgramWindow::applyNamedTexts(std::span<const txt::NamedLine> lines) {
    ApplyNamedTexts(*this, lines, Catalog(ctx_.st.sTaal));
}

QString ProgramWindow::pick(const char* english, const char* dutch) const {
    // The chosen text is read as UTF-8, unlike catalogue texts, which come as code-page bytes.
    return QString::fromUtf8(ctx_.st.lang(english, dutch));
}

bool ProgramWindow::dutch() const { return ctx_.st.isDutch(); }

void ProgramWindow::setHelpTopic(int contextId, QAbstractButton* helpButton) {
    helpTopic_ = contextId;
    // F1 finds the topic through this property, also from the window's own dialogs.
    setProperty("HelpContextID", contextId);
    // The program's F1 watcher knows numbered topics only; the contents are asked for here.
    if (contextId == kHelpContents)
        connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, &ProgramWindow::showHelp);
    // The button emits the topic stored when clicked, so a later setHelpTopic changes what it asks
    // for.
    if (helpButton) connect(helpButton, &QAbstractButton::clicked, this, &ProgramWindow::showHelp);
}

void ProgramWindow::showHelp() { emit ctx_.events.helpRequested(helpTopic_, this); }

void ProgramWindow::placeTwips(QWidget* control, int left, int top, int width, int height) {
    control->setGeometry(twipsToPx(left), twipsToPx(top), twipsToPx(width), twipsToPx(height));
}

void ProgramWindow::makeCloseButton(QAbstractButton* button) {
    // Rejecting goes through done(), so closing() also runs for this button.
    connect(button, &QAbstractButton::clicked, this, &QDialog::reject);
}

}  // namespace chartelion::gui
