/*
 * Derives each folder path from the data folder, forcing a trailing '/'; an empty folder gives
 * "/".
 */
#include "core/shell/ProgramState.h"

namespace chartelion {

void ProgramState::setDataFolder(const std::string& dataFolder) {
    Pad = dataFolder;
    if (Pad.empty() || Pad.back() != '/') Pad += '/';
    QuotesS = Pad + "Quotes/";
    BackupS = Pad + "Backup/";
    HelpS = Pad + "Help/";
    TempS = Pad + "Temp/";
    HTMLHelpFilePath = HelpS + "html/index.html";
}

}  // namespace chartelion
