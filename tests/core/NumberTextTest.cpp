/*
 * Tests the text routines that read and write numbers and dates. Val reads the number at the start
 * of a text, FormatGeneral and FormatGeneralDouble give the general form of a single or a double,
 * FormatNumber applies a format pattern, and the date routines convert between medium dates, day
 * serials and quote-file dates. Most tests are tables of cases run in a loop with EXPECT. The
 * failure message streamed after each EXPECT names the input that failed, so one bad case does not
 * hide the others. The locale test changes the process-wide LC_NUMERIC and sets it back to "C"
 * before it checks anything.
 */
#include "core/shell/NumberText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

using namespace chartelion;

namespace {

// One Val case: the input text and the double it must read as. The string_view members point at
// string literals, which live for the whole run.
struct ValCase {
    std::string_view text;
    double value;
};

TEST(NumberTextVal, ReadsTheLeadingNumber) {
    // Blanks, tabs and a leading sign are passed over, and blanks inside the number are skipped
    // too. Both E and D start an exponent. Reading stops at the first character that cannot
    // continue the number, so "12abc" gives 12, "1.2.3" gives 1.2 and "3,75" gives 3. A text with
    // no digits gives 0, and so does "--5", because its second sign cannot follow the first.
    const ValCase cases[] = {
        {"12.5", 12.5},
        {"   42", 42.0},
        {"\t-3.25", -3.25},
        {"+7", 7.0},
        {"-.5", -0.5},
        {".5", 0.5},
        {"5.", 5.0},
        {"1.234568E+07", 12345680.0},
        {"2.5e-3", 0.0025},
        {"1D3", 1000.0},
        {"12abc", 12.0},
        {"1.2.3", 1.2},
        {"3,75", 3.0},
        {"1E", 1.0},  // an exponent without digits is not part of the number
        {"1E+x", 1.0},
        {"1 234 567", 1234567.0},  // blanks inside the number are skipped
        {"- 5", -5.0},
        {"1.5 E 2", 150.0},
        {"abc", 0.0},
        {"", 0.0},
        {"-", 0.0},
        {".", 0.0},
        {"Open", 0.0},
        {"--5", 0.0},
    };
    // EXPECT_DOUBLE_EQ allows a few units in the last place, so values such as 0.0025 need not
    // match to the bit. The input is printed in quotes so that blanks and an empty text show in a
    // failure.
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumberTextVal, ExtremeExponents) {
    // 1E400 is beyond the double range and must give infinity, with the sign kept for -1E400.
    // 1E-400 must give exactly 0, and "-0" must give a positive zero.
    EXPECT_TRUE(std::isinf(Val("1E400")));
    EXPECT_LT(Val("-1E400"), 0.0);
    EXPECT_EQ(Val("1E-400"), 0.0);
    EXPECT_FALSE(std::signbit(Val("-0")));
    // Exponents at and beyond the range of a long, with many digits before them.
    const std::string digits(90, '9');
    // The three exponents are just below, exactly at and far beyond the largest 64-bit long. The
    // 90 nines add 89 to the decimal exponent, so the combined exponent goes past a long's range.
    // In every case a positive exponent must still give infinity and a negative one exactly 0.
    for (const std::string exponent : {"9223372036854775753", "9223372036854775807", "99999999999999999999999"}) {
        SCOPED_TRACE(exponent);
        EXPECT_TRUE(std::isinf(Val(digits + "E" + exponent)));
        EXPECT_TRUE(std::isinf(Val("1E+" + exponent)));
        EXPECT_EQ(Val(digits + "E-" + exponent), 0.0);
        // The six leading zero places push the exponent further toward the negative end.
        EXPECT_EQ(Val("0.000001E-" + exponent), 0.0);
    }
}

// One FormatGeneral case: a single-precision value and the text it must print as.
struct GeneralCase {
    float value;
    std::string_view text;
};

TEST(NumberTextFormatGeneral, ShortestSinglePrecisionText) {
    const GeneralCase cases[] = {
        {0.0f, "0"},
        {-0.0f, "0"},
        {1.5f, "1.5"},
        {-1.5f, "-1.5"},
        {13000.0f, "13000"},
        {12.75f, "12.75"},
        {0.1f, "0.1"},
        {1234567.0f, "1234567"},
        {9999999.0f, "9999999"},
        {12345678.0f, "1.234568E+07"},
        {10000000.0f, "1E+07"},
        {-12345678.0f, "-1.234568E+07"},
        {1.0f / 3.0f, "0.3333333"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {0.000012345f, "1.2345E-05"},
        {3.4028235e38f, "3.402823E+38"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatGeneral(c.value), c.text) << c.value;
}

TEST(NumberTextFormatGeneral, LocaleSeparatorAndDoubleForm) {
    // The second argument is the decimal separator, and it also replaces '.' in the E form. The
    // double form allows fifteen significant digits: 123456789012345 has fifteen and stays fixed,
    // while 1e15 needs sixteen and switches to "1E+15".
    EXPECT_EQ(FormatGeneral(11.5f, ','), "11,5");
    EXPECT_EQ(FormatGeneral(12345678.0f, ','), "1,234568E+07");
    EXPECT_EQ(FormatGeneralDouble(11.5), "11.5");
    EXPECT_EQ(FormatGeneralDouble(0.1), "0.1");
    EXPECT_EQ(FormatGeneralDouble(123456789012345.0), "123456789012345");
    EXPECT_EQ(FormatGeneralDouble(1e15), "1E+15");
    EXPECT_EQ(FormatGeneralDouble(1.0 / 3.0, ','), "0,333333333333333");
}

// Quote files must keep "." whatever locale the GUI runs under.
TEST(NumberTextLocale, IgnoresTheCLocale) {
    // Tries a Dutch and then a German locale, both of which use a decimal comma. On a machine that
    // has neither, the test is skipped rather than failed.
    const char* dutch = std::setlocale(LC_NUMERIC, "nl_NL.UTF-8");
    if (!dutch) dutch = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    if (!dutch) GTEST_SKIP() << "no locale with a decimal comma installed";
    // All three results are taken while the comma locale is active. The locale is then put back to
    // "C" before any EXPECT, so later tests run under "C" whatever these expectations find.
    const double value = Val("12.5");
    const std::string text = FormatGeneral(12.5f);
    const std::string pattern = FormatNumber(12.5, "0.00");
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(value, 12.5);
    EXPECT_EQ(text, "12.5");
    EXPECT_EQ(pattern, "12.50");
}

// One FormatNumber case: the value, the pattern and the exact text expected.
struct PatternCase {
    double value;
    std::string_view pattern;
    std::string_view text;
};

TEST(NumberTextFormatNumber, PatternsOfTheProgram) {
    // Halves round away from zero, so 0.125 gives 0.13 and -0.125 gives -0.13. 2.675 gives 2.68
    // because rounding starts from the fifteen shown digits. "######0.##" keeps the point when no
    // fraction digit is left ("12."). Patterns made only of '#' print nothing for 0. "%"
    // multiplies by 100 before rounding, so 0.00049 gives "0.0%" and 0.00051 gives "0.1%". "E+#"
    // prints the exponent without leading zeros.
    const PatternCase cases[] = {
        // price difference, read-outs, portfolio amounts
        {1.25, "#0.00", "1.25"},
        {-1.25, "#0.00", "-1.25"},
        {0.5, "#0.00", "0.50"},
        {1234.5, "#0.00", "1234.50"},
        {0.125, "#0.00", "0.13"},   // half away from zero, not to even
        {-0.125, "#0.00", "-0.13"},
        {2.675, "#0.00", "2.68"},   // from the 15 shown digits, not the binary value
        {9.995, "#0.00", "10.00"},
        {-0.001, "#0.00", "-0.00"},
        {0.0, "#0.00", "0.00"},
        // price axis labels
        {12.5, "######0.##", "12.5"},
        {12.0, "######0.##", "12."},
        {12.004, "######0.##", "12."},
        {0.25, "######0.##", "0.25"},
        {12345678.126, "######0.##", "12345678.13"},
        {12.0, "######0", "12"},
        {12.5, "######0", "13"},
        {-12.5, "######0", "-13"},
        // volume axis labels
        {1234567.0, "##,###,###", "1,234,567"},
        {123456789.0, "##,###,###", "123,456,789"},
        {1234567890.0, "##,###,###", "1,234,567,890"},
        {500.0, "##,###,###", "500"},
        {1000.0, "##,###,###", "1,000"},
        {2500.5, "##,###,###", "2,501"},
        {0.0, "##,###,###", ""},
        // MACD axis labels
        {0.12345, "0.####", "0.1235"},
        {-0.5, "0.####", "-0.5"},
        {2.0, "0.####", "2."},
        {0.00004, "0.####", "0."},
        {0.0, "0.####", "0."},
        // portfolio return
        {0.125, "#0.0%", "12.5%"},
        {-0.0349, "#0.0%", "-3.5%"},
        {1.5, "#0.0%", "150.0%"},
        {0.0, "#0.0%", "0.0%"},
        {0.00049, "#0.0%", "0.0%"},
        {0.00051, "#0.0%", "0.1%"},
        // gainers and losers, signals overview
        {12.3, "0.0", "12.3"},
        {-0.05, "0.0", "-0.1"},
        {0.0, "0.0", "0.0"},
        {143.68, "0.00", "143.68"},
        {0.1235, "0.000", "0.124"},
        {-0.045, "0.000", "-0.045"},
        {55.0, "0", "55"},
        // quote table
        {12.5, "#.00#", "12.50"},
        {12.3456, "#.00#", "12.346"},
        {0.5, "#.00#", ".50"},
        {1234.0, "#", "1234"},
        {0.0, "#", ""},
        {123456.0, "#.0000E+#", "1.2346E+5"},
        {12345678.0, "#.0000E+#", "1.2346E+7"},
        {999999.0, "#.0000E+#", "1.0000E+6"},
        {100000.0, "#.0000E+#", "1.0000E+5"},
    };
    // The failure message names both the value and the pattern.
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.pattern), c.text) << c.value << " with " << c.pattern;
}

// Cases of Visual Basic's own behaviour for less common pattern features.
TEST(NumberTextFormatNumber, OtherPatternFeatures) {
    // These cases cover: '0' places that force leading zeros; commas that group, or that scale by
    // 1000 each when they stand just before the point or the end ("0,,.00" turns 1234567 into
    // 1.23); literal digits and quoted or escaped text; sections split by ';' for negative and
    // zero values; and an empty pattern, which falls back to the general form. "E-" shows a sign
    // only for negative exponents, while "E+" always shows one.
    const PatternCase cases[] = {
        {1.0, "#00000000", "00000001"},
        {1.0, "000###", "000001"},
        {1.0, "0,000,000,000", "0,000,000,001"},
        {123456789.0, "#,#.#", "123,456,789."},
        {1.0, "#,##0.00", "1.00"},
        {1234567.0, "#,##0,", "1,235"},     // a comma before the end divides by 1000
        {1234567.0, "0,,.00", "1.23"},
        {9.8, "#0.#0#0#0#0#", "9.80000000"},  // fraction shown up to the last "0"
        {9.87654321, "#0.#0#0#0#0#", "9.87654321"},
        {0.00010705, "#0.##########", "0.00010705"},
        {0.0049, "#.##", "."},
        {0.0099, "#.##", ".01"},
        {0.0995, "#.##", ".1"},
        {-0.1, ".#", "-.1"},
        {12.5, ".00", "12.50"},
        {1.73245, "0.0000E+000", "1.7325E+000"},
        {1.7, "0.0000E-000", "1.7000E000"},
        {0.00017, "0.00E-00", "1.70E-04"},
        {0.00017, "0.00E+00", "1.70E-04"},
        {86.936849, "#0.000000000000e-000", "86.936849000000e000"},
        {47.11, ".0000E+0", ".4711E+2"},
        {450.0001e+43, "#000.0000e+0", "4500.0010e+42"},
        {0.0, "0.00E+00", "0.00E+00"},
        {3.0401e-13, "#####.####e-0%", "30401.e-15%"},
        {17.0, "#.33", "17.33"},
        {1.0, "##\"abc\"", "1abc"},
        {1.0, "0\\%", "1%"},
        {-1.0, "#;(#)", "(1)"},
        {1.0, "#;(#)", "1"},
        {0.0, "0.0;(0.0);\"nil\"", "nil"},
        {-2.0, "0.0;;\"nil\"", "-2.0"},
        {2.5, "", "2.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.pattern), c.text) << c.value << " with " << c.pattern;
}

// With ',' as the decimal separator, grouping takes '.', so 1234567 becomes "1.234.567". The E
// form and the percent form switch their separator too.
TEST(NumberTextFormatNumber, DecimalCommaSwapsTheSeparators) {
    EXPECT_EQ(FormatNumber(1234.5, "#0.00", ','), "1234,50");
    EXPECT_EQ(FormatNumber(12.0, "######0.##", ','), "12,");
    EXPECT_EQ(FormatNumber(1234567.0, "##,###,###", ','), "1.234.567");
    EXPECT_EQ(FormatNumber(0.125, "#0.0%", ','), "12,5%");
    EXPECT_EQ(FormatNumber(123456.0, "#.0000E+#", ','), "1,2346E+5");
}

// The float, double, int and int64 overloads are all called. A float is first shown with seven
// digits and then rounded, so 0.285f gives 0.29. The same value widened to double shows fifteen
// digits, 0.284999996..., and gives 0.28. 12345678.0f shows as 1.234568E+07, hence "12,345,680".
TEST(NumberTextFormatNumber, SinglesRoundFromTheirSevenShownDigits) {
    // 0.285f is 0.28499999642...; shown with seven digits it is 0.2850000.
    EXPECT_EQ(FormatNumber(0.285f, "0.00"), "0.29");
    EXPECT_EQ(FormatNumber(static_cast<double>(0.285f), "0.00"), "0.28");
    EXPECT_EQ(FormatNumber(0.1f, "0.000000000"), "0.100000000");
    EXPECT_EQ(FormatNumber(12345678.0f, "##,###,###"), "12,345,680");
    EXPECT_EQ(FormatNumber(-1.25f, "#0.00"), "-1.25");
    EXPECT_EQ(FormatNumber(25, "0"), "25");
    EXPECT_EQ(FormatNumber(std::int64_t{1234567}, "##,###,###"), "1,234,567");
}

// ---- dates -------------------------------------------------------------------

TEST(NumberTextDates, MediumDateText) {
    // The format is day-month-year: the day is padded to two digits, then the English month
    // abbreviation, then the last two digits of the year.
    EXPECT_EQ(MediumDate(2003, 2, 14), "14-Feb-03");
    EXPECT_EQ(MediumDate(2021, 3, 5), "05-Mar-21");
    EXPECT_EQ(MediumDate(1999, 12, 31), "31-Dec-99");
    EXPECT_EQ(MediumDate(2000, 1, 1), "01-Jan-00");
}

TEST(NumberTextDates, ParseMediumDate) {
    struct Case {
        std::string_view text;
        int year, month, day;
    };
    // Month names match without regard to case and may be Dutch, and "mrt." may carry a trailing
    // dot. Two-digit years 60 and below map to 20xx, and 61 and above to 19xx. Four-digit years,
    // one-digit days, outer blanks and blanks used as separators are all accepted.
    const Case good[] = {
        {"14-Feb-03", 2003, 2, 14},
        {"14-feb-03", 2003, 2, 14},
        {"01-Mrt-21", 2021, 3, 1},
        {"15-mei-60", 2060, 5, 15},
        {"31-okt-61", 1961, 10, 31},
        {"31-Oct-99", 1999, 10, 31},
        {"1-Jan-00", 2000, 1, 1},
        {"29-Feb-04", 2004, 2, 29},
        {"14-Feb-1975", 1975, 2, 14},
        {" 14-Feb-03 ", 2003, 2, 14},
        {"14 feb 03", 2003, 2, 14},
        {"14-mrt.-03", 2003, 3, 14},
    };
    for (const auto& c : good) {
        int y = 0, m = 0, d = 0;
        ASSERT_TRUE(ParseMediumDate(c.text, y, m, d)) << c.text;
        EXPECT_EQ(y, c.year) << c.text;
        EXPECT_EQ(m, c.month) << c.text;
        EXPECT_EQ(d, c.day) << c.text;
    }
    // These are rejected: impossible calendar days, trailing text, mixed separators, numeric
    // dates, a three-digit year or day, and incomplete texts.
    const std::string_view bad[] = {"", "14", "14-Feb", "14-Xyz-03", "29-Feb-03", "31-Apr-03", "00-Jan-03",
                                    "14-Feb-03x", "14-Feb/03", "2/14/03", "14-Feb-003", "123-Feb-03"};
    for (auto text : bad) {
        // The outputs start at -1 so the check can see that a rejected text leaves the year
        // untouched.
        int y = -1, m = -1, d = -1;
        EXPECT_FALSE(ParseMediumDate(text, y, m, d)) << text;
        EXPECT_EQ(y, -1) << text;
    }
}

TEST(NumberTextDates, RoundTripThroughMediumDate) {
    // Weekly steps cover every month of 1961 to 2060, the range of the two-digit year window. The
    // check is that formatting and then parsing each date lands on the same serial.
    for (std::int64_t serial = DaySerial(1961, 1, 1); serial <= DaySerial(2060, 12, 31); serial += 7) {
        int y, m, d;
        DateFromSerial(serial, y, m, d);
        int y2 = 0, m2 = 0, d2 = 0;
        ASSERT_TRUE(ParseMediumDate(MediumDate(y, m, d), y2, m2, d2));
        ASSERT_EQ(DaySerial(y2, m2, d2), serial);
    }
}

TEST(NumberTextDates, ValidityAndSerials) {
    // 2000 is a leap year because it divides by 400, and 1900 is not because it is a century. Year
    // 0 is rejected.
    EXPECT_TRUE(IsValidDate(2000, 2, 29));
    EXPECT_FALSE(IsValidDate(1900, 2, 29));
    EXPECT_TRUE(IsValidDate(2004, 2, 29));
    EXPECT_FALSE(IsValidDate(2003, 2, 29));
    EXPECT_FALSE(IsValidDate(2003, 13, 1));
    EXPECT_FALSE(IsValidDate(2003, 0, 1));
    EXPECT_FALSE(IsValidDate(2003, 4, 31));
    EXPECT_FALSE(IsValidDate(0, 1, 1));

    // Day 0 is 30 December 1899, as Visual Basic counts.
    EXPECT_EQ(DaySerial(1899, 12, 30), 0);
    // Counting from day 0 on 30 December 1899, the first of January 1900 is day 2.
    EXPECT_EQ(DaySerial(1900, 1, 1), 2);
    EXPECT_EQ(DaySerial(2003, 2, 14), 37666);
    // March 1 comes two days after February 28 in a leap year and one day after in a common year,
    // and the leap year 2000 has 366 days.
    EXPECT_EQ(DaySerial(2004, 3, 1) - DaySerial(2004, 2, 28), 2);
    EXPECT_EQ(DaySerial(2003, 3, 1) - DaySerial(2003, 2, 28), 1);
    EXPECT_EQ(DaySerial(2001, 1, 1) - DaySerial(2000, 1, 1), 366);

    int y, m, d;
    DateFromSerial(37666, y, m, d);
    EXPECT_EQ(y, 2003);
    EXPECT_EQ(m, 2);
    EXPECT_EQ(d, 14);
    // The serial -1 converts to 29 December 1899, so dates before day 0 still convert.
    DateFromSerial(-1, y, m, d);
    EXPECT_EQ(y, 1899);
    EXPECT_EQ(m, 12);
    EXPECT_EQ(d, 29);
    // Quote-file dates are month/day/two-digit year, each padded to two digits.
    EXPECT_EQ(QuoteDateFromSerial(37666), "02/14/03");
    EXPECT_EQ(QuoteDateFromSerial(DaySerial(1999, 12, 31)), "12/31/99");
}

}  // namespace
