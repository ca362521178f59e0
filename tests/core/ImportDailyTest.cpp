/*
 * Tests the daily-quotes import, which reads daily files from the Temp folder and puts each listed
 * stock's quote into its file in the Quotes folder. Every test builds its own TempDataFolder,
 * whose st and ui are passed to the routines under test; ui collects the messages shown to the
 * user. The tests write a stock list, quote files and daily files through it, then run the import
 * or one of its routines and read the files back. They also cover the check-date insertion, the
 * order of the flush and rename steps, the backup moves, the reading of a file's end and date
 * parsing.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <map>

#include "TestSupport.h"
#include "core/import/DailyQuotes.h"
#include "core/shell/NumberText.h"
#include "core/store/Dates.h"
#include "core/store/FileRoutines.h"
#include "core/store/FileTail.h"

using namespace chartelion;
using chartelion::testing::TempDataFolder;

namespace {

// Ends every line with CR LF, the last one too, as the quote files are stored; an empty list gives
// an empty text.
std::string lines(const std::vector<std::string>& ls) {
    std::string t;
    for (const auto& l : ls) t += l + "\r\n";
    return t;
}

// Gives the quote-date text of a day in January 2003 through the day serial, so the tests never
// have to spell the date format themselves.
std::string jan(int day) { return QuoteDateFromSerial(DaySerial(2003, 1, day)); }

// Takes bare file names and hands their full Temp paths to the run, in the order given; a name
// listed twice is passed twice.
DailyRunResult runDaily(TempDataFolder& f, const std::vector<std::string>& files, DailyOptions options = {}) {
    std::vector<std::string> paths;
    for (const auto& name : files) paths.push_back(f.path("Temp/" + name));
    return RunDailyQuotes(f.st, f.ui, paths, options);
}

}  // namespace

// The "abc" line matches ABC regardless of letter case and, being first, is the only one stored;
// the second ABC line is dropped. The Def line loses its name, code and extra field. The Ghi line
// has only six fields and is the one reported line. Lines of unlisted codes, the line with an
// empty code and the line without commas give no message, and no listed stock without a matching
// line gets a file.
TEST(DailyQuotes, EachListedStockGetsTheFirstLineOfItsCodeWhateverTheCase) {
    TempDataFolder f;
    f.write("StockList.clx", lines({"Shares,Abc Corp,ABC,abc.prn", "Shares,Def Corp,def,def.prn",
                                    "Shares,No Code,,none.prn", "Shares,Ghi,GHI,ghi.prn", "Shares,Unused,ZZZ,zzz.prn"}));
    f.write("Quotes/abc.prn", lines({"Abc Corp,ABC", "01/07/03,1,1,1,1,1"}));
    f.write("Quotes/def.prn", lines({"Def Corp,def"}));
    f.write("Temp/d.csv", lines({"Abc Corp,abc,01/08/03,1,2,0.5,1.5,100", "Abc Corp,ABC,01/08/03,9,9,9,9,9",
                                 "Def,DEF,01/08/03,3,4,2,3.5,300,extra", "Ghi Inc,GHI,01/08/03,5,6",
                                 "Nobody,XXX,01/08/03,1,1,1,1,1", ",,01/08/03,7,7,7,7,7", "no commas here"}));
    const DailyRunResult r = runDaily(f, {"d.csv"});
    EXPECT_EQ(r.filesDone, 1);
    EXPECT_EQ(r.quotesAdded, 2);
    EXPECT_EQ(f.read("Quotes/abc.prn"), lines({"Abc Corp,ABC", "01/07/03,1,1,1,1,1", "01/08/03,1,2,0.5,1.5,100"}));
    EXPECT_EQ(f.read("Quotes/def.prn"), lines({"Def Corp,def", "01/08/03,3,4,2,3.5,300"}));
    // A line without all its prices is no quote: skipped and told, never stored with empty fields.
    EXPECT_FALSE(f.exists("Quotes/ghi.prn"));
    EXPECT_EQ(r.linesSkipped, 1);
    EXPECT_FALSE(f.exists("Quotes/zzz.prn"));
    EXPECT_FALSE(f.exists("Quotes/none.prn"));
    EXPECT_EQ(f.ui.messages, std::vector<std::string>{"File " + f.path("Temp/d.csv") +
                                                      ", line 4 is skipped: it has fewer than 8 fields."});
}

// The reference result is computed naively: for each stock in list order, the first daily line
// whose code matches regardless of case. The first stock to reach a file writes the header from
// that daily line's name and code, and a later stock sharing the file appends after it. For
// example, stocks 0 (C0) and 110 (c13) both use s0.prn, so that file holds C0's quote and then
// c13's.
TEST(DailyQuotes, IndexedRunGivesWhatComparingEveryStockWithEveryLineGives) {
    TempDataFolder f;
    std::vector<std::string> stockList, daily;
    std::vector<std::pair<std::string, std::string>> stocks;  // code, file
    for (int i = 0; i < 120; ++i) {
        // Codes repeat after 97 stocks and files after 110, so some stocks share a code or a file.
        std::string code = "c" + std::to_string(i % 97);  // some codes twice
        if (i % 3 == 0) code = UpperCp1252(code);
        const std::string file = "s" + std::to_string(i % 110) + ".prn";  // some files twice
        stockList.push_back("Shares,Stock " + std::to_string(i) + "," + code + "," + file);
        stocks.emplace_back(code, file);
    }
    for (int j = 0; j < 300; ++j) {
        // Because 37 and 150 have no common factor, the 300 lines cycle through every code C0 to
        // C149 twice, and every fourth line is written in lower case.
        std::string code = "C" + std::to_string((j * 37) % 150);
        if (j % 4 == 1) code = "c" + code.substr(1);
        daily.push_back("N" + std::to_string(j) + "," + code + ",01/08/03," + std::to_string(j) + ",1,1,1,1");
    }
    f.write("StockList.clx", lines(stockList));
    f.write("Temp/d.csv", lines(daily));

    std::map<std::string, std::string> expected;
    for (const auto& [code, file] : stocks) {
        for (const auto& line : daily) {
            const auto fields = SplitFields(line);
            if (UpperCp1252(fields[1]) != UpperCp1252(code)) continue;
            if (!expected.count(file)) expected[file] = fields[0] + "," + fields[1] + "\r\n";
            expected[file] += DailyQuoteLine(line) + "\r\n";
            break;
        }
    }
    runDaily(f, {"d.csv"});
    ASSERT_FALSE(expected.empty());
    for (const auto& [file, text] : expected) EXPECT_EQ(f.read("Quotes/" + file), text) << file;
    for (const auto& [code, file] : stocks) {
        if (!expected.count(file)) {
            EXPECT_FALSE(f.exists("Quotes/" + file)) << file;
        }
    }
}

// The existing days are 2, 3, 6 and 7, and each existing line's close field holds its day so that
// every line is distinct. With checkDate the new line goes before the first later date. A line for
// day 6 therefore lands after the existing 6, and a day past 7 lands at the end. Without checkDate
// the line is always appended, even for day 1.
TEST(DailyQuotes, CheckDatePutsTheLineBeforeTheFirstLaterDate) {
    struct Case {
        int day;
        bool checkDate;
        std::vector<std::string> expected;  // "*" marks the new line
    };
    const Case cases[] = {
        {5, true, {"2", "3", "*", "6", "7"}},  {7, true, {"2", "3", "6", "7", "*"}},
        {9, true, {"2", "3", "6", "7", "*"}},  {1, true, {"*", "2", "3", "6", "7"}},
        {6, true, {"2", "3", "6", "*", "7"}},  {5, false, {"2", "3", "6", "7", "*"}},
        {1, false, {"2", "3", "6", "7", "*"}},
    };
    for (const Case& c : cases) {
        TempDataFolder f;
        f.write("StockList.clx", lines({"Shares,Abc,ABC,abc.prn"}));
        std::vector<std::string> existing{"Abc,ABC"};
        for (int d : {2, 3, 6, 7}) existing.push_back(jan(d) + ",1,1,1," + std::to_string(d) + ",0");
        f.write("Quotes/abc.prn", lines(existing));
        const std::string newLine = jan(c.day) + ",9,9,9,9,9";
        f.write("Temp/d.csv", lines({"Abc,ABC," + newLine}));
        DailyOptions options;
        options.checkDate = c.checkDate;
        runDaily(f, {"d.csv"}, options);

        std::vector<std::string> expected{"Abc,ABC"};
        for (const auto& e : c.expected)
            expected.push_back(e == "*" ? newLine : jan(std::stoi(e)) + ",1,1,1," + e + ",0");
        EXPECT_EQ(f.read("Quotes/abc.prn"), lines(expected)) << c.day << (c.checkDate ? " checked" : "");
    }
}

namespace {
// The hook is a plain function, so the recorder reaches the test's vector through this pointer.
// The pointer is set before the hook is installed, and the hook is cleared before the local vector
// goes out of scope.
std::vector<ReplacementStep>* stepsSeen = nullptr;
void recordStep(ReplacementStep step) { stepsSeen->push_back(step); }
}  // namespace

// The files rewritten for inserted quotes reach the disk with one flush before
// any of them is renamed in place, and their folder is flushed once after the
// last rename; a file that two listed stocks share takes both quotes.
TEST(DailyQuotes, InsertedQuotesReplaceTheirFilesTogether) {
    TempDataFolder f;
    f.write("StockList.clx", lines({"Shares,Abc,ABC,abc.prn", "Shares,Def,DEF,def.prn", "Shares,Ghi,GHI,ghi.prn",
                                    "Shares,Abc Too,ABT,abc.prn"}));
    // Each file has quotes on days 2 and 7 only, so every new quote, on day 3 or 6, has to be
    // inserted inside the file rather than appended.
    for (const std::string name : {"abc", "def", "ghi"})
        f.write("Quotes/" + name + ".prn", lines({"Header,X", jan(2) + ",1,1,1,1,0", jan(7) + ",1,1,1,1,0"}));
    f.write("Temp/d.csv", lines({"Abc,ABC," + jan(3) + ",3,3,3,3,3", "Def,DEF," + jan(3) + ",4,4,4,4,4",
                                 "Ghi,GHI," + jan(3) + ",5,5,5,5,5", "Abc Too,ABT," + jan(6) + ",6,6,6,6,6"}));
    DailyOptions options;
    options.checkDate = true;
    std::vector<ReplacementStep> steps;
    stepsSeen = &steps;
    SetReplacementStepHook(recordStep);
    const DailyRunResult result = runDaily(f, {"d.csv"}, options);
    SetReplacementStepHook(nullptr);

    EXPECT_EQ(result.quotesAdded, 4);
    EXPECT_EQ(result.writesFailed, 0);
    EXPECT_EQ(f.read("Quotes/abc.prn"), lines({"Header,X", jan(2) + ",1,1,1,1,0", jan(3) + ",3,3,3,3,3",
                                               jan(6) + ",6,6,6,6,6", jan(7) + ",1,1,1,1,0"}));
    EXPECT_EQ(f.read("Quotes/ghi.prn"),
              lines({"Header,X", jan(2) + ",1,1,1,1,0", jan(3) + ",5,5,5,5,5", jan(7) + ",1,1,1,1,0"}));
    // abc, def and ghi together; the second quote of abc.prn in a group of its own.
    using S = ReplacementStep;
    // The first group holds abc, def and ghi. ABT's day-6 quote also goes to abc.prn, which is
    // already in that group, so it is replaced in a second group. That group rewrites the file as
    // changed by the first and ends up holding both new quotes.
    const std::vector<S> expected = {S::FlushNewFile, S::RenameNewFile, S::RenameNewFile, S::RenameNewFile,
                                     S::FlushFolder,  S::Done,          S::FlushNewFile,  S::RenameNewFile,
                                     S::FlushFolder,  S::Done};
    EXPECT_EQ(steps, expected);
}

// About a year of trading days: weekends and every serial divisible by 23 are left out. Each probe
// date, from four days before the first line to two days after the last, is placed and compared
// with a linear scan.
TEST(DailyQuotes, InsertionPointMatchesALinearSearchOnALongFile) {
    TempDataFolder f;
    std::vector<std::string> file{"Long,LNG"};
    std::vector<std::int64_t> days;
    for (std::int64_t d = DaySerial(2003, 1, 2); days.size() < 260; ++d) {
        const std::int64_t weekday = (d + 6) % 7;  // 0 Sunday
        if (weekday == 0 || weekday == 6 || d % 23 == 0) continue;  // weekends and a few holidays
        days.push_back(d);
        file.push_back(QuoteDateFromSerial(d) + ",1,1,1,1,1");
    }
    const std::string text = lines(file);
    f.write("Quotes/long.prn", text);
    for (std::int64_t d = days.front() - 4; d <= days.back() + 2; ++d) {
        const std::string quoteLine = QuoteDateFromSerial(d) + ",2,2,2,2,2";
        const int shift = calcShift(f.st, f.ui, "long.prn", quoteLine);
        std::size_t expectedAt = 1;
        while (expectedAt < file.size() && days[expectedAt - 1] <= d) ++expectedAt;
        // A date past the last line is appended, which calcShift signals with a shift of zero or
        // less.
        if (expectedAt == file.size()) {
            EXPECT_LE(shift, 0) << quoteLine;
            continue;
        }
        ASSERT_GT(shift, 0) << quoteLine;
        std::vector<std::string> expected = file;
        expected.insert(expected.begin() + static_cast<long>(expectedAt), quoteLine);
        const std::string got =
            InsertRegelInKoers(f.st, f.ui, text, quoteLine, shift, ConvertDate(f.st, f.ui, QuoteDateFromSerial(d)));
        // The inserted text comes back without the final CR LF, which the comparison adds.
        EXPECT_EQ(got + "\r\n", lines(expected)) << quoteLine;
    }
    EXPECT_TRUE(f.ui.messages.empty());
}

// moveSelected moves only the listed files to Backup. filesDone counts every listed entry,
// including the pass that finds the file gone and the empty file. With moveAll, unlisted files in
// Temp such as other.txt are moved as well.
TEST(DailyQuotes, BackupOptions) {
    TempDataFolder f;
    f.write("StockList.clx", lines({"Shares,Abc,ABC,abc.prn"}));
    f.write("Quotes/abc.prn", lines({"Abc,ABC"}));
    f.write("Temp/d1.csv", lines({"Abc,ABC,01/08/03,1,1,1,1,1"}));
    f.write("Temp/other.txt", "x\r\n");
    DailyOptions options;
    options.moveSelected = true;
    // Listed twice: the second pass finds the file gone, reads an empty text and skips it
    // without trying to move it; an empty file stays where it is.
    f.write("Temp/empty.csv", "");
    const DailyRunResult r = runDaily(f, {"d1.csv", "d1.csv", "empty.csv"}, options);
    EXPECT_EQ(r.filesDone, 3);
    EXPECT_EQ(f.read("Quotes/abc.prn"), lines({"Abc,ABC", "01/08/03,1,1,1,1,1"}));
    EXPECT_TRUE(f.exists("Backup/d1.csv"));
    EXPECT_TRUE(f.exists("Temp/other.txt"));
    EXPECT_TRUE(f.exists("Temp/empty.csv"));
    EXPECT_TRUE(f.ui.messages.empty());

    f.write("Temp/d2.csv", lines({"Abc,ABC,01/09/03,2,2,2,2,2"}));
    options.moveSelected = false;
    options.moveAll = true;
    runDaily(f, {"d2.csv"}, options);
    EXPECT_TRUE(f.exists("Backup/d2.csv"));
    EXPECT_TRUE(f.exists("Backup/other.txt"));
    EXPECT_FALSE(f.exists("Temp/d2.csv") || f.exists("Temp/other.txt"));
}

// A stock-list file name that climbs out of the folder with "..", or an absolute path, gets one
// message each and no quote, and nothing is written outside the Quotes folder.
TEST(DailyQuotes, UnsafeFileNameInTheStockListIsSkippedWithAMessage) {
    TempDataFolder f;
    f.write("StockList.clx", lines({"Shares,Out,OUT,../out.prn", "Shares,Abs,ABS,/tmp/abs.prn"}));
    f.write("Temp/d.csv", lines({"Out,OUT,01/08/03,1,1,1,1,1", "Abs,ABS,01/08/03,1,1,1,1,1"}));
    const DailyRunResult r = runDaily(f, {"d.csv"});
    EXPECT_EQ(r.quotesAdded, 0);
    EXPECT_EQ(f.ui.messages.size(), 2u);
    EXPECT_FALSE(f.exists("out.prn"));
}

// The stored file ends without CR LF, so the appended quote must first close the last line or the
// two quotes would share one line.
TEST(DailyQuotes, AppendingRepairsAMissingFinalLineEnd) {
    TempDataFolder f;
    f.write("StockList.clx", lines({"Shares,Abc,ABC,abc.prn"}));
    f.write("Quotes/abc.prn", "Abc,ABC\r\n01/07/03,1,1,1,1,1");
    f.write("Temp/d.csv", lines({"Abc,ABC,01/08/03,2,2,2,2,2"}));
    runDaily(f, {"d.csv"});
    EXPECT_EQ(f.read("Quotes/abc.prn"), lines({"Abc,ABC", "01/07/03,1,1,1,1,1", "01/08/03,2,2,2,2,2"}));
}

// The last `bytes` bytes before the final CR LF are returned: with 7 that is "2,3,4,5". A file
// shorter than that is returned whole without its final line end. A missing file gives an empty
// text and one message.
TEST(GainersLosersData, ReturnsTheBytesBeforeTheFinalLineEnd) {
    TempDataFolder f;
    f.write("Quotes/short.prn", "H,C\r\n01/02/03,1,2,3,4,5\r\n");
    EXPECT_EQ(GainersLosersData(f.st, f.ui, f.path("Quotes/short.prn"), 150), "H,C\r\n01/02/03,1,2,3,4,5");
    EXPECT_EQ(GainersLosersData(f.st, f.ui, f.path("Quotes/short.prn"), 7), "2,3,4,5");
    f.write("Quotes/header.prn", "H,C\r\n");
    EXPECT_EQ(GainersLosersData(f.st, f.ui, f.path("Quotes/header.prn"), 150), "H,C");
    EXPECT_TRUE(f.ui.messages.empty());
    EXPECT_EQ(GainersLosersData(f.st, f.ui, f.path("Quotes/missing.prn"), 150), "");
    ASSERT_EQ(f.ui.messages.size(), 1u);
    EXPECT_EQ(f.ui.messages[0], "File " + f.path("Quotes/missing.prn") + " is missing.");
}

// Files from 0 to 170 bytes are tried, each with a lone LF at every seventh byte, so some end in
// LF and most in no line end at all. The tail handed over is bytes + 2 long so that it can still
// hold a final CR LF, and it is cut to the whole content when the content is shorter. The results
// must equal a full read.
TEST(GainersLosersData, TheSameTextFromAnEndAlreadyRead) {
    // The daily run reads a file's end once and takes this text from it.
    TempDataFolder f;
    std::string content;
    for (int length = 0; length <= 170; ++length) {
        f.write("Quotes/t.prn", content);
        for (const long long bytes : {0LL, 1LL, 2LL, 7LL, 150LL}) {
            const std::size_t kept = std::min(content.size(), static_cast<std::size_t>(bytes) + 2);
            EXPECT_EQ(GainersLosersTail(length, content.substr(content.size() - kept), bytes),
                      GainersLosersData(f.st, f.ui, f.path("Quotes/t.prn"), bytes))
                << length << " bytes, " << bytes;
        }
        content += static_cast<char>(length % 7 == 6 ? '\n' : 'a' + length % 26);
    }
}

// The listed dates cover leap days across centuries, the 1960/1961 two-digit boundary, unpadded
// fields, out-of-range months and days, wrong separators, trailing spaces and extra parts.
TEST(DailyQuotes, DayOfAQuoteDateAsConvertDateAndTheMediumDateGiveIt) {
    // Plain dates are converted without the texts; every date must give the
    // day (or the failure) that the two texts give.
    TempDataFolder f;
    auto throughTexts = [&f](const std::string& date, std::int64_t& day) {
        int year = 0, month = 0, dayOfMonth = 0;
        const std::string shown = ConvertDate(f.st, f.ui, date);
        if (shown.empty() || !ParseMediumDate(shown, year, month, dayOfMonth)) return false;
        day = DaySerial(year, month, dayOfMonth);
        return true;
    };
    std::vector<std::string> dates = {"02/29/00", "02/29/1900", "02/29/2000", "02/29/2100", "02/29/04", "12/31/60",
                                      "01/01/61", "1/2/03",    "01/02/0003", "01/02/1941", "01/02/2075", "13/01/03",
                                      "00/10/03", "01/00/03",  "1/2/3",      "01/02/003",  "01-02-03",   "01/02/03 ",
                                      "01/02",    "",          "x/1/03",     "001/02/03",  "01/02/03/04"};
    std::uint32_t seed = 7;
    // A linear congruential step with a fixed seed, so every run tests the same 3000 dates; the
    // low eight bits are dropped before the modulo.
    auto next = [&seed](std::uint32_t range) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % range;
    };
    for (int i = 0; i < 3000; ++i) {
        char text[32];
        // Even rounds give padded two-digit fields with months 0 to 13 and days 0 to 32, and odd
        // rounds give unpadded fields with a four-digit year, so invalid dates are mixed in on
        // purpose.
        if (i % 2 == 0)
            std::snprintf(text, sizeof text, "%02u/%02u/%02u", next(14), next(33), next(100));
        else
            std::snprintf(text, sizeof text, "%u/%u/%04u", next(14), next(33), next(10000));
        dates.push_back(text);
    }
    for (const std::string& date : dates) {
        std::int64_t fast = -1, slow = -1;
        const bool read = QuoteDateDay(f.st, f.ui, date, fast);
        // The fast parser has to fail exactly where the two text conversions fail, and otherwise
        // give the same day.
        EXPECT_EQ(read, throughTexts(date, slow)) << date;
        if (read) {
            EXPECT_EQ(fast, slow) << date;
        }
    }
}
