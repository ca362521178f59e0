/*
 * Finds this executable's data and share folders by giving the core folder rules the candidates
 * that Qt reads here; DataFolder is the text form of that choice.
 */
#include "gui/shell/AppPaths.h"

#include <QCoreApplication>
#include <QDir>

namespace chartelion::gui {

DataFolderChoice ChosenDataFolder() {
    // The candidates are passed in this order: the CHARTELION_DATA variable, the executable's
    // folder, XDG_DATA_HOME, then home. An unset variable gives an empty string.
    return ChooseDataFolder({qEnvironmentVariable("CHARTELION_DATA").toStdString(),
                             QCoreApplication::applicationDirPath().toStdString(),
                             qEnvironmentVariable("XDG_DATA_HOME").toStdString(), QDir::homePath().toStdString()});
}

QString DataFolder() { return QString::fromStdString(ChosenDataFolder().folder); }

std::string ShareFolder() { return InstalledShareFolder(QCoreApplication::applicationDirPath().toStdString()); }

}  // namespace chartelion::gui
