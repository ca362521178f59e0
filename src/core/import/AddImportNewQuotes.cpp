/*
 * Helpers for moving processed import files into the backup folder, and for quote-file names that
 * stay inside the quotes folder. MoveAllFilesToBackup lists a folder, builds full paths with
 * CreateFileListArray and passes each path to MoveFilesToBackup. That function checks the name,
 * makes the backup folder again if it has gone, deletes an older copy when asked and then calls
 * moveFile. moveFile refuses to replace a target and falls back to copy and remove across file
 * systems. Quote-file names are built from a code by SafeQuoteFileBase or, when they come from the
 * stock list, checked by CheckStockListFileName.
 */
#include "core/import/AddImportNewQuotes.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/shell/ErrorReport.h"
#include "core/store/FileRoutines.h"

namespace fs = std::filesystem;

namespace chartelion {

namespace {

// Upper limit in bytes on the base name that SafeQuoteFileBase returns; a longer result is cut to
// this length.
constexpr std::size_t kMaxBaseLength = 200;

// Takes everything after the last '/' or '\', so both separators count; a path without either is
// returned whole.
std::string fileNameOf(const std::string& path) {
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// rename() replaces an existing target on POSIX; the backup move must not.
// `error` tells why a move failed: EEXIST when the backup folder holds the name.
bool moveFile(const std::string& from, const std::string& to, std::error_code& error) {
    // `ec` only absorbs errors of the existence check, so a target path that cannot be examined
    // counts as absent.
    std::error_code ec;
    if (fs::exists(to, ec)) {
        error = std::make_error_code(std::errc::file_exists);
        return false;
    }
    // A source that is missing or is not a regular file fails here with the check's own error, or
    // with ENOENT when the check itself succeeded.
    if (!fs::is_regular_file(from, ec)) {
        error = ec ? ec : std::make_error_code(std::errc::no_such_file_or_directory);
        return false;
    }
    fs::rename(from, to, error);
    if (!error) return true;
    // Only a cross-device failure is retried; any other rename error goes back to the caller in
    // `error`.
    if (error != std::errc::cross_device_link) return false;
    // Another file system: copy, then remove the original.
    error.clear();
    // copy_options::none makes the copy fail if the target has appeared in the meantime, so the
    // fallback never replaces a backup either.
    if (!fs::copy_file(from, to, fs::copy_options::none, error) || error) return false;
    // A failed remove returns false even though the backup copy now exists, so the file is in both
    // places.
    fs::remove(from, error);
    return !error;
}

}  // namespace

// Only the folder's trailing separator is checked; each name is appended unchanged.
std::vector<std::string> CreateFileListArray(const std::string& folder, const std::vector<std::string>& names) {
    std::string base = folder;
    if (base.empty() || (base.back() != '/' && base.back() != '\\')) base += '/';
    std::vector<std::string> paths;
    paths.reserve(names.size());
    for (const auto& name : names) paths.push_back(base + name);
    return paths;
}

bool MoveFilesToBackup(const ProgramState& st, UiServices& ui, const std::string& path, bool overwrite) {
    const std::string name = fileNameOf(path);
    const std::string target = st.BackupS + name;
    std::error_code error;
    // The name part must pass IsSafeFileName before anything on disk is touched; a refused name is
    // reported as EINVAL through the general message below.
    bool ok = IsSafeFileName(name);
    if (!ok) error = std::make_error_code(std::errc::invalid_argument);
    // A backup folder that has gone is made again rather than blamed on a file it cannot hold.
    std::error_code ec;
    // Errors from creating the folder are ignored here; if the move then fails, moveFile's error
    // supplies the cause.
    if (ok && !fs::is_directory(st.BackupS, ec)) fs::create_directories(st.BackupS, ec);
    if (ok && overwrite) {
        // Only a non-directory is deleted, so a folder with the file's name still blocks the move
        // and ends in the "already exist" message.
        if (fs::exists(target, ec) && !fs::is_directory(target, ec)) fs::remove(target, ec);
    }
    if (ok) ok = moveFile(path, target, error);
    if (!ok) {
        // EEXIST comes from a copy that was not removed first and gets its own message; any other
        // error shows the path, the backup folder and the system's message.
        if (error == std::errc::file_exists)
            ui.showMessage(st.isDutch()
                               ? "Bestand " + path + " kon niet verplaatst worden. Bestand bestaat in de Back-upmap"
                               : "File " + path + " could not be moved. File already exist in Backup directory.");
        else
            ui.showMessage(st.lang("File " + path + " could not be moved to " + st.BackupS + ": " + error.message(),
                                   "Bestand " + path + " kon niet verplaatst worden naar " + st.BackupS + ": " +
                                       error.message()));
    }
    return ok;
}

int MoveAllFilesToBackup(const ProgramState& st, UiServices& ui, const std::string& folder, bool overwrite) {
    std::vector<std::string> names;
    std::error_code ec;
    // A listing error ends the loop quietly, so the files found so far are still moved; names
    // starting with '.' and anything that is not a regular file are left in place.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.empty() && name.front() != '.' && it->is_regular_file(ec)) names.push_back(name);
    }
    // Sorting by name fixes the order in which files move and messages appear, whatever order the
    // directory gives.
    std::sort(names.begin(), names.end());
    int failed = 0;
    for (const auto& path : CreateFileListArray(folder, names))
        if (!MoveFilesToBackup(st, ui, path, overwrite)) ++failed;
    return failed;
}

bool CreateNewQuotesFile(const ProgramState& st, UiServices& ui, const std::string& fileName,
                         const std::string& header) {
    // A name with separators or other forbidden parts is reported as a path/file access error, and
    // no file is created.
    if (!IsSafeFileName(fileName)) {
        ReportError(st, ui, ErrorReportText("AddImportNewQuotes.bas.CreateNewQuotesFile", err::PathFileAccess,
                                            "Path/File access error", {{"BestandsNaam", fileName}}));
        return false;
    }
    return WriteFileToDisk(st, ui, st.QuotesS + fileName, "Output", header);
}

std::string SafeQuoteFileBase(const std::string& code) {
    std::string base;
    // Each byte is judged on its own, so bytes above 127 pass unchanged.
    for (unsigned char c : code) {
        const bool bad = c < 32 || c == 127 || c == '/' || c == '\\' || c == ':' || c == ',' || c == '*' ||
                         c == '?' || c == '"' || c == '<' || c == '>' || c == '|';
        // A '.' becomes '_' at the start or right after another '.': "A..B" gives "A._B" and ".X"
        // gives "_X".
        if (c == '.' && (base.empty() || base.back() == '.'))
            base += '_';
        else
            base += bad ? '_' : static_cast<char>(c);
    }
    // The cut comes after the replacing, so it counts replaced characters too.
    if (base.size() > kMaxBaseLength) base.resize(kMaxBaseLength);
    return base;
}

bool CheckStockListFileName(const ProgramState& st, UiServices& ui, const std::string& code,
                            const std::string& fileName) {
    if (IsSafeFileName(fileName)) return true;
    ui.showMessage(st.isDutch()
                       ? "De fondsenlijst noemt voor code " + code + " de ongeldige bestandsnaam \"" + fileName +
                             "\". Dit fonds wordt overgeslagen."
                       : "The stock list names the invalid quote file \"" + fileName + "\" for code " + code +
                             ". This stock is skipped.");
    return false;
}

std::string FileSizeText(long long bytes) {
    // A negative size shows as 0.00 KB.
    if (bytes < 0) bytes = 0;
    // Dividing bytes by 10 gives hundredths of a KB, and the dropped last digit rounds them, with
    // a 5 going to the even neighbour. 12345 gives 12.34 KB, 12355 gives 12.36 KB and 7 gives 0.01
    // KB.
    long long hundredths = bytes / 10;
    const long long rest = bytes % 10;
    if (rest > 5 || (rest == 5 && hundredths % 2 != 0)) ++hundredths;
    std::string decimals = std::to_string(hundredths % 100);
    // Pads a one-digit remainder, so 1 hundredth prints as 0.01 and not 0.1.
    if (decimals.size() < 2) decimals = "0" + decimals;
    return std::to_string(hundredths / 100) + "." + decimals + " KB";
}

}  // namespace chartelion
