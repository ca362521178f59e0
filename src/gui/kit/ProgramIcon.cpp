#include "gui/kit/ProgramIcon.h"

#include <QApplication>

// The resources live in a static library: a program that links it must
// register them itself, outside any namespace.
static void registerResources() { Q_INIT_RESOURCE(chartelion); }

namespace chartelion::gui {

QIcon ProgramIcon() {
    static const bool registered = (registerResources(), true);
    (void)registered;
    return QIcon(":/icons/chartelion.svg");
}

void UseProgramIcon() {
    QApplication::setWindowIcon(ProgramIcon());
    QGuiApplication::setDesktopFileName("chartelion");
}

}  // namespace chartelion::gui
