#include "core/shell/FloatText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace chartelion {

namespace {

// 10^0 .. 10^12, each exact in a double.
constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12};

char* writeExact(char* dest, double wide) {
    // General format with a precision is defined as printf's %g.
    return std::to_chars(dest, dest + kFloat9MaxChars, wide, std::chars_format::general, 9).ptr;
}

// 10^-4 .. 10^9, the bounds of the decimal exponents written without an
// exponent (those below 1 are the nearest doubles, not exact).
constexpr double kExponentBounds[] = {1e-4, 1e-3, 1e-2, 1e-1, 1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

// The decimal exponent of a float's magnitude between 1e-4 and 1e9, from its
// binary exponent e: floor(e * log10(2)) is (e * 1233) >> 12 there, and the
// magnitude may reach the next power of ten. Off by one at most next to a
// power of ten that a double does not hold exactly, which the caller sees.
int decimalExponent(double magnitude, float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const int binaryExponent = static_cast<int>((bits >> 23) & 0xFFu) - 127;
    const int exponent = (binaryExponent * 1233) >> 12;  // -5 .. 8 for this range
    const int next = exponent + 1 + 4;                    // its index in kExponentBounds
    return next >= 0 && next < 14 && magnitude >= kExponentBounds[next] ? exponent + 1 : exponent;
}

// The nine significant digits of a float's magnitude and its decimal
// exponent, for the numbers printf writes without an exponent (exponent -4
// to 8). Exact: the float's 24-bit significand times 10^k for k <= 12
// (5^12 < 2^28) fits the 53 bits of a double, so the product, its whole part
// and its fraction carry no rounding error, and a tie is seen as one and
// rounded to even as printf does. False for the rest.
bool nineDigits(double magnitude, float value, std::uint32_t& digits, int& exponent) {
    if (!(magnitude >= 1e-4 && magnitude < 1e9)) return false;
    exponent = decimalExponent(magnitude, value);
    if (exponent < -4 || exponent > 8) return false;
    const double scaled = magnitude * kPowersOfTen[8 - exponent];
    // A misjudged exponent shows here; the full route settles it.
    if (scaled < 1e8 || scaled >= 1e9) return false;
    auto rounded = static_cast<std::uint32_t>(scaled);  // the whole part: scaled is positive
    const double fraction = scaled - static_cast<double>(rounded);
    if (fraction > 0.5 || (fraction == 0.5 && rounded % 2 == 1)) ++rounded;
    // Rounding up to 10^9 moves the exponent; the full route settles that.
    if (rounded >= 1000000000u) return false;
    digits = rounded;
    return true;
}

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// %g without an exponent: the digits around the point, trailing zeros and a
// bare point dropped.
char* writeFixed(char* dest, bool negative, std::uint32_t digits, int exponent) {
    char text[9];
    text[0] = static_cast<char>('0' + digits / 100000000);
    digits %= 100000000;
    for (int k = 7; k >= 1; k -= 2) {  // two digits at a time from the end
        std::memcpy(text + k, kDigitPairs + 2 * (digits % 100), 2);
        digits /= 100;
    }
    int used = 9;
    const int integerDigits = exponent + 1;  // 0 or fewer: the number starts "0."
    while (used > integerDigits && used > 0 && text[used - 1] == '0') --used;
    if (negative) *dest++ = '-';
    if (integerDigits <= 0) {
        *dest++ = '0';
        *dest++ = '.';
        for (int k = integerDigits; k < 0; ++k) *dest++ = '0';
        std::memcpy(dest, text, static_cast<std::size_t>(used));
        return dest + used;
    }
    std::memcpy(dest, text, static_cast<std::size_t>(integerDigits));
    dest += integerDigits;
    if (used > integerDigits) {
        *dest++ = '.';
        std::memcpy(dest, text + integerDigits, static_cast<std::size_t>(used - integerDigits));
        dest += used - integerDigits;
    }
    return dest;
}

}  // namespace

char* WriteFloat9(char* dest, float value) {
    const double wide = static_cast<double>(value);
    // to_chars keeps the sign of a NaN where printf may not; spell them out.
    if (std::isnan(wide)) {
        const char* text = std::signbit(wide) ? "-nan" : "nan";
        const std::size_t length = std::strlen(text);
        std::memcpy(dest, text, length);
        return dest + length;
    }
    std::uint32_t digits = 0;
    int exponent = 0;
    if (nineDigits(std::fabs(wide), value, digits, exponent)) return writeFixed(dest, std::signbit(wide), digits, exponent);
    return writeExact(dest, wide);
}

void AppendFloat9(std::string& out, float value) {
    char buffer[kFloat9MaxChars];
    out.append(buffer, WriteFloat9(buffer, value));
}

}  // namespace chartelion
