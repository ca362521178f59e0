/*
 * Tests the historical import, which merges quote files from the Temp folder into each stock's
 * quote file and adds unknown codes to the stock list. ImportFolder starts every test with one
 * stock, EXC in ex.prn, and runs the import with a layout text that decides the columns, delimiter
 * and date format. The helpers build import lines and the quote lines that are expected from them.
 * Each test then compares files on disk, the messages and the run result (stopped, filesDone,
 * stockListChanged). The tests also cover the backup move, the progress callback, quote-file names
 * made from codes and the file preview.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "TestSupport.h"
#include "core/import/AddImportNewQuotes.h"
#include "core/import/HistoricalImport.h"
#include "core/shell/Settings.h"

using namespace chartelion;
using chartelion::testing::TempDataFolder;

namespace {

const std::string kHeader = "Example Corp,EXC";

// Pads to two digits, so two(5) is "05"; snprintf cuts anything longer than the buffer allows.
std::string two(int n) {
    char b[8];
    std::snprintf(b, sizeof b, "%02d", n);
    return b;
}

// A quote line as a user's file holds it ("12.50"), and as the import rebuilds it ("12.5").
std::string existingLine(int day) {
    return "01/" + two(day) + "/03," + std::to_string(day) + ".50," + std::to_string(day) + ".90," +
           std::to_string(day) + ".10," + std::to_string(day) + ".70,1000";
}
// When an existing line is rebuilt, the trailing zero is dropped from each price, so day 3's
// "3.50" becomes "3.5".
std::string rebuiltLine(int day) {
    return "01/" + two(day) + "/03," + std::to_string(day) + ".5," + std::to_string(day) + ".9," +
           std::to_string(day) + ".1," + std::to_string(day) + ".7,1000";
}
// The import file's line of a day (default layout) and the quote line it becomes.
std::string importLine(int day, const std::string& code = "EXC") {
    const std::string v = std::to_string(100 + day);
    return "Example Corp," + code + ",01/" + two(day) + "/03," + v + ".00," + v + ".25," + v + ".00," + v +
           ".125,5000,0";
}
std::string importedLine(int day) {
    const std::string v = std::to_string(100 + day);
    return "01/" + two(day) + "/03," + v + "," + v + ".25," + v + "," + v + ".125,5000";
}

std::string lines(const std::vector<std::string>& ls) {
    std::string t;
    for (const auto& l : ls) t += l + "\r\n";
    return t;
}

// The single stock-list entry is written on construction and backups are not overwritten. No quote
// file exists until a test writes one.
struct ImportFolder : TempDataFolder {
    ImportFolder() {
        write("StockList.clx", "Shares,Example Corp,EXC,ex.prn\r\n");
        st.bOverwriteBackup = false;
    }
    // Runs with the default layout and without moving files to Backup unless told otherwise.
    ImportRunResult run(const std::vector<std::string>& files, const std::string& settings = kDefaultImportSettings,
                        bool backup = false) {
        std::vector<std::string> paths;
        for (const auto& f : files) paths.push_back(path("Temp/" + f));
        return RunHistoricalImport(st, ui, paths, settings, backup);
    }
};

}  // namespace

// In replace mode the days from the file's first to its last date replace the existing ones, so an
// existing day inside that span but missing from the file is dropped (3 in "2, 4"), and the
// existing lines outside it are rebuilt. In add mode the existing lines stay byte for byte and
// only the new days are added around them. A descending file is stored in ascending order.
TEST(HistoricalImport, MergesByDateInBothModes) {
    // Days in a list: 'E' existing line rebuilt, 'U' existing line unchanged, 'N' new line.
    struct Case {
        const char* what;
        std::vector<int> existing;
        std::vector<int> fileDays;  // in file order
        bool add;
        std::vector<std::pair<char, int>> expected;
    };
    const Case cases[] = {
        {"replace 1-10 with 4-6", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {4, 5, 6}, false,
         {{'E', 1}, {'E', 2}, {'E', 3}, {'N', 4}, {'N', 5}, {'N', 6}, {'E', 7}, {'E', 8}, {'E', 9}, {'E', 10}}},
        {"replace drops existing days the file lacks", {1, 2, 3, 4, 5}, {2, 4}, false,
         {{'E', 1}, {'N', 2}, {'N', 4}, {'E', 5}}},
        {"add 1-10 to 3-7", {3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, true,
         {{'N', 1}, {'N', 2}, {'U', 3}, {'U', 4}, {'U', 5}, {'U', 6}, {'U', 7}, {'N', 8}, {'N', 9}, {'N', 10}}},
        {"add from the day after the last date", {1, 2, 3}, {4, 5}, true, {{'U', 1}, {'U', 2}, {'U', 3}, {'N', 4}, {'N', 5}}},
        {"header only, replace", {}, {2, 3}, false, {{'N', 2}, {'N', 3}}},
        {"header only, add", {}, {2, 3}, true, {{'N', 2}, {'N', 3}}},
        {"descending file of two lines", {}, {9, 8}, false, {{'N', 8}, {'N', 9}}},
        {"descending file added around existing", {4, 5}, {7, 6, 5, 4, 3, 2}, true,
         {{'N', 2}, {'N', 3}, {'U', 4}, {'U', 5}, {'N', 6}, {'N', 7}}},
    };
    for (const Case& c : cases) {
        ImportFolder f;
        std::vector<std::string> existing{kHeader};
        for (int d : c.existing) existing.push_back(existingLine(d));
        f.write("Quotes/ex.prn", lines(existing));
        std::vector<std::string> file;
        for (int d : c.fileDays) file.push_back(importLine(d));
        f.write("Temp/in.csv", lines(file));

        // Only the add cases use this layout text; the replace cases use the default.
        const std::string settings = c.add ? "0,1,2,3,4,5,6,7,8,0,0,True,0,,0,0" : kDefaultImportSettings;
        const ImportRunResult r = f.run({"in.csv"}, settings);
        EXPECT_FALSE(r.stopped) << c.what;
        EXPECT_EQ(r.filesDone, 1) << c.what;

        std::vector<std::string> expected{kHeader};
        for (auto [kind, d] : c.expected)
            expected.push_back(kind == 'N' ? importedLine(d) : kind == 'E' ? rebuiltLine(d) : existingLine(d));
        EXPECT_EQ(f.read("Quotes/ex.prn"), lines(expected)) << c.what;
        EXPECT_TRUE(f.ui.messages.empty()) << c.what;
        // Merging into a listed stock must leave the stock list unchanged.
        EXPECT_EQ(f.read("StockList.clx"), "Shares,Example Corp,EXC,ex.prn\r\n") << c.what;
    }
}

// The first file has the date first, then an unused field, then close, open, high and low:
// "05-01-2003;a;2.5;2;3;1" becomes Jan 5 with open 2, high 3, low 1, close 2.5 and volume 0. The
// heading and "End of file" lines give no quote.
TEST(HistoricalImport, LayoutDecidesColumnsDelimiterDateFormatAndSkippedLines) {
    ImportFolder f;
    f.write("Quotes/ex.prn", kHeader + "\r\n");
    // Day/month/year with "-" and "/" mixed, ";" columns, no volume column, a heading and a footer.
    f.write("Temp/in.txt",
            "Date;x;Close;Open;High;Low\r\n05-01-2003;a;2.5;2;3;1\r\n6/1/03;b;3.5;3;4;2\r\nEnd of file\r\n");
    const ImportRunResult r = f.run({"in.txt"}, "2,9,6,3,4,5,9,9,9,1,1,False,1,EXC,1,1");
    EXPECT_FALSE(r.stopped);
    EXPECT_EQ(f.read("Quotes/ex.prn"), lines({kHeader, "01/05/03,2,3,1,2.5,0", "01/06/03,3,4,2,3.5,0"}));

    // Sort dates as they stand, tab columns.
    f.write("Temp/in2.txt", "20030107\t7\t8\t6\t7.5\t99\r\n");
    f.run({"in2.txt"}, "2,3,4,5,6,7,9,9,9,2,12,True,1,EXC,0,0");
    EXPECT_EQ(f.read("Quotes/ex.prn"),
              lines({kHeader, "01/05/03,2,3,1,2.5,0", "01/06/03,3,4,2,3.5,0", "01/07/03,7,8,6,7.5,99"}));
}

// Both LF-only and CR-only files are first rewritten on disk with CR LF ends, then imported as
// usual.
TEST(HistoricalImport, UnixAndMacLineEndsAreRewrittenOnDiskThenImported) {
    for (const char* end : {"\n", "\r"}) {
        ImportFolder f;
        f.write("Quotes/ex.prn", kHeader + "\r\n");
        f.write("Temp/in.csv", importLine(2) + end + importLine(3) + end);
        const ImportRunResult r = f.run({"in.csv"});
        EXPECT_FALSE(r.stopped);
        EXPECT_EQ(f.read("Temp/in.csv"), lines({importLine(2), importLine(3)}));
        EXPECT_EQ(f.read("Quotes/ex.prn"), lines({kHeader, importedLine(2), importedLine(3)}));
    }
}

// The check runs on every listed file before anything is done. One file without a line end stops
// the run, so neither the good file nor the stock list changes, no progress is reported and,
// although backup is on, nothing is moved.
TEST(HistoricalImport, FileWithoutLineEndsStopsTheRunBeforeAnythingChanges) {
    ImportFolder f;
    f.write("Temp/bad.csv", importLine(2, "NEW"));  // would add a stock if it were read
    f.write("Temp/good.csv", lines({importLine(3)}));
    f.write("Quotes/ex.prn", kHeader + "\r\n");
    int reported = 0;
    ImportProgress progress;
    progress.fileDone = [&](int n) { reported = n; };
    std::vector<std::string> paths{f.path("Temp/bad.csv"), f.path("Temp/good.csv")};
    const ImportRunResult r = RunHistoricalImport(f.st, f.ui, paths, kDefaultImportSettings, true, progress);
    EXPECT_TRUE(r.stopped);
    EXPECT_EQ(r.filesDone, 0);
    EXPECT_EQ(reported, 0);
    ASSERT_EQ(f.ui.messages.size(), 1u);
    EXPECT_EQ(f.ui.messages[0], "Error in file " + f.path("Temp/bad.csv"));
    EXPECT_EQ(f.read("StockList.clx"), "Shares,Example Corp,EXC,ex.prn\r\n");
    EXPECT_EQ(f.read("Quotes/ex.prn"), kHeader + "\r\n");
    EXPECT_TRUE(f.exists("Temp/bad.csv"));
    EXPECT_TRUE(f.exists("Temp/good.csv"));
}

// ex.prn not being created shows that good.csv, listed after the blank file, was never imported.
TEST(HistoricalImport, EmptyOrBlankFileStopsTheRunAsAFileWithoutLineEnds) {
    for (const char* blank : {"", "\r\n\r\n"}) {
        ImportFolder f;
        f.write("Temp/blank.csv", blank);
        f.write("Temp/good.csv", lines({importLine(3)}));
        const ImportRunResult r = f.run({"blank.csv", "good.csv"});
        EXPECT_TRUE(r.stopped);
        EXPECT_EQ(r.filesDone, 0);
        ASSERT_FALSE(f.ui.messages.empty());
        EXPECT_EQ(f.ui.messages.back(), "Error in file " + f.path("Temp/blank.csv"));
        EXPECT_FALSE(f.exists("Quotes/ex.prn"));
    }
}

// A new code becomes an "Other" entry whose file is named from the code, and that file's header is
// the line's name and code. A second run with the same code merges into NEW.prn. "new" differs
// only in letter case and still makes a stock of its own.
TEST(HistoricalImport, NewCodeIsAppendedToTheStockListAsOther) {
    ImportFolder f;
    f.write("Temp/in.csv", lines({"New Corp,NEW,01/02/03,1,2,0.5,1.5,10,0"}));
    const ImportRunResult r = f.run({"in.csv"});
    EXPECT_TRUE(r.stockListChanged);
    EXPECT_EQ(f.read("StockList.clx"), "Shares,Example Corp,EXC,ex.prn\r\nOther,New Corp,NEW,NEW.prn\r\n");
    EXPECT_EQ(f.read("Quotes/NEW.prn"), lines({"New Corp,NEW", "01/02/03,1,2,0.5,1.5,10"}));

    // A second file of the same code merges into the same stock; letter case makes another stock.
    f.write("Temp/in2.csv", lines({"New Corp,NEW,01/03/03,1,2,0.5,1.5,10,0"}));
    f.write("Temp/in3.csv", lines({"New Corp,new,01/03/03,1,2,0.5,1.5,10,0"}));
    f.run({"in2.csv", "in3.csv"});
    EXPECT_EQ(f.read("Quotes/NEW.prn"),
              lines({"New Corp,NEW", "01/02/03,1,2,0.5,1.5,10", "01/03/03,1,2,0.5,1.5,10"}));
    EXPECT_NE(f.read("StockList.clx").find("Other,New Corp,new,new.prn\r\n"), std::string::npos);
}

// With no name or code column, the code given in the layout text serves as both the name and the
// code, and the missing volume is stored as 0.
TEST(HistoricalImport, ACodeGivenInTheLayoutNamesTheNewStock) {
    ImportFolder f;
    f.write("Temp/in.csv", lines({"01/02/03,1,2,0.5,1.5"}));
    f.run({"in.csv"}, "2,3,4,5,6,9,9,9,9,0,0,False,1,ZZ,0,0");
    EXPECT_EQ(f.read("StockList.clx"), "Shares,Example Corp,EXC,ex.prn\r\nOther,ZZ,ZZ,ZZ.prn\r\n");
    EXPECT_EQ(f.read("Quotes/ZZ.prn"), lines({"ZZ,ZZ", "01/02/03,1,2,0.5,1.5,0"}));
}

// A listed stock with no quote file gets a new file that starts with a "name,code" header.
TEST(HistoricalImport, PresentStockWithoutQuoteFileGetsOneWithItsHeader) {
    ImportFolder f;
    f.write("Temp/in.csv", lines({importLine(2)}));
    f.run({"in.csv"});
    EXPECT_EQ(f.read("Quotes/ex.prn"), lines({kHeader, importedLine(2)}));
}

// The stock list keeps the code as it was read, but the file name is made harmless. In the
// expected names, slashes, a backslash, a colon and a control byte become underscores, and so do a
// leading dot and the second of two dots. A dot inside a name, as in BRK.B, stays.
TEST(HistoricalImport, CodesFromFilesNeverLeaveTheQuotesFolder) {
    ImportFolder f;
    f.write("Temp/in.csv", lines({"Evil,../../ev/il,01/02/03,1,2,0.5,1.5,10,0"}));
    f.run({"in.csv"});
    EXPECT_EQ(f.read("StockList.clx"), "Shares,Example Corp,EXC,ex.prn\r\nOther,Evil,../../ev/il,_._.__ev_il.prn\r\n");
    EXPECT_EQ(f.read("Quotes/_._.__ev_il.prn"), lines({"Evil,../../ev/il", "01/02/03,1,2,0.5,1.5,10"}));
    EXPECT_FALSE(f.exists("ev"));
    EXPECT_FALSE(f.exists("../ev"));

    for (const auto& [code, base] : std::vector<std::pair<std::string, std::string>>{
             {".DJI", "_DJI"}, {"A..B", "A._B"}, {"C:\\x", "C__x"}, {std::string("T\x01X"), "T_X"}, {"BRK.B", "BRK.B"}})
        EXPECT_EQ(SafeQuoteFileBase(code), base);
}

TEST(HistoricalImport, UnstorableCodeOrUnsafeStockListNameSkipsTheFileWithAMessage) {
    ImportFolder f;
    f.write("StockList.clx", "Shares,Example Corp,EXC,ex.prn\r\nShares,Outside,OUT,../outside.prn\r\n");
    f.write("Temp/comma.csv", lines({"Co;A,B;01/02/03;1;2;0.5;1.5;10;0"}));
    f.write("Temp/out.csv", lines({"Outside;OUT;01/02/03;1;2;0.5;1.5;10;0"}));
    const ImportRunResult r = f.run({"comma.csv", "out.csv"}, "0,1,2,3,4,5,6,7,8,1,0,False,0,,0,0", true);
    EXPECT_FALSE(r.stopped);
    EXPECT_EQ(r.filesDone, 2);
    ASSERT_EQ(f.ui.messages.size(), 2u);
    EXPECT_NE(f.ui.messages[0].find("A,B"), std::string::npos);
    EXPECT_NE(f.ui.messages[1].find("../outside.prn"), std::string::npos);
    EXPECT_EQ(f.read("StockList.clx"), "Shares,Example Corp,EXC,ex.prn\r\nShares,Outside,OUT,../outside.prn\r\n");
    EXPECT_FALSE(f.exists("outside.prn"));
    EXPECT_TRUE(f.exists("Temp/comma.csv")) << "a skipped file stays where it is";
}

// In the first layout text the sixth and seventh values are the same, which the message reports as
// columns 6 and 7. A layout text that is too short stops as well. Each stop gives one message, and
// no file is touched.
TEST(HistoricalImport, InvalidLayoutStopsBeforeAnyFile) {
    ImportFolder f;
    f.write("Temp/in.csv", lines({importLine(2)}));
    EXPECT_TRUE(f.run({"in.csv"}, "0,1,2,3,4,5,5,7,8,0,0,False,0,,0,0").stopped);
    EXPECT_TRUE(f.run({"in.csv"}, "0,1,2").stopped);
    ASSERT_EQ(f.ui.messages.size(), 2u);
    EXPECT_EQ(f.ui.messages[0], "Column 6 and 7 are the same. This is not allowed.");
    EXPECT_FALSE(f.exists("Quotes/ex.prn"));
}

// The four-field line costs the whole file: its good day-2 line is not stored either. The error
// goes to the error log and not to a message. The run goes on to good.csv, and both files are
// moved to Backup.
TEST(HistoricalImport, ShortLineLeavesTheFileUnmergedButTheRunGoesOnAndMovesIt) {
    ImportFolder f;
    f.write("Quotes/ex.prn", kHeader + "\r\n");
    f.write("Temp/short.csv", lines({importLine(2), "Example Corp,EXC,01/03/03,1"}));
    f.write("Temp/good.csv", lines({importLine(4)}));
    const ImportRunResult r = f.run({"short.csv", "good.csv"}, kDefaultImportSettings, true);
    EXPECT_EQ(r.filesDone, 2);
    EXPECT_EQ(f.read("Quotes/ex.prn"), lines({kHeader, importedLine(4)}));
    EXPECT_NE(f.errorLog().find("Sub-procedure: CreateDataArray"), std::string::npos);
    EXPECT_TRUE(f.exists("Backup/short.csv"));
    EXPECT_TRUE(f.exists("Backup/good.csv"));
}

// An import merges around a history before 1961 and keeps its century; it
// leaves a file holding a date that cannot be placed as it was, and says where.
TEST(HistoricalImport, MergesAroundFourDigitYearsAndRefusesADateItCannotPlace) {
    for (const bool placeable : {true, false}) {
        SCOPED_TRACE(placeable);
        ImportFolder f;
        const std::string old = placeable ? "01/03/1955,1,1,1,1,1" : "01/03/0955,1,1,1,1,1";
        const std::string existing = lines({kHeader, old, existingLine(3)});
        f.write("Quotes/ex.prn", existing);
        f.write("Temp/in.csv", lines({importLine(2)}));
        f.run({"in.csv"});
        if (placeable) {
            EXPECT_EQ(f.read("Quotes/ex.prn"), lines({kHeader, old, importedLine(2), rebuiltLine(3)}));
            EXPECT_TRUE(f.ui.messages.empty());
        } else {
            EXPECT_EQ(f.read("Quotes/ex.prn"), existing);
            ASSERT_EQ(f.ui.messages.size(), 1u);
            EXPECT_EQ(f.ui.messages[0], "File " + f.path("Quotes/ex.prn") +
                                            ", line 2: 01/03/0955 is not a valid date (mm/dd/yy or mm/dd/yyyy).");
        }
    }
}

TEST(HistoricalImport, RefusesADateOfAYearBeforeOneThousandThatNoQuoteFileCouldHold) {
    struct Case {
        std::string settings, date;
    };
    // The same year-130 date is tried in the default date format and in the undivided
    // year-month-day form. The whole import file is then refused, so its valid day-2 line is not
    // stored either.
    for (const Case& c : {Case{kDefaultImportSettings, "02/10/0130"},
                          Case{"0,1,2,3,4,5,6,7,8,0,12,False,0,,0,0", "01300210"}}) {
        SCOPED_TRACE(c.date);
        ImportFolder f;
        const std::string existing = lines({kHeader, existingLine(3)});
        f.write("Quotes/ex.prn", existing);
        f.write("Temp/in.csv", lines({"Example Corp,EXC," + c.date + ",1,2,0.5,1.5,100,0", importLine(2)}));
        f.run({"in.csv"}, c.settings);
        EXPECT_EQ(f.read("Quotes/ex.prn"), existing);
        ASSERT_EQ(f.ui.messages.size(), 1u);
        EXPECT_NE(f.ui.messages[0].find("the date \"" + c.date + "\" does not match the date format"),
                  std::string::npos)
            << f.ui.messages[0];
    }
}

// With a copy already in Backup, the move fails with a message and leaves both files unless
// overwrite is set, in which case the new file replaces the old copy. Without a copy the move
// succeeds even with overwrite off.
TEST(HistoricalImport, BackupMoveWithAndWithoutOverwrite) {
    for (bool overwrite : {false, true}) {
        TempDataFolder f;
        f.write("Temp/q.csv", "new\r\n");
        f.write("Backup/q.csv", "old\r\n");
        const bool moved = MoveFilesToBackup(f.st, f.ui, f.path("Temp/q.csv"), overwrite);
        EXPECT_EQ(moved, overwrite);
        EXPECT_EQ(f.read("Backup/q.csv"), overwrite ? "new\r\n" : "old\r\n");
        EXPECT_EQ(f.exists("Temp/q.csv"), !overwrite);
        if (!overwrite) {
            ASSERT_EQ(f.ui.messages.size(), 1u);
            EXPECT_EQ(f.ui.messages[0], "File " + f.path("Temp/q.csv") +
                                            " could not be moved. File already exist in Backup directory.");
        }
    }
    TempDataFolder f;
    f.write("Temp/a.csv", "a\r\n");
    EXPECT_TRUE(MoveFilesToBackup(f.st, f.ui, f.path("Temp/a.csv"), false));
    EXPECT_EQ(f.read("Backup/a.csv"), "a\r\n");
}

// The progress callback receives the running count of finished files, 1 and then 2.
TEST(HistoricalImport, RunMovesEachImportedFileToBackup) {
    ImportFolder f;
    f.write("Quotes/ex.prn", kHeader + "\r\n");
    f.write("Temp/a.csv", lines({importLine(2)}));
    f.write("Temp/b.csv", lines({importLine(3)}));
    std::vector<int> done;
    ImportProgress progress;
    progress.fileDone = [&](int n) { done.push_back(n); };
    RunHistoricalImport(f.st, f.ui, {f.path("Temp/a.csv"), f.path("Temp/b.csv")}, kDefaultImportSettings, true,
                        progress);
    EXPECT_EQ(done, (std::vector<int>{1, 2}));
    EXPECT_TRUE(f.exists("Backup/a.csv") && f.exists("Backup/b.csv"));
    EXPECT_FALSE(f.exists("Temp/a.csv") || f.exists("Temp/b.csv"));
}

// A ten-line file shows its first three lines, two gap lines and its last two lines. A seven-line
// file is shown whole. An empty or blank file gives a single notice instead of the "Error in file"
// message. An LF-only file is rewritten with CR LF ends on disk by the preview itself.
TEST(HistoricalImport, PreviewShowsHeadAndTailOfLongFiles) {
    TempDataFolder f;
    std::vector<std::string> ls;
    for (int i = 1; i <= 10; ++i) ls.push_back("line" + std::to_string(i));
    f.write("Temp/long.csv", lines(ls));
    const std::string gap = ":          :          :          :          :          :          :";
    EXPECT_EQ(ShowFirstLinesOfFirstSelectedFile(f.st, f.ui, f.path("Temp/long.csv")),
              (std::vector<std::string>{"line1", "line2", "line3", gap, gap, "line9", "line10"}));
    f.write("Temp/short.csv", lines({"a", "b", "c", "d", "e", "f", "g"}));
    EXPECT_EQ(ShowFirstLinesOfFirstSelectedFile(f.st, f.ui, f.path("Temp/short.csv")).size(), 7u);
    for (const char* blank : {"", "\r\n\r\n"}) {
        f.write("Temp/empty.csv", blank);
        EXPECT_EQ(ShowFirstLinesOfFirstSelectedFile(f.st, f.ui, f.path("Temp/empty.csv")),
                  std::vector<std::string>{"First selected file is empty"});
    }
    for (const auto& m : f.ui.messages)
        EXPECT_EQ(m.find("Error in file"), std::string::npos) << "an empty file is no file without line ends";
    f.write("Temp/unix.csv", "x\ny\n");
    EXPECT_EQ(ShowFirstLinesOfFirstSelectedFile(f.st, f.ui, f.path("Temp/unix.csv")),
              (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(f.read("Temp/unix.csv"), "x\r\ny\r\n") << "the preview already rewrites the file";
}
