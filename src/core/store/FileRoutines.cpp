#include "core/store/FileRoutines.h"
#include "core/shell/TextUtil.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <set>

#include "core/shell/ErrorReport.h"
#include "core/shell/FieldText.h"
#include "core/store/FileTail.h"

namespace fs = std::filesystem;

namespace chartelion {

namespace {

const std::string kCrLf = "\r\n";
const std::string kPartialSuffix = ".partial";

// Files already replaced inside the live KeepFirstBackup scopes of this thread.
thread_local std::set<std::string>* replacedInScope = nullptr;

bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Data files are opened only as what they claim to be: a link in a file's
// place is not followed out of the data folder, and a FIFO or a device in a
// file's place is refused at once instead of blocking the run. `opened`, when
// given, gets the file's status as the open found it.
int openRegular(const std::string& path, int flags, struct stat* opened = nullptr) {
    const int fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) return -1;
    struct stat own {};
    struct stat& info = opened ? *opened : own;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const int error = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        errno = error;
        return -1;
    }
    // F_SETFL changes only the status flags (O_APPEND, O_NONBLOCK and the
    // like) and keeps the rest: the caller's own flags are those wanted, so
    // there is nothing to ask first.
    ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

bool appendBytes(const std::string& path, const std::string& bytes, int& error) {
    const int fd = openRegular(path, O_WRONLY | O_CREAT | O_APPEND);
    if (fd < 0) {
        error = errno;
        return false;
    }
    bool ok = writeAll(fd, bytes);
    if (!ok) error = errno;
    if (::close(fd) != 0 && ok) {
        error = errno;
        ok = false;
    }
    return ok;
}

ReplacementStepHook replacementStepHook = nullptr;

void replacementStep(ReplacementStep step) {
    if (replacementStepHook) replacementStepHook(step);
}

// A name of its own next to `path` for a file being written, created by the
// caller with O_EXCL: a file or a link planted under a known name is never
// written through. Every such name ends in ".partial", which is how leftovers
// of a killed run are recognised.
std::string freshTemporaryName(const std::string& path) {
    thread_local std::mt19937_64 random{std::random_device{}() ^ static_cast<std::uint64_t>(::getpid())};
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, ".%08x", static_cast<unsigned>(random()));
    return path + suffix + kPartialSuffix;
}

// Creates a temporary file next to `path` and returns its descriptor and name.
int createTemporary(const std::string& path, mode_t mode, std::string& name) {
    for (int attempt = 0; attempt < 16; ++attempt) {
        name = freshTemporaryName(path);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

std::string folderOf(const std::string& path) {
    const std::string folder = fs::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

FileRights rightsOf(const struct stat& info) {
    return {static_cast<std::uint32_t>(info.st_mode & 07777), static_cast<std::uint32_t>(info.st_uid),
            static_cast<std::uint32_t>(info.st_gid)};
}

}  // namespace

// What a file created in a folder gets without being asked: its owner and
// group (the user's, or the folder's group), and which of the permissions
// asked for at its creation survive (the umask, a folder's default ACL).
// Learned from the first temporary made there, so that the next ones made
// with the same permissions need no fchown or fchmod to look like the files
// they replace.
struct NewFileRules {
    struct Folder {
        std::string path;
        std::uint32_t uid = 0, gid = 0;
        std::vector<std::pair<std::uint32_t, bool>> modes;  // asked for, and whether a new file kept it
    };
    std::vector<Folder> folders;

    const Folder* find(const std::string& folder) const {
        for (const Folder& known : folders)
            if (known.path == folder) return &known;
        return nullptr;
    }
    static const bool* kept(const Folder& folder, std::uint32_t mode) {
        for (const auto& [asked, kept] : folder.modes)
            if (asked == mode) return &kept;
        return nullptr;
    }
    void learn(const std::string& folder, const FileRights& made, std::uint32_t asked) {
        auto known = std::find_if(folders.begin(), folders.end(), [&](const Folder& f) { return f.path == folder; });
        if (known == folders.end()) known = folders.insert(folders.end(), Folder{folder, made.uid, made.gid, {}});
        known->modes.emplace_back(asked, made.mode == asked);
    }
};

namespace {

// Gives a new file the old file's owner where the system allows it and its
// permissions, asking the disk only what `rules` (when given) do not know.
bool takeOverRights(int fd, const std::string& path, const FileRights& like, NewFileRules* rules) {
    const std::string folder = rules ? folderOf(path) : std::string();
    const NewFileRules::Folder* known = rules ? rules->find(folder) : nullptr;
    const bool* keptMode = known ? NewFileRules::kept(*known, like.mode) : nullptr;
    bool sameOwner = false, sameMode = false;
    if (keptMode) {
        sameOwner = known->uid == like.uid && known->gid == like.gid;
        sameMode = *keptMode;
    } else {
        struct stat info {};
        if (::fstat(fd, &info) != 0) return false;
        const FileRights made = rightsOf(info);
        sameOwner = made.uid == like.uid && made.gid == like.gid;
        sameMode = made.mode == like.mode;
        if (rules) rules->learn(folder, made, like.mode);
    }
    if (!sameOwner) {
        if (::fchown(fd, like.uid, like.gid) != 0) {
            // Only the owner's own files keep their owner; the mode still follows.
        }
        sameMode = false;  // a change of owner may take the set-id bits away
    }
    return sameMode || ::fchmod(fd, like.mode) == 0;
}

// Writes a new temporary file and flushes it to the disk, so that a rename
// over the old file never installs a file whose bytes a power cut could still
// take away. With `like` the new file gets the old file's permissions (and its
// owner where the system allows it).
bool writeTemporary(const std::string& path, const std::string& bytes, const FileRights* like, std::string& name,
                    int& error, bool flush = true, NewFileRules* rules = nullptr) {
    // Made with the old file's permissions, a new file usually has them already.
    const int fd = createTemporary(path, like ? like->mode : 0666, name);
    if (fd < 0) {
        error = errno;
        return false;
    }
    bool ok = !like || takeOverRights(fd, path, *like, rules);
    ok = ok && writeAll(fd, bytes);
    if (ok && flush) {
        replacementStep(ReplacementStep::FlushNewFile);
        ok = ::fsync(fd) == 0;
    }
    if (!ok) error = errno;
    if (::close(fd) != 0 && ok) {
        error = errno;
        ok = false;
    }
    if (!ok) ::unlink(name.c_str());
    return ok;
}

// The rename of a replacement is only durable once its folder is flushed.
void syncFolder(const std::string& folder) {
    replacementStep(ReplacementStep::FlushFolder);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// A file that exists may only be replaced when it is a regular file (not a
// link, a folder or a device) the user may write: a rename would otherwise
// bypass its write protection.
bool mayReplace(const std::string& path, struct stat& old, bool& exists, int& error) {
    exists = ::lstat(path.c_str(), &old) == 0;
    if (!exists) {
        if (errno == ENOENT) return true;
        error = errno;
        return false;
    }
    if (!S_ISREG(old.st_mode)) {
        error = S_ISDIR(old.st_mode) ? EISDIR : S_ISLNK(old.st_mode) ? ELOOP : EINVAL;
        return false;
    }
    // The effective user decides, as it does for the write itself.
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) {
        error = errno;
        return false;
    }
    return true;
}

// A second name for the file at `path`, made under a temporary name: a hard
// link where the file system has them, a flushed copy elsewhere.
bool linkOrCopy(const std::string& path, std::string& name, int& error) {
    for (int attempt = 0; attempt < 16; ++attempt) {
        name = freshTemporaryName(path);
        if (::link(path.c_str(), name.c_str()) == 0) return true;
        if (errno != EEXIST) break;
    }
    if (errno == EEXIST || errno == ENOENT || errno == EACCES || errno == ENAMETOOLONG) {
        error = errno;
        return false;
    }
    std::string bytes;
    struct stat old {};
    if (::stat(path.c_str(), &old) != 0 || !ReadRawFile(path, bytes)) {
        error = errno;
        return false;
    }
    const FileRights rights = rightsOf(old);
    return writeTemporary(path, bytes, &rights, name, error);
}

// Keeps the file at `path` as `backupPath` while the file itself stays where it is.
bool keepBackup(const std::string& path, const std::string& backupPath, int& error) {
    std::string second;
    replacementStep(ReplacementStep::LinkBackup);
    if (!linkOrCopy(path, second, error)) return false;
    replacementStep(ReplacementStep::RenameBackup);
    if (::rename(second.c_str(), backupPath.c_str()) != 0) {
        error = errno;
        ::unlink(second.c_str());
        return false;
    }
    return true;
}

}  // namespace

void SetReplacementStepHook(ReplacementStepHook hook) { replacementStepHook = hook; }

FileReplacement::FileReplacement(Flush flush) : flush_(flush) {}

FileReplacement::~FileReplacement() {
    for (const Pending& file : pending_) ::unlink(file.temporary.c_str());
}

bool FileReplacement::add(const std::string& path, const std::string& bytes, std::string backupPath, int& error) {
    struct stat old {};
    bool exists = false;
    if (!mayReplace(path, old, exists, error)) return false;
    const FileRights rights = rightsOf(old);
    return addChecked(path, bytes, std::move(backupPath), exists ? &rights : nullptr, error);
}

bool FileReplacement::add(const std::string& path, const std::string& bytes, std::string backupPath,
                          const FileRights& opened, int& error) {
    return addChecked(path, bytes, std::move(backupPath), &opened, error);
}

bool FileReplacement::addChecked(const std::string& path, const std::string& bytes, std::string backupPath,
                                 const FileRights* old, int& error) {
    if (!newFiles_) newFiles_ = std::make_unique<NewFileRules>();
    Pending file{path, {}, {}};
    if (!writeTemporary(path, bytes, old, file.temporary, error, flush_ == Flush::EachFile, newFiles_.get()))
        return false;
    if (replacedInScope) {
        const bool first = replacedInScope->insert(path).second;
        if (!first)
            backupPath.clear();
        else if (backupPath.empty())
            backupPath = BackupNameReplace(path);
    }
    if (old) file.backup = std::move(backupPath);
    // A folder in the backup's place would stop the commit half-way.
    struct stat backup {};
    if (!file.backup.empty() && ::lstat(file.backup.c_str(), &backup) == 0 && S_ISDIR(backup.st_mode)) {
        ::unlink(file.temporary.c_str());
        error = EISDIR;
        return false;
    }
    pending_.push_back(std::move(file));
    return true;
}

bool FileReplacement::holds(const std::string& path) const {
    return std::any_of(pending_.begin(), pending_.end(), [&path](const Pending& file) { return file.path == path; });
}

// One flush of each file system the temporaries are on; where that fails, a
// flush of each temporary, which reports the failure of its own file.
bool FileReplacement::flushTemporaries(int& error) {
    replacementStep(ReplacementStep::FlushNewFile);
    std::vector<std::string> folders;
    for (const Pending& file : pending_) {
        const std::string folder = folderOf(file.path);
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
    }
    bool flushed = true;
    for (const std::string& folder : folders) {
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        flushed = flushed && fd >= 0 && ::syncfs(fd) == 0;
        if (fd >= 0) ::close(fd);
    }
    if (flushed) return true;
    for (const Pending& file : pending_) {
        const int fd = ::open(file.temporary.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        const bool ok = fd >= 0 && ::fsync(fd) == 0;
        if (!ok) error = errno;
        if (fd >= 0) ::close(fd);
        if (!ok) return false;
    }
    return true;
}

bool FileReplacement::commit(int& error) {
    // Nothing is renamed before every new file is on the disk: a failed flush leaves all old.
    if (flush_ == Flush::Together && !pending_.empty() && !flushTemporaries(error)) return false;
    std::vector<std::string> folders;
    bool ok = true;
    std::size_t placed = 0;
    for (; placed < pending_.size(); ++placed) {
        const Pending& file = pending_[placed];
        if (!file.backup.empty() && !keepBackup(file.path, file.backup, error)) {
            ok = false;
            break;
        }
        replacementStep(ReplacementStep::RenameNewFile);
        if (::rename(file.temporary.c_str(), file.path.c_str()) != 0) {
            error = errno;
            ok = false;
            break;
        }
        const std::string folder = folderOf(file.path);
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
    }
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(placed));
    for (const std::string& folder : folders) syncFolder(folder);
    replacementStep(ReplacementStep::Done);
    return ok;
}

namespace {

// Replaces one file; the old one becomes `backupPath` unless that is empty
// (or this scope has kept the file's first backup already).
bool replaceThrough(const std::string& path, const std::string& backupPath, const std::string& bytes, int& error) {
    FileReplacement replacement;
    return replacement.add(path, bytes, backupPath, error) && replacement.commit(error);
}

std::string accessError(int error) { return "Path/File access error (" + std::string(std::strerror(error)) + ")"; }

void reportFileError(const ProgramState& st, UiServices& ui, const std::string& routine, int number,
                     const std::string& description, const std::string& path) {
    ReportError(st, ui, [&] {
        return ErrorReportText("MainBas.bas." + routine, number, description, {{"strPadEnBestand", path}});
    });
}

}  // namespace

KeepFirstBackup::KeepFirstBackup() : outer_(replacedInScope) {
    if (!outer_) replacedInScope = &files_;
}

KeepFirstBackup::~KeepFirstBackup() {
    if (!outer_) replacedInScope = nullptr;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const auto pos = text.find(kCrLf, start);
        if (pos == std::string::npos) {
            lines.push_back(text.substr(start));
            return lines;
        }
        lines.push_back(text.substr(start, pos - start));
        start = pos + 2;
    }
}

std::vector<std::string_view> SplitLineViews(const std::string& text) {
    std::vector<std::string_view> lines;
    lines.reserve(text.size() / 32 + 2);
    const std::string_view all(text);
    std::size_t start = 0;
    for (std::size_t at = all.find('\r'); at != std::string_view::npos; at = all.find('\r', at + 1)) {
        if (at + 1 < all.size() && all[at + 1] == '\n') {
            lines.push_back(all.substr(start, at - start));
            start = at + 2;
        }
    }
    lines.push_back(all.substr(start));
    return lines;
}

std::vector<std::string> SplitFields(const std::string& line, char delimiter) {
    std::vector<std::string> fields;
    // Room for every field at once, rather than growing field by field.
    fields.reserve(static_cast<std::size_t>(std::count(line.begin(), line.end(), delimiter)) + 1);
    std::size_t start = 0;
    for (;;) {
        const auto pos = line.find(delimiter, start);
        if (pos == std::string::npos) {
            fields.push_back(line.substr(start));
            return fields;
        }
        fields.push_back(line.substr(start, pos - start));
        start = pos + 1;
    }
}

void SplitFieldViews(std::string_view line, std::vector<std::string_view>& fields, char delimiter,
                     std::size_t maxFields) {
    fields.clear();
    std::size_t start = 0;
    while (fields.size() < maxFields) {
        const auto pos = line.find(delimiter, start);
        if (pos == std::string_view::npos) {
            fields.push_back(line.substr(start));
            return;
        }
        fields.push_back(line.substr(start, pos - start));
        start = pos + 1;
    }
}

namespace {

// True when every LF follows a CR and there are as many CRs as LFs: each LF
// then has its own CR in front, so no CR stands alone either. Counted with
// memchr, as a long file is read on every change of stock.
bool onlyCrLfLineEnds(const std::string& text) {
    std::size_t lineFeeds = 0, returns = 0;
    for (auto at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
        if (at == 0 || text[at - 1] != '\r') return false;
        ++lineFeeds;
    }
    for (auto at = text.find('\r'); at != std::string::npos; at = text.find('\r', at + 1)) ++returns;
    return returns == lineFeeds;
}

}  // namespace

std::string NormaliseLineEnds(std::string text) {
    // CR LF, a lone LF and a lone CR each end one line.
    if (!onlyCrLfLineEnds(text)) {
        std::string out;
        out.reserve(text.size() + text.size() / 32);
        // The text between line ends goes over in one piece. A plain loop
        // finds them: find_first_of looks each character up in the set.
        std::size_t start = 0;
        for (std::size_t at = 0; at < text.size(); ++at) {
            const char c = text[at];
            if (c != '\r' && c != '\n') continue;
            out.append(text, start, at - start);
            out += kCrLf;
            if (c == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ++at;
            start = at + 1;
        }
        out.append(text, start, std::string::npos);
        text.swap(out);
    }
    // A last line without its CR LF is still a line; without the line end the
    // next rewrite of the file would drop it.
    if (!text.empty() && !(text.size() >= 2 && text.compare(text.size() - 2, 2, kCrLf) == 0)) text += kCrLf;
    return text;
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

long long FileLength(const std::string& path) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    return ec ? -1 : static_cast<long long>(size);
}

namespace {

// Reads from fd to its end into content, which has room for `expected`
// bytes first; a file that grows meanwhile is read to its new end.
bool readToEnd(int fd, std::size_t expected, std::string& content) {
    content.resize(expected + 1);  // the extra byte notices growth without a second pass
    std::size_t used = 0;
    for (;;) {
        if (used == content.size()) content.resize(content.size() * 2);
        const std::size_t room = content.size() - used;
        const ssize_t n = ::read(fd, content.data() + used, room);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        used += static_cast<std::size_t>(n);
        // A regular file gives less than asked for only at its end: once the
        // length its status gave is read, no read of nothing need confirm it.
        if (n == 0 || (static_cast<std::size_t>(n) < room && used == expected)) break;
    }
    content.resize(used);
    return true;
}

}  // namespace

bool ReadRawFile(const std::string& path, std::string& content) {
    // Read at once into a text of the file's size: a long quote file read in
    // small pieces is copied several times while the text grows.
    struct stat info {};
    const int fd = openRegular(path, O_RDONLY, &info);
    if (fd < 0) return false;
    content.clear();
    const bool ok = readToEnd(fd, static_cast<std::size_t>(info.st_size), content);
    const int readError = errno;
    ::close(fd);
    if (!ok) {
        content.clear();
        errno = readError;  // the caller reports why the read failed
    }
    return ok;
}

bool IsUnreadable(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return errno != ENOENT;
    const int fd = openRegular(path, O_RDONLY);
    if (fd < 0) return true;
    ::close(fd);
    return false;
}

std::string UnreadableFileText(const std::string& path, bool dutch) {
    struct stat info {};
    int error = 0;
    if (::lstat(path.c_str(), &info) != 0) {
        error = errno;
    } else {
        const int fd = openRegular(path, O_RDONLY);
        error = fd < 0 ? errno : 0;
        if (fd >= 0) ::close(fd);
    }
    const std::string why = error ? std::string(" (") + std::strerror(error) + ")" : std::string();
    return dutch ? "Bestand " + path + " kan niet gelezen worden" + why + "."
                 : "File " + path + " cannot be read" + why + ".";
}

bool WriteOutputFile(const std::string& path, const std::string& bytes, int& error) {
    error = 0;
    return replaceThrough(path, {}, bytes, error);
}

void ClearEmptyLines(std::string& text) {
    // Each row of CR LFs ends as one, copied over in one pass: erasing them
    // one by one moved the rest of a long file for every empty line.
    const std::string doubled = kCrLf + kCrLf;
    auto at = text.find(doubled);
    if (at != std::string::npos) {
        std::string out;
        out.reserve(text.size());
        std::size_t from = 0;
        for (; at != std::string::npos; at = text.find(doubled, from)) {
            out.append(text, from, at + 2 - from);
            from = at + 2;
            while (text.compare(from, 2, kCrLf) == 0) from += 2;
        }
        out.append(text, from, std::string::npos);
        text.swap(out);
    }
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, kCrLf) == 0) text.erase(text.size() - 2);
}

std::string ReadFileBytes(const ProgramState& st, UiServices& ui, const std::string& path) {
    if (path.empty() || path.back() == '/' || path.back() == '\\') return {};
    std::error_code ec;
    if (!fs::exists(path, ec)) return {};
    std::string bytes;
    // A folder (or anything else) under a file's name is an error, not an empty file.
    if (!FileExists(path)) {
        reportFileError(st, ui, "ReadFileFromDisk", err::PathFileAccess, accessError(EISDIR), path);
        return {};
    }
    if (!ReadRawFile(path, bytes)) {
        reportFileError(st, ui, "ReadFileFromDisk", err::PathFileAccess, accessError(errno), path);
        return {};
    }
    return bytes;
}

std::string CleanFileText(const ProgramState& st, UiServices& ui, const std::string& path, std::string bytes,
                          const std::function<void(const std::string&)>& writeBack) {
    std::string text = NormaliseLineEnds(std::move(bytes));
    if (text.find(kCrLf + kCrLf) == std::string::npos) return text;

    ClearEmptyLines(text);
    if (text.empty()) {
        reportFileError(st, ui, "ReadFileFromDisk", err::ClearEmptyLines, "ClearEmptyLines Error", path);
        return {};
    }
    if (writeBack) writeBack(text);
    return text + kCrLf;
}

std::string ReadFileFromDisk(const ProgramState& st, UiServices& ui, const std::string& path) {
    return CleanFileText(st, ui, path, ReadFileBytes(st, ui, path),
                         [&](const std::string& cleaned) { WriteFileToDisk(st, ui, path, "Output", cleaned); });
}

namespace {

void reportWriteFailure(const ProgramState& st, UiServices& ui, const std::string& path, const std::string& text,
                        int error) {
    const int number = err::PathFileAccess;
    const std::string description = std::strerror(error);
    const std::string report = NowText() + kCrLf + "Sub-procedure: MainBas.WriteFileToDisk" + kCrLf + "Error nr. " +
                               std::to_string(number) + "; " + description + kCrLf + kCrLf + "strData= " + text +
                               kCrLf + "strPadEnBestand= " + path + kCrLf;
    if (fs::path(path).filename() != kErrorLogName) ReportError(st, ui, report);
}

// Closes a file descriptor when it goes.
struct ClosingFd {
    int fd;
    ~ClosingFd() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

bool WriteFileToDisk(const ProgramState& st, UiServices& ui, const std::string& path, const std::string& mode,
                     const std::string& text) {
    const std::string bytes = text + kCrLf;
    int error = 0;
    bool ok;
    if (mode == "Append") {
        // Appending needs no rename, but may not bypass a folder in the file's place.
        struct stat old {};
        bool exists = false;
        ok = mayReplace(path, old, exists, error) && appendBytes(path, bytes, error);
    } else {
        // Never truncate the old file first: write aside, then rename over it.
        ok = replaceThrough(path, {}, bytes, error);
    }
    if (ok) return true;
    reportWriteFailure(st, ui, path, text, error);
    return false;
}

AppendOutcome AppendAfterReadingEnd(const ProgramState& st, UiServices& ui, const std::string& path,
                                    std::size_t tailBytes,
                                    const std::function<bool(const FileEnd& end, std::string& text)>& decide,
                                    WholeFile* whole) {
    // Read and write access on a regular file, or the caller's long way with
    // its own checks and messages: opening it so already answers what
    // WriteFileToDisk asks (a folder or a file the user may not write fails).
    struct stat info {};
    const ClosingFd file{openRegular(path, O_RDWR | O_APPEND, &info)};
    if (file.fd < 0) return AppendOutcome::NotOpened;
    FileEnd end;
    end.length = static_cast<long long>(info.st_size);
    const auto want = static_cast<long long>(std::min<std::size_t>(tailBytes, static_cast<std::size_t>(end.length)));
    end.lastBytes.assign(static_cast<std::size_t>(want), '\0');
    if (::pread(file.fd, end.lastBytes.data(), end.lastBytes.size(), end.length - want) != want)
        return AppendOutcome::NotOpened;
    std::string text;
    if (!decide(end, text)) {
        if (!whole) return AppendOutcome::Declined;
        // Read from the start: pread has left the offset there.
        if (!readToEnd(file.fd, static_cast<std::size_t>(end.length), whole->bytes)) return AppendOutcome::NotOpened;
        whole->rights = rightsOf(info);
        return AppendOutcome::Declined;
    }
    if (writeAll(file.fd, text + kCrLf)) return AppendOutcome::Appended;
    reportWriteFailure(st, ui, path, text, errno);
    return AppendOutcome::Failed;
}

bool AddFileToReplace(const ProgramState& st, UiServices& ui, const std::string& path, const std::string& text,
                      FileReplacement& group, const FileRights* opened) {
    int error = 0;
    if (opened ? group.add(path, text + kCrLf, {}, *opened, error) : group.add(path, text + kCrLf, {}, error))
        return true;
    reportWriteFailure(st, ui, path, text, error);
    return false;
}

bool AppendToErrorLog(const std::string& path, const std::string& report) {
    int error = 0;
    return appendBytes(path, report + kCrLf, error);
}

std::string TempNameReplace(const std::string& path) {
    const auto dot = path.rfind('.');
    const auto slash = path.find_last_of("/\\");
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + "tmp";
    return path.substr(0, dot + 1) + "tmp";
}

std::string BackupNameReplace(const std::string& path) {
    const std::string temp = TempNameReplace(path);
    return temp.substr(0, temp.size() - 3) + "bak";
}

std::string BackupNameChange(const std::string& path) {
    return (path.size() >= 3 ? path.substr(0, path.size() - 3) : std::string()) + "bak";
}

bool ReplaceFile(const std::string& path, const std::string& backupPath, const std::string& bytes, int& error) {
    error = 0;
    return replaceThrough(path, backupPath, bytes, error);
}

bool ReplaceFileOnDisk(const ProgramState& st, UiServices& ui, const std::string& path, const std::string& text) {
    if (path.empty()) return false;
    int error = 0;
    if (!ReplaceFile(path, BackupNameReplace(path), text + kCrLf, error)) {
        reportFileError(st, ui, "ReplaceFileOnDisk", err::PathFileAccess, accessError(error), path);
        return false;
    }
    return true;
}

bool Write2EmptyFile(const ProgramState& st, UiServices& ui, const std::string& fileName, const std::string& text) {
    const std::string path = st.Pad + fileName;
    if (text.empty()) {
        int error = 0;
        if (replaceThrough(path, {}, "", error)) return true;
        reportFileError(st, ui, "Write2EmptyFile", err::PathFileAccess, accessError(error), path);
        return false;
    }
    return WriteFileToDisk(st, ui, path, "Output", text);
}

void RemoveLeftoverPartialFiles(const ProgramState& st) {
    for (const std::string& folder : {st.Pad, st.QuotesS}) {
        std::error_code ec;
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            std::error_code fileEc;
            // A link is removed itself, never what it points to.
            if (name.size() > kPartialSuffix.size() &&
                name.compare(name.size() - kPartialSuffix.size(), kPartialSuffix.size(), kPartialSuffix) == 0 &&
                (it->is_symlink(fileEc) || it->is_regular_file(fileEc)))
                fs::remove(it->path(), fileEc);
        }
    }
}

namespace {

// A list line splits or shifts its fields when a field holds a line end or a
// separator: the stock list holds four fields, the portfolio seven, a quote
// line six (its header is written elsewhere).
bool isStorableListLine(const std::string& fileName, const std::string& line) {
    if (fileName == "StockList.clx") return IsStorableLine(line, 4);
    if (fileName == "Portfolio.clx") return IsStorableLine(line, 7);
    if (fileName.rfind("Quotes/", 0) == 0) return IsStorableLine(line, 6);
    return !HasControlCharacter(line);
}

}  // namespace

bool ChangeFileSorted(const ProgramState& st, UiServices& ui, const std::string& newLine, const std::string& oldLine,
                      const std::string& fileName, ChangeMode mode) {
    const std::string path = st.Pad + fileName;
    if (mode != ChangeMode::Delete && !isStorableListLine(fileName, newLine)) {
        reportFileError(st, ui, "ChangeFileSorted", err::PathFileAccess, "Line not stored: " + newLine, path);
        return false;
    }
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 && errno == ENOENT) return Write2EmptyFile(st, ui, fileName, newLine);
    if (S_ISREG(info.st_mode) && info.st_size == 0) {
        std::error_code ec;
        fs::remove(path, ec);
        return newLine.empty() || Write2EmptyFile(st, ui, fileName, newLine);
    }
    std::string text;
    if (!ReadRawFile(path, text)) {
        reportFileError(st, ui, "ChangeFileSorted", err::PathFileAccess, accessError(errno), path);
        return false;
    }
    std::vector<std::string> lines = SplitLines(NormaliseLineEnds(text));
    lines.pop_back();  // the remainder after the final CR LF

    std::string out;
    auto emit = [&out](const std::string& line) { out += line + kCrLf; };
    bool done = false;
    const std::string newLower = LowerCase(newLine);
    for (const auto& line : lines) {
        if (mode == ChangeMode::InsertSorted) {
            if (!done && LowerCase(line) >= newLower) {
                emit(newLine);
                done = true;
            }
            emit(line);
        } else if (!done && line == oldLine) {
            if (mode == ChangeMode::Replace) emit(newLine);
            done = true;
        } else {
            emit(line);
        }
    }
    if (mode == ChangeMode::InsertSorted && !done) emit(newLine);

    // Whether the deleted line's quote file goes is decided on the list as it
    // is now on disk; it goes only once the new list is in place.
    std::string orphanQuoteFile;
    if (mode == ChangeMode::Delete && done && (fileName == "StockList.clx" || fileName == "Portfolio.clx")) {
        const auto fields = SplitFields(oldLine);
        const std::size_t field = fileName == "StockList.clx" ? 3 : 6;
        if (fields.size() > field) {
            const std::string quoteFile = fields[field];
            // A missing list names nothing; an unreadable one is taken to name it.
            std::string stockList, signals;
            const std::string listPath = st.Pad + "StockList.clx";
            const bool listRead = ReadRawFile(listPath, stockList) || !fs::exists(listPath);
            // A quote file that another portfolio line or the signals list still
            // names is shared, and stays.
            std::string otherNames = LowerCase(stockList);
            if (fileName == "Portfolio.clx") {
                ReadRawFile(st.Pad + "Signals.ini", signals);
                otherNames += LowerCase(out + signals);
            }
            if (listRead && IsSafeFileName(quoteFile) && otherNames.find(LowerCase(quoteFile)) == std::string::npos &&
                FileExists(st.QuotesS + quoteFile))
                orphanQuoteFile = st.QuotesS + quoteFile;
        }
    }
    int error = 0;
    if (!ReplaceFile(path, BackupNameChange(path), out, error)) {
        reportFileError(st, ui, "ChangeFileSorted", err::PathFileAccess, accessError(error), path);
        return false;
    }
    if (!orphanQuoteFile.empty()) {
        std::error_code ec;
        fs::remove(orphanQuoteFile, ec);
    }
    return true;
}

std::string CreateBestandsNaam(const ProgramState& st, UiServices& ui, const std::string& base) {
    if (!IsSafeFileName(base + ".prn")) {
        reportFileError(st, ui, "CreateBestandsNaam", err::PathFileAccess, "Path/File access error", base);
        return {};
    }
    std::string name = base + ".prn";
    for (int i = 1; FileExists(st.QuotesS + name); ++i) name = base + std::to_string(i) + ".prn";
    return name;
}

LastQuoteFields ReadLastQuoteFields(const ProgramState& st, UiServices& ui, const std::string& fileName) {
    LastQuoteFields end;
    if (fileName.empty()) return end;
    const std::string path = st.QuotesS + fileName;
    // Only the last line matters: read a little more than the 100 bytes examined,
    // so that line ends normalised below cannot pull in a byte not read.
    constexpr long long kTailBytes = 128;
    std::string text;
    if (!IsSafeFileName(fileName) || !FileExists(path) || !ReadFileTail(path, kTailBytes, text)) {
        ui.showMessage(st.isDutch() ? "Bestand " + fileName + " ontbreekt. Voeg a.u.b. opnieuw toe."
                                    : "File " + fileName + " is missing. Please re-enter the stock.");
        end.missing = true;
        return end;
    }
    const bool wholeFile = text.size() < static_cast<std::size_t>(kTailBytes);
    return LastQuoteFieldsOfEnd(std::move(text), wholeFile);
}

LastQuoteFields LastQuoteFieldsOfEnd(std::string text, bool wholeFile) {
    LastQuoteFields end;
    text = NormaliseLineEnds(std::move(text));
    if (text.size() >= 2) text.erase(text.size() - 2);  // the final CR LF
    // A last line without its six fields (a header only, a cut-off quote)
    // would give another field, the open say, as the close.
    const auto lineStart = text.rfind("\r\n");
    if (lineStart != std::string::npos || wholeFile) {
        const std::string_view lastLine =
            std::string_view(text).substr(lineStart == std::string::npos ? 0 : lineStart + 2);
        end.incomplete = std::count(lastLine.begin(), lastLine.end(), ',') != 5;
    }
    if (text.size() + 2 >= 111) text = text.substr(text.size() - 100);
    end.fields = SplitFields(text);
    return end;
}

std::string LastQuoteField(const ProgramState& st, UiServices& ui, const std::string& fileName,
                           const LastQuoteFields& end, int fromEnd) {
    if (fileName.empty()) return {};
    if (end.missing) return "0";
    if (fromEnd < 0 || static_cast<std::size_t>(fromEnd) >= end.fields.size()) {
        reportFileError(st, ui, "GetLastQuote", err::SubscriptOutOfRange, "Subscript out of range",
                        st.QuotesS + fileName);
        return {};
    }
    return end.fields[end.fields.size() - 1 - static_cast<std::size_t>(fromEnd)];
}

std::string GetLastQuote(const ProgramState& st, UiServices& ui, const std::string& fileName, int fromEnd) {
    return LastQuoteField(st, ui, fileName, ReadLastQuoteFields(st, ui, fileName), fromEnd);
}

bool IsSafeFileName(const std::string& name) {
    if (name.empty() || name.front() == '.' || name.size() > 255) return false;
    if (name.find("..") != std::string::npos) return false;
    for (unsigned char c : name) {
        if (c < 32 || c == 127 || c == '/' || c == '\\' || c == ':') return false;
    }
    return true;
}

}  // namespace chartelion
