#pragma once
// Small text helpers shared by the file routines.

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace chartelion {

inline char LowerCaseChar(unsigned char c) { return static_cast<char>(std::tolower(c)); }

// ASCII lower case, for the comparisons the program makes without regard to case.
inline std::string LowerCase(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), LowerCaseChar);
    return s;
}

// The same into a buffer the caller keeps, for a loop that would otherwise
// allocate a string on every turn.
inline void AssignLowerCase(std::string_view s, std::string& out) {
    out.resize(s.size());
    std::transform(s.begin(), s.end(), out.begin(), LowerCaseChar);
}

}  // namespace chartelion
