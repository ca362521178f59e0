#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "core/shell/FloatText.h"

using namespace chartelion;

namespace {

std::string printfText(float value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
    return buffer;
}

std::string appended(float value) {
    std::string out = "x,";
    AppendFloat9(out, value);
    return out.substr(2);
}

}  // namespace

TEST(FloatText, SameTextAsPrintfNineDigits) {
    const float inf = std::numeric_limits<float>::infinity();
    // Zeros, the switch to exponent form at 1e-5 and 1e9, rounding at the
    // ninth digit (ties to even), the extremes of float, and the values
    // printf names.
    for (const float v : {0.0f, -0.0f, 1.0f, -1.0f, 0.1f, 100.0f, 1456.89001f, 0.0001f, 0.00001f, 0.000099999f,
                          0.0000999999f, 999999999.0f, 999999940.0f, 1e9f, 123456789.0f, 1234567890.0f, 2.5f,
                          1234567.125f, 1234567.375f, -8388607.5f, 0.000123456789f, 1e-45f, 1.17549435e-38f,
                          3.40282347e38f, -3.40282347e38f, inf, -inf, std::nanf(""), -std::nanf("")})
        EXPECT_EQ(appended(v), printfText(v)) << printfText(v);

    // Sweeps over the bit patterns: every sign and exponent, and closer
    // together where numbers are written without an exponent (1e-4 to 1e9).
    auto sweep = [](std::uint64_t from, std::uint64_t to, std::uint64_t step) {
        for (std::uint64_t bits = from; bits <= to; bits += step) {
            const auto pattern = static_cast<std::uint32_t>(bits);
            float v = 0.0f;
            std::memcpy(&v, &pattern, sizeof v);
            ASSERT_EQ(appended(v), printfText(v)) << "bits " << pattern;
        }
    };
    sweep(0, 0xFFFFFFFFu, 40009);
    sweep(0x38D1B717u, 0x4E6E6B28u, 1009);
    sweep(0xB8D1B717u, 0xCE6E6B28u, 40009);
}

TEST(FloatText, RandomFloatsAndPricesAsPrintfWritesThem) {
    std::mt19937 random(20261213);
    char buffer[kFloat9MaxChars];
    for (int i = 0; i < 1000000; ++i) {
        const std::uint32_t pattern = random();
        float v = 0.0f;
        std::memcpy(&v, &pattern, sizeof v);
        ASSERT_EQ(std::string(buffer, WriteFloat9(buffer, v)), printfText(v)) << "bits " << pattern;
    }
    // Prices of a quote file from 0.0001 to 10000, and values whose tenth
    // significant digit is a final 5 (ties at the ninth digit, which printf
    // rounds to even): seven integer digits and eighths, six and sixteenths.
    for (int cents = 1; cents <= 100000000; cents += 97) {
        for (const float v : {static_cast<float>(cents) / 10000.0f, static_cast<float>(cents) / 100.0f})
            ASSERT_EQ(appended(v), printfText(v)) << printfText(v);
    }
    for (int k = 0; k < 20000; ++k) {
        const float eighths = static_cast<float>(1000000 + k * 53) + static_cast<float>(2 * (k % 4) + 1) / 8.0f;
        const float sixteenths = static_cast<float>(100000 + k * 47) + static_cast<float>(2 * (k % 8) + 1) / 16.0f;
        for (const float tie : {eighths, -eighths, sixteenths, -sixteenths})
            ASSERT_EQ(appended(tie), printfText(tie)) << printfText(tie);
    }
}
