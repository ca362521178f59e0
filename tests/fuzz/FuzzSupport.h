#pragma once
// What every target shares: a program state whose data folder does not
// exist, so that a routine which still reached for the disk would find
// nothing, and a recorder for messages with no documents folder.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/shell/ProgramState.h"
#include "core/shell/UiServices.h"

namespace chartelion::fuzz {

// Made in place where it is returned: a state built and then assigned a
// second fresh one is twice the work for every input.
inline ProgramState FreshState() {
    ProgramState st;
    st.setDataFolder("/-/");  // short: its paths are made for every input
    st.sTaal = "English";
    return st;
}

inline std::string Bytes(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// The input split at its first LF: a key or layout line, and the file's bytes.
struct KeyAndFile {
    std::string key, file;
    bool hasKey = false;
};
inline KeyAndFile SplitFirstLine(const std::string& input) {
    const auto end = input.find('\n');
    if (end == std::string::npos) return {std::string(), input, false};
    return {input.substr(0, end), input.substr(end + 1), true};
}

// A broken promise of the routine under test: libFuzzer keeps the input.
#define FUZZ_CHECK(condition)                                                                  \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            std::fprintf(stderr, "check failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
            std::abort();                                                                      \
        }                                                                                      \
    } while (0)

}  // namespace chartelion::fuzz
