#pragma once
#include <QString>

#include "core/shell/DataFolder.h"

namespace chartelion::gui {

// The data folder, chosen by the same rule as the command-line tool's
// (core/shell/DataFolder), for this executable.
DataFolderChoice ChosenDataFolder();
QString DataFolder();

// The installed share folder of this executable (sample collection, help pages), empty when none.
std::string ShareFolder();

}  // namespace chartelion::gui
