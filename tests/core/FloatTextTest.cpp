#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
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
