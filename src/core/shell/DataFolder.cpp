/*
 * Decides the folder of the user's collection from four inputs: an override, the executable's
 * folder, $XDG_DATA_HOME and the home folder. ProcessDataFolderSources reads them from the process
 * and ChooseDataFolder picks one in a fixed order, returning every chosen folder with a trailing
 * '/'. InstalledShareFolder and its two subfolder helpers find the installed sample data and help
 * pages the same way, giving an empty string when the folder is not a directory.
 */
#include "core/shell/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace chartelion {

namespace fs = std::filesystem;

namespace {

// An empty string becomes "/", so callers that mean "none" test for empty before calling it.
std::string WithSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// $HOME, or the password database's home when the variable is missing.
std::string HomeFolder() {
    std::string home = Environment("HOME");
    if (!home.empty()) return home;
    // getpwuid may give no record or a record without a home folder; the root folder is then the
    // last resort.
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return "/";
}

bool IsDirectory(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

}  // namespace

std::string PerUserDataFolder(const std::string& xdgDataHome, const std::string& home) {
    // Example: an empty xdgDataHome and home "/home/u" give "/home/u/.local/share/Chartelion/".
    const fs::path base = !xdgDataHome.empty() && fs::path(xdgDataHome).is_absolute()
                              ? fs::path(xdgDataHome)
                              : fs::path(home) / ".local/share";
    return WithSlash((base / "Chartelion").lexically_normal().string());
}

DataFolderChoice ChooseDataFolder(const DataFolderSources& sources) {
    if (!sources.overridden.empty()) {
        std::error_code ec;
        // A relative override is made absolute against the current folder; when that fails it is
        // kept as given.
        fs::path folder = fs::absolute(sources.overridden, ec);
        if (ec) folder = sources.overridden;
        return {WithSlash(folder.lexically_normal().string()), DataFolderOrigin::Environment};
    }
    const fs::path beside = fs::path(sources.executableFolder) / "Data";
    // With an empty executable folder, beside would be the relative "Data", looked up in the
    // current folder, so the empty case is ruled out first.
    if (!sources.executableFolder.empty() && IsDirectory(beside))
        return {WithSlash(beside.lexically_normal().string()), DataFolderOrigin::BesideExecutable};
    return {PerUserDataFolder(sources.xdgDataHome, sources.home), DataFolderOrigin::PerUser};
}

std::string ExecutableFolder() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : self.parent_path().string();
}

DataFolderSources ProcessDataFolderSources() {
    return {Environment("CHARTELION_DATA"), ExecutableFolder(), Environment("XDG_DATA_HOME"), HomeFolder()};
}

DataFolderChoice DataFolderForThisProgram() { return ChooseDataFolder(ProcessDataFolderSources()); }

std::string InstalledShareFolder(const std::string& executableFolder) {
    if (executableFolder.empty()) return {};
    // The installed layout, with <prefix>/bin next to <prefix>/share, is tried before a share
    // folder inside the executable's own folder.
    for (const char* relative : {"../share/chartelion", "share/chartelion"}) {
        const fs::path share = (fs::path(executableFolder) / relative).lexically_normal();
        if (IsDirectory(share)) return WithSlash(share.string());
    }
    return {};
}

namespace {

std::string ShareSubfolder(const std::string& shareFolder, const char* name) {
    if (shareFolder.empty()) return {};
    const fs::path folder = fs::path(shareFolder) / name;
    return IsDirectory(folder) ? WithSlash(folder.string()) : std::string();
}

}  // namespace

std::string SampleCollectionFolder(const std::string& shareFolder) {
    return ShareSubfolder(shareFolder, "sample-data");
}

std::string InstalledHelpFolder(const std::string& shareFolder) { return ShareSubfolder(shareFolder, "help"); }

}  // namespace chartelion
