#pragma once
// Where the user's collection lives, decided in one place for the program and
// the command-line tool, so that both always work on the same files.
//
// In this order: CHARTELION_DATA when set; "Data" beside the executable when
// that folder exists (a build folder or a portable copy); otherwise the
// per-user data folder, on Linux $XDG_DATA_HOME/Chartelion or
// ~/.local/share/Chartelion.

#include <string>

namespace chartelion {

struct DataFolderSources {
    std::string overridden;      // CHARTELION_DATA, empty when not set
    std::string executableFolder;
    std::string xdgDataHome;     // $XDG_DATA_HOME, empty when not set
    std::string home;            // $HOME
};

enum class DataFolderOrigin { Environment, BesideExecutable, PerUser };

struct DataFolderChoice {
    std::string folder;  // absolute, ending in '/'
    DataFolderOrigin origin = DataFolderOrigin::PerUser;
};

// The per-user folder, as the desktop's base-directory rules give it: a
// relative $XDG_DATA_HOME is ignored.
std::string PerUserDataFolder(const std::string& xdgDataHome, const std::string& home);

DataFolderChoice ChooseDataFolder(const DataFolderSources& sources);

// The folder of the running executable, without a trailing '/'.
std::string ExecutableFolder();

// The sources of this process: its environment and its executable's folder.
DataFolderSources ProcessDataFolderSources();

// ChooseDataFolder(ProcessDataFolderSources()).
DataFolderChoice DataFolderForThisProgram();

// The folder of the installed sample collection and help pages, ending in
// '/': <prefix>/share/chartelion for an executable in <prefix>/bin, or
// share/chartelion beside it in a build folder; empty when there is none.
std::string InstalledShareFolder(const std::string& executableFolder);

// Its parts, each ending in '/', empty when missing.
std::string SampleCollectionFolder(const std::string& shareFolder);
std::string InstalledHelpFolder(const std::string& shareFolder);

}  // namespace chartelion
