#pragma once
// Number and date texts as the program reads, writes and shows them.
//
// Everything here is independent of the C library's locale: the GUI may run
// under a locale whose decimal separator is ",", but quote files always hold
// ".", so the few functions that show a locale's separator take it as an
// argument.

#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace chartelion {

// ---- reading numbers ---------------------------------------------------------

// The value of the leading number of a text, as Visual Basic's Val reads it:
// blanks, tabs and line feeds are skipped wherever they stand ("1 234" is
// 1234), one sign, digits with "." as decimal point, an exponent ("E", "e",
// "D" or "d") when digits follow it; reading stops at the first other
// character. 0 when the text does not start with a number.
double Val(std::string_view text);
// Val of the field at the start of a text, up to its first `delimiter` (or
// the text's end), so that a line's fields are split and read in one pass;
// `fieldEnd` becomes the index of that delimiter (the text's size when none).
double ValOfField(std::string_view text, char delimiter, std::size_t& fieldEnd);

namespace number_text_detail {
// Val without its shortcut for plain decimals: every text the shortcut
// takes must give the same double here (the tests compare the two).
double ValFullReading(std::string_view text);
}  // namespace number_text_detail

// The float of a value: beyond the float range it is an infinity (a plain
// conversion of such a value is undefined), NaN stays NaN.
inline float ToFloat(double value) {  // inline: called for every number of every quote file read
    constexpr double kMax = static_cast<double>(std::numeric_limits<float>::max());
    if (value > kMax) return std::numeric_limits<float>::infinity();
    if (value < -kMax) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

// ---- general number text ---------------------------------------------------

// The shortest general text of a single-precision value: at most seven
// significant digits, exponent form ("1.234568E+07", "1E-05") for values of
// 1E+07 and up or below 1E-04. Pass the locale's separator for texts that are
// shown; files always use ".".
std::string FormatGeneral(float value, char decimalSeparator = '.');

// The same for a double-precision value: at most fifteen significant digits,
// exponent form from 1E+15 and below 1E-04.
std::string FormatGeneralDouble(double value, char decimalSeparator = '.');

// ---- format patterns ---------------------------------------------------------

// Visual Basic's Format with a number pattern such as "#0.00", "######0.##",
// "##,###,###", "0.####", "#0.0%", "#.00#" or "#.0000E+#":
//   "0"  a digit, or 0 when the number has none there;
//   "#"  a digit, or nothing; the leftmost integer placeholder takes every
//        digit the pattern has no room for;
//   "."  the decimal separator (shown even when no digit follows: 12 with
//        "#0.##" gives "12.");
//   ","  thousands grouping when it stands between integer placeholders;
//        commas right after the last integer placeholder divide by 1000 each;
//   "%"  multiplies by 100 and is shown where it stands;
//   "E+", "E-", "e+", "e-"  scientific form; as many integer digits as the
//        pattern has integer placeholders; the "0"s after the sign give the
//        minimum number of exponent digits; "E-" shows only a minus sign;
//   "\c", "text"  literals; any other character is shown as it is;
//   ";"  up to three sections: positive, negative (shown without an extra
//        minus sign) and zero. An empty pattern gives the general text.
// The shown digits are rounded half away from zero, from the value's decimal
// digits (7 significant digits for a float, 15 for a double) as the original
// rounds for display: 2.675 with "0.00" gives "2.68". A negative value keeps
// its minus sign even when it rounds to zero ("-0.00"). The thousands
// separator is "," or "." when the decimal separator is ",".
std::string FormatNumber(double value, std::string_view pattern, char decimalSeparator = '.');
std::string FormatNumber(float value, std::string_view pattern, char decimalSeparator = '.');

template <std::integral Integer>
std::string FormatNumber(Integer value, std::string_view pattern, char decimalSeparator = '.') {
    return FormatNumber(static_cast<double>(value), pattern, decimalSeparator);
}

// ---- dates -------------------------------------------------------------------

// True for a day of the (proleptic Gregorian) calendar, years 1 to 9999.
bool IsValidDate(int year, int month, int day);

// Days since 30 December 1899 (day 0, as Visual Basic counts dates); the
// difference of two serials is the number of days between the dates.
std::int64_t DaySerial(int year, int month, int day);

// The date of a day serial.
void DateFromSerial(std::int64_t serial, int& year, int& month, int& day);
// The day as a quote file writes it: "mm/dd/yy".
std::string QuoteDateFromSerial(std::int64_t serial);

// The medium date text that ConvertDate shows: two-digit day, "-", English
// abbreviated month, "-", two-digit year, for example "14-Feb-03"; a year
// outside 1961-2060 has four digits ("03-Jan-1955").
std::string MediumDate(int year, int month, int day);

// Reads a medium date text back: day "-" month abbreviation "-" year. The
// month may be English or Dutch ("Mar"/"Mrt", "May"/"Mei", "Oct"/"Okt"), in
// any letter case; "/", "." or a blank also separate. A two-digit year 00-60
// means 2000-2060 and 61-99 means 1961-1999; a four-digit year is taken as it
// is. False, with the outputs unchanged, for a text that is not a valid date.
bool ParseMediumDate(std::string_view text, int& year, int& month, int& day);

}  // namespace chartelion
