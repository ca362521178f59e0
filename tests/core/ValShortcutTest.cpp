// Val reads plain decimals ("12.34", "-5", "1000") without from_chars. The
// shortcut must give the very double the full reading gave for every text:
// compared here with that reading, kept below as it stood before the shortcut.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/shell/NumberText.h"

using namespace chartelion;

namespace reference {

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
        bool inFraction = false, significant = false;
        const char* p = first;
        for (; p < last && (IsDigit(*p) || *p == '.'); ++p) {
            if (*p == '.') { inFraction = true; continue; }
            if (!significant && *p == '0') { if (inFraction) --magnitude; continue; }
            significant = true;
            if (!inFraction) ++magnitude;
        }
        if (p < last && (*p == 'e' || *p == 'E')) {
            long exponent = 0;
            std::from_chars(p + 1 + (p[1] == '+'), last, exponent);
            magnitude += exponent;
        }
        value = magnitude > 0 ? HUGE_VAL : 0.0;
    } else if (error != std::errc()) {
        value = 0.0;
    }
    (void)end;
    return negative && value != 0.0 ? -value : value;
}


double Val(std::string_view text) {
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
    if (!digits) return 0.0;
    // An exponent counts only when digits follow it.
    std::size_t exponentAt = std::string_view::npos;
    if (i < n && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        std::size_t j = i + 1;
        while (j < n && IsValBlank(text[j])) ++j;
        if (j < n && (text[j] == '+' || text[j] == '-')) ++j;
        while (j < n && IsValBlank(text[j])) ++j;
        if (j < n && IsDigit(text[j])) {
            exponentAt = i;
            while (j < n && (IsDigit(text[j]) || IsValBlank(text[j]))) ++j;
            while (j > i && IsValBlank(text[j - 1])) --j;
            if (text[i] == 'D' || text[i] == 'd') clean = false;
            end = j;
        }
    }
    if (clean) {
        for (std::size_t k = start; k < end; ++k)
            if (IsValBlank(text[k])) clean = false;
    }
    if (clean) return ParseCleanNumber(text.data() + start, text.data() + end, negative);

    std::string number;
    number.reserve(end - start);
    for (std::size_t k = start; k < end; ++k) {
        const char c = text[k];
        if (IsValBlank(c)) continue;
        number += (k == exponentAt) ? 'e' : c;
    }
    return ParseCleanNumber(number.data(), number.data() + number.size(), negative);
}

}  // namespace reference

namespace {

std::uint64_t Bits(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The bit pattern, so that 0 and -0 (and a wrong last bit) tell apart.
void ExpectSameAsReference(std::string_view text) {
    const double expected = reference::Val(text);
    const double actual = Val(text);
    EXPECT_EQ(Bits(actual), Bits(expected)) << '"' << text << "\" gives " << actual << ", was " << expected;
}

std::string Digits(std::mt19937_64& random, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += static_cast<char>('0' + random() % 10);
    return text;
}

// A plain decimal of the shapes quote files hold and of the shapes just past
// the shortcut's limits: up to 25 digits on each side of the point, runs of
// leading and trailing zeros, a sign or none.
std::string PlainDecimal(std::mt19937_64& random) {
    static const char* const kSigns[] = {"", "", "-", "+"};
    std::string text = kSigns[random() % 4];
    if (random() % 4 == 0) text += std::string(random() % 6, '0');
    text += Digits(random, static_cast<int>(random() % 26));
    if (random() % 3 != 0) {
        text += '.';
        text += Digits(random, static_cast<int>(random() % 26));
        if (random() % 4 == 0) text += std::string(random() % 6, '0');
    }
    return text;
}

}  // namespace

TEST(ValShortcut, TableOfPlainDecimalsAndTheirLimits) {
    const char* const texts[] = {
        "0", "-0", "+0", "0.0", "-0.000", "12.34", "-12.34", "+12.34", "1000", "25.01", "0.1", ".1", "-.5", "5.",
        "-5.", "0.3", "1.234567", "123456789012345678", "1234567890123456789", "12345678901234567890",
        "9007199254740992", "9007199254740993", "-9007199254740993", "900719925474099.3", "0.9007199254740993",
        "0.0000000000000000000001", "0.00000000000000000000001", "1.0000000000000000000000",
        "00000000000000000000000012.5", "3.4028235e38", "340282350000000000000000000000000000000", ".", "-", "+",
        "", "1.2.3", "12,5", "12 5", " 12", "12 ", "1e5", "1E+07", "1d3", "&H10", "0x1A", "12abc",
    };
    for (const char* text : texts) ExpectSameAsReference(text);
}

TEST(ValShortcut, RandomPlainDecimalsReadAsBefore) {
    std::mt19937_64 random(20261213);
    for (int i = 0; i < 300000; ++i) ExpectSameAsReference(PlainDecimal(random));
}

TEST(ValShortcut, MantissasAroundTwoToThe53ReadAsBefore) {
    // The last integers a double holds exactly, with every count of
    // fraction digits up to and past the 22 of the shortcut.
    std::mt19937_64 random(53);
    for (std::uint64_t m = (std::uint64_t{1} << 53) - 300; m <= (std::uint64_t{1} << 53) + 300; ++m) {
        const std::string digits = std::to_string(m);
        for (std::size_t point = 0; point <= digits.size(); ++point) {
            ExpectSameAsReference(digits.substr(0, point) + "." + digits.substr(point));
            ExpectSameAsReference("0." + std::string(random() % 8, '0') + digits);
        }
    }
}

TEST(ValShortcut, RandomTextsReadAsBefore) {
    // Whatever else a field may hold: blanks, exponents, separators, letters.
    const std::string alphabet = "0123456789012345678901234567890123456789..+-eEdD \t\n,x&H";
    std::mt19937_64 random(1899);
    for (int i = 0; i < 300000; ++i) {
        std::string text;
        for (std::size_t n = random() % 14; n > 0; --n) text += alphabet[random() % alphabet.size()];
        ExpectSameAsReference(text);
    }
}

TEST(ValShortcut, FieldsReadInOnePassAsEachFieldAlone) {
    std::mt19937_64 random(42);
    const std::string odd[] = {"", " 7", "1e3", "x", "1 2", "-", "12.5 "};
    for (int i = 0; i < 50000; ++i) {
        std::vector<std::string> fields;
        std::string line;
        for (std::size_t n = 1 + random() % 6; n > 0; --n) {
            fields.push_back(random() % 5 == 0 ? odd[random() % std::size(odd)] : PlainDecimal(random));
            if (fields.size() > 1) line += ',';
            line += fields.back();
        }
        std::string_view rest = line;
        for (std::size_t k = 0; k < fields.size(); ++k) {
            std::size_t fieldEnd = 0;
            const double value = ValOfField(rest, ',', fieldEnd);
            ASSERT_EQ(fieldEnd, fields[k].size()) << line;
            EXPECT_EQ(Bits(value), Bits(reference::Val(fields[k]))) << line << " field " << k;
            rest.remove_prefix(std::min(rest.size(), fieldEnd + 1));
        }
    }
}
