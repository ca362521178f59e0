/*
 * Tracks one open dialog per window type and closes them on demand.
 */
#include "gui/kit/OpenWindows.h"

namespace chartelion::gui {

void OpenWindows::add(const QMetaObject* type, QDialog* window) {
    window->setAttribute(Qt::WA_DeleteOnClose);
    windows_.insert(type, window);
    QObject::connect(window, &QDialog::finished, window, [this, type, window] {
        // A newer window of the same type may already be registered; only the entry still pointing
        // here is removed.
        if (windows_.value(type) == window) windows_.remove(type);
    });
}

void OpenWindows::bringToFront(QDialog* window) {
    window->showNormal();
    window->raise();
    window->activateWindow();
}

void OpenWindows::closeAll() {
    // The list is copied first because each close can remove entries.
    const auto open = windows_.values();
    for (const QPointer<QDialog>& w : open)
        if (w) w->close();
}

}  // namespace chartelion::gui
