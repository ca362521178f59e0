#pragma once
// Small text helpers shared by the file routines.

#include <algorithm>
#include <cctype>
#include <string>

namespace chartelion {

// ASCII lower case, for the comparisons the program makes without regard to case.
inline std::string LowerCase(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace chartelion
