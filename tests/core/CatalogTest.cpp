// The English and Dutch text catalogues: their bytes, the placeholders, and
// that every line a window reads holds a text in both languages.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/shell/Catalog.h"
#include "core/shell/CatalogLines.h"

namespace chartelion {
namespace {

// The text every catalogue line holds when no window reads it. The tests require the same lines to
// hold it in both languages.
const std::string kPlaceholder = "'";

// Reads the whole file in binary mode, so CR LF pairs and a trailing NUL arrive unchanged. A file
// that cannot be opened yields an empty string, which the resource test rejects.
std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// True as soon as any window in txt::allWindows lists the line in one of its ranges. A line read
// by no window is expected to hold kPlaceholder.
bool ReadByAnyWindow(int line)
{
    for (const auto& w : txt::allWindows) {
        if (txt::ReadsLine(w.lines, line)) return true;
    }
    return false;
}

// One parameter of the byte tests: the name given to LoadLanguageTexts, the resource file under
// resources/lang, and the exact bytes after the last CR LF.
struct Language {
    const char* name;
    const char* file;
    std::string trailer;  // what follows the last CR LF
};

// Lets gtest name a failing parameter by its language instead of dumping the struct's bytes, which
// for Dutch include a NUL.
void PrintTo(const Language& lang, std::ostream* os) { *os << lang.name; }

class CatalogBytes : public ::testing::TestWithParam<Language> {};

TEST_P(CatalogBytes, HasAllLinesEachEndedByCrLf)
{
    const Language& lang = GetParam();
    const std::string text = LoadLanguageTexts(lang.name);

    // Guards the substr below against underflow: English needs at least 2 bytes, Dutch at least 3.
    ASSERT_GE(text.size(), 2 + lang.trailer.size());
    // The catalogue must end in CR LF followed by the trailer. For English that is the final CR LF
    // itself; for Dutch it is CR LF plus one NUL.
    EXPECT_EQ(text.substr(text.size() - 2 - lang.trailer.size()), "\r\n" + lang.trailer);

    // No lone CR or LF inside a text, and no NUL except the Dutch trailer.
    int lineEnds = 0;
    // Each CR must be followed by an LF. The pair counts as one line end, and i skips the LF so it
    // is not then taken for a lone one.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            ASSERT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << "lone CR at byte " << i;
            ++lineEnds;
            ++i;
        } else {
            ASSERT_NE(text[i], '\n') << "lone LF at byte " << i;
            // A NUL may only be the very last byte, which is where the Dutch trailer puts it.
            if (text[i] == '\0') {
                EXPECT_EQ(i, text.size() - 1) << "NUL inside the catalogue";
            }
        }
    }
    // One CR LF ends each of the kCatalogLineCount texts, so the two counts must match.
    EXPECT_EQ(lineEnds, kCatalogLineCount);

    // Splitting at each CR LF gives one piece more than there are line ends. The extra last piece
    // is the trailer: empty for English, a single NUL for Dutch.
    const auto lines = SplitCatalogLines(text);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kCatalogLineCount) + 1);
    EXPECT_EQ(lines.back(), lang.trailer);
}

// The texts built into the program must equal the resource file byte for byte. The file path is
// anchored at CHARTELION_SOURCE_DIR, so the test does not depend on the working directory.
TEST_P(CatalogBytes, BuiltInBytesEqualTheResourceFile)
{
    const Language& lang = GetParam();
    const std::string file =
        ReadBytes(std::string(CHARTELION_SOURCE_DIR) + "/resources/lang/" + lang.file);
    ASSERT_FALSE(file.empty()) << lang.file;
    EXPECT_TRUE(LoadLanguageTexts(lang.name) == file);
}

// The lambda names each instance after its language, so results read as .../English and
// .../Nederlands rather than by position.
INSTANTIATE_TEST_SUITE_P(Catalog, CatalogBytes,
                         ::testing::Values(Language{"English", "english.cat", ""},
                                           Language{"Nederlands", "dutch.cat", std::string(1, '\0')}),
                         [](const auto& info) { return std::string(info.param.name); });

// Both vectors hold kCatalogLineCount texts plus the trailer piece, rebuilt for every test.
class CatalogLinesTest : public ::testing::Test {
protected:
    std::vector<std::string> english = SplitCatalogLines(LoadLanguageTexts("English"));
    std::vector<std::string> dutch = SplitCatalogLines(LoadLanguageTexts("Nederlands"));
};

TEST_F(CatalogLinesTest, PlaceholdersAreTheSameLinesInBothAndExactlyTheUnreadOnes)
{
    ASSERT_GE(english.size(), static_cast<std::size_t>(kCatalogLineCount));
    ASSERT_GE(dutch.size(), static_cast<std::size_t>(kCatalogLineCount));
    // For every line the three facts must agree: placeholder in English, placeholder in Dutch, and
    // read by no window.
    for (int n = 0; n < kCatalogLineCount; ++n) {
        const bool enPlaceholder = english[n] == kPlaceholder;
        EXPECT_EQ(enPlaceholder, dutch[n] == kPlaceholder) << "line " << n;
        EXPECT_EQ(enPlaceholder, !ReadByAnyWindow(n)) << "line " << n;
    }
    // Pins a few known unread lines. This catches a change that moves window ranges and
    // placeholders together, which the loop above would still accept.
    for (int n : {101, 102, 103, 458, 461, 468}) EXPECT_EQ(english[n], kPlaceholder) << n;
}

TEST_F(CatalogLinesTest, EveryLineAWindowReadsIsARealTextInBothLanguages)
{
    ASSERT_GE(english.size(), static_cast<std::size_t>(kCatalogLineCount));
    ASSERT_GE(dutch.size(), static_cast<std::size_t>(kCatalogLineCount));
    for (const auto& w : txt::allWindows) {
        for (const auto& range : w.lines) {
            // Ranges are inclusive and must lie within 0..kCatalogLineCount-1. They are checked
            // with ASSERT before the loop below indexes the vectors, so a bad range stops the test
            // instead of reading out of bounds.
            ASSERT_LE(range.first, range.last) << w.window;
            ASSERT_GE(range.first, 0) << w.window;
            ASSERT_LT(range.last, kCatalogLineCount) << w.window;
            for (int n = range.first; n <= range.last; ++n) {
                // The same line is checked in both languages: an empty text or the placeholder
                // fails either one.
                for (const auto* lines : {&english, &dutch}) {
                    const std::string& t = (*lines)[n];
                    EXPECT_TRUE(!t.empty() && t != kPlaceholder)
                        << w.window << " reads line " << n << ", which holds \"" << t << "\"";
                }
            }
        }
    }
}

// A line a window applies by a control's name is one the window reads, and
// no control takes two lines.
TEST(CatalogNamedLines, EachNamedLineIsReadByItsWindowAndNamedOnce)
{
    // The name set is rebuilt for each window. A control name may therefore recur in another
    // window but not twice within one window.
    for (const auto& w : txt::allWindows) {
        std::set<std::string_view> names;
        for (const txt::NamedLine& named : w.byName) {
            EXPECT_TRUE(txt::ReadsLine(w.lines, named.line)) << w.window << " " << named.name;
            EXPECT_TRUE(names.insert(named.name).second) << w.window << " names " << named.name << " twice";
        }
    }
}

// A catalogue line number with its exact expected text in each language.
struct PinnedText {
    int line;
    const char* english;
    const char* dutch;
};

// Exact texts, blanks and Windows-1252 bytes included ("\x85" is the ellipsis,
// "\xe9" the e with acute accent).
const PinnedText kPinned[] = {
    {txt::main::optIndicatorCaption0, "&Volume", "&Volume"},
    {txt::main::cmdActivateTimeSettingToolTip, "Activate new time setting", "Activeer de ingestelde "},
    {txt::main::menuFile, "&File", "Be&stand"},
    {txt::main::menuEdit, "&Edit", "B&ewerk"},
    {txt::main::menuDrawLine0, "Line &1  ", "Lijn &1  "},
    {txt::main::menuSelectStock, "Select ...", "&Kies \x85"},
    {txt::main::menuAbout, "&About", "&Over"},
    {txt::main::tradingRulesWord, "trading rules", "handelsregels"},
    {txt::main::msgErrorReading, "Error in reading ", "Fout bij inlezen "},
    {txt::main::msgCompareNoOverlap, "Error, compare not possible. No overlap.",
     "Fout, vergelijken is niet mogelijk. Kies een ander fonds of index."},
    {txt::portfolio::famStocks, "Note                        Stocks", "Opmerking              Fondsen"},
    {txt::addStock2List::msgDone, "   Done!", "   Klaar!"},
    {txt::settings::msgQuoteFileMissing,
     "The data file  yyy   could not be found in the ...\\Data\\Quotes\\  directory.",
     "Het koersbestand  yyy   is niet gevonden in de map ...\\Data\\Quotes\\ ."},
    {txt::changeImportSettings::msgTooManyFiles,
     "You can not import more then one file without a stock code in each file.",
     "U kunt niet meer dan \xe9\xe9n bestand invoeren zonder een code in elk bestand."},
    {txt::changeImportSettings::msgSameColumns, "Column nnn and mmm are the same. This is not allowed.",
     "Kolom nnn en mmm zijn hetzelfde. Dit is niet toegestaan."},
    {txt::signalsOverview::trendLegend1,
     "- Short EMA period = ShortP days;  Long EMA period = LongP days.",
     "- Korte EVG periode = ShortP dagen;  Lange EVG periode = LongP dagen."},
    {txt::about::lblVersion, "Release:", "Versie: "},
    {txt::main::msgDateConversion,
     "An error occurred in the date conversion. The date format in the import is not valid.",
     "Er is een fout in de datumomzetting opgetreden. Er is een ongeldig datumformaat ingevoerd."},
};

TEST(CatalogTexts, PinnedLinesInBothLanguages)
{
    // Comparisons are exact, so trailing blanks count. For example, the Dutch tooltip text must
    // end in one blank after "ingestelde".
    const Catalog en("English");
    const Catalog nl("Nederlands");
    for (const auto& pin : kPinned) {
        EXPECT_EQ(en.line(pin.line), pin.english) << "line " << pin.line;
        EXPECT_EQ(nl.line(pin.line), pin.dutch) << "line " << pin.line;
    }
}

// Only the exact string "Nederlands" selects Dutch. Other case, a trailing blank, "Dutch" or an
// empty name all fall back to English, for both Catalog and IsDutch.
TEST(CatalogTexts, OnlyTheExactWordNederlandsChoosesDutch)
{
    EXPECT_EQ(Catalog("Nederlands").line(txt::main::menuFile), "Be&stand");
    EXPECT_TRUE(Catalog("Nederlands").isDutch());
    for (const char* other : {"English", "", "nederlands", "Nederlands ", "Dutch"}) {
        EXPECT_EQ(Catalog(other).line(txt::main::menuFile), "&File") << '"' << other << '"';
        EXPECT_FALSE(IsDutch(other)) << '"' << other << '"';
    }
}

// Line numbers outside 0..kCatalogLineCount-1 return empty text rather than failing. Index
// kCatalogLineCount would be the Dutch trailer piece, yet it too comes back empty.
TEST(CatalogTexts, LineNumbersOutsideTheCatalogueGiveEmptyText)
{
    const Catalog nl("Nederlands");
    EXPECT_EQ(nl.line(-1), "");
    EXPECT_EQ(nl.line(kCatalogLineCount), "");  // not the NUL after the last line
    EXPECT_EQ(nl.line(kCatalogLineCount - 1), "Kleuren en lijndikte");
}

// Only the CR LF pair splits: a lone LF or CR stays inside a text, CR LF twice in a row gives an
// empty text, and the piece after the last CR LF ("e") is kept. Empty input gives one empty piece.
TEST(SplitCatalogLines, SplitsAtCrLfOnly)
{
    EXPECT_EQ(SplitCatalogLines("a\nb\r\nc\rd\r\n\r\ne"),
              (std::vector<std::string>{"a\nb", "c\rd", "", "e"}));
    EXPECT_EQ(SplitCatalogLines(""), (std::vector<std::string>{""}));
}

}  // namespace
}  // namespace chartelion
