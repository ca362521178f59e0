#pragma once
// Windows-1252 bytes <-> QString. Data files and the text catalogues are kept
// as 8-bit bytes by the core; the windows convert once, here. Qt 6 has no
// codec for this code page, so the 32 characters 0x80..0x9F come from a table.

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace chartelion {

// Every byte maps to one character. The five bytes that Windows-1252 leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the control characters of
// the same number, so that any byte string survives a round trip.
QString fromCp1252(const std::string& bytes);

// Characters the code page cannot hold become '?' (one per character, also
// for characters outside the Basic Multilingual Plane).
std::string toCp1252(const QString& text);

// The texts as a sorted combo box lists them: without regard to letter case,
// equal ones in the order given.
QStringList SortedItems(const std::vector<std::string>& items);

}  // namespace chartelion
