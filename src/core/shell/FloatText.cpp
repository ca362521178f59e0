#include "core/shell/FloatText.h"

#include <charconv>
#include <cmath>

namespace chartelion {

void AppendFloat9(std::string& out, float value) {
    const double wide = static_cast<double>(value);
    // to_chars names infinities and NaNs as printf does, but keeps the sign
    // of a NaN only where printf does too on this library; spell them out.
    if (std::isnan(wide)) {
        out += std::signbit(wide) ? "-nan" : "nan";
        return;
    }
    char buffer[32];
    // General format with a precision is defined as printf's %g.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, wide, std::chars_format::general, 9);
    out.append(buffer, result.ptr);
}

}  // namespace chartelion
