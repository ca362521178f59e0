/*
 * Turns the built-in catalogue bytes of a language into lines. The lines are split once per
 * language and shared by every Catalog of that language, and line() indexes them with a bounds
 * test.
 */
#include "core/shell/Catalog.h"

#include "core/shell/CatalogData.h"

namespace chartelion {

// Case matters: "nederlands" gives English.
bool IsDutch(const std::string& language) { return language == "Nederlands"; }

// The size comes from the companion constant, so the bytes are copied whole, NUL bytes included.
std::string LoadLanguageTexts(const std::string& language)
{
    if (IsDutch(language)) {
        return std::string(reinterpret_cast<const char*>(catalogdata::dutchBytes),
                           catalogdata::dutchSize);
    }
    return std::string(reinterpret_cast<const char*>(catalogdata::englishBytes),
                       catalogdata::englishSize);
}

// Example: "a\r\nb\r\n" gives "a", "b" and "". A lone "\n" stays inside its piece, and empty text
// gives one empty piece.
std::vector<std::string> SplitCatalogLines(const std::string& text)
{
    std::vector<std::string> pieces;
    std::string::size_type start = 0;
    for (;;) {
        const auto end = text.find("\r\n", start);
        if (end == std::string::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + 2;
    }
}

namespace {

// Each language's lines, split once: a catalogue is made for nearly every
// message, often once per file of a long run.
const std::vector<std::string>& languageLines(bool dutch)
{
    // Both statics are initialised on the first call, whichever language it asks for; later calls
    // only pick one.
    static const std::vector<std::string> english = SplitCatalogLines(LoadLanguageTexts("English"));
    static const std::vector<std::string> nederlands = SplitCatalogLines(LoadLanguageTexts("Nederlands"));
    return dutch ? nederlands : english;
}

}  // namespace

// lines_ reads dutch_, which is already set because the class declares it first.
Catalog::Catalog(const std::string& language) : dutch_(IsDutch(language)), lines_(&languageLines(dutch_))
{
}

const std::string& Catalog::line(int n) const
{
    static const std::string none;
    // A whole catalogue splits into 660 pieces, so the count test also refuses 659, the piece
    // after the final CR LF.
    if (n < 0 || n >= kCatalogLineCount || static_cast<std::size_t>(n) >= lines_->size()) {
        return none;
    }
    return (*lines_)[static_cast<std::size_t>(n)];
}

}  // namespace chartelion
