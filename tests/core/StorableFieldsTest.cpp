// Every writer refuses a field that would break its line (a pasted line end,
// a field separator) and a number the files cannot hold, and says so instead
// of reporting success; a file that cannot be written is never "done".
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "TestSupport.h"
#include "core/portfolio/PortfolioEdit.h"
#include "core/shell/Catalog.h"
#include "core/shell/FieldText.h"
#include "core/shell/NumberText.h"
#include "core/signals/SignalsList.h"
#include "core/stocklist/StockListEdit.h"
#include "core/store/FileRoutines.h"

using namespace chartelion;
using chartelion::testing::TempDataFolder;

namespace {

// The four constants are the starting contents every Folder writes, and unchanged() compares the
// files against them byte for byte, so a refused write must leave exactly these strings behind.
const std::string kList = "Shares,Alpha,ALP,alp.prn\r\n";
// A name line and two dated quote lines; the quote editor case below reuses the second line's date
// and volume and puts the number under test in its close field.
const std::string kQuotes = "Alpha,ALP\r\n01/02/20,10,11,9,10,100\r\n01/03/20,10,12,9,11,200\r\n";
const std::string kPortfolio = "n,Alpha,10,100,0,B,alp.prn\r\n";
const std::string kSignals = "Alpha,alp.prn,1,2,3\r\n";
// A fixed day passed as today to the portfolio and quote writers, so their results do not depend
// on the clock.
const std::int64_t kToday = DaySerial(2020, 1, 6);

// Each case builds a fresh Folder, so a write that slips through in one case cannot change the
// files the next case starts from. The catalog is in English, like the language TempDataFolder
// sets.
struct Folder : TempDataFolder {
    Catalog texts{"English"};
    Folder() {
        write("StockList.clx", kList);
        write("Quotes/alp.prn", kQuotes);
        write("Portfolio.clx", kPortfolio);
        write("Signals.ini", kSignals);
    }
    // Checks all four files, not only the one a writer aims at, so a refusal that still touched
    // another file fails too.
    bool unchanged() const {
        return read("StockList.clx") == kList && read("Quotes/alp.prn") == kQuotes &&
               read("Portfolio.clx") == kPortfolio && read("Signals.ini") == kSignals;
    }
    // Whole-message match against everything the UI showed, which is why the tests check "Done!"
    // and "   Done!" separately.
    bool said(const std::string& message) const {
        return std::count(ui.messages.begin(), ui.messages.end(), message) > 0;
    }
};

using Writer = std::function<bool(Folder&, const std::string& field)>;

// A label for SCOPED_TRACE and a call that tries one write with the given text appended to a
// single field, returning true only when the writer reports success.
struct NamedWriter {
    const char* what;
    Writer write;
};

// With an empty suffix every writer here must succeed, as the first test's second loop checks, so
// a refusal in its first loop can only come from the pasted byte.
const NamedWriter kTextWriters[] = {
    {"portfolio add, name",
     [](Folder& f, const std::string& s) {
         PortfolioAddFields add{"n", "Beta" + s, "1", "10", "0", false};
         return AddPortfolioEntry(f.st, f.ui, f.texts, add, false, kToday) == AddOutcome::Added;
     }},
    {"portfolio add, note",
     [](Folder& f, const std::string& s) {
         PortfolioAddFields add{"note" + s, "Alpha", "1", "10", "0", false};
         return AddPortfolioEntry(f.st, f.ui, f.texts, add, true, kToday) == AddOutcome::Added;
     }},
    {"portfolio change, note",
     [](Folder& f, const std::string& s) {
         // Here success is a non-empty line to store; an empty result is the refusal.
         const std::string line =
             MakeWriteStringForPortfolio(f.texts, f.ui, {"n" + s, "Alpha", "1", "1", "1"}, "n,Alpha,10,100,0,B,alp.prn");
         return !line.empty();
     }},
    {"stock add, name",
     [](Folder& f, const std::string& s) {
         return AddStockToList(f.st, f.ui, f.texts, {"Gamma" + s, "GAM", "gam.prn", "", "Bonds"});
     }},
    {"stock rename",
     [](Folder& f, const std::string& s) {
         // Queues a yes answer for a question the rename asks through the UI.
         f.ui.answers = {true};
         return ChangeStockListEntry(f.st, f.ui, f.texts, "Shares,Alpha,ALP,alp.prn", "Shares", "Al" + s, "ALP",
                                     false);
     }},
    {"signal add, level",
     [](Folder& f, const std::string& s) { return !AddSignal(f.st, f.ui, "Alpha", "1" + s, "2", "3").empty(); }},
    {"signal change, level",
     [](Folder& f, const std::string& s) { return ChangeSignal(f.st, f.ui, "Alpha", "1", "2" + s, "3"); }},
    {"list line",
     [](Folder& f, const std::string& s) {
         // Inserts a raw line straight into StockList.clx, with the pasted byte inside its name
         // field.
         return ChangeFileSorted(f.st, f.ui, "Bonds,Beta" + s + ",BET,bet.prn", "", "StockList.clx",
                                 ChangeMode::InsertSorted);
     }},
};

}  // namespace

TEST(StorableFields, EveryWriterRefusesLineEndsAndControlCharacters) {
    for (const std::string pasted : {"\r\n", "\n", "\r", "\t", "\x1f"}) {
        for (const NamedWriter& writer : kTextWriters) {
            // The byte is traced as a number because control bytes do not print; for "\r\n" the
            // last byte is '\n', shown as 10.
            SCOPED_TRACE(std::string(writer.what) + " with byte " + std::to_string(pasted.back()));
            Folder f;
            EXPECT_FALSE(writer.write(f, pasted));
            EXPECT_TRUE(f.unchanged());
            EXPECT_FALSE(f.said("Item successfully added."));
            EXPECT_FALSE(f.said("Done!") || f.said("   Done!"));
        }
    }
    // The same writers accept the field without it.
    for (const NamedWriter& writer : kTextWriters) {
        SCOPED_TRACE(writer.what);
        Folder f;
        EXPECT_TRUE(writer.write(f, ""));
    }
}

TEST(StorableFields, NumbersAFloatCannotHoldAreRefused) {
    const std::string fortyDigits(40, '9');
    const NamedWriter numberWriters[] = {
        {"portfolio add, amount",
         [](Folder& f, const std::string& s) {
             PortfolioAddFields add{"n", "Beta", s, "10", "0", false};
             return AddPortfolioEntry(f.st, f.ui, f.texts, add, false, kToday) == AddOutcome::Added;
         }},
        {"hand-typed quote",
         [](Folder& f, const std::string& s) { return AddQuote2File(f.st, f.ui, f.texts, "alp.prn", s, kToday); }},
        {"quote editor, close",
         [](Folder& f, const std::string& s) {
             f.ui.answers = {true};
             const auto lines = FillQuotesList(f.st, f.ui, "alp.prn");
             int focus = -1;
             return ChangeQuoteLine(f.st, f.ui, f.texts, "alp.prn", lines, 2, {"01/03/20", "0", "0", "0", s, "200"},
                                    false, focus);
         }},
    };
    // "abc" and "nan" are no storable number, and "1e39" and forty nines lie above the largest
    // float, about 3.4e38.
    for (const std::string& number : {std::string("abc"), std::string("nan"), std::string("1e39"), fortyDigits}) {
        for (const NamedWriter& writer : numberWriters) {
            SCOPED_TRACE(std::string(writer.what) + " " + number);
            Folder f;
            EXPECT_FALSE(writer.write(f, number));
            EXPECT_TRUE(f.unchanged());
            // A refused add of Beta must not leave a quote file for it either.
            EXPECT_FALSE(f.exists("Quotes/Beta.prn"));
            EXPECT_FALSE(f.said("Item successfully added."));
        }
    }
    // Signals are checked apart because AddSignal marks a refusal with an empty result rather than
    // false.
    for (const std::string& level : {std::string("1e39"), fortyDigits}) {
        Folder f;
        EXPECT_TRUE(AddSignal(f.st, f.ui, "Alpha", level, "2", "3").empty()) << level;
        EXPECT_FALSE(ChangeSignal(f.st, f.ui, "Alpha", "1", level, "3")) << level;
        EXPECT_TRUE(f.unchanged());
    }
}

TEST(StorableFields, AFileThatCannotBeWrittenIsNeverReportedDone) {
    {
        Folder f;
        // Replaces the file with a non-empty directory of the same name, so it cannot be opened
        // for writing.
        std::filesystem::remove(f.path("Portfolio.clx"));
        std::filesystem::create_directories(f.path("Portfolio.clx/x"));
        PortfolioAddFields add{"n", "Alpha", "1", "10", "0", false};
        EXPECT_NE(AddPortfolioEntry(f.st, f.ui, f.texts, add, true, kToday), AddOutcome::Added);
        EXPECT_FALSE(f.said("Item successfully added."));
    }
    {
        Folder f;
        // Blocks Signals.ini, which a rename also updates after the stock list; the failure there
        // must suppress both the signal-list message and "Done!".
        std::filesystem::remove(f.path("Signals.ini"));
        std::filesystem::create_directories(f.path("Signals.ini/x"));
        f.ui.answers = {true};
        EXPECT_FALSE(ChangeStockListEntry(f.st, f.ui, f.texts, "Shares,Alpha,ALP,alp.prn", "Shares", "Gamma", "ALP",
                                          false));
        EXPECT_FALSE(f.said("Changed name in Signal List as well."));
        EXPECT_FALSE(f.said("Done!"));
    }
}

TEST(StorableFields, PastedTextKeepsAllButItsControlCharacters) {
    // Control bytes such as "\r\n", "\t" and "\x7f" are dropped and the rest kept; an exponent
    // form passes the number check, but a bare "e" and 3.5e38, above the largest float, do not.
    EXPECT_EQ(WithoutControlCharacters("Acme Corp\r\n"), "Acme Corp");
    EXPECT_EQ(WithoutControlCharacters("12\t,5\x7f"), "12,5");
    EXPECT_TRUE(IsStorableNumberText("-1.5e3"));
    EXPECT_FALSE(IsStorableNumberText("1.5e"));
    EXPECT_FALSE(IsStorableNumberText("3.5e38"));
}
