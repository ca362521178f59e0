#pragma once
// What a field of a data-folder line may hold. The list files and quote files
// are lines of fields: a line end in a field (a copied spreadsheet cell ends
// with one) splits the line, a field separator shifts every later field, and
// a number beyond the float range is written as "inf" and read back as 0.
// Every writer checks its fields here, whichever window or command calls it;
// a text box can use the same checks and WithoutControlCharacters on paste.

#include <string>
#include <string_view>

namespace chartelion {

// Bytes below 32 and 127: line ends, tabs and the other control characters.
bool HasControlCharacter(std::string_view text);

// No control character and none of `separators`.
bool IsStorableField(std::string_view text, std::string_view separators = ",");

// A line of `fieldCount` fields split at `separator`, none with a control character.
bool IsStorableLine(std::string_view line, std::size_t fieldCount, char separator = ',');

// A value that a float holds as a finite number.
bool IsStorableValue(double value);

// A whole decimal number text: an optional sign, digits with at most one "."
// and an optional exponent, at most 40 characters, whose value is storable.
bool IsStorableNumberText(std::string_view text);

// The text without its control characters: what a box keeps of a paste.
std::string WithoutControlCharacters(std::string_view text);

// The message of a refused control character.
std::string ControlCharacterMessage(bool dutch);

}  // namespace chartelion
