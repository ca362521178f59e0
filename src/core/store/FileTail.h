#pragma once
// The end of a quote file, read without reading the whole file: the daily
// quotes run and the gainers/losers ranking look only at the newest lines.

#include <string>

#include "core/shell/ProgramState.h"
#include "core/shell/UiServices.h"

namespace chartelion {

// The `bytes` bytes before the file's last two bytes (its final CR LF). A
// file shorter than that gives its first length - 2 bytes. A missing file
// shows "File <path> is missing." and gives empty text.
std::string GainersLosersData(const ProgramState& st, UiServices& ui, const std::string& path, long long bytes);

// The same text taken from a file's end already read: `length` is the file's
// length, `lastBytes` its last bytes, at least `bytes` + 2 of them or the
// whole file.
std::string GainersLosersTail(long long length, const std::string& lastBytes, long long bytes);

// The first `maxBytes` bytes of a regular file (all of it when it is
// shorter), never through a link. False when the file cannot be read.
bool ReadFileHead(const std::string& path, long long maxBytes, std::string& head);

// The last `maxBytes` bytes of a file (all of it when it is shorter), read
// without touching the rest. False when the file cannot be read.
bool ReadFileTail(const std::string& path, long long maxBytes, std::string& tail);

}  // namespace chartelion
