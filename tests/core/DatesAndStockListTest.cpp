/*
 * Tests date handling and the stock list lookups. SortDate turns each date layout into a yyyymmdd
 * text, and the reverse and serial routines must agree on years outside the two-digit window.
 * ConvertDate gives dd-Mmm-yy. QuickSort orders quote records, and CheckBestand and ReadQuotes2
 * sort a quote file or refuse it. The stock list tests write StockList.clx and Portfolio.clx into
 * a temporary folder, then check lookups by name, code and type and the report that a line too
 * short for a lookup produces.
 */
#include <gtest/gtest.h>

#include <functional>

#include "TestSupport.h"
#include "core/import/DailyQuotes.h"
#include "core/indicators/QuoteDateDays.h"
#include "core/shell/NumberText.h"
#include "core/store/Dates.h"
#include "core/store/QuoteFiles.h"
#include "core/store/StockList.h"

using namespace chartelion;
using chartelion::testing::TempDataFolder;

// Two-digit years split at 60: 03 and 60 become 2003 and 2060, while 61 and 99 become 1961 and
// 1999.
TEST(Dates, SortDatesForEveryLayoutFamily) {
    const struct {
        const char* date;
        int layout;
        const char* sortDate;
    } cases[] = {
        {"02/14/03", MM_DD_YY, "20030214"},     {"2/4/1999", MM_DD_YY, "19990204"},
        {"14/02/60", DD_MM_YY, "20600214"},     {"61/02/14", YY_MM_DD, "19610214"},
        {"Feb/14/99", MMM_DD_YY, "19990214"},   {"14-okt-03", DD_MMM_YY_Dash, "20031014"},
        {"1975-03-01", YYYY_MM_DD, "19750301"}, {"03-mrt-01", YY_MMM_DD_Dash, "20030301"},
        {"12-31-99", MM_DD_YY_Dash, "19991231"},
    };
    for (const auto& c : cases) EXPECT_EQ(SortDate(c.date, c.layout), c.sortDate) << c.date;
    EXPECT_EQ(SortDateToMmDdYy("20030214"), "02/14/03");
}

TEST(Dates, MonthNames) {
    // Matching ignores case and also accepts Dutch names such as okt and Mrt; unknown and empty
    // text both give 1.
    const std::pair<const char*, int> cases[] = {{"Jan", 1}, {"Mar", 3}, {"okt", 10}, {"MEI", 5},
                                                 {"Mrt", 3}, {"Dec", 12}, {"xyz", 1}, {"", 1}};
    for (const auto& [text, month] : cases) EXPECT_EQ(ConvertMonthString2Int(text), month) << text;
}

TEST(Dates, QuickSortSortsSmallAndLargeRangesStably) {
    // Sizes 51 and 52 sit on either side of the size up to which only insertion sort runs, so
    // stability is checked only up to 51.
    for (int n : {7, 51, 52, 1000}) {
        std::vector<QuoteRecord> records;
        for (int i = 0; i < n; ++i) {
            QuoteRecord r;
            // Worked example: for n = 7, n / 2 + 1 = 4 and i = 1 gives 7919 % 4 = 3, so
            // "20000003". About two records share each date, and open keeps their original order.
            r.date = std::to_string(20000000 + (i * 7919) % (n / 2 + 1));
            r.open = static_cast<float>(i);
            records.push_back(r);
        }
        QuickSort(records, 0, n - 1);
        for (int i = 1; i < n; ++i) ASSERT_LE(records[i - 1].date, records[i].date) << n;
        if (n <= 51) {
            // insertion sort only: equal dates keep their order
            for (int i = 1; i < n; ++i) {
                if (records[i - 1].date == records[i].date) {
                    EXPECT_LT(records[i - 1].open, records[i].open);
                }
            }
        }
    }
}

TEST(Dates, ConvertDate) {
    TempDataFolder f;
    EXPECT_EQ(ConvertDate(f.st, f.ui, "2/14/03"), "14-Feb-03");
    // Surrounding quote marks are stripped before the date is read.
    EXPECT_EQ(ConvertDate(f.st, f.ui, "\"12/31/99\""), "31-Dec-99");
    EXPECT_EQ(ConvertDate(f.st, f.ui, ""), "");
    // Text too short to be a date gives an empty result without a log entry.
    EXPECT_EQ(ConvertDate(f.st, f.ui, "1"), "");
    EXPECT_TRUE(f.errorLog().empty()) << "too short is not an error";
    // An unknown separator gives an empty result and logs error 1001; an impossible day such as 30
    // February also gives an empty result.
    EXPECT_EQ(ConvertDate(f.st, f.ui, "14.2.03"), "");
    EXPECT_NE(f.errorLog().find("Error: 1001 An error occurred in the date conversion."), std::string::npos);
    EXPECT_EQ(ConvertDate(f.st, f.ui, "2/30/03"), "");
}

TEST(StockList, LookupsByNameCodeAndType) {
    TempDataFolder f;
    // Each line is type, name, code and file name, ending in CRLF.
    f.write("StockList.clx", "Index,Alpha,ALP,Alpha.prn\r\nShares,Beta,BET,Beta.prn\r\nINDEX,Alpha,ALQ,Alpha2.prn\r\n"
                             "Funds,Gamma,BET,Gamma.prn\r\n");
    bool found = false;
    EXPECT_EQ(GetFileName(f.st, f.ui, "Alpha", &found), "Alpha.prn");
    EXPECT_TRUE(found);
    // Name matching is case-sensitive, so "alpha" is not found and found is set to false.
    EXPECT_EQ(GetFileName(f.st, f.ui, "alpha", &found), "");
    EXPECT_FALSE(found);
    EXPECT_EQ(GetFileNameCode(f.st, f.ui, "BET"), "Gamma.prn") << "the last line with the code wins";
    EXPECT_EQ(GetFileNameCode(f.st, f.ui, "bet"), "");
    GetStockTypes(f.st, f.ui);
    // Types keep the order in which they first appear; INDEX counts as a repeat of Index.
    EXPECT_EQ(f.st.strStockTypes, "Index,Shares,Funds");
    EXPECT_EQ(StocksByType(f.st, f.ui, "Index"), std::vector<std::string>{"Alpha"});
    // "ALL" selects every line, four here.
    EXPECT_EQ(StocksByType(f.st, f.ui, "ALL").size(), 4u);
    // Combo items are written as "code, name".
    EXPECT_EQ(RSComboItems(f.st, f.ui).front(), "ALP, Alpha");

    // A Portfolio.clx entry for the same name, with the file name in its seventh field, takes
    // precedence over the stock list.
    f.write("Portfolio.clx", "x,Beta,a,b,c,d,BetaPortfolio.prn\r\n");
    EXPECT_EQ(GetFileName(f.st, f.ui, "Beta", &found), "BetaPortfolio.prn") << "the portfolio wins";

    // A line without enough fields stops the lookup with a report; what was found stays.
    f.write("StockList.clx", "Index,Alpha,ALP,Alpha.prn\r\nbroken\r\nShares,Beta,BET,Beta.prn\r\n");
    f.write("Portfolio.clx", "");
    // Beta comes after the broken line, so the lookup stops before reaching it, returns empty text
    // and logs a report under GetFileName.
    EXPECT_EQ(GetFileName(f.st, f.ui, "Beta", &found), "");
    EXPECT_NE(f.errorLog().find("MainBas.bas.GetFileName"), std::string::npos);

    // One pass of ",," to ",": an empty type between two others is kept.
    f.write("StockList.clx", "Index,A,A,A.prn\r\n,B,B,B.prn\r\nFunds,C,C,C.prn\r\n");
    GetStockTypes(f.st, f.ui);
    EXPECT_EQ(f.st.strStockTypes, "Index,,Funds");

    // Fields after the ones a lookup names belong to none of them.
    f.write("StockList.clx", "Index,Alpha,ALP,Alpha.prn,x,y\r\nShares,Beta,BET,Beta.prn,\r\n");
    f.write("Portfolio.clx", "x,Beta,a,b,c,d,BetaPortfolio.prn,more\r\n");
    EXPECT_EQ(GetFileNameCode(f.st, f.ui, "ALP"), "Alpha.prn");
    EXPECT_EQ(GetFileName(f.st, f.ui, "Alpha", &found), "Alpha.prn");
    EXPECT_EQ(GetFileName(f.st, f.ui, "Beta", &found), "BetaPortfolio.prn");
    EXPECT_EQ(StocksByType(f.st, f.ui, "Shares"), std::vector<std::string>{"Beta"});
    EXPECT_EQ(RSComboItems(f.st, f.ui), (std::vector<std::string>{"ALP, Alpha", "BET, Beta"}));

    // Each lookup stops at a line too short for it, with a report naming the routine.
    struct ShortLine {
        std::string line, routine;
        std::function<void(TempDataFolder&)> lookUp;
    } shortLines[] = {
        {"Index", "GetFileName", [](TempDataFolder& g) { GetFileName(g.st, g.ui, "Zeta"); }},
        {"Index,Zeta,ZET", "GetFileName", [](TempDataFolder& g) { GetFileName(g.st, g.ui, "Zeta"); }},
        {"Index,Zeta", "GetFileNameCode", [](TempDataFolder& g) { GetFileNameCode(g.st, g.ui, "ZET"); }},
        {"Index,Zeta,ZET", "GetFileNameCode", [](TempDataFolder& g) { GetFileNameCode(g.st, g.ui, "ZET"); }},
        {"Index", "DisplayStockByType", [](TempDataFolder& g) { StocksByType(g.st, g.ui, "ALL"); }},
        {"Index,Zeta", "FillRSComboBox", [](TempDataFolder& g) { RSComboItems(g.st, g.ui); }},
    };
    for (const auto& c : shortLines) {
        // A fresh folder for each case keeps each log to that case's own report.
        TempDataFolder g;
        g.write("StockList.clx", "Index,Alpha,ALP,Alpha.prn\r\n" + c.line + "\r\n");
        c.lookUp(g);
        EXPECT_NE(g.errorLog().find("Sub-procedure: MainBas.bas." + c.routine + "\r\nError: 9 Subscript out of range\r\n"
                                    "Regel=" + c.line + "\r\n"),
                  std::string::npos)
            << c.line << " " << c.routine;
    }

    // With no list file written, no types are found.
    TempDataFolder empty;
    GetStockTypes(empty.st, empty.ui);
    EXPECT_EQ(empty.st.strStockTypes, "");
    EXPECT_TRUE(StockTypeList(empty.st).empty());
}

TEST(StockList, TypesInOrderOfFirstAppearanceRegardlessOfCase) {
    struct Case {
        std::vector<std::string_view> lines;
        std::string types;
    } cases[] = {
        {{"A,x", "a,y", "B,z"}, "A,B"},
        {{"Shares,x", "shares,y", "SHARES"}, "Shares"},
        {{"A,x", "B,y", ",z"}, "A,B"},  // an empty type once two are kept is taken for one of them
        {{"A", ",", "B"}, "A,,B"},       // but is kept after one
        {{",x", "A,y"}, ",A"},
        {{",x", ",y"}, ""},
        {{}, ""},
    };
    // An empty type is dropped once two types are kept, but kept after only one.
    for (const auto& c : cases) EXPECT_EQ(StockTypesOfList(c.lines), c.types) << c.types;
}

// Years outside 1961 to 2060 are written with four digits, so they read back to the same year,
// while 1961 and 2060 fit in two digits. Each case is also checked through the day serial.
TEST(Dates, YearsOutsideTheTwoDigitWindowKeepTheirCentury) {
    const std::pair<std::string, std::string> cases[] = {
        {"19550103", "01/03/1955"}, {"19601231", "12/31/1960"}, {"19610101", "01/01/61"},
        {"20601231", "12/31/60"},   {"20610301", "03/01/2061"}, {"19290904", "09/04/1929"},
    };
    for (const auto& [sortDate, written] : cases) {
        EXPECT_EQ(SortDateToMmDdYy(sortDate), written);
        EXPECT_EQ(SortDate(written, MM_DD_YY), sortDate) << "read back";
        const int y = std::stoi(sortDate.substr(0, 4)), m = std::stoi(sortDate.substr(4, 2)),
                  d = std::stoi(sortDate.substr(6, 2));
        EXPECT_EQ(QuoteDateFromSerial(DaySerial(y, m, d)), written);
    }
}

// The first run sorts the file and rewrites 1961 as 61. The second run must leave that result
// unchanged, which shows that the rewritten years still sort in the same order.
TEST(Dates, ALongHistoryKeepsItsOrderOverRepeatedChecks) {
    chartelion::testing::TempDataFolder f;
    f.write("Quotes/old.prn",
            "Old Index,OLD\r\n01/04/1960,1,1,1,1,0\r\n01/03/1955,2,2,2,2,0\r\n01/05/1961,3,3,3,3,0\r\n"
            "03/01/2061,4,4,4,4,0\r\n");
    const std::string sorted =
        "Old Index,OLD\r\n01/03/1955,2,2,2,2,0\r\n01/04/1960,1,1,1,1,0\r\n01/05/61,3,3,3,3,0\r\n"
        "03/01/2061,4,4,4,4,0\r\n";
    for (int run = 0; run < 2; ++run) {
        CheckBestand(f.st, f.ui, f.path("Quotes/old.prn"));
        EXPECT_EQ(f.read("Quotes/old.prn"), sorted) << "run " << run;
    }
}

// Every routine that reads, converts or shows a quote-file date names the
// same day, also for a year whose century two digits cannot tell.
TEST(Dates, EveryRoutinePlacesAFourDigitYearOnItsOwnDay) {
    const struct {
        const char* date;
        int year, month, day;
        const char* shown;
    } cases[] = {
        {"01/03/1955", 1955, 1, 3, "03-Jan-1955"}, {"3/1/2061", 2061, 3, 1, "01-Mar-2061"},
        {"09/04/1929", 1929, 9, 4, "04-Sep-1929"}, {"12/31/60", 2060, 12, 31, "31-Dec-60"},
        {"01/05/1961", 1961, 1, 5, "05-Jan-61"},   {"02/29/2000", 2000, 2, 29, "29-Feb-00"},
    };
    TempDataFolder f;
    // Each date goes through every reader, converter and display routine, and all must land on the
    // same DaySerial; 29 February 2000 checks the leap century.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        const std::int64_t serial = DaySerial(c.year, c.month, c.day);
        std::uint32_t sortDate = 0;
        EXPECT_TRUE(QuoteFileSortDate(c.date, sortDate));
        EXPECT_EQ(sortDate, static_cast<std::uint32_t>(c.year * 10000 + c.month * 100 + c.day));
        EXPECT_EQ(SortDate(c.date, MM_DD_YY), std::to_string(sortDate));
        EXPECT_TRUE(IsQuoteFileDate(c.date));
        const std::string shown = ConvertDate(f.st, f.ui, c.date);
        EXPECT_EQ(shown, c.shown);
        int year = 0, month = 0, day = 0;
        EXPECT_TRUE(ParseMediumDate(shown, year, month, day));
        EXPECT_EQ(DaySerial(year, month, day), serial);
        EXPECT_EQ(QuoteDateDays(f.st, f.ui, c.date), serial);
        std::int64_t dailyDay = 0;
        EXPECT_TRUE(QuoteDateDay(f.st, f.ui, c.date, dailyDay));
        EXPECT_EQ(dailyDay, serial);
    }
    EXPECT_TRUE(f.ui.messages.empty());
    EXPECT_EQ(f.errorLog(), "");
}

TEST(Dates, ADateNoRoutineCanPlaceIsNoQuoteFileDate) {
    // Rejected cases include month 13, 30 February, 1900 (not a leap year), years with one, three
    // or five digits, year 0 and year 955.
    for (const char* date : {"13/45/99", "02/30/2020", "02/29/1900", "1/1/1", "01/01/0000", "01/01/99999",
                             "01/02/0955", "01/02/055", "abc", "01/02", ""}) {
        std::uint32_t sortDate = 0;
        EXPECT_FALSE(QuoteFileSortDate(date, sortDate)) << date;
        EXPECT_FALSE(IsQuoteFileDate(date)) << date;
    }
}

// The reader neither sorts nor shows a file with such a date: it names the
// file and the line, and the file stays as it was.
TEST(ReadQuotes, ADateThatCannotBePlacedRefusesTheFileNamingTheLine) {
    for (const char* bad : {"13/45/99", "02/30/2020", "1/1/1", "01/01/0000", "01/01/99999", "01/02/0955"}) {
        for (const int check : {1, 0}) {
            SCOPED_TRACE(std::string(bad) + (check ? " checked" : " unchecked"));
            TempDataFolder f;
            f.st.CheckDataDefault = static_cast<std::int16_t>(check);
            const std::string content = "Old Index,OLD\r\n01/04/1960,1,1,1,1,1\r\n01/03/1955,2,2,2,2,2\r\n" +
                                        std::string(bad) + ",5,5,5,5,5\r\n03/01/2061,4,4,4,4,4\r\n";
            f.write("Quotes/OLD.prn", content);
            EXPECT_FALSE(ReadQuotes2(f.st, f.ui, "OLD.prn"));
            EXPECT_LT(f.st.NrOfRecords, 0);
            EXPECT_EQ(f.read("Quotes/OLD.prn"), content);
            ASSERT_EQ(f.ui.messages.size(), 1u);
            EXPECT_EQ(f.ui.messages[0], "File " + f.path("Quotes/OLD.prn") + ", line 4: " + bad +
                                            " is not a valid date (mm/dd/yy or mm/dd/yyyy).");
        }
    }
}
