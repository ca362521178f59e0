/*
 * Reads and writes the program's number and date texts without consulting the C locale. Val tries
 * ReadPlainDecimal, an exact fast path for bare decimals, and otherwise ValFullReading, which
 * finds the number's extent, drops blanks, turns a "D" exponent into "e" and hands the result to
 * from_chars. FormatNumber picks a pattern section by the value's sign and turns the magnitude
 * into rounded decimal digits. Analyse measures the section's placeholders, and FormatSection then
 * walks the same items again to write the text. Dates go through a day count from 1 January 1970,
 * shifted to serials counted from 30 December 1899.
 */
#include "core/shell/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace chartelion {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Val skips these wherever they stand, not only in front of the number.
bool IsValBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// from_chars never looks at the C locale, unlike strtod: under a Dutch
// locale strtod would read "12.5" as 12.
double ParseCleanNumber(const char* first, const char* last, bool negative) {
    double value = 0.0;
    auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        // Too large or too small for a double: find which from the position
        // of the first significant digit and the exponent.
        long magnitude = 0;
        // magnitude ends as the power p in 0.d1d2... x 10^p: "0.001e-400" skips the zero before
        // the point, counts -2 for the two fraction zeros and adds -400, giving -402 and so 0;
        // "1e400" gives 1 + 400 = 401 and so HUGE_VAL.
        bool inFraction = false, significant = false;
        const char* p = first;
        for (; p < last && (IsDigit(*p) || *p == '.'); ++p) {
            if (*p == '.') { inFraction = true; continue; }
            if (!significant && *p == '0') { if (inFraction) --magnitude; continue; }
            significant = true;
            if (!inFraction) ++magnitude;
        }
        if (p + 1 < last && (*p == 'e' || *p == 'E')) {
            // An exponent beyond these bounds decides as they do; bounded,
            // it cannot overflow the sum, and one too long for a long still
            // counts by its sign.
            constexpr long kFarExponent = 1000000;
            // Integer from_chars takes no "+", so a plus sign is stepped over and "1e+400" reads
            // 400.
            const char* digitsAt = p + 1 + (p[1] == '+');
            long exponent = 0;
            if (std::from_chars(digitsAt, last, exponent).ec == std::errc::result_out_of_range)
                exponent = *digitsAt == '-' ? -kFarExponent : kFarExponent;
            magnitude += std::clamp(exponent, -kFarExponent, kFarExponent);
        }
        // A positive magnitude means the number is at least 1, so being out of range can only be
        // overflow; otherwise it is underflow and reads as 0.
        value = magnitude > 0 ? HUGE_VAL : 0.0;
    } else if (error != std::errc()) {
        value = 0.0;
    }
    (void)end;
    // The sign is applied last and never to zero, so an underflowing negative gives +0.
    return negative && value != 0.0 ? -value : value;
}

// 10^0 .. 10^22: every one is exact in a double.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The form nearly every field of a quote file has: an optional sign, then
// digits with at most one point, and nothing else up to the text's end (or,
// when Delimited, up to the first `delimiter`, where `stop` is left). Read
// here without from_chars when it has at most 19 digits, so that they fit 64
// bits as a whole number m, m is at most 2^53 and at most 22 digits follow
// the point (k of them): m and 10^k are then exact doubles, and one IEEE
// division rounds m / 10^k to the nearest double, which is by definition
// what from_chars gives for the same text. False (value untouched) for every
// other text; the full reading takes it.
template <bool Delimited>
bool ReadPlainDecimal(const char* p, const char* end, char delimiter, const char*& stop, double& value) {
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    std::uint64_t mantissa = 0;  // wraps beyond 19 digits, and is then not used
    int digits = 0, digitsBeforePoint = -1;
    for (; p < end; ++p) {
        // In unsigned char arithmetic every non-digit character wraps or lands at 10 or more, so
        // one comparison tests for a digit.
        const auto digit = static_cast<unsigned char>(*p - '0');
        if (digit < 10) {
            mantissa = mantissa * 10 + digit;
            ++digits;
        } else if (*p == '.' && digitsBeforePoint < 0) {
            digitsBeforePoint = digits;
        } else if (Delimited && *p == delimiter) {
            break;
        } else {
            return false;
        }
    }
    // "12.50" gives mantissa 1250 from four digits, two of them before the point, so
    // fractionDigits is 2 and 1250 / 10^2 = 12.5.
    const int fractionDigits = digitsBeforePoint < 0 ? 0 : digits - digitsBeforePoint;
    constexpr std::uint64_t kExactMantissa = std::uint64_t{1} << 53;
    // Nineteen digits stay below 2^64, so a wrapped mantissa is never used; texts without digits
    // ("", "-", "."), mantissas above 2^53 and more than 22 fraction digits go to the full
    // reading.
    if (digits == 0 || digits > 19 || mantissa > kExactMantissa || fractionDigits > 22) return false;
    const double magnitude = static_cast<double>(mantissa) / kExactPowersOfTen[fractionDigits];
    // Val gives 0 for "-0", not -0.
    value = negative && mantissa != 0 ? -magnitude : magnitude;
    stop = p;
    return true;
}

}  // namespace

double Val(std::string_view text) {
    double plain = 0.0;
    const char* stop = nullptr;
    // Leading or inner blanks, an exponent or trailing text make the fast path fail; only then is
    // the full scan run.
    if (ReadPlainDecimal<false>(text.data(), text.data() + text.size(), '\0', stop, plain)) return plain;
    return number_text_detail::ValFullReading(text);
}

double number_text_detail::ValFullReading(std::string_view text) {
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n && IsValBlank(text[i])) ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Find the extent of the number; note whether it can be handed to
    // from_chars as it stands (no inner blanks, no "D" exponent).
    const std::size_t start = i;
    bool clean = true, digits = false, point = false;
    std::size_t end = i;  // one past the last character that belongs to the number
    // Blanks inside the number are passed over without moving end, so blanks after the last digit
    // or point stay outside it; a second point or any other character stops the scan with i on it.
    for (; i < n; ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            digits = true;
            end = i + 1;
        } else if (c == '.' && !point) {
            point = true;
            end = i + 1;
        } else if (!IsValBlank(c)) {
            break;
        }
    }
    // A text with no digit before the stopping character, such as "-.", "abc" or "", reads as 0.
    if (!digits) return 0.0;
    // An exponent counts only when digits follow it.
    std::size_t exponentAt = std::string_view::npos;
    // Blanks may stand between the letter, its sign and its digits: "2 E - 3" gets exponentAt 2
    // and end 7, and the copy below reads "2e-3"; an exponent letter with no digits after it stays
    // outside the number.
    if (i < n && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        std::size_t j = i + 1;
        while (j < n && IsValBlank(text[j])) ++j;
        if (j < n && (text[j] == '+' || text[j] == '-')) ++j;
        while (j < n && IsValBlank(text[j])) ++j;
        if (j < n && IsDigit(text[j])) {
            exponentAt = i;
            while (j < n && (IsDigit(text[j]) || IsValBlank(text[j]))) ++j;
            while (j > i && IsValBlank(text[j - 1])) --j;
            // from_chars knows no "D" exponent, so a "D" forces the copy below, where it becomes
            // "e": "2D3" reads as 2000.
            if (text[i] == 'D' || text[i] == 'd') clean = false;
            end = j;
        }
    }
    // A blank anywhere in start..end also forces the copy, since from_chars would stop at it.
    if (clean) {
        for (std::size_t k = start; k < end; ++k)
            if (IsValBlank(text[k])) clean = false;
    }
    if (clean) return ParseCleanNumber(text.data() + start, text.data() + end, negative);

    std::string number;
    number.reserve(end - start);
    // The copy drops every blank and writes "e" at the one index where the exponent letter stands,
    // so "1 234" becomes "1234"; the sign was taken off above and goes separately.
    for (std::size_t k = start; k < end; ++k) {
        const char c = text[k];
        if (IsValBlank(c)) continue;
        number += (k == exponentAt) ? 'e' : c;
    }
    return ParseCleanNumber(number.data(), number.data() + number.size(), negative);
}

double ValOfField(std::string_view text, char delimiter, std::size_t& fieldEnd) {
    const char* const first = text.data();
    const char* stop = nullptr;
    double plain = 0.0;
    // The fast path stops at the delimiter itself, so fieldEnd is where it stopped.
    if (ReadPlainDecimal<true>(first, first + text.size(), delimiter, stop, plain)) {
        fieldEnd = static_cast<std::size_t>(stop - first);
        return plain;
    }
    // find gives npos when there is no delimiter, which min turns into the text's size; Val then
    // sees only the field's text.
    fieldEnd = std::min(text.find(delimiter), text.size());
    return Val(text.substr(0, fieldEnd));
}

// ---- general number text ---------------------------------------------------

namespace {

template <typename Real>
std::string GeneralText(Real value, int precision, char decimalSeparator) {
    // to_chars would write "-0" for negative zero.
    if (value == 0) return "0";  // also for -0
    std::array<char, 48> buffer;
    // General form with a precision works as "%.*g" does: trailing zeros dropped, exponent form
    // when the exponent is below -4 or at least the precision.
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                std::chars_format::general, precision);
    std::string text(buffer.data(), result.ptr);
    // to_chars writes a lowercase "e" and a "." regardless of locale, so both are replaced here.
    for (char& c : text) {
        if (c == 'e') c = 'E';
        else if (c == '.') c = decimalSeparator;
    }
    return text;
}

}  // namespace

std::string FormatGeneral(float value, char decimalSeparator) {
    // Seven digits for a float: 0.1f, stored as 0.100000001..., shows as "0.1".
    return GeneralText(value, 7, decimalSeparator);
}

std::string FormatGeneralDouble(double value, char decimalSeparator) {
    return GeneralText(value, 15, decimalSeparator);
}

// ---- format patterns ---------------------------------------------------------

namespace {

// A finite number as its significant decimal digits: value = 0.d1d2...dn x
// 10^pointPos. No digits means zero.
struct Decimal {
    // Twenty-four places hold the at most fifteen digits FormatReal asks ToDecimal for; RoundAt
    // only shortens them or replaces them with a single 1.
    std::array<char, 24> digits{};
    int count = 0;
    int pointPos = 0;

    void StripTrailingZeros() {
        while (count > 0 && digits[count - 1] == '0') --count;
    }
    // Places before the first or past the last stored digit read as 0, so placeholders beyond the
    // stored digits show zeros.
    char DigitAt(int index) const {
        return index >= 0 && index < count ? digits[index] : '0';
    }
    // Keeps the digits before index keep, rounding half away from zero.
    void RoundAt(int keep) {
        // 1.995 is "1995" with pointPos 1; RoundAt(3) sees '5', keeps "199", carries through both
        // 9s and ends as "2" with pointPos 1.
        if (keep >= count) return;
        // keep < 0 means the value is below half a unit of the kept place: 0.0004 ("4", pointPos
        // -3) rounded for "0.00" has keep -1 and becomes 0.
        if (keep < 0) {
            count = 0;
            return;
        }
        const bool up = digits[keep] >= '5';
        count = keep;
        if (up) {
            int k = count - 1;
            while (k >= 0 && digits[k] == '9') --k;
            // All kept digits were 9: "999" with pointPos 3 rounded at 2 becomes "1" with pointPos
            // 4, that is 1000.
            if (k < 0) {
                digits[0] = '1';
                count = 1;
                ++pointPos;
            } else {
                ++digits[k];
                count = k + 1;
            }
        }
        StripTrailingZeros();
    }
};

template <typename Real>
Decimal ToDecimal(Real magnitude, int significantDigits) {
    Decimal d;
    if (magnitude == 0) return d;
    std::array<char, 48> buffer;
    // Scientific form with significantDigits - 1 fraction digits rounds to that many significant
    // digits: the double 2.675, stored as 2.67499999..., becomes "2.67500000000000e+00", so digits
    // "2675" and pointPos 1, and RoundAt for "0.00" later gives 2.68.
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                std::chars_format::scientific, significantDigits - 1);
    const char* p = buffer.data();
    for (; p < result.ptr && *p != 'e'; ++p)
        if (IsDigit(*p)) d.digits[d.count++] = *p;
    int exponent = 0;
    // Integer from_chars takes no "+"; d.ddd x 10^e equals 0.dddd x 10^(e+1), hence pointPos is
    // exponent + 1.
    if (p < result.ptr) std::from_chars(p + 1 + (p[1] == '+'), result.ptr, exponent);
    d.pointPos = exponent + 1;
    d.StripTrailingZeros();
    return d;
}

// One piece of a pattern section.
struct Item {
    enum Kind { Digit, Point, Comma, Exponent, Percent, Literal, End } kind = End;
    char placeholder = 0;        // Digit: '0' or '#'
    bool upper = true;           // Exponent: "E" or "e"
    bool plusSign = false;       // Exponent: "+" shows the sign of positive exponents
    int exponentZeros = 0;       // Exponent: minimum number of exponent digits
    std::string_view text;       // Literal
};

Item NextItem(std::string_view s, std::size_t& pos) {
    Item item;
    if (pos >= s.size()) return item;
    const char c = s[pos];
    if (c == '0' || c == '#') {
        item.kind = Item::Digit;
        item.placeholder = c;
        ++pos;
    } else if (c == '.') {
        item.kind = Item::Point;
        ++pos;
    } else if (c == ',') {
        item.kind = Item::Comma;
        ++pos;
    } else if (c == '%') {
        item.kind = Item::Percent;
        ++pos;
    } else if ((c == 'E' || c == 'e') && pos + 1 < s.size() && (s[pos + 1] == '+' || s[pos + 1] == '-')) {
        item.kind = Item::Exponent;
        item.upper = c == 'E';
        item.plusSign = s[pos + 1] == '+';
        pos += 2;
        // Every following "0" and "#" belongs to the exponent; only the zeros raise the minimum
        // digit count.
        while (pos < s.size() && (s[pos] == '0' || s[pos] == '#')) {
            if (s[pos] == '0') ++item.exponentZeros;
            ++pos;
        }
    } else if (c == '"') {
        const std::size_t close = s.find('"', pos + 1);
        const std::size_t stop = close == std::string_view::npos ? s.size() : close;
        item.kind = Item::Literal;
        item.text = s.substr(pos + 1, stop - pos - 1);
        pos = close == std::string_view::npos ? s.size() : close + 1;
    } else if (c == '\\') {
        item.kind = Item::Literal;
        // A trailing backslash gives an empty literal; pos then passes the size, which the check
        // at the top treats as the end.
        item.text = s.substr(pos + 1, pos + 1 < s.size() ? 1 : 0);
        pos += 2;
    } else {
        item.kind = Item::Literal;
        item.text = s.substr(pos, 1);
        ++pos;
    }
    return item;
}

// Splits a pattern at the ";" that stand outside literals.
int SplitSections(std::string_view pattern, std::array<std::string_view, 3>& sections) {
    int found = 0;
    std::size_t begin = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '\\') {
            ++i;
        } else if (pattern[i] == '"') {
            const std::size_t close = pattern.find('"', i + 1);
            i = close == std::string_view::npos ? pattern.size() : close;
        } else if (pattern[i] == ';') {
            // Only the first three sections are kept: "0;1;2;3" drops "3".
            if (found < 3) sections[found++] = pattern.substr(begin, i - begin);
            begin = i + 1;
        }
    }
    // "0;(0);" stores an empty third section here; FormatReal treats an empty section as absent.
    if (found < 3) sections[found++] = pattern.substr(std::min(begin, pattern.size()));
    return found;
}

// What a section asks for, from a first pass over it.
struct Layout {
    int intPlaces = 0;       // integer placeholders
    int intMinimum = 0;      // integer digits always shown (from the first "0")
    int fracPlaces = 0;      // fraction placeholders
    int fracMinimum = 0;     // fraction digits always shown (up to the last "0")
    int scaleCommas = 0;     // commas that divide by 1000
    bool grouping = false;
    bool percent = false;
    bool exponent = false;
    bool point = false;
};

Layout Analyse(std::string_view section) {
    Layout layout;
    // "#,##0.00" gives four integer places with grouping, firstZero 3 and so intMinimum 1, and two
    // fraction places with fracMinimum 2.
    int firstZero = -1, pendingCommas = 0;
    bool inFraction = false;
    std::size_t pos = 0;
    for (Item item = NextItem(section, pos); item.kind != Item::End; item = NextItem(section, pos)) {
        switch (item.kind) {
        case Item::Digit:
            if (layout.exponent) break;
            if (inFraction) {
                ++layout.fracPlaces;
                if (item.placeholder == '0') layout.fracMinimum = layout.fracPlaces;
            } else {
                if (item.placeholder == '0' && firstZero < 0) firstZero = layout.intPlaces;
                ++layout.intPlaces;
                // A comma counts as grouping only when an integer placeholder follows it; commas
                // no placeholder follows stay pending and scale instead.
                if (pendingCommas > 0) layout.grouping = true;
                pendingCommas = 0;
            }
            break;
        case Item::Comma:
            if (!inFraction && !layout.exponent && layout.intPlaces > 0) ++pendingCommas;
            break;
        case Item::Point:
            if (!inFraction && !layout.exponent) {
                inFraction = layout.point = true;
                // Commas pending at the point stand after the last integer placeholder, so "#0,.0"
                // divides by 1000.
                layout.scaleCommas = pendingCommas;
                pendingCommas = 0;
            }
            break;
        case Item::Exponent:
            if (!layout.exponent) {
                if (!inFraction) layout.scaleCommas = pendingCommas;
                pendingCommas = 0;
                layout.exponent = true;
            }
            break;
        case Item::Percent:
            layout.percent = true;
            break;
        default:
            break;
        }
    }
    // Commas at the section's end scale too: "#0,," divides by a million.
    if (!inFraction && !layout.exponent) layout.scaleCommas = pendingCommas;
    layout.intMinimum = firstZero < 0 ? 0 : layout.intPlaces - firstZero;
    return layout;
}

std::string FormatSection(Decimal number, bool negative, bool writeSign, std::string_view section,
                          char decimalSeparator) {
    const Layout layout = Analyse(section);
    const char thousandsSeparator = decimalSeparator == ',' ? '.' : ',';

    // Zero has no digits and needs no scaling; percent adds 2 to the point position, multiplying
    // by 100 exactly, and each scaling comma subtracts 3.
    if (number.count > 0) {
        if (layout.percent) number.pointPos += 2;
        if (!layout.exponent) number.pointPos -= 3 * layout.scaleCommas;
    }

    // Integer digits (without leading zeros) and the digit index where the
    // fraction starts.
    std::string integer;
    int fractionStart = 0;
    int exponentValue = 0;
    if (layout.exponent) {
        // Exponent form keeps as many significant digits as it has placeholders: 12345 with
        // "0.00E+00" keeps "123" with pointPos 5, so exponentValue is 4 and the text "1.23E+04".
        number.RoundAt(layout.intPlaces + layout.fracPlaces);
        if (number.count > 0) {
            exponentValue = number.pointPos - layout.intPlaces;
            for (int k = 0; k < layout.intPlaces; ++k) integer += number.DigitAt(k);
        }
        fractionStart = layout.intPlaces;
    } else {
        // Fixed form rounds at the last fraction placeholder; 0.05 ("5", pointPos -1) has no
        // integer digits and its fraction starts at index -1, which DigitAt reads as 0.
        number.RoundAt(number.pointPos + layout.fracPlaces);
        if (number.count > 0)
            for (int k = 0; k < number.pointPos; ++k) integer += number.DigitAt(k);
        fractionStart = number.pointPos;
    }
    // 0.05 with "0.00" is padded to "0.05"; with "#.00" it shows ".05".
    if (static_cast<int>(integer.size()) < layout.intMinimum)
        integer.insert(0, layout.intMinimum - integer.size(), '0');

    int fracShown = layout.fracMinimum;
    // Trailing "#" places show only up to the last non-zero digit: 1.5 with "#.00#" shows "1.50",
    // with "0.##" "1.5".
    for (int j = layout.fracPlaces; j > fracShown; --j) {
        if (number.DigitAt(fractionStart + j - 1) != '0') {
            fracShown = j;
            break;
        }
    }

    std::string out;
    out.reserve(section.size() + integer.size() + 8);
    // A section of literals only writes no minus sign, nor does the negative section; a negative
    // value rounding to zero keeps its sign.
    const bool hasNumber = layout.intPlaces + layout.fracPlaces > 0 || layout.point || layout.exponent;
    if (negative && writeSign && hasNumber) out += '-';

    const int digitsCount = static_cast<int>(integer.size());
    // Integer placeholder k (from the left) shows digit digitsCount - intPlaces + k;
    // the first one also shows every digit to the left of that.
    auto emitDigit = [&](int index) {
        out += integer[index];
        const int fromRight = digitsCount - 1 - index;
        if (layout.grouping && fromRight > 0 && fromRight % 3 == 0) out += thousandsSeparator;
    };

    int intSeen = 0, fracSeen = 0;
    bool inFraction = false, exponentDone = false;
    std::size_t pos = 0;
    for (Item item = NextItem(section, pos); item.kind != Item::End; item = NextItem(section, pos)) {
        switch (item.kind) {
        case Item::Digit:
            if (exponentDone) {
                out += item.placeholder;
            } else if (inFraction) {
                if (fracSeen < fracShown) out += number.DigitAt(fractionStart + fracSeen);
                ++fracSeen;
            } else {
                // With more digits than placeholders the first one writes the surplus: "12345"
                // with "#0" writes "1234" at "#" and "5" at "0"; with fewer, leading placeholders
                // have negative indexes and write nothing.
                const int index = digitsCount - layout.intPlaces + intSeen;
                if (intSeen == 0) {
                    for (int k = 0; k <= index; ++k) emitDigit(k);
                } else if (index >= 0) {
                    emitDigit(index);
                }
                ++intSeen;
            }
            break;
        case Item::Point:
            if (!inFraction && !exponentDone) {
                // Without integer placeholders the integer digits go before the point.
                if (layout.intPlaces == 0)
                    for (int k = 0; k < digitsCount; ++k) emitDigit(k);
                inFraction = true;
                out += decimalSeparator;
            } else {
                out += '.';
            }
            break;
        case Item::Comma:
            // Commas among integer placeholders write nothing; grouping comes from emitDigit.
            if (inFraction || exponentDone) out += ',';
            break;
        case Item::Exponent:
            if (exponentDone) {
                out += item.upper ? 'E' : 'e';
                out += item.plusSign ? '+' : '-';
                break;
            }
            exponentDone = true;
            out += item.upper ? 'E' : 'e';
            // Both "E-" and "E+" show a minus for negative exponents; only "E+" shows a plus
            // otherwise, including for 0.
            if (exponentValue < 0) out += '-';
            else if (item.plusSign) out += '+';
            {
                std::string digits = std::to_string(exponentValue < 0 ? -exponentValue : exponentValue);
                // Exponent 4 with "E+00" shows "04".
                if (static_cast<int>(digits.size()) < item.exponentZeros)
                    digits.insert(0, item.exponentZeros - digits.size(), '0');
                out += digits;
            }
            break;
        case Item::Percent:
            out += '%';
            break;
        case Item::Literal:
            out += item.text;
            break;
        case Item::End:
            break;
        }
    }
    return out;
}

template <typename Real>
std::string FormatReal(Real value, int significantDigits, std::string_view pattern, char decimalSeparator) {
    // Infinities and NaN have no decimal digits, so they take the general text.
    if (!std::isfinite(value)) return GeneralText(value, significantDigits, decimalSeparator);
    std::array<std::string_view, 3> sections;
    const int count = SplitSections(pattern, sections);
    const bool negative = value < 0;
    const bool zero = value == 0;
    std::string_view section = sections[0];
    bool writeSign = true;
    // A negative value uses a non-empty second section, which writes its own sign; zero uses a
    // non-empty third one. -0 is not below 0, so it counts as zero.
    if (negative && count >= 2 && !sections[1].empty()) {
        section = sections[1];
        writeSign = false;
    } else if (zero && count >= 3 && !sections[2].empty()) {
        section = sections[2];
    }
    // An empty chosen section, as from an empty pattern, gives the general text.
    if (section.empty()) return GeneralText(value, significantDigits, decimalSeparator);
    const Decimal number = ToDecimal(negative ? -value : value, significantDigits);
    return FormatSection(number, negative, writeSign, section, decimalSeparator);
}

}  // namespace

std::string FormatNumber(double value, std::string_view pattern, char decimalSeparator) {
    return FormatReal(value, 15, pattern, decimalSeparator);
}

std::string FormatNumber(float value, std::string_view pattern, char decimalSeparator) {
    return FormatReal(value, 7, pattern, decimalSeparator);
}

// ---- dates -------------------------------------------------------------------

namespace {

constexpr std::array<std::string_view, 12> kEnglishMonths = {
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::array<std::string_view, 12> kDutchMonths = {
    "jan", "feb", "mrt", "apr", "mei", "jun", "jul", "aug", "sep", "okt", "nov", "dec"};

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

int MonthOfAbbreviation(std::string_view text) {
    for (int m = 0; m < 12; ++m)
        if (SameLetters(text, kEnglishMonths[m]) || SameLetters(text, kDutchMonths[m])) return m + 1;
    return 0;
}

bool IsDateSeparator(char c) { return c == '-' || c == '/' || c == '.' || c == ' '; }

// Days from 1 January 1970, proleptic Gregorian (after H. Hinnant's
// days_from_civil).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Counting years from March puts 29 February last: 1 January 1970 becomes year 1969 with doy
    // (153 x 10 + 2) / 5 = 306, and the sum comes to exactly 719468, giving 0.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// 30 December 1899 counted from 1 January 1970.
constexpr std::int64_t kSerialEpoch = -25569;

}  // namespace

bool IsValidDate(int year, int month, int day) {
    // The month is range-checked before DaysInMonth indexes its table with it.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month);
}

std::int64_t DaySerial(int year, int month, int day) {
    // No validation here; 1 January 1970 gives 0 + 25569 = 25569.
    return DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - kSerialEpoch;
}

std::string QuoteDateFromSerial(std::int64_t serial) {
    int year = 0, month = 0, day = 0;
    DateFromSerial(serial, year, month, day);
    auto two = [](int n) { return std::string(1, static_cast<char>('0' + n / 10 % 10)) + static_cast<char>('0' + n % 10); };
    // Two digits name only the years 1961-2060; any other keeps all four.
    const bool twoDigitYear = year >= 1961 && year <= 2060;
    // Outside 1961-2060 the year is written as two(year / 100) then two(year % 100): 1955 gives
    // "1955".
    return two(month) + "/" + two(day) + "/" + (twoDigitYear ? two(year % 100) : two(year / 100) + two(year % 100));
}

void DateFromSerial(std::int64_t serial, int& year, int& month, int& day) {
    // Serial 0 gives z = 693899, era 4, doe 109511, yoe 299, doy 304, month 12, day 30 and year
    // 299 + 1600 = 1899.
    const std::int64_t z = serial + kSerialEpoch + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    // January and February close a March-based year, so they belong to the next calendar year.
    year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
    month = static_cast<int>(m);
    day = static_cast<int>(d);
}

std::string MediumDate(int year, int month, int day) {
    std::string text;
    text.reserve(11);
    text += static_cast<char>('0' + day / 10 % 10);
    text += static_cast<char>('0' + day % 10);
    text += '-';
    text += month >= 1 && month <= 12 ? kEnglishMonths[month - 1] : std::string_view("???");
    text += '-';
    // Two digits are read back as 1961-2060; any other year keeps its century.
    const bool twoDigitYear = year >= 1961 && year <= 2060;
    if (!twoDigitYear) {
        text += static_cast<char>('0' + year / 1000 % 10);
        text += static_cast<char>('0' + year / 100 % 10);
    }
    text += static_cast<char>('0' + year / 10 % 10);
    text += static_cast<char>('0' + year % 10);
    return text;
}

bool ParseMediumDate(std::string_view text, int& year, int& month, int& day) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    std::size_t i = 0;

    // readNumber reads at most four digits and returns their count, so a fifth digit stays and
    // later fails the end check.
    auto readNumber = [&](int& value) {
        const std::size_t start = i;
        value = 0;
        while (i < text.size() && IsDigit(text[i]) && i - start < 4) value = value * 10 + (text[i++] - '0');
        return static_cast<int>(i - start);
    };

    int d = 0, y = 0;
    const int dayDigits = readNumber(d);
    if (dayDigits < 1 || dayDigits > 2) return false;
    if (i >= text.size() || !IsDateSeparator(text[i])) return false;
    // The same separator must follow the month.
    const char separator = text[i++];

    const std::size_t monthStart = i;
    while (i < text.size() && Lower(text[i]) >= 'a' && Lower(text[i]) <= 'z') ++i;
    const int m = MonthOfAbbreviation(text.substr(monthStart, i - monthStart));
    if (m == 0) return false;
    // With " " or "-" a dot after the month is skipped, so "1 mrt. 2003" reads as 1 March 2003.
    if (i < text.size() && text[i] == '.' && separator != '.') ++i;  // "mrt." in some Dutch forms
    if (i >= text.size() || text[i] != separator) return false;
    ++i;

    const int yearDigits = readNumber(y);
    if (i != text.size()) return false;
    // "60" gives 2060 and "61" 1961; no digits or three digits fail.
    if (yearDigits == 1 || yearDigits == 2) y += y <= 60 ? 2000 : 1900;
    else if (yearDigits != 4) return false;

    // The date is checked before any output is written, so a false result leaves them as they
    // were.
    if (!IsValidDate(y, m, d)) return false;
    year = y;
    month = m;
    day = d;
    return true;
}

}  // namespace chartelion
