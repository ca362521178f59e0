#include "core/shell/FloatText.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace chartelion {

namespace {

// 10^0 .. 10^12, each exact in a double.
constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12};

void appendExact(std::string& out, double wide) {
    char buffer[32];
    // General format with a precision is defined as printf's %g.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, wide, std::chars_format::general, 9);
    out.append(buffer, result.ptr);
}

// The nine significant digits of |wide| and its decimal exponent, when they
// can be read off one multiplication by an exact power of ten: the product's
// rounding error (under 1e-7) cannot move a fraction that lies clearly away
// from one half, and the numbers printf writes without an exponent
// (exponent -4 to 8) need at most 10^12. False otherwise, and for the ties,
// which printf rounds to even.
bool nineDigits(double magnitude, std::uint32_t& digits, int& exponent) {
    if (!(magnitude >= 1e-4 && magnitude < 1e9)) return false;
    // The decimal exponent: the largest e with 10^e <= magnitude.
    exponent = -4;
    while (exponent < 8 && magnitude * kPowersOfTen[8 - (exponent + 1)] >= 1e8) ++exponent;
    const double scaled = magnitude * kPowersOfTen[8 - exponent];
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    if (std::fabs(fraction - 0.5) < 1e-6) return false;
    const double rounded = fraction > 0.5 ? whole + 1.0 : whole;
    // Rounding up to 10^9 moves the exponent; the full route settles that.
    if (rounded < 1e8 || rounded >= 1e9) return false;
    digits = static_cast<std::uint32_t>(rounded);
    return true;
}

// %g without an exponent: the digits around the point, trailing zeros and a
// bare point dropped.
void appendFixed(std::string& out, bool negative, std::uint32_t digits, int exponent) {
    char text[9];
    for (int k = 8; k >= 0; --k) {
        text[k] = static_cast<char>('0' + digits % 10);
        digits /= 10;
    }
    int used = 9;
    const int integerDigits = exponent + 1;  // 0 or fewer: the number starts "0."
    while (used > integerDigits && used > 0 && text[used - 1] == '0') --used;
    if (negative) out += '-';
    if (integerDigits <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-integerDigits), '0');
        out.append(text, static_cast<std::size_t>(used));
        return;
    }
    out.append(text, static_cast<std::size_t>(integerDigits));
    if (used > integerDigits) {
        out += '.';
        out.append(text + integerDigits, static_cast<std::size_t>(used - integerDigits));
    }
}

}  // namespace

void AppendFloat9(std::string& out, float value) {
    const double wide = static_cast<double>(value);
    // to_chars keeps the sign of a NaN where printf may not; spell them out.
    if (std::isnan(wide)) {
        out += std::signbit(wide) ? "-nan" : "nan";
        return;
    }
    std::uint32_t digits = 0;
    int exponent = 0;
    if (nineDigits(std::fabs(wide), digits, exponent))
        appendFixed(out, std::signbit(wide), digits, exponent);
    else
        appendExact(out, wide);
}

}  // namespace chartelion
