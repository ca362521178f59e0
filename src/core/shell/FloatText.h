#pragma once
// The "%.9g" text of a float, nine significant digits that read back as the
// same float, written without printf: exports of millions of values spend
// most of their time in printf otherwise.

#include <string>

namespace chartelion {

// Appends to out exactly what snprintf("%.9g", double(value)) writes.
void AppendFloat9(std::string& out, float value);

}  // namespace chartelion
