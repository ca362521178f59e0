/*
 * Tests the quote-file layer. ReadQuotes parses a header line and date,open,high,low,close,volume
 * records into parallel series, QuoteLine formats numbers, and CheckBestand sorts and rewrites
 * files that are out of order. The file routines edit sorted lists, name new quote files, read the
 * last quote and replace files while keeping a .bak copy. Each test builds a fresh TempDataFolder,
 * writes files under it and calls the routine with the folder's st and ui. It then checks return
 * values, file contents, st fields such as Fout and the messages collected in ui.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <limits>

#include "TestSupport.h"
#include "core/store/FileRoutines.h"
#include "core/store/QuoteFiles.h"

using namespace chartelion;
using chartelion::testing::TempDataFolder;

namespace {

// Index i of each vector belongs to the same record, and last is the index of the final record,
// which the tests expect to be negative when no record was read.
struct Loaded {
    std::vector<std::string> dates;
    std::vector<float> open, high, low, close, volume;
    std::int32_t last = 0;
};

// Starts from empty vectors so a test sees only what this one read filled; file is a bare name
// that ReadQuotes resolves inside the Quotes folder, as the tests write "Quotes/x" and pass "x".
Loaded read(TempDataFolder& f, const std::string& file) {
    Loaded l;
    ReadQuotes(f.st, f.ui, l.dates, l.open, l.high, l.low, l.close, l.volume, file, l.last);
    return l;
}

}  // namespace

TEST(ReadQuotes, ParsesRecordsOldestFirstAndSetsStock) {
    TempDataFolder f;
    // Turns on the date check during the read; the file is already oldest first, so no message is
    // expected.
    f.st.CheckDataDefault = 1;
    f.write("Quotes/ex.prn", "Example Corp,EXC\r\n02/13/03,12,12.5,11.9,12.25,800\r\n"
                             "02/14/03,12.5,12.9,12.1,12.75,950\r\n02/17/03,12.8,13,12.7,1.234568E+07,0\r\n");
    const Loaded l = read(f, "ex.prn");
    // Three records give 2, because last is the index of the final record, not a count.
    EXPECT_EQ(l.last, 2);
    // Stock takes only the header's first field, not the code after the comma.
    EXPECT_EQ(f.st.Stock, "Example Corp");
    EXPECT_FALSE(f.st.Fout);
    EXPECT_EQ(l.dates, (std::vector<std::string>{"02/13/03", "02/14/03", "02/17/03"}));
    EXPECT_FLOAT_EQ(l.high[1], 12.9f);
    // A close written in exponent form, 1.234568E+07, parses to the float 12345680.
    EXPECT_FLOAT_EQ(l.close[2], 12345680.0f);
    EXPECT_FLOAT_EQ(l.volume[1], 950.0f);
    EXPECT_TRUE(f.ui.messages.empty());
}

// Each value is formatted by QuoteLine, compared with its expected text, then written to a file,
// read back and formatted again. Plus and minus infinity print the same text as the largest float,
// so the round trip is checked on the text, not on the float.
TEST(QuoteLine, EveryNumberWrittenReadsBackAsTheSameText) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float value;
        std::string text;
    };
    // The bit-cast entries are fixed bit patterns given alongside the exact text each must
    // produce; 1e20 must print without mantissa digits as 1E+20.
    for (const Case& c : {Case{inf, "3.402823E+38"}, Case{-inf, "-3.402823E+38"},
                          Case{std::numeric_limits<float>::max(), "3.402823E+38"}, Case{1e-40f, "9.999946E-41"},
                          Case{12.25f, "12.25"}, Case{std::bit_cast<float>(0x6e013f3cu), "9.999999E+27"},
                          Case{std::bit_cast<float>(0xee013f3au), "-9.999999E+27"},
                          Case{std::bit_cast<float>(0x006ce3f1u), "9.999999E-39"}, Case{1e20f, "1E+20"}}) {
        SCOPED_TRACE(c.text);
        // All five numbers get the same value, so the expected line repeats the text five times
        // after the date.
        const std::string line = QuoteLine("01/02/03", c.value, c.value, c.value, c.value, c.value);
        EXPECT_EQ(line, "01/02/03," + c.text + "," + c.text + "," + c.text + "," + c.text + "," + c.text);
        TempDataFolder f;
        f.write("Quotes/ex.prn", "Example Corp,EXC\r\n" + line + "\r\n");
        const Loaded l = read(f, "ex.prn");
        // ASSERT stops the case here, because indexing element 0 below would be out of range if no
        // record had been read.
        ASSERT_EQ(l.last, 0);
        // Formatting the parsed values again must give the very same line, so parsing and
        // formatting agree on every listed text.
        EXPECT_EQ(QuoteLine(l.dates[0], l.open[0], l.high[0], l.low[0], l.close[0], l.volume[0]), line);
    }
}

// A header-only file, a missing file and an empty name all set Fout and leave last negative; "No
// quotes present yet." is shown only when CheckDataDefault is 1.
TEST(ReadQuotes, HeaderOnlyOrMissingFileIsNoQuotes) {
    for (bool check : {false, true}) {
        TempDataFolder f;
        f.st.CheckDataDefault = check ? 1 : 0;
        f.write("Quotes/h.prn", "Only Header,HDR\r\n");
        Loaded l;
        // The seeded entry shows ReadQuotes leaves the arrays untouched when it finds no record.
        l.dates = {"keep"};
        ReadQuotes(f.st, f.ui, l.dates, l.open, l.high, l.low, l.close, l.volume, "h.prn", l.last);
        EXPECT_LT(l.last, 0);
        EXPECT_TRUE(f.st.Fout);
        EXPECT_EQ(l.dates, std::vector<std::string>{"keep"}) << "arrays keep their contents";
        EXPECT_EQ(f.ui.messages.size(), check ? 1u : 0u);
        if (check) {
            EXPECT_EQ(f.ui.messages[0], "No quotes present yet.");
        }

        // An empty name (a savings account has no quote file) reads like a missing file.
        for (const char* name : {"missing.prn", ""}) {
            // The folder is reused, so Fout and messages are reset to judge each name on its own.
            f.st.Fout = false;
            f.ui.messages.clear();
            read(f, name);
            EXPECT_TRUE(f.st.Fout) << name;
            EXPECT_EQ(f.ui.messages, check ? std::vector<std::string>{"No quotes present yet."}
                                           : std::vector<std::string>{})
                << name;
        }
    }
}

// Three lines share 01/03/03 and only the last survives, so last drops from 4 to 2 and the file is
// rewritten without the dropped lines even with the check off.
TEST(ReadQuotes, DuplicateDatesKeepTheLaterLineAndRewriteTheFile) {
    TempDataFolder f;
    f.st.CheckDataDefault = 0;
    f.write("Quotes/d.prn", "Dup,D\r\n01/02/03,1,1,1,1,1\r\n01/03/03,2,2,2,2,2\r\n01/03/03,3,3,3,3,3\r\n"
                            "01/03/03,4,4,4,4,4\r\n01/06/03,5,5,5,5,5\r\n");
    const Loaded l = read(f, "d.prn");
    EXPECT_EQ(l.last, 2);
    EXPECT_EQ(l.dates, (std::vector<std::string>{"01/02/03", "01/03/03", "01/06/03"}));
    EXPECT_FLOAT_EQ(l.close[1], 4.0f) << "three equal dates keep only the third";
    EXPECT_EQ(f.read("Quotes/d.prn"), "Dup,D\r\n01/02/03,1,1,1,1,1\r\n01/03/03,4,4,4,4,4\r\n01/06/03,5,5,5,5,5\r\n");
    EXPECT_TRUE(f.exists("Quotes/d.bak")) << "the old file is kept as backup";
}

// LF-only endings and a missing final line end are read as they stand and leave the file
// untouched; empty lines are skipped and cause a rewrite with CRLF endings. Each case runs with
// the check off and on.
TEST(ReadQuotes, LineEndsEmptyLinesAndAMissingFinalLineEnd) {
    struct Case {
        const char* name;
        const char* content;
        const char* rewritten;  // nullptr: file must stay as it is
    } cases[] = {
        {"LF only", "S,C\n01/02/03,1,1,1,1,1\n01/03/03,2,2,2,2,2\n", nullptr},
        {"no final line end", "S,C\r\n01/02/03,1,1,1,1,1\r\n01/03/03,2,2,2,2,2", nullptr},
        {"empty lines", "S,C\r\n\r\n01/02/03,1,1,1,1,1\r\n\r\n\r\n01/03/03,2,2,2,2,2\r\n",
         "S,C\r\n01/02/03,1,1,1,1,1\r\n01/03/03,2,2,2,2,2\r\n"},
    };
    for (const auto& c : cases) {
        for (int check : {0, 1}) {
            TempDataFolder f;
            f.st.CheckDataDefault = static_cast<std::int16_t>(check);
            f.write("Quotes/s.prn", c.content);
            const Loaded l = read(f, "s.prn");
            EXPECT_EQ(l.last, 1) << c.name;
            ASSERT_EQ(l.close.size(), 2u) << c.name;
            EXPECT_FLOAT_EQ(l.close[1], 2.0f) << c.name;
            EXPECT_EQ(f.read("Quotes/s.prn"), c.rewritten ? c.rewritten : c.content) << c.name;
            // A second read of the rewritten or untouched file must give the same dates, so the
            // rewrite is stable.
            EXPECT_EQ(read(f, "s.prn").dates, l.dates) << c.name << ": reads the same afterwards";
        }
    }
}

// A three-field header is accepted. The short record leaves its slot and the later one empty, with
// date "" and close 0, while last is still 2 and Fout stays false.
TEST(ReadQuotes, ShortLineIsReportedAndLaterRecordsStayZero) {
    TempDataFolder f;
    f.st.CheckDataDefault = 0;
    f.write("Quotes/bad.prn", "Bad,B,more\r\n01/02/03,1,1,1,1,1\r\n01/03/03,2,2\r\n01/06/03,5,5,5,5,5\r\n");
    const Loaded l = read(f, "bad.prn");
    EXPECT_EQ(l.last, 2);
    EXPECT_FALSE(f.st.Fout);
    EXPECT_EQ(l.dates, (std::vector<std::string>{"01/02/03", "", ""}));
    EXPECT_FLOAT_EQ(l.close[1], 0.0f);
    EXPECT_FLOAT_EQ(l.close[2], 0.0f);
    // The error log must hold this exact report block, which ends with the stock and code taken
    // from the header.
    EXPECT_NE(f.errorLog().find("Sub-procedure: MainBas.bas.ReadQuotes\r\nError: 9 Subscript out of range\r\n"
                                "Positie=40\r\ni=2\r\n\r\nStock=Bad\r\nCode=B\r\n"),
              std::string::npos);
}

// Names that climb with .. or a backslash, absolute paths and names starting with a dot are
// treated like a missing file: Fout is set and last is negative, although Secret.prn exists one
// level up.
TEST(ReadQuotes, RefusesFileNamesOutsideTheQuotesFolder) {
    TempDataFolder f;
    f.write("Secret.prn", "S,C\r\n01/02/03,1,1,1,1,1\r\n");
    for (const char* name : {"../Secret.prn", "/etc/passwd", "..\\Secret.prn", ".hidden.prn"}) {
        f.st.Fout = false;
        const Loaded l = read(f, name);
        EXPECT_TRUE(f.st.Fout) << name;
        EXPECT_LT(l.last, 0) << name;
    }
}

namespace {

// The reports of an error log without their time lines, the folder named "ROOT".
std::string reportsWithoutTimes(const TempDataFolder& f) {
    // Keeps only lines holding '=' or starting with "Sub-procedure" or "Error:", which drops time
    // lines and blank separators, then turns each folder path into "ROOT/" so two temp folders
    // give equal text.
    std::string kept;
    for (const std::string& line : SplitLines(f.errorLog()))
        if (line.find('=') != std::string::npos || line.rfind("Sub-procedure", 0) == 0 || line.rfind("Error:", 0) == 0)
            kept += line + "\n";
    for (auto at = kept.find(f.path("")); at != std::string::npos; at = kept.find(f.path(""), at))
        kept.replace(at, f.path("").size(), "ROOT/");
    return kept;
}

}  // namespace

// ReadQuotes with the date check decides on the records it reads whether the
// file is in order; whatever the file, the outcome must be the full check's
// followed by an unchecked read: series, file, messages and reports.
TEST(ReadQuotes, CheckedReadEndsAsTheFullCheckFollowedByARead) {
    // The files cover ordered data, mixed date forms, out-of-order records, two-digit years on
    // both sides of a century, years with other than four digits, impossible and malformed dates,
    // short lines, duplicates, a header without a code, and fields with blanks, exponents, a dash,
    // empty values or an extra column.
    const char* const files[] = {
        "S,C\r\n01/02/03,1,1,1,1,1\r\n01/03/03,2,2,2,2,2\r\n01/06/03,3,3,3,3,3\r\n",
        "S,C\r\n1/2/2003,1,1,1,1,1\r\n01-03-03,2,2,2,2,2\r\n1/3/03,3,3,3,3,3\r\n01/06/03,4,4,4,4,4\r\n",
        "S,C\r\n01/05/03,5,5,5,5,5\r\n01/03/03,3.50,3,3,3,300\r\n01/04/03,4,4,4,4,4\r\n",
        "S,C\r\n12/31/99,1,1,1,1,1\r\n01/02/00,2,2,2,2,2\r\n01/03/1999,3,3,3,3,3\r\n",
        // Years whose sort dates are not eight digits, so that their texts
        // sort otherwise than their numbers: 0100 is year 100, 12345 a year.
        "S,C\r\n01/02/0100,1,1,1,1,1\r\n01/02/0999,2,2,2,2,2\r\n01/02/1000,3,3,3,3,3\r\n",
        "S,C\r\n01/02/12345,1,1,1,1,1\r\n01/02/2003,2,2,2,2,2\r\n01/03/2003,3,3,3,3,3\r\n",
        "S,C\r\n13/45/03,1,1,1,1,1\r\n01/02/03,2,2,2,2,2\r\n01/03/03,3,3,3,3,3\r\n",
        "S,C\r\n01/02/03 ,1,1,1,1,1\r\nJan/03/03,2,2,2,2,2\r\n01/04,3,3,3,3,3\r\n01/05/03/7,4,4,4,4,4\r\n",
        "S,C\r\n01/02/03,1,1,1,1,1\r\n01/03/03,2,2\r\n01/06/03,5,5,5,5,5\r\n",
        "S,C\r\n01/06/03,1,1,1,1,1\r\n01/03/03,2,2\r\n01/02/03,5,5,5,5,5\r\n",
        "S,C\r\n01/02/03,1,1,1,1,1\r\n01/03/03,2,2,2,2,2\r\n01/03/03,3,3,3,3,3\r\n01/01/03,4,4,4,4,4\r\n",
        "S\r\n01/03/03,1,1,1,1,1\r\n01/02/03,2,2,2,2,2\r\n01/01/03,3,3,3,3,3\r\n",
        "S,C\r\n01/02/03, 1,1e2,-,1 000,7,extra\r\n01/03/03,,,,,\r\n01/06/03,5,5,5,5,5\r\n",
    };
    // Each file goes into two folders: "checked" reads with the check on, while "full" runs
    // CheckBestand and then reads with the check off.
    for (const char* content : files) {
        TempDataFolder checked, full;
        checked.st.CheckDataDefault = 1;
        full.st.CheckDataDefault = 0;
        checked.write("Quotes/q.prn", content);
        full.write("Quotes/q.prn", content);
        const Loaded a = read(checked, "q.prn");
        {
            // The guard's scope spans both the check and the read, so their backups compare with
            // the single checked read's once the scope ends.
            const KeepFirstBackup asOneRead;  // the checked read keeps the first backup too
            CheckBestand(full.st, full.ui, full.path("Quotes/q.prn"));
            // CheckBestand may set Fout; clearing it lets the read start as the checked read did.
            full.st.Fout = false;
            const Loaded b = read(full, "q.prn");
            EXPECT_EQ(a.last, b.last) << content;
            EXPECT_EQ(a.dates, b.dates) << content;
            EXPECT_EQ(a.open, b.open) << content;
            EXPECT_EQ(a.high, b.high) << content;
            EXPECT_EQ(a.low, b.low) << content;
            EXPECT_EQ(a.close, b.close) << content;
            EXPECT_EQ(a.volume, b.volume) << content;
        }
        EXPECT_EQ(checked.st.Fout, full.st.Fout) << content;
        EXPECT_EQ(checked.st.Stock, full.st.Stock) << content;
        EXPECT_EQ(checked.st.CheckDataSelect, full.st.CheckDataSelect) << content;
        EXPECT_EQ(checked.read("Quotes/q.prn"), full.read("Quotes/q.prn")) << content;
        EXPECT_EQ(checked.read("Quotes/q.bak"), full.read("Quotes/q.bak")) << content;
        // A date that cannot be placed is named by the check and again by the read after it.
        auto said = [](std::vector<std::string> messages) {
            // std::unique removes only consecutive equal messages, so the two folders are compared
            // on the number of distinct runs rather than on raw counts.
            messages.erase(std::unique(messages.begin(), messages.end()), messages.end());
            return messages.size();
        };
        EXPECT_EQ(said(checked.ui.messages), said(full.ui.messages)) << content;
        EXPECT_EQ(reportsWithoutTimes(checked), reportsWithoutTimes(full)) << content;
    }
}

// With CheckDataSelect at 1, CheckBestand returns the file text. It rewrites only a file of three
// or more records that is out of order, writing dashes as slashes and 3.50 as 3.5 and keeping a
// .bak. It resets CheckDataSelect to 0 only when it rewrote. In the third case 12/31/99 sorts
// before 01/02/01, so 99 and 01 land in different centuries.
TEST(CheckBestand, SortsOnlyWhenOutOfOrder) {
    struct Case {
        const char* content;
        const char* expected;  // nullptr: left untouched
    } cases[] = {
        {"S,C\r\n01/02/03,1,1,1,1,1\r\n01/03/03,2,2,2,2,2\r\n01/06/03,3,3,3,3,3\r\n", nullptr},
        {"S,C\r\n01-05-03,5,5,5,5,5\r\n01-03-03,3.50,3,3,3,300\r\n01-04-03,4,4,4,4,4\r\n",
         "S,C\r\n01/03/03,3.5,3,3,3,300\r\n01/04/03,4,4,4,4,4\r\n01/05/03,5,5,5,5,5\r\n"},
        {"S,C\r\n01/02/01,2,2,2,2,2\r\n12/31/99,1,1,1,1,1\r\n01/03/01,3,3,3,3,3\r\n",
         "S,C\r\n12/31/99,1,1,1,1,1\r\n01/02/01,2,2,2,2,2\r\n01/03/01,3,3,3,3,3\r\n"},
        {"S,C\r\n01-06-03,2,2,2,2,2\r\n01-03-03,1,1,1,1,1\r\n", nullptr},  // two lines are never sorted
    };
    for (const auto& c : cases) {
        TempDataFolder f;
        f.st.CheckDataSelect = 1;
        f.write("Quotes/c.prn", c.content);
        const std::string text = CheckBestand(f.st, f.ui, f.path("Quotes/c.prn"));
        const std::string expected = c.expected ? c.expected : c.content;
        EXPECT_EQ(text, expected);
        EXPECT_EQ(f.read("Quotes/c.prn"), expected);
        EXPECT_EQ(f.exists("Quotes/c.bak"), c.expected != nullptr) << "a rewrite keeps the old file as backup";
        EXPECT_EQ(f.st.CheckDataSelect, c.expected ? 0 : 1);
    }
}

// The 28 lines, written newest first with four-digit years, come back oldest first with two-digit
// years.
TEST(CheckBestand, DescendingHistoryIsRewrittenOldestFirst) {
    TempDataFolder f;
    std::string content = "Desc,D\r\n";
    for (int day = 28; day >= 1; --day) {
        char line[64];
        // Volume is day times 100, so day 1 gives 100 and day 28 gives 2800 in the expected lines.
        std::snprintf(line, sizeof line, "02/%02d/2003,%d,%d,%d,%d,%d\r\n", day, day, day, day, day, day * 100);
        content += line;
    }
    f.write("Quotes/desc.prn", content);
    const auto lines = SplitLines(CheckBestand(f.st, f.ui, f.path("Quotes/desc.prn")));
    // 30 pieces are the header, 28 records and an empty piece after the final line end.
    ASSERT_EQ(lines.size(), 30u);
    EXPECT_EQ(lines[0], "Desc,D");
    EXPECT_EQ(lines[1], "02/01/03,1,1,1,1,100");
    EXPECT_EQ(lines[28], "02/28/03,28,28,28,28,2800");
}

// InsertSorted places "C" between B and D and "a" before "B", so the order ignores case. Replace
// puts "X" where "C" was without sorting again, and Delete removes "D". Inserting into a missing
// file creates it.
TEST(FileRoutines, ChangeFileSortedModes) {
    TempDataFolder f;
    f.write("List.clx", "B\r\nD\r\n");
    ChangeFileSorted(f.st, f.ui, "C", "", "List.clx", ChangeMode::InsertSorted);
    EXPECT_EQ(f.read("List.clx"), "B\r\nC\r\nD\r\n");
    ChangeFileSorted(f.st, f.ui, "E", "", "List.clx", ChangeMode::InsertSorted);
    ChangeFileSorted(f.st, f.ui, "a", "", "List.clx", ChangeMode::InsertSorted);
    EXPECT_EQ(f.read("List.clx"), "a\r\nB\r\nC\r\nD\r\nE\r\n");
    // The backup holds the list as it was just before inserting "a", so each change backs up the
    // version it replaces.
    EXPECT_EQ(f.read("List.bak"), "B\r\nC\r\nD\r\nE\r\n");
    ChangeFileSorted(f.st, f.ui, "X", "C", "List.clx", ChangeMode::Replace);
    ChangeFileSorted(f.st, f.ui, "", "D", "List.clx", ChangeMode::Delete);
    EXPECT_EQ(f.read("List.clx"), "a\r\nB\r\nX\r\nE\r\n");
    ChangeFileSorted(f.st, f.ui, "new", "", "Fresh.clx", ChangeMode::InsertSorted);
    EXPECT_EQ(f.read("Fresh.clx"), "new\r\n");
}

TEST(FileRoutines, DeletingAStockRemovesItsQuoteFileOnlyWhenUnused) {
    TempDataFolder f;
    f.write("StockList.clx", "Shares,Alpha,ALP,Alpha.prn\r\nShares,Beta,BET,Beta.prn\r\nShares,Beta2,BT2,Beta.prn\r\n");
    f.write("Quotes/Alpha.prn", "Alpha,ALP\r\n");
    f.write("Quotes/Beta.prn", "Beta,BET\r\n");
    ChangeFileSorted(f.st, f.ui, "", "Shares,Alpha,ALP,Alpha.prn", "StockList.clx", ChangeMode::Delete);
    // The old list is searched, which still holds the name: the file stays.
    EXPECT_TRUE(f.exists("Quotes/Alpha.prn"));
    // Beta.prn stays as well, since Beta2 still names it.
    ChangeFileSorted(f.st, f.ui, "", "Shares,Beta,BET,Beta.prn", "StockList.clx", ChangeMode::Delete);
    EXPECT_TRUE(f.exists("Quotes/Beta.prn"));
    EXPECT_EQ(f.read("StockList.clx"), "Shares,Beta2,BT2,Beta.prn\r\n");
}

// CreateBestandsNaam appends ".prn", or the lowest free number when taken: ABC and ABC1 exist, so
// ABC2. A climbing name gives "".
TEST(FileRoutines, CreateBestandsNaamAndGetLastQuote) {
    TempDataFolder f;
    EXPECT_EQ(CreateBestandsNaam(f.st, f.ui, "ABC"), "ABC.prn");
    f.write("Quotes/ABC.prn", "x");
    f.write("Quotes/ABC1.prn", "x");
    EXPECT_EQ(CreateBestandsNaam(f.st, f.ui, "ABC"), "ABC2.prn");
    EXPECT_EQ(CreateBestandsNaam(f.st, f.ui, "../evil"), "");

    f.write("Quotes/q.prn", "Q,Q\r\n01/02/03,1,2,0.5,1.5,100\r\n01/03/03,1.5,2.5,1,2,200\r\n");
    // GetLastQuote counts comma fields back from the end: 0 is volume and 4 is open. 5 runs past
    // the date into the line before, since only commas split, giving the previous volume, the line
    // end and the date.
    const std::pair<int, const char*> fields[] = {{0, "200"}, {1, "2"}, {2, "1"}, {3, "2.5"}, {4, "1.5"},
                                                  {5, "100\r\n01/03/03"}};
    for (const auto& [n, expected] : fields) EXPECT_EQ(GetLastQuote(f.st, f.ui, "q.prn", n), expected) << n;

    // Twenty equal records precede a distinct last one, so field 5 reaches back into an ordinary
    // "1" volume.
    std::string longFile = "L,L\r\n";
    for (int i = 0; i < 20; ++i) longFile += "01/02/03,1,1,1,1,1\r\n";
    longFile += "01/03/03,7,8,6,7.5,12345\r\n";
    f.write("Quotes/long.prn", longFile);
    EXPECT_EQ(GetLastQuote(f.st, f.ui, "long.prn", 0), "12345");
    EXPECT_EQ(GetLastQuote(f.st, f.ui, "long.prn", 5), "1\r\n01/03/03");

    // A missing file yields "0" and asks the user to enter the stock again.
    EXPECT_EQ(GetLastQuote(f.st, f.ui, "none.prn", 0), "0");
    ASSERT_FALSE(f.ui.messages.empty());
    EXPECT_EQ(f.ui.messages.back(), "File none.prn is missing. Please re-enter the stock.");
}

TEST(FileRoutines, ReplaceFileOnDiskKeepsBackupAndWriteNeverTruncatesOnFailure) {
    TempDataFolder f;
    f.write("Portfolio.clx", "old\r\n");
    // The stored text gains a CRLF, the old content moves to .bak and no .tmp file remains.
    ASSERT_TRUE(ReplaceFileOnDisk(f.st, f.ui, f.path("Portfolio.clx"), "new"));
    EXPECT_EQ(f.read("Portfolio.clx"), "new\r\n");
    EXPECT_EQ(f.read("Portfolio.bak"), "old\r\n");
    EXPECT_FALSE(f.exists("Portfolio.tmp"));

    // Writing into a missing folder returns false, logs a report and tells the user where the log
    // went.
    EXPECT_FALSE(WriteFileToDisk(f.st, f.ui, f.path("NoSuchFolder/x.ini"), "Output", "text"));
    EXPECT_NE(f.errorLog().find("Sub-procedure: MainBas.WriteFileToDisk"), std::string::npos);
    ASSERT_FALSE(f.ui.messages.empty());
    EXPECT_EQ(f.ui.messages.back(), "An error message (ErrorChartelion.log) has been written in 'My Documents'.");
}

// OverWriteFile writes the old header unchanged, then the st series formatted as QuoteLine does,
// so volume 12345678 prints as 1.234568E+07. The name used is stored in FileNameQuotes.
TEST(FileRoutines, OverWriteFileWritesTheSeriesBehindTheHeader) {
    // The header goes back as it stands, blanks after its commas too.
    for (const std::string header : {"Orig,ORG,extra", "Orig Corp, ORG", "Orig,  ORG "}) {
        SCOPED_TRACE(header);
        TempDataFolder f;
        f.write("Quotes/o.prn", header + "\r\n01/02/03,9,9,9,9,9\r\n");
        f.st.Datum = {"01/02/03", "01/03/03"};
        f.st.QuoteOpen = {3.0f, 1.0f};
        f.st.QuoteHigh = {3.5f, 1.25f};
        f.st.QuoteLow = {2.5f, 0.75f};
        f.st.QuoteClose = {3.0f, 1.0f};
        f.st.QuoteVolume = {12345678.0f, 300.0f};
        f.st.NrOfRecords = 0;  // a scrolled view does not shorten the file
        ASSERT_TRUE(OverWriteFile(f.st, f.ui, "o.prn"));
        EXPECT_EQ(f.read("Quotes/o.prn"),
                  header + "\r\n01/02/03,3,3.5,2.5,3,1.234568E+07\r\n01/03/03,1,1.25,0.75,1,300\r\n");
        EXPECT_EQ(f.st.FileNameQuotes, "o.prn");
    }
}

// 401 records under CRLF, LF-only and no final line end must give the same last-quote fields as a
// short file, with no message.
TEST(FileRoutines, GetLastQuoteReadsTheEndOfALongFileAsTheWholeFileRuleGives) {
    TempDataFolder f;
    std::string body;
    for (int i = 0; i < 400; ++i) body += "01/02/03,1.25,1.5,1,1.125,100\r\n";
    body += "01/03/03,7,8,6,7.5,12345\r\n";
    struct Case {
        const char* what;
        std::string text;
    };
    std::string lfOnly = "L,L\r\n" + body;
    // Erasing one character at each CRLF leaves only the LF; the next search starts at that LF, so
    // no pair is skipped.
    for (auto pos = lfOnly.find("\r\n"); pos != std::string::npos; pos = lfOnly.find("\r\n", pos)) lfOnly.erase(pos, 1);
    const Case cases[] = {
        {"CR LF", "L,L\r\n" + body},
        {"LF only", lfOnly},
        {"no final line end", "L,L\r\n" + body.substr(0, body.size() - 2)},
    };
    for (const auto& c : cases) {
        f.write("Quotes/long.prn", c.text);
        EXPECT_EQ(GetLastQuote(f.st, f.ui, "long.prn", 0), "12345") << c.what;
        EXPECT_EQ(GetLastQuote(f.st, f.ui, "long.prn", 3), "8") << c.what;
        EXPECT_EQ(GetLastQuote(f.st, f.ui, "long.prn", 5), "100\r\n01/03/03") << c.what;
        const auto end = ReadLastQuoteFields(f.st, f.ui, "long.prn");
        ASSERT_GE(end.fields.size(), 6u) << c.what;
        EXPECT_EQ(end.fields.front(), "") << c.what << ": the 100 bytes start just before a comma";
        // The tail yields 19 comma pieces, the first being the empty text before a comma.
        EXPECT_EQ(end.fields.size(), 19u) << c.what;
    }
    EXPECT_TRUE(f.ui.messages.empty());
}
