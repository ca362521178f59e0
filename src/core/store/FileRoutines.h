#pragma once
// The general routines for the data folder's text files: reading whole files,
// writing and appending, replacing a file safely, changing one line of a list
// file, and finding a free quote-file name.

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/shell/ProgramState.h"
#include "core/shell/UiServices.h"

namespace chartelion {

// Splits at CR LF. The element after the final CR LF (usually empty) is kept,
// so a text of n lines gives n + 1 elements.
std::vector<std::string> SplitLines(const std::string& text);
std::vector<std::string> SplitFields(const std::string& line, char delimiter = ',');
// The same fields as views into line, put in `fields` (emptied first): a walk
// over many lines reuses one vector instead of allocating a string per field.
// With `maxFields` only the first so many are split off, for a lookup that
// needs no field after them; the last of them then ends at its delimiter.
void SplitFieldViews(std::string_view line, std::vector<std::string_view>& fields, char delimiter = ',',
                     std::size_t maxFields = std::string_view::npos);
// The same lines as views into text, for walking a long file without a copy
// of each line; they live as long as text is unchanged.
std::vector<std::string_view> SplitLineViews(const std::string& text);

// Lone LF line ends become CR LF, and a last line without a line end gets one.
std::string NormaliseLineEnds(std::string text);

bool FileExists(const std::string& path);
long long FileLength(const std::string& path);  // -1 when missing
// False (errno says why) unless `path` is a regular file, not a link, that could be read.
bool ReadRawFile(const std::string& path, std::string& content);

// True when something is at `path` that ReadRawFile cannot read (a folder, a
// FIFO, a link, a file without read permission): a reader must say so rather
// than take it for an absent or empty file.
bool IsUnreadable(const std::string& path);

// "File <path> cannot be read (<reason>)." for such a file.
std::string UnreadableFileText(const std::string& path, bool dutch);

// Writes an output file the user named (a printout, a picture): only a
// regular file the user may write is replaced, never a link, a FIFO or a
// device, and the old file stays until the new one is complete. False with
// `error` (an errno value) when nothing was written.
bool WriteOutputFile(const std::string& path, const std::string& bytes, int& error);

// Replaces every CR LF CR LF by CR LF until none is left, then removes one trailing CR LF.
void ClearEmptyLines(std::string& text);

// ReadFileFromDisk's reading: the file's bytes as they are; empty for a
// missing file, and (after a report) for a folder or a file that cannot be read.
std::string ReadFileBytes(const ProgramState& st, UiServices& ui, const std::string& path);

// ReadFileFromDisk's cleaning of the bytes read, in memory: line ends
// normalised, empty lines removed. When lines were removed, `writeBack` gets
// the cleaned text (without its final CR LF) to put in the file's place; a
// text of nothing but empty lines is reported under `path` and gives empty text.
std::string CleanFileText(const ProgramState& st, UiServices& ui, const std::string& path, std::string bytes,
                          const std::function<void(const std::string&)>& writeBack);

// The whole file, with line ends normalised. Empty lines are removed and the
// cleaned file is written back. Empty text when missing or when nothing is left.
std::string ReadFileFromDisk(const ProgramState& st, UiServices& ui, const std::string& path);

// Writes text + CR LF; mode "Append" appends, anything else replaces the file
// through a FileReplacement, so a failed write leaves the old content. Only a
// regular file is written, never one behind a link.
bool WriteFileToDisk(const ProgramState& st, UiServices& ui, const std::string& path, const std::string& mode,
                     const std::string& text);

// The end of a file opened to be appended to.
struct FileEnd {
    long long length = 0;
    std::string lastBytes;  // the file's last bytes, as many as were asked for or the whole file
};

enum class AppendOutcome {
    NotOpened,  // the file could not be opened to be read and appended to: nothing was done
    Declined,   // `decide` chose to append nothing; the file is as it was
    Appended,
    Failed,     // the write failed, reported as WriteFileToDisk reports it
};

// WriteFileToDisk's "Append" for a caller that chooses by the file's end what
// to append, with the file opened once: `decide` gets the file's length and
// its last `tailBytes` bytes and fills the text (text + CR LF is appended) or
// returns false. A daily run appends to thousands of files, where each extra
// open, stat and read of the end counts.
//
// With `whole`, a file that `decide` appends nothing to is read whole through
// the same descriptor, for a caller that then rewrites it: the open for
// reading and writing has already shown it to be a regular file the user may
// write, which FileReplacement::add takes instead of asking again.
struct FileRights {
    std::uint32_t mode = 0;  // permission bits, set-id bits included
    std::uint32_t uid = 0, gid = 0;
};
struct WholeFile {
    std::string bytes;
    FileRights rights;
};
AppendOutcome AppendAfterReadingEnd(const ProgramState& st, UiServices& ui, const std::string& path,
                                    std::size_t tailBytes,
                                    const std::function<bool(const FileEnd& end, std::string& text)>& decide,
                                    WholeFile* whole = nullptr);

// Appends to the error log without reporting its own failure.
bool AppendToErrorLog(const std::string& path, const std::string& report);

std::string TempNameReplace(const std::string& path);    // name up to its last "." + "tmp"
std::string BackupNameReplace(const std::string& path);  // the same with "bak"
std::string BackupNameChange(const std::string& path);   // name minus 3 chars + "bak"

// Writes text + CR LF in the file's place, keeping the old file as its
// BackupNameReplace backup.
bool ReplaceFileOnDisk(const ProgramState& st, UiServices& ui, const std::string& path, const std::string& text);

struct NewFileRules;

// The one way a file of the data folder is replaced; every replacement goes
// through it, so the file's name holds the whole old or the whole new file at
// every moment, whenever the run is killed.
//
//   add(path, bytes, backup)  writes `bytes` to a temporary file next to
//       `path` (created exclusively under a fresh name ending in ".partial",
//       never through a link) and flushes it to the disk. Nothing else changes.
//       Refused (false with `error`, an errno value) when `path` is something
//       other than a regular file the user may write: a folder, a link, a FIFO
//       or device, or a write-protected file.
//   commit()  puts the added files in place, in the order added: for each, the
//       old file gets `backup` as a second name (a hard link, or a flushed copy
//       where the file system has no links; none when `backup` is empty or the
//       file is new), then the new file is renamed over the old; finally each
//       folder is flushed once. False with `error` when one file could not be
//       put in place: the files before it are new, it and the rest are old.
//   Temporaries that were not put in place are removed when it goes.
//
// A replacement keeps the old file's permissions. Several files added before
// one commit are replaced together: none changes while any is still being
// written, and one folder flush covers them all.
//
// With Flush::Together, add() leaves the flush to commit(), which makes all
// the temporaries durable at once (one flush of their file system, or where
// that fails a flush of each) before it renames any: a run that replaces
// thousands of files waits for the disk once instead of once a file.
class FileReplacement {
public:
    enum class Flush { EachFile, Together };
    explicit FileReplacement(Flush flush = Flush::EachFile);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    bool add(const std::string& path, const std::string& bytes, std::string backupPath, int& error);
    // add() for a file just opened for reading and writing (as
    // AppendAfterReadingEnd opens it), whose rights the open gave.
    bool add(const std::string& path, const std::string& bytes, std::string backupPath, const FileRights& opened,
             int& error);
    bool commit(int& error);
    bool empty() const { return pending_.empty(); }
    // Files added and not yet put in place (after a failed commit: those left old).
    std::size_t size() const { return pending_.size(); }
    bool holds(const std::string& path) const;

private:
    struct Pending {
        std::string path, temporary, backup;
    };
    bool flushTemporaries(int& error);
    bool addChecked(const std::string& path, const std::string& bytes, std::string backupPath,
                    const FileRights* old, int& error);

    Flush flush_;
    std::vector<Pending> pending_;
    std::unique_ptr<NewFileRules> newFiles_;  // what a file created in each folder gets by itself
};

// WriteFileToDisk's "Output" into a group: the new file is written and added
// to `group` now, and replaces the old one when the group is committed.
// Reported as WriteFileToDisk reports a failure when it could not be added.
// With `opened`, the file was just opened for reading and writing and had these rights.
bool AddFileToReplace(const ProgramState& st, UiServices& ui, const std::string& path, const std::string& text,
                      FileReplacement& group, const FileRights* opened = nullptr);

// One file through a FileReplacement. False with `error` when nothing was replaced.
bool ReplaceFile(const std::string& path, const std::string& backupPath, const std::string& bytes, int& error);

// The moments of a replacement at which a killed run leaves the disk in a
// different state; a test hook is called just before each, and once when a
// commit is over (Done).
enum class ReplacementStep { FlushNewFile, LinkBackup, RenameBackup, RenameNewFile, FlushFolder, Done };
using ReplacementStepHook = void (*)(ReplacementStep);
void SetReplacementStepHook(ReplacementStepHook hook);  // nullptr: none

// While one lives, the first replacement of each file keeps the file as it
// was before as its backup, and later replacements of that file leave the
// backup alone: a read that fixes a file twice still keeps the original.
// Scopes nest; the outermost one counts.
class KeepFirstBackup {
public:
    KeepFirstBackup();
    ~KeepFirstBackup();
    KeepFirstBackup(const KeepFirstBackup&) = delete;
    KeepFirstBackup& operator=(const KeepFirstBackup&) = delete;

private:
    std::set<std::string>* outer_;
    std::set<std::string> files_;
};

// Removes the temporary ".partial" files (or links) that a run killed while
// writing left in the data folder and the quotes folder.
void RemoveLeftoverPartialFiles(const ProgramState& st);

// Creates (or empties) a file of the data folder and writes text + CR LF unless text is empty.
bool Write2EmptyFile(const ProgramState& st, UiServices& ui, const std::string& fileName, const std::string& text);

enum class ChangeMode { Replace = 0, InsertSorted = 1, Delete = 2 };
// Changes one line of a list file of the data folder ("StockList.clx",
// "Portfolio.clx", or "Quotes/<name>"). A new line with a control character,
// or with another number of fields than the list's lines hold, is refused.
// False (after a report) when the file was not changed.
bool ChangeFileSorted(const ProgramState& st, UiServices& ui, const std::string& newLine, const std::string& oldLine,
                      const std::string& fileName, ChangeMode mode);

// base + ".prn", or base + 1, 2, ... + ".prn": the first name not in the quotes folder.
std::string CreateBestandsNaam(const ProgramState& st, UiServices& ui, const std::string& base);

// A field counted from the end of a quote file: 0 volume, 1 close, 2 low,
// 3 high, 4 open; 5 the text from the previous volume to the last date.
std::string GetLastQuote(const ProgramState& st, UiServices& ui, const std::string& fileName, int fromEnd);

// The end of a quote file split at "," as GetLastQuote sees it, so that a
// caller wanting several fields of the last line reads the file once.
struct LastQuoteFields {
    bool missing = false;             // the file could not be read (its message was shown)
    bool incomplete = false;          // its last line is no whole quote (a header only, a cut-off line)
    std::vector<std::string> fields;  // the last one is the volume of the last line
};
LastQuoteFields ReadLastQuoteFields(const ProgramState& st, UiServices& ui, const std::string& fileName);
// The same over the file's last bytes in memory (at least 128 of them, or the
// whole file when `wholeFile`).
LastQuoteFields LastQuoteFieldsOfEnd(std::string lastBytes, bool wholeFile);
// The field `fromEnd` of a read end: "0" for a missing file, empty for an
// empty name, a report and empty text when the line has no such field.
std::string LastQuoteField(const ProgramState& st, UiServices& ui, const std::string& fileName,
                           const LastQuoteFields& end, int fromEnd);

// A file name from outside (a stock-list field, an imported code) that stays
// inside its folder: no separators, no "..", no control characters, no leading ".".
bool IsSafeFileName(const std::string& name);

}  // namespace chartelion
