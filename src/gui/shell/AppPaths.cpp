#include "gui/shell/AppPaths.h"

#include <QCoreApplication>
#include <QDir>

namespace chartelion::gui {

QString DataFolder() {
    const QString overridden = qEnvironmentVariable("CHARTELION_DATA");
    if (!overridden.isEmpty()) return QDir(overridden).absolutePath() + "/";
    return QCoreApplication::applicationDirPath() + "/Data/";
}

}  // namespace chartelion::gui
