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
    // ninth digit, the extremes of float, and the values printf names.
    for (const float v : {0.0f, -0.0f, 1.0f, -1.0f, 0.1f, 100.0f, 1456.89001f, 0.0001f, 0.00001f, 0.000099999f,
                          999999999.0f, 1e9f, 123456789.0f, 1234567890.0f, 2.5f, 1e-45f, 1.17549435e-38f,
                          3.40282347e38f, -3.40282347e38f, inf, -inf, std::nanf(""), -std::nanf("")})
        EXPECT_EQ(appended(v), printfText(v)) << printfText(v);

    // A sweep over the bit patterns of every sign and exponent.
    for (std::uint64_t bits = 0; bits <= 0xFFFFFFFFu; bits += 40009) {
        const auto pattern = static_cast<std::uint32_t>(bits);
        float v = 0.0f;
        std::memcpy(&v, &pattern, sizeof v);
        ASSERT_EQ(appended(v), printfText(v)) << "bits " << pattern;
    }
}
