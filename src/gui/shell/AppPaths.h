#pragma once
#include <QString>

namespace chartelion::gui {

// The data folder: "Data" beside the executable, unless CHARTELION_DATA names another.
QString DataFolder();

}  // namespace chartelion::gui
