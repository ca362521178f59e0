// Bad input and failing writes: no quote file is ever corrupted or emptied,
// no original is lost, and every failure is told.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "TestSupport.h"
#include "core/import/AddImportNewQuotes.h"
#include "core/import/DailyQuotes.h"
#include "core/import/HistoricalImport.h"
#include "core/shell/ErrorReport.h"
#include "core/store/Dates.h"
#include "core/store/FileRoutines.h"
#include "core/store/QuoteFiles.h"

using namespace chartelion;
using chartelion::testing::TempDataFolder;
namespace fs = std::filesystem;

namespace {

// Ends each line, the last one included, with CR LF.
std::string lines(const std::vector<std::string>& ls) {
    std::string t;
    for (const auto& l : ls) t += l + "\r\n";
    return t;
}

bool anyMessageHas(const RecordingUiServices& ui, const std::string& part) {
    for (const auto& m : ui.messages)
        if (m.find(part) != std::string::npos) return true;
    return false;
}

std::string allMessages(const RecordingUiServices& ui) {
    std::string all;
    for (const auto& m : ui.messages) all += m + "\n";
    return all;
}

// Runs `body` in a child process as a user other than the files' owner (when
// the tests run as root, which may write anything), and returns its exit code.
int runAsOtherUser(const std::function<int()>& body) {
    const pid_t pid = fork();
    if (pid == 0) {
        if (geteuid() == 0 && (setegid(65534) != 0 || seteuid(65534) != 0)) _exit(99);
        _exit(body());
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

const std::string kHeader = "Norvale Industries,NVI";
const std::string kQuotes = lines({kHeader, "01/06/03,1,2,0.5,1.5,100", "01/07/03,2,3,1,2.5,200"});

void writeStock(TempDataFolder& f) {
    // Both stocks are listed but only NVI has a quote file, so a quote for CBT creates cbt.prn.
    f.write("StockList.clx", lines({"Shares,Norvale Industries,NVI,nvi.prn", "Shares,Calderon Biotech,CBT,cbt.prn"}));
    f.write("Quotes/nvi.prn", kQuotes);
}

}  // namespace

// ---- daily lines ------------------------------------------------------------------

TEST(BadDailyInput, ALineThatIsNoQuoteIsSkippedWithFileLineAndReason) {
    struct Case {
        std::string line, reason;
    } cases[] = {
        {"Norvale Industries,NVI", "fewer than 8 fields"},
        {"Norvale Industries,NVI,,,,,,", "date"},
        {"Norvale Industries,NVI,02/30/19,1,1,1,1,1", "date"},
        {"Norvale Industries,NVI,13/01/19,1,1,1,1,1", "date"},
        {"Norvale Industries,NVI,00/00/00,1,1,1,1,1", "date"},
        {"Norvale Industries,NVI,01/08/0000,1,1,1,1,1", "date"},
        {"Norvale Industries,NVI,2019-01-08,1,1,1,1,1", "date"},
        {"Norvale Industries,NVI,01/08/03,abc,1,1,1,1", "open is not a number"},
        {"Norvale Industries,NVI,01/08/03,1,1,1,12x,1", "close is not a number"},
        {"Norvale Industries,NVI,01/08/03,1,1,1,1," + std::string("12\0" "3", 4), "volume is not a number"},
        {"Norvale Industries,NVI,01/08/03,1,1,1,1,1e39", "volume is not a number"},
        {"Norvale Industries,NVI,01/08/03,1," + std::string(1 << 20, '7') + ",1,1,1", "high is not a number"},
        {std::string(1 << 20, 'N') + ",NVI,01/08/03,1,1,1,1,1", "name"},
    };
    // The volume with an embedded NUL is built with length 4 so the NUL and the 3 after it are
    // kept, which the plain const char* constructor would not do; 1e39 exceeds any float, and the
    // million-character high and name must be refused with a reason like any other bad field.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.substr(0, 60));
        TempDataFolder f;
        writeStock(f);
        f.write("Temp/d.csv", lines({"Calderon Biotech,CBT,01/08/03,4,5,3,4.5,10", c.line}));
        const DailyRunResult r = RunDailyQuotes(f.st, f.ui, {f.path("Temp/d.csv")}, {});
        EXPECT_EQ(r.quotesAdded, 1);
        EXPECT_EQ(r.linesSkipped, 1);
        EXPECT_EQ(f.read("Quotes/nvi.prn"), kQuotes);
        EXPECT_TRUE(anyMessageHas(f.ui, f.path("Temp/d.csv") + ", line 2 is skipped: ")) << allMessages(f.ui);
        EXPECT_TRUE(anyMessageHas(f.ui, c.reason)) << allMessages(f.ui);
    }
}

TEST(BadDailyInput, DatesAndNumbersAsTheQuoteFilesHoldThemAreTaken) {
    // Unpadded month and day, a four-digit year, and numbers with a trailing or leading dot, a
    // plus sign or an exponent are all accepted.
    for (const std::string line : {"N,NVI,1/8/03,1,2,0.5,1.5,100", "N,NVI,01/08/2003,1.,+2,.5,-1.5E+2,1.234568E+07"}) {
        SCOPED_TRACE(line);
        TempDataFolder f;
        writeStock(f);
        f.write("Temp/d.csv", lines({line}));
        const DailyRunResult r = RunDailyQuotes(f.st, f.ui, {f.path("Temp/d.csv")}, {});
        EXPECT_EQ(r.quotesAdded, 1);
        EXPECT_EQ(r.linesSkipped, 0);
        // The expected line is whatever DailyQuoteLine makes of the input, so this checks that the
        // run appends exactly that form after the existing quotes.
        EXPECT_EQ(f.read("Quotes/nvi.prn"), kQuotes + DailyQuoteLine(line) + "\r\n");
    }
}

// ---- line ends -------------------------------------------------------------------

TEST(LineEnds, CrLfLfAndALoneCrEachEndOneLine) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"a\r\nb\r\n", "a\r\nb\r\n"}, {"a\nb\n", "a\r\nb\r\n"},     {"a\rb\r", "a\r\nb\r\n"},
        {"a\rb\nc\r\nd", "a\r\nb\r\nc\r\nd\r\n"},                    {"\ra", "\r\na\r\n"},
        {"a\r\r\nb", "a\r\n\r\nb\r\n"},                                {"a\n\rb", "a\r\n\r\nb\r\n"},
        {"\r\n\n", "\r\n\r\n"},                                        {"a\r", "a\r\n"},
    };
    // CR LF, a lone LF and a lone CR each end one line, and "\n\r" is two ends; the result always
    // uses CR LF and gives an unended last line one, so "a\rb\nc\r\nd" becomes four CR LF lines.
    for (const auto& c : cases) EXPECT_EQ(NormaliseLineEnds(c.in), c.out) << c.in;
}

TEST(LineEnds, EveryRowOfEmptyLinesGoesAndOneFinalLineEndWithThem) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"a\r\n\r\nb\r\n", "a\r\nb"},
        {"a\r\n\r\n\r\n\r\nb", "a\r\nb"},
        {"a\r\n\r\n\r\nb\r\n\r\nc\r\n\r\n", "a\r\nb\r\nc"},
        {"\r\n\r\na", "\r\na"},
        {"a\r\r\n\r\n\nb", "a\r\r\n\nb"},  // only CR LF pairs count
        {"\r\n\r\n", ""},
        {"a", "a"},
    };
    // c is a copy so ClearEmptyLines can change it in place while the input stays for the failure
    // message. Traced: "a\r\n\r\nb\r\n" loses the doubled line end and the final one, giving
    // "a\r\nb", and "\r\n\r\n" alone gives an empty text.
    for (auto c : cases) {
        const std::string in = c.in;
        ClearEmptyLines(c.in);
        EXPECT_EQ(c.in, c.out) << in;
    }
}

TEST(Fields, ViewsSplitAsCopiesDoAndStopAfterTheFieldsAsked) {
    // views starts filled, so each split must replace what it held; each result is compared with
    // SplitFields on the same line.
    std::vector<std::string_view> views{"left over"};
    for (const std::string line : {"", ",", "a", "a,b", ",a,,b,", "a,b,c,d,e,f,g"}) {
        SplitFieldViews(line, views);
        EXPECT_EQ(std::vector<std::string>(views.begin(), views.end()), SplitFields(line)) << line;
    }
    struct Case {
        std::string line;
        std::size_t most;
        std::vector<std::string> fields;
    } cases[] = {
        {"a,b,c,d", 2, {"a", "b"}}, {"a,b", 2, {"a", "b"}}, {"a", 3, {"a"}}, {",,", 2, {"", ""}}, {"a,b", 0, {}},
    };
    for (const auto& c : cases) {
        // The last argument caps the number of fields taken, dropping the rest of the line rather
        // than joining it into the last field: "a,b,c,d" with 2 gives "a" and "b", and 0 gives
        // none.
        SplitFieldViews(c.line, views, ',', c.most);
        EXPECT_EQ(std::vector<std::string>(views.begin(), views.end()), c.fields) << c.line << " " << c.most;
    }
}

TEST(LineEnds, ADailyFileOrAQuoteFileWithLoneCrLosesNoLine) {
    TempDataFolder f;
    writeStock(f);
    // Lone CR and LF line ends in an existing quote file and in the daily file must still give one
    // quote per line.
    f.write("Quotes/nvi.prn", kHeader + "\r01/06/03,1,2,0.5,1.5,100\n01/07/03,2,3,1,2.5,200\r");
    f.write("Temp/d.csv", "Norvale Industries,NVI,01/08/03,3,4,2,3.5,300\rCalderon Biotech,CBT,01/08/03,4,5,3,4.5,10\r");
    const DailyRunResult r = RunDailyQuotes(f.st, f.ui, {f.path("Temp/d.csv")}, {});
    EXPECT_EQ(r.quotesAdded, 2);
    EXPECT_EQ(f.read("Quotes/cbt.prn"), lines({"Calderon Biotech,CBT", "01/08/03,4,5,3,4.5,10"}));

    std::vector<std::string> dates;
    std::vector<float> o, h, l, c, v;
    std::int32_t last = 0;
    f.st.CheckDataDefault = 1;
    ReadQuotes(f.st, f.ui, dates, o, h, l, c, v, "nvi.prn", last);
    // Reading back shows the daily quote appended after the two that were there, with its volume
    // of 300.
    EXPECT_EQ(dates, (std::vector<std::string>{"01/06/03", "01/07/03", "01/08/03"}));
    EXPECT_EQ(v.back(), 300.0f);
    EXPECT_FALSE(f.st.Fout);
}

// ---- failures of the daily run are told -------------------------------------------

TEST(DailyFailures, ARunWithoutStockListOrQuotesFolderStopsAndSaysWhy) {
    // A missing stock list, a folder in its place and a missing quotes folder must each stop the
    // run before any quote is added, with a message saying which.
    struct Case {
        const char* name;
        std::function<void(TempDataFolder&)> breakIt;
        std::string message;
    } cases[] = {
        {"no stock list", [](TempDataFolder& f) { fs::remove(f.path("StockList.clx")); }, "is missing"},
        {"stock list is a folder",
         [](TempDataFolder& f) {
             fs::remove(f.path("StockList.clx"));
             fs::create_directory(f.path("StockList.clx"));
         },
         "is not a file"},
        {"no quotes folder", [](TempDataFolder& f) { fs::remove_all(f.path("Quotes")); }, "quotes folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDataFolder f;
        writeStock(f);
        f.write("Temp/d.csv", lines({"Norvale Industries,NVI,01/08/03,3,4,2,3.5,300"}));
        c.breakIt(f);
        const DailyRunResult r = RunDailyQuotes(f.st, f.ui, {f.path("Temp/d.csv")}, {});
        EXPECT_TRUE(r.stopped);
        EXPECT_EQ(r.quotesAdded, 0);
        EXPECT_TRUE(anyMessageHas(f.ui, c.message)) << allMessages(f.ui);
    }
}

TEST(DailyFailures, AQuoteThatCannotBeWrittenIsCountedAndNamed) {
    TempDataFolder f;
    writeStock(f);
    fs::create_directory(f.path("Quotes/cbt.prn"));  // nothing can be written under this name
    f.write("Temp/d.csv", lines({"Norvale Industries,NVI,01/08/03,3,4,2,3.5,300",
                                 "Calderon Biotech,CBT,01/08/03,4,5,3,4.5,10"}));
    const DailyRunResult r = RunDailyQuotes(f.st, f.ui, {f.path("Temp/d.csv")}, {});
    // NVI still gets its quote; CBT's failed write is counted and named in a message.
    EXPECT_EQ(r.quotesAdded, 1);
    EXPECT_EQ(r.writesFailed, 1);
    EXPECT_TRUE(anyMessageHas(f.ui, "The quote of CBT was not written to")) << allMessages(f.ui);
}

TEST(ErrorReports, AConsoleShowsTheReportAndTheLogPathAndAMissingDocumentsFolderIsMade) {
    // A console-like UI shows the report text itself, so its one message must carry the report and
    // the log's path.
    struct ConsoleLike : RecordingUiServices {
        using RecordingUiServices::RecordingUiServices;
        bool showsReportText() const override { return true; }
    };
    TempDataFolder f;
    // The documents folder does not exist yet; ReportError must create it to write the error log
    // there.
    const std::string docs = f.path("Docs/not-yet/");
    ConsoleLike ui(docs);
    const std::string report = ErrorReportText("MainBas.bas.Example", err::PathFileAccess, "Path/File access error");
    ReportError(f.st, ui, report);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].find("Sub-procedure: MainBas.bas.Example"), std::string::npos);
    EXPECT_NE(ui.messages[0].find(docs + kErrorLogName), std::string::npos);
    std::ifstream log(docs + kErrorLogName, std::ios::binary);
    EXPECT_TRUE(log.good());
}

// ---- the historical import ----------------------------------------------------------

TEST(BadImportInput, ARefusedFileLeavesTheStockListAndTheQuotesFolderAlone) {
    struct Case {
        const char* name;
        std::string file;
        std::string settings;
        std::string message;
    } cases[] = {
        {"short line", lines({"New Co,NEWC,01/02/05,1,2,0.5,1.5,100", "New Co,NEWC,01/03/05,1"}),
         "0,1,2,3,4,5,6,7,8,0,0,False,0,,0,0", "Subscript out of range"},
        {"impossible date", lines({"New Co,NEWC,01/02/05,1,2,0.5,1.5,100", "New Co,NEWC,02/30/05,1,2,0.5,1.5,100"}),
         "0,1,2,3,4,5,6,7,8,0,0,False,0,,0,0", "line 2: the date \"02/30/05\" does not match the date format mm/dd/yy"},
        {"year 0000 taken for 2000", lines({"New Co,NEWC,01/02/0000,1,2,0.5,1.5,100"}),
         "0,1,2,3,4,5,6,7,8,0,0,False,0,,0,0", "line 1: the date \"01/02/0000\" does not match"},
        {"mm/dd/yy read as yyyymmdd", lines({"New Co,NEWC,2/27/00,1,2,0.5,1.5,100"}),
         "0,1,2,3,4,5,6,7,8,0,12,False,0,,0,0", "does not match the date format yyyymmdd"},
        {"dd/mm/yy read as mmm/dd/yy", lines({"New Co,NEWC,27/02/00,1,2,0.5,1.5,100"}),
         "0,1,2,3,4,5,6,7,8,0,3,False,0,,0,0", "does not match the date format mmm/dd/yy"},
        {"number beyond float", lines({"New Co,NEWC,01/02/05,1,2,0.5,1.5,1e39"}),
         "0,1,2,3,4,5,6,7,8,0,0,False,0,,0,0", "beyond the range"},
    };
    // Each refused file must leave no new quote file and the stock list byte for byte as it was;
    // the reason may be in a shown message or in the error log.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDataFolder f;
        writeStock(f);
        const std::string stockList = f.read("StockList.clx");
        f.write("Temp/new.csv", c.file);
        const ImportRunResult r = RunHistoricalImport(f.st, f.ui, {f.path("Temp/new.csv")}, c.settings, false);
        EXPECT_EQ(r.filesMerged, 0);
        EXPECT_FALSE(r.stockListChanged);
        EXPECT_EQ(f.read("StockList.clx"), stockList);
        EXPECT_FALSE(f.exists("Quotes/NEWC.prn"));
        const std::string said = allMessages(f.ui) + f.errorLog();
        EXPECT_NE(said.find(c.message), std::string::npos) << said;
    }
}

TEST(BadImportInput, AValidFileOfANewStockWritesItsQuotesThenListsIt) {
    TempDataFolder f;
    writeStock(f);
    // The dates are in yyyymmdd form, newest first: the quote file must hold them sorted and in
    // mm/dd/yy form, and the new stock is listed as Other.
    f.write("Temp/new.csv", lines({"New Co,NEWC,20050103,1,2,0.5,1.5,100", "New Co,NEWC,20050102,1,2,0.5,1.5,90"}));
    const ImportRunResult r =
        RunHistoricalImport(f.st, f.ui, {f.path("Temp/new.csv")}, "0,1,2,3,4,5,6,7,8,0,12,False,0,,0,0", false);
    EXPECT_EQ(r.filesMerged, 1);
    EXPECT_TRUE(r.stockListChanged);
    EXPECT_EQ(f.read("Quotes/NEWC.prn"),
              lines({"New Co,NEWC", "01/02/05,1,2,0.5,1.5,90", "01/03/05,1,2,0.5,1.5,100"}));
    EXPECT_NE(f.read("StockList.clx").find("Other,New Co,NEWC,NEWC.prn\r\n"), std::string::npos);
}

// ---- reading keeps the original --------------------------------------------------------

TEST(ReadKeepsOriginal, AFileFixedTwiceInOneReadKeepsItsOriginalBytesAsBackup) {
    TempDataFolder f;
    f.st.CheckDataDefault = 1;
    // The file is out of order, holds a duplicate and an empty line, and ends with a volume beyond
    // float range.
    const std::string original = lines({kHeader, "01/07/03,2,3,1,2.5,200", "01/06/03,1,2,0.5,1.5,100",
                                        "01/06/03,1,2,0.5,1.5,100", "", "01/08/03,2,3,1,2.5,1e39"});
    f.write("Quotes/nvi.prn", original);
    std::vector<std::string> dates;
    std::vector<float> o, h, l, c, v;
    std::int32_t last = 0;
    ReadQuotes(f.st, f.ui, dates, o, h, l, c, v, "nvi.prn", last);
    EXPECT_EQ(dates, (std::vector<std::string>{"01/06/03", "01/07/03", "01/08/03"}));
    // Though the read fixes the file more than once, the backup must hold the bytes from before
    // the first fix.
    EXPECT_EQ(f.read("Quotes/nvi.bak"), original);
    const std::string rewritten = f.read("Quotes/nvi.prn");
    EXPECT_EQ(rewritten.find("inf"), std::string::npos) << rewritten;
    // The too-large volume is kept as written rather than as a float's infinity.
    EXPECT_NE(rewritten.find("01/08/03,2,3,1,2.5,1e39\r\n"), std::string::npos) << rewritten;
}

// ---- writing ------------------------------------------------------------------------

TEST(SafeReplace, AFileTheUserMayNotWriteIsNotReplacedAndTheLogSaysWhy) {
    TempDataFolder f;
    f.write("Quotes/nvi.prn", kQuotes);
    f.write("StockList.clx", lines({"Shares,Norvale Industries,NVI,nvi.prn"}));
    f.write("Temp/d.csv", lines({"Norvale Industries,NVI,01/05/03,1,1,1,1,1"}));
    // With the folders open to anyone, the other user could rename files in them, so only the
    // file's own permissions and owner can keep it from being replaced.
    fs::permissions(f.path(""), fs::perms::all);  // the folder lets anyone rename in it
    fs::permissions(f.path("Quotes"), fs::perms::all);
    fs::permissions(f.path("Docs"), fs::perms::all);
    // Owned by someone else with mode 0644, or (when the tests do not run as root) read-only.
    const auto readable = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    // As root, the file is 0644 and owned by root while the child becomes another user; otherwise
    // the test user itself is kept out by a read-only file.
    fs::permissions(f.path("Quotes/nvi.prn"), geteuid() == 0 ? readable | fs::perms::owner_write : readable);
    struct Case {
        const char* name;
        std::function<bool(TempDataFolder&)> write;
    } cases[] = {
        {"ReplaceFileOnDisk", [](TempDataFolder& t) { return ReplaceFileOnDisk(t.st, t.ui, t.path("Quotes/nvi.prn"), "x"); }},
        {"WriteFileToDisk",
         [](TempDataFolder& t) { return WriteFileToDisk(t.st, t.ui, t.path("Quotes/nvi.prn"), "Output", "x"); }},
        {"AppendToFile with date check",
         [](TempDataFolder& t) { return AppendToFile(t.st, t.ui, "nvi.prn", "N,NVI,01/05/03,1,1,1,1,1", true); }},
        {"daily run with date check",
         [](TempDataFolder& t) {
             DailyOptions options;
             options.checkDate = true;
             return RunDailyQuotes(t.st, t.ui, {t.path("Temp/d.csv")}, options).quotesAdded > 0;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The child exits 1 if the write reports success; every way of writing must report failure
        // and leave the file's content and owner unchanged.
        const int code = runAsOtherUser([&] { return c.write(f) ? 1 : 0; });
        EXPECT_EQ(code, 0);
        EXPECT_EQ(f.read("Quotes/nvi.prn"), kQuotes);
        struct stat info {};
        ASSERT_EQ(stat(f.path("Quotes/nvi.prn").c_str(), &info), 0);
        EXPECT_EQ(info.st_uid, geteuid());
    }
    EXPECT_NE(f.errorLog().find("Permission denied"), std::string::npos) << f.errorLog();
    // The log must give the real cause, not a missing file.
    EXPECT_EQ(f.errorLog().find("No such file or directory"), std::string::npos) << f.errorLog();
}

TEST(SafeReplace, AReplacementKeepsTheOldFilesPermissions) {
    TempDataFolder f;
    f.write("Quotes/nvi.prn", kQuotes);
    const auto mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    // After a replace and after an Output write, the file must still have mode 0640: owner read
    // and write, group read.
    fs::permissions(f.path("Quotes/nvi.prn"), mode);
    ASSERT_TRUE(ReplaceFileOnDisk(f.st, f.ui, f.path("Quotes/nvi.prn"), kHeader));
    EXPECT_EQ(fs::status(f.path("Quotes/nvi.prn")).permissions(), mode);
    ASSERT_TRUE(WriteFileToDisk(f.st, f.ui, f.path("Quotes/nvi.prn"), "Output", kHeader));
    EXPECT_EQ(fs::status(f.path("Quotes/nvi.prn")).permissions(), mode);
}

// Quote files rewritten together for inserted quotes each keep their own
// permissions and owner, whichever the umask would give a new file, and
// whichever file of the folder went first.
TEST(SafeReplace, QuotesInsertedByADailyRunKeepEachFilesPermissionsAndOwner) {
    TempDataFolder f;
    // The umask is set to 022 and restored after the run, so each file's mode must come from the
    // old file rather than from the umask.
    const mode_t umaskBefore = ::umask(022);
    struct Case {
        const char* name;
        mode_t mode;
        bool otherOwner;  // only where the tests run as root, who may give files away
    } cases[] = {
        {"a", 0644, false}, {"b", 0666, false}, {"c", 0600, false}, {"d", 0666, false}, {"e", 0604, false},
        {"f", 0644, true},  {"g", 0640, false}, {"h", 0644, false}, {"i", 02640, false},
    };
    std::vector<std::string> list, daily;
    for (const Case& c : cases) {
        const std::string file = std::string("Quotes/") + c.name + ".prn";
        // Every file holds 01/06/03 and 01/08/03, so the daily 01/07/03 has to be inserted between
        // them, which rewrites the file.
        f.write(file, lines({kHeader, "01/06/03,1,2,0.5,1.5,100", "01/08/03,2,3,1,2.5,200"}));
        ASSERT_EQ(::chmod(f.path(file).c_str(), c.mode), 0);
        if (c.otherOwner && ::geteuid() == 0) {
            ASSERT_EQ(::chown(f.path(file).c_str(), 65534, 65534), 0);
        }
        list.push_back(std::string("Shares,") + c.name + "," + c.name + "," + c.name + ".prn");
        daily.push_back(std::string(c.name) + "," + c.name + ",01/07/03,1,1,1,1,1");
    }
    f.write("StockList.clx", lines(list));
    f.write("Temp/d.csv", lines(daily));
    std::vector<struct stat> before;
    for (const Case& c : cases) {
        struct stat info {};
        ASSERT_EQ(::stat(f.path(std::string("Quotes/") + c.name + ".prn").c_str(), &info), 0);
        before.push_back(info);
    }
    DailyOptions options;
    options.checkDate = true;
    const DailyRunResult r = RunDailyQuotes(f.st, f.ui, {f.path("Temp/d.csv")}, options);
    ::umask(umaskBefore);
    // All nine quotes must be added, including the one in the file owned by another user.
    EXPECT_EQ(r.quotesAdded, static_cast<int>(std::size(cases))) << allMessages(f.ui);
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        SCOPED_TRACE(cases[k].name);
        const std::string file = std::string("Quotes/") + cases[k].name + ".prn";
        EXPECT_NE(f.read(file).find("01/07/03,1,1,1,1,1\r\n01/08/03"), std::string::npos) << f.read(file);
        struct stat info {};
        ASSERT_EQ(::stat(f.path(file).c_str(), &info), 0);
        // A new inode shows the file was replaced rather than written in place, and its mode,
        // owner and group must still match the old file's.
        EXPECT_NE(info.st_ino, before[k].st_ino) << "not rewritten";
        EXPECT_EQ(info.st_mode, before[k].st_mode);
        EXPECT_EQ(info.st_uid, before[k].st_uid);
        EXPECT_EQ(info.st_gid, before[k].st_gid);
    }
}

// A FIFO or a link in a quote file's place neither holds up nor is written
// through by a run that inserts quotes; the other stocks get theirs.
TEST(SafeReplace, ADailyRunInsertingPassesAFifoOrALinkInAQuoteFilesPlace) {
    TempDataFolder f;
    f.write("StockList.clx", lines({"Shares,Fifo,FIF,fifo.prn", "Shares,Link,LNK,link.prn", "Shares,Plain,PLN,plain.prn"}));
    const std::string quotes = lines({kHeader, "01/06/03,1,2,0.5,1.5,100", "01/08/03,2,3,1,2.5,200"});
    ASSERT_EQ(::mkfifo(f.path("Quotes/fifo.prn").c_str(), 0644), 0);
    f.write("Temp/outside.prn", quotes);
    fs::create_symlink(f.path("Temp/outside.prn"), f.path("Quotes/link.prn"));
    f.write("Quotes/plain.prn", quotes);
    f.write("Temp/d.csv", lines({"Fifo,FIF,01/07/03,1,1,1,1,1", "Link,LNK,01/07/03,1,1,1,1,1",
                                 "Plain,PLN,01/07/03,1,1,1,1,1"}));
    DailyOptions options;
    options.checkDate = true;
    const DailyRunResult r = RunDailyQuotes(f.st, f.ui, {f.path("Temp/d.csv")}, options);
    // Only plain.prn gets its quote; the FIFO and the link each count as a failed write.
    EXPECT_EQ(r.quotesAdded, 1);
    EXPECT_EQ(r.writesFailed, 2);
    EXPECT_TRUE(fs::is_fifo(f.path("Quotes/fifo.prn")));
    EXPECT_TRUE(fs::is_symlink(f.path("Quotes/link.prn")));
    EXPECT_EQ(f.read("Temp/outside.prn"), quotes);
    EXPECT_NE(f.read("Quotes/plain.prn").find("01/07/03,1,1,1,1,1"), std::string::npos);
}

TEST(SafeReplace, PartialFilesOfAKilledRunAreRemovedWhenTheNextRunStarts) {
    TempDataFolder f;
    writeStock(f);
    // Files ending in .partial, as a killed run would leave them, must be gone once the next run
    // has started.
    f.write("Quotes/nvi.prn.partial", "Norvale");
    f.write("StockList.clx.partial", "Shares");
    // A leftover link goes itself; what it points to stays.
    f.write("Temp/target", "elsewhere");
    fs::create_symlink(f.path("Temp/target"), f.path("Quotes/x.prn.1a2b3c4d.partial"));
    f.write("Temp/d.csv", lines({"Norvale Industries,NVI,01/08/03,3,4,2,3.5,300"}));
    RunDailyQuotes(f.st, f.ui, {f.path("Temp/d.csv")}, {});
    EXPECT_FALSE(f.exists("Quotes/nvi.prn.partial"));
    EXPECT_FALSE(f.exists("StockList.clx.partial"));
    EXPECT_FALSE(fs::is_symlink(f.path("Quotes/x.prn.1a2b3c4d.partial")));
    EXPECT_EQ(f.read("Temp/target"), "elsewhere");
    EXPECT_TRUE(f.exists("Quotes/nvi.prn"));
}

TEST(SafeReplace, ALinkInADataFilesPlaceIsNeitherFollowedNorReplaced) {
    TempDataFolder f;
    f.write("Temp/outside", "outside\r\n");
    fs::create_symlink(f.path("Temp/outside"), f.path("Portfolio.clx"));
    std::string text;
    // Reading, appending, overwriting and replacing through the link must all fail, leaving the
    // link and its target as they were, and the error log must not stay empty.
    EXPECT_FALSE(ReadRawFile(f.path("Portfolio.clx"), text));
    EXPECT_FALSE(WriteFileToDisk(f.st, f.ui, f.path("Portfolio.clx"), "Append", "appended"));
    EXPECT_FALSE(WriteFileToDisk(f.st, f.ui, f.path("Portfolio.clx"), "Output", "replaced"));
    EXPECT_FALSE(ReplaceFileOnDisk(f.st, f.ui, f.path("Portfolio.clx"), "replaced"));
    EXPECT_EQ(f.read("Temp/outside"), "outside\r\n");
    EXPECT_TRUE(fs::is_symlink(f.path("Portfolio.clx")));
    EXPECT_FALSE(f.errorLog().empty());
}

// ---- dates beyond any calendar -------------------------------------------------------

TEST(HugeDateParts, AreNoDateInsteadOfAnOverflow) {
    // Under the sanitizer build a plain conversion of these parts stops the test.
    for (const std::string date : {"1e300/01/03", "01/1e10/03", "01/01/1e99", "99999999999/1/1"}) {
        SCOPED_TRACE(date);
        TempDataFolder f;
        // Each date has a part too large for any calendar; all three routines must treat it as no
        // date, with no conversion overflowing.
        EXPECT_EQ(ConvertDate(f.st, f.ui, date), "");
        EXPECT_FALSE(IsValidSortDate(SortDate(date, MM_DD_YY)));
        EXPECT_FALSE(IsQuoteFileDate(date));
    }
}

// ---- texts that say what happened ------------------------------------------------------

TEST(Texts, AMissingBackupFolderIsMadeAgainInsteadOfBlamingAFile) {
    TempDataFolder f;
    fs::remove_all(f.path("Backup"));
    f.write("Temp/d.csv", "x\r\n");
    // The Backup folder is gone; moving a file there must create it again and succeed without any
    // message.
    EXPECT_TRUE(MoveFilesToBackup(f.st, f.ui, f.path("Temp/d.csv"), false));
    EXPECT_TRUE(f.exists("Backup/d.csv"));
    EXPECT_TRUE(f.ui.messages.empty()) << allMessages(f.ui);
}

TEST(Texts, AFolderUnderAQuoteFileNameIsReportedNotTakenForAnEmptyStock) {
    TempDataFolder f;
    f.st.CheckDataDefault = 1;
    fs::create_directory(f.path("Quotes/nvi.prn"));
    // A folder under the quote file's name must fail the read and be logged with the system's "Is
    // a directory" error, rather than be shown as a stock without quotes.
    EXPECT_FALSE(ReadQuotes2(f.st, f.ui, "nvi.prn"));
    EXPECT_FALSE(anyMessageHas(f.ui, "No quotes present yet.")) << allMessages(f.ui);
    EXPECT_NE(f.errorLog().find("Is a directory"), std::string::npos) << f.errorLog();
}
