/*
 * Converts between 8-bit code page bytes and QString, one character per byte, and sorts converted
 * texts without regard to case. fromCp1252 maps a byte in 0x80..0x9F through the table and takes
 * any other byte as the character of the same number. toCp1252 goes the other way through toByte,
 * which searches the same table, so both directions agree on every byte.
 */
#include "gui/kit/Cp1252.h"

#include <algorithm>

namespace chartelion {

namespace {

// Unicode of the bytes 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

// Searches the table only for characters outside 0x00..0x7F and 0xA0..0xFF; index i gives byte
// 0x80 + i, so the entry at index 2 comes back as byte 0x82. A lone surrogate matches nothing and
// becomes '?'.
char toByte(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (int i = 0; i < 32; ++i) {
        if (kHighControls[i] == c) return static_cast<char>(0x80 + i);
    }
    return '?';
}

}  // namespace

QString fromCp1252(const std::string& bytes)
{
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        text.append(QChar(b >= 0x80 && b < 0xA0 ? kHighControls[b - 0x80] : char16_t(b)));
    }
    return text;
}

std::string toCp1252(const QString& text)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Only a complete high-low pair is taken as one character; a high half with no low half
        // after it goes to toByte alone.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;  // one character, one '?'
            bytes.push_back('?');
            continue;
        }
        bytes.push_back(toByte(c.unicode()));
    }
    return bytes;
}

QStringList SortedItems(const std::vector<std::string>& items) {
    QStringList list;
    for (const auto& item : items) list << fromCp1252(item);
    // Stable sorting keeps "abc" and "ABC" in the order the items came in, since the comparison
    // calls them equal.
    std::stable_sort(list.begin(), list.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return list;
}

}  // namespace chartelion
