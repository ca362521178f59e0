#pragma once
// Internal helpers of the indicator routines: checked array access that fails
// the way the routines' error handlers expect, and the run-time error numbers
// the reports carry.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/shell/ProgramState.h"

namespace chartelion::indicators_detail {

// A run-time failure inside a routine; its handler reports it and returns.
struct RoutineError {
    int number;
    const char* description;
};

inline constexpr int kInvalidCall = 5;
inline constexpr int kOverflow = 6;
inline constexpr int kSubscript = 9;
inline constexpr int kDivisionByZero = 11;

[[noreturn]] inline void failSubscript() { throw RoutineError{kSubscript, "Subscript out of range"}; }

template <typename T>
inline T get(const std::vector<T>& a, std::int64_t i) {
    if (i < 0 || i >= static_cast<std::int64_t>(a.size())) failSubscript();
    return a[static_cast<std::size_t>(i)];
}

template <typename T>
inline T& put(std::vector<T>& a, std::int64_t i) {
    if (i < 0 || i >= static_cast<std::int64_t>(a.size())) failSubscript();
    return a[static_cast<std::size_t>(i)];
}

// Whether a has the indices 0..last, so that a loop up to `last` needs no
// checked access (the routines then run the same steps unchecked).
inline bool holdsUpTo(const std::vector<float>& a, std::int64_t last) {
    return last < static_cast<std::int64_t>(a.size());
}

// A fresh zero array for the indices 0..last (none when last is negative).
// Cleared as bytes: every routine clears several arrays of the whole history
// at each drawing, and a float 0 is all zero bits.
inline void zeros(std::vector<float>& a, std::int64_t last) {
    a.resize(last >= 0 ? static_cast<std::size_t>(last + 1) : 0u);
    if (!a.empty()) std::memset(a.data(), 0, a.size() * sizeof(float));
}

// zeros(a, last) for an array whose entries from..to the caller assigns next,
// every one of them: only the entries outside are cleared. A redraw finds the
// array at its size already, so each entry is written once instead of twice.
inline void zerosOutside(std::vector<float>& a, std::int64_t last, std::int64_t from, std::int64_t to) {
    const std::int64_t size = last >= 0 ? last + 1 : 0;
    a.resize(static_cast<std::size_t>(size));
    if (size == 0) return;
    if (from > to) from = to = size;
    const std::int64_t keepFrom = from < 0 ? 0 : (from > size ? size : from);
    const std::int64_t keepTo = to < keepFrom - 1 ? keepFrom - 1 : (to >= size ? size - 1 : to);
    std::memset(a.data(), 0, static_cast<std::size_t>(keepFrom) * sizeof(float));
    std::memset(a.data() + keepTo + 1, 0, static_cast<std::size_t>(size - keepTo - 1) * sizeof(float));
}

// The user texts the indicator routines show.
std::string MsgNotEnoughData(const ProgramState& st);
std::string MsgRSNotPossible(const ProgramState& st);
std::string MsgNotEnoughDataRS(const ProgramState& st);

}  // namespace chartelion::indicators_detail
