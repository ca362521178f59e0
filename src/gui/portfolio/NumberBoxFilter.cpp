/*
 * Decides for one key press in a number box whether the box types it as is, refuses it, or gets
 * FilterNumericKey's replacement inserted instead. Anything but a plain one-character key press
 * passes on untouched.
 */
#include "gui/portfolio/NumberBoxFilter.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "core/shell/ErrorReport.h"

namespace chartelion::gui {

bool FilterNumberBoxKey(QLineEdit* box, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Shortcuts such as Ctrl+C pass on to the window.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    const QString typed = key->text();
    if (typed.size() != 1 || typed[0].unicode() < 32) return false;
    // A character above 255 is refused without asking.
    const int filtered = typed[0].unicode() < 256 ? FilterNumericKey(typed[0].unicode(), false) : 0;
    if (filtered == 0) return true;
    if (filtered != typed[0].unicode()) {
        box->insert(QString(QChar(filtered)));
        return true;
    }
    return false;
}

}  // namespace chartelion::gui
