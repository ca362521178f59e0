#pragma once
// The English and Dutch text catalogues: captions, tool tips and messages of
// every window, addressed by line number (see CatalogLines.h for the numbers).
// Texts are Windows-1252 bytes, exactly as stored; the GUI converts them once
// at its edge (fromCp1252).

#include <string>
#include <vector>

namespace chartelion {

// Both catalogues hold lines 0 to 658.
inline constexpr int kCatalogLineCount = 659;

// True only for the exact text "Nederlands"; every other language text,
// including an empty one, means English.
bool IsDutch(const std::string& language);

// The whole catalogue of the language, byte for byte: each line ends in
// CR LF, and the Dutch catalogue has one NUL byte after its last CR LF.
std::string LoadLanguageTexts(const std::string& language);

// Splits a catalogue text at every CR LF (and only there). The piece after
// the final CR LF is kept as the last element, so a whole catalogue gives
// kCatalogLineCount + 1 pieces.
std::vector<std::string> SplitCatalogLines(const std::string& text);

// The texts of one language, loaded once. A window keeps one while it applies
// its texts, or keeps copies of the message lines it shows later, so that
// its messages stay in the language it was opened in.
class Catalog {
public:
    explicit Catalog(const std::string& language);

    // Line n of the catalogue; an empty text for numbers outside 0..658.
    const std::string& line(int n) const;

    bool isDutch() const { return dutch_; }

private:
    bool dutch_;
    const std::vector<std::string>* lines_;  // the language's lines, shared by every catalogue of it
};

}  // namespace chartelion
