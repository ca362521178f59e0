/*
 * Checks whether a text can be stored as a field, a line or a number of a data-folder file, and
 * strips control characters from pasted text. The field, line and cleaning routines share the same
 * control-character test, and the number check also needs its value to fit a finite float.
 */
#include "core/shell/FieldText.h"

#include <algorithm>
#include <cmath>

#include "core/shell/NumberText.h"

namespace chartelion {

namespace {

constexpr std::size_t kMaxNumberText = 40;

bool isControl(unsigned char c) { return c < 32 || c == 127; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool HasControlCharacter(std::string_view text) {
    // The cast to unsigned char keeps bytes of 128 and up, such as UTF-8 text, from counting as
    // control characters.
    return std::any_of(text.begin(), text.end(), [](char c) { return isControl(static_cast<unsigned char>(c)); });
}

bool IsStorableField(std::string_view text, std::string_view separators) {
    return !HasControlCharacter(text) && text.find_first_of(separators) == std::string_view::npos;
}

bool IsStorableLine(std::string_view line, std::size_t fieldCount, char separator) {
    // fieldCount fields need fieldCount - 1 separators, so a fieldCount of 0 never matches.
    return !HasControlCharacter(line) &&
           static_cast<std::size_t>(std::count(line.begin(), line.end(), separator)) + 1 == fieldCount;
}

bool IsStorableValue(double value) { return std::isfinite(ToFloat(value)); }

bool IsStorableNumberText(std::string_view text) {
    if (text.empty() || text.size() > kMaxNumberText) return false;
    std::size_t i = 0;
    if (text[i] == '+' || text[i] == '-') ++i;
    bool digits = false, point = false;
    // Digits and at most one point are taken. A second point ends the walk and then fails the
    // final check that the whole text was read.
    for (; i < text.size() && (isDigit(text[i]) || (text[i] == '.' && !point)); ++i) {
        if (text[i] == '.')
            point = true;
        else
            digits = true;
    }
    // A sign or a point alone, such as "-.", has no digits and is refused.
    if (!digits) return false;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        const std::size_t exponentStart = i;
        while (i < text.size() && isDigit(text[i])) ++i;
        // An "E" must be followed by at least one digit, so "1e+" fails.
        if (i == exponentStart) return false;
    }
    return i == text.size() && IsStorableValue(Val(text));
}

std::string WithoutControlCharacters(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (char c : text)
        if (!isControl(static_cast<unsigned char>(c))) kept += c;
    return kept;
}

std::string ControlCharacterMessage(bool dutch) {
    return dutch ? "Regeleinden, tabs en andere stuurtekens zijn hier niet toegestaan."
                 : "Line ends, tabs and other control characters are not allowed here.";
}

}  // namespace chartelion
