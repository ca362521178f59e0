/*
 * Reads a slice from the start or end of a file without loading the rest. tailRange computes one
 * window, the bytes before the last two. GainersLosersData reads that window from disk and
 * GainersLosersTail cuts it from end bytes already in memory, so both give the same text.
 * ReadFileHead accepts only a regular file; ReadFileTail seeks with a stream.
 */
#include "core/store/FileTail.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>

#include "core/shell/ErrorReport.h"
#include "core/store/FileRoutines.h"

namespace chartelion {

namespace {

// Where the text GainersLosersData gives lies in a file of `length` bytes.
void tailRange(long long length, long long bytes, long long& start, long long& count) {
    start = 0;
    if (length < bytes) bytes = length - 2;
    if (bytes >= 0 && length - bytes - 1 > 0) {
        // For length 100 and bytes 10, start is 88 and count 10: bytes 88 to 97, before the final
        // two.
        start = length - 2 - bytes;
        count = bytes;
    } else {
        // Reached when bytes is negative or the file has at most one byte; length 1 gives count 0.
        count = length > 0 ? length - 1 : 0;
    }
}

}  // namespace

std::string GainersLosersTail(long long length, const std::string& lastBytes, long long bytes) {
    long long start = 0, count = 0;
    tailRange(length, bytes, start, count);
    // offset is the file position of lastBytes[0]: with length 100 and 12 bytes kept it is 88, so
    // start 88 maps to index 0.
    const long long offset = length - static_cast<long long>(lastBytes.size());
    return lastBytes.substr(static_cast<std::size_t>(start - offset), static_cast<std::size_t>(count));
}

std::string GainersLosersData(const ProgramState& st, UiServices& ui, const std::string& path, long long bytes) {
    const long long length = FileLength(path);
    if (length < 0 || !FileExists(path)) {
        ui.showMessage(st.isDutch() ? "Bestand " + path + " ontbreekt." : "File " + path + " is missing.");
        return {};
    }
    long long start = 0, count = 0;
    tailRange(length, bytes, start, count);
    std::string tail(static_cast<std::size_t>(count), '\0');
    std::ifstream in(path, std::ios::binary);
    if (in) {
        in.seekg(start);
        in.read(tail.data(), count);
    }
    if (!in || in.gcount() != count) {
        ReportError(st, ui, ErrorReportText("MainBas.bas.GainersLosersData", err::PathFileAccess,
                                            "Path/File access error", {{"Positie", "20"}, {"Bestand", path}}));
        return {};
    }
    return tail;
}

bool ReadFileHead(const std::string& path, long long maxBytes, std::string& head) {
    head.clear();
    // O_NOFOLLOW refuses a link as the last path part and O_NONBLOCK keeps a FIFO from blocking
    // the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (ok) head.assign(static_cast<std::size_t>(std::min<long long>(maxBytes, info.st_size)), '\0');
    std::size_t done = 0;
    while (ok && done < head.size()) {
        const ssize_t n = ::read(fd, head.data() + done, head.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // End of file before head is full still succeeds with fewer bytes; a read error fails
            // and empties head.
            ok = n == 0;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    head.resize(ok ? done : 0);
    return ok;
}

bool ReadFileTail(const std::string& path, long long maxBytes, std::string& tail) {
    const long long length = FileLength(path);
    if (length < 0) return false;
    const long long count = length < maxBytes ? length : maxBytes;
    tail.assign(static_cast<std::size_t>(count), '\0');
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    // With length 100 and maxBytes 30 the read covers bytes 70 to 99.
    in.seekg(length - count);
    in.read(tail.data(), count);
    return static_cast<bool>(in) || in.gcount() == count;
}

}  // namespace chartelion
