#pragma once
// The "%.9g" text of a float, nine significant digits that read back as the
// same float, written without printf: exports of millions of values spend
// most of their time in printf otherwise.

#include <cstddef>
#include <string>

namespace chartelion {

// The longest text WriteFloat9 writes ("-1.17549435e-38").
constexpr std::size_t kFloat9MaxChars = 16;

// Writes at dest exactly what snprintf("%.9g", double(value)) writes, without
// a terminating zero; dest has room for kFloat9MaxChars. Returns the end.
char* WriteFloat9(char* dest, float value);

// The same text appended to out.
void AppendFloat9(std::string& out, float value);

}  // namespace chartelion
