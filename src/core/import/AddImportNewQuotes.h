#pragma once
// What the historical import and the daily quotes run share: the list of
// files to process, moving a processed file into the backup folder, creating
// a new quote file, and quote-file names that stay inside the quotes folder.

#include <string>
#include <vector>

#include "core/shell/ProgramState.h"
#include "core/shell/UiServices.h"

namespace chartelion {

// Full paths: the folder (a "/" added when it has none) joined to each name.
std::vector<std::string> CreateFileListArray(const std::string& folder, const std::vector<std::string>& names);

// Moves the file into the backup folder; with `overwrite` an older copy of
// the same name is deleted first. A failure is told to the user and false
// is returned; the caller goes on.
bool MoveFilesToBackup(const ProgramState& st, UiServices& ui, const std::string& path, bool overwrite);

// Moves every visible file of `folder` into the backup folder; returns the
// number of files that could not be moved.
int MoveAllFilesToBackup(const ProgramState& st, UiServices& ui, const std::string& folder, bool overwrite);

// Creates the quote file `fileName` in the quotes folder holding the one header line.
bool CreateNewQuotesFile(const ProgramState& st, UiServices& ui, const std::string& fileName,
                         const std::string& header);

// A quote-file base name for a stock code that can only name a file inside
// the quotes folder: separators, ":", ",", wildcard and control characters
// become "_", as do a leading "." and the second "." of "..". Empty for an empty code.
std::string SafeQuoteFileBase(const std::string& code);

// A quote-file name from the stock list that may be used as it is; otherwise
// the user is told that the stock is skipped, and false is returned.
bool CheckStockListFileName(const ProgramState& st, UiServices& ui, const std::string& code,
                            const std::string& fileName);

// The size column of the daily window: bytes / 1000 with two decimals
// (halves to even) and " KB".
std::string FileSizeText(long long bytes);

}  // namespace chartelion
