// Val reads plain decimals ("12.34", "-5", "1000") without from_chars. The
// shortcut must give the very double the full reading gave for every text:
// compared here with that reading, which Val takes for every other text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/shell/NumberText.h"

using namespace chartelion;

namespace {

std::uint64_t Bits(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The bit pattern, so that 0 and -0 (and a wrong last bit) tell apart.
void ExpectSameAsReference(std::string_view text) {
    const double expected = number_text_detail::ValFullReading(text);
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
            EXPECT_EQ(Bits(value), Bits(number_text_detail::ValFullReading(fields[k]))) << line << " field " << k;
            rest.remove_prefix(std::min(rest.size(), fieldEnd + 1));
        }
    }
}
