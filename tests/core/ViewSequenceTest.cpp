/*
 * Tests the view-sequence routines against a temporary data folder. The routines covered are
 * ordering and choosing the comparison-list entry, picking the data-period entry, opening a stock,
 * opening the startup stock, the volatility label and loading a two-stock comparison. quoteFile
 * builds weekday quote text with steadily rising closes. ViewFolder writes a three-stock list over
 * it, with one stock that reads well, one that is empty and one that is missing. Most failure
 * cases build a fresh ViewFolder per case, so nothing one open leaves behind reaches the next.
 */
#include <gtest/gtest.h>

#include <regex>

#include "TestSupport.h"
#include "core/charting/ViewSequence.h"
#include "core/shell/NumberText.h"

using namespace chartelion;
using chartelion::testing::TempDataFolder;

namespace {

// A quote file of `count` weekdays from Monday 4 January 2021 on, closes
// 10, 11, 12, ...
std::string quoteFile(const std::string& header, int count) {
    // The header line comes first, and every line ends in CR LF as the quote files do.
    std::string text = header + "\r\n";
    int written = 0;
    // Serials advance one calendar day at a time, but only weekdays count toward `count`, so 300
    // quotes span about 14 months.
    for (std::int64_t s = DaySerial(2021, 1, 4); written < count; ++s) {
        const auto weekday = (s + 6) % 7;  // 0 = Sunday
        if (weekday == 0 || weekday == 6) continue;
        // Open, high, low and close are all the same close, and the volume is fixed at 1000, so
        // 300 quotes end at a close of 309.00.
        const std::string close = FormatNumber(10.0f + static_cast<float>(written), "0.00");
        text += QuoteDateFromSerial(s) + "," + close + "," + close + "," + close + "," + close + ",1000\r\n";
        ++written;
    }
    return text;
}

// Alpha with 300 quotes, Empty with a file without quotes, and Gone, whose
// file is missing.
class ViewFolder : public TempDataFolder {
public:
    ViewFolder() {
        // Gone's file gone.prn is never written.
        write("StockList.clx", "Shares,Alpha,AL,a.prn\r\nShares,Empty,EM,e.prn\r\nShares,Gone,GN,gone.prn\r\n");
        write("Quotes/a.prn", quoteFile("Alpha,AL", 300));
        write("Quotes/e.prn", "Empty,EM\r\n");
        // The test below reads 3 back as the "3 months" entry.
        st.DataPeriod = 3;
    }
};

}  // namespace

TEST(SortedRSItems, SortsAsTheWindowsListWithoutRegardToCase) {
    TempDataFolder f;
    // Codes with accented capitals and a euro sign: read as Unicode, "é" comes
    // after "z" and "€" after "é", whatever their bytes.
    f.write("StockList.clx",
            "Shares,Zeta,zz,z.prn\r\nShares,Eclair,\xC9" "C,c.prn\r\nShares,Euro,\x80U,u.prn\r\n"
            "Index,Alpha,al,a.prn\r\nIndex,Beta,BE,b.prn\r\nShares,Ecu,\xE9" "B,x.prn\r\n"
            "Shares,Same,ab,s1.prn\r\nShares,Same,AB,s2.prn\r\n");
    // The Index and Shares types are mixed into one list. Items read "code, name". The two "Same"
    // codes differ only in case and keep their list order.
    const std::vector<std::string> expected = {"ab, Same", "AB, Same", "al, Alpha",        "BE, Beta",
                                               "zz, Zeta", "\xE9" "B, Ecu", "\xC9" "C, Eclair", "\x80U, Euro"};
    EXPECT_EQ(SortedRSItems(f.st, f.ui), expected);
}

TEST(StartupRSIndex, SavedIndexOrTheLastEntry) {
    TempDataFolder f;
    struct Case {
        std::int16_t saved;
        int count, expected;
    };
    // A saved index within the count is kept, an index at or past it falls to count - 1 (5 of 5
    // gives 4), -1 stays -1, and a count of 0 always gives -1.
    for (const Case c : {Case{2, 5, 2}, Case{0, 5, 0}, Case{5, 5, 4}, Case{99, 5, 4}, Case{-1, 5, -1},
                         Case{0, 0, -1}, Case{3, 0, -1}}) {
        f.st.RS_i = c.saved;
        EXPECT_EQ(StartupRSIndex(f.st, c.count), c.expected) << "RS_i=" << c.saved << " count=" << c.count;
    }
    // Beta is listed first, but the sorted list is AL then BE, so index 7 falls to the last entry,
    // "BE, Beta".
    f.write("StockList.clx", "Shares,Beta,BE,b.prn\r\nShares,Alpha,AL,a.prn\r\n");
    f.st.RS_i = 7;
    EXPECT_EQ(StartupRSItem(f.st, f.ui), "BE, Beta") << "the last entry of the sorted list";
    f.st.RS_i = -1;
    EXPECT_EQ(StartupRSItem(f.st, f.ui), "");
}

TEST(DataPeriodList, SelectsThePeriodOrMax) {
    TempDataFolder f;
    struct Case {
        std::int32_t nrOfRecords;
        std::int16_t months;
        int selected;
        const char* entry;
    };
    // With 300 or 0 records an 18- or 1-month period selects "Max.", at index 12 and 0
    // respectively, so the list's length follows the record count.
    for (const Case c : {Case{600, 18, 13, "1\xBD years"}, Case{600, 3, 2, "3 months"}, Case{600, 24, 15, "2    year"},
                         Case{300, 18, 12, "Max."}, Case{0, 1, 0, "Max."}}) {
        f.st.NrOfRecords = c.nrOfRecords;
        f.st.DataPeriod = c.months;
        const PeriodList list = CurrentDataPeriodList(f.st);
        ASSERT_GE(list.selected, 0);
        EXPECT_EQ(list.selected, c.selected) << c.nrOfRecords << " records, " << c.months << " months";
        EXPECT_EQ(list.entries[static_cast<std::size_t>(list.selected)], c.entry);
    }
}

TEST(OpenStock, LoadsTheStockAndResetsTheView) {
    ViewFolder f;
    f.st.Bollinger = true;
    const StockOpened r = OpenStock(f.st, f.ui, "Alpha", 1, "not found");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.message, "");
    EXPECT_EQ(f.st.FileNameQuotes, "a.prn");
    // 300 quotes give 299, the index of the last record.
    EXPECT_EQ(f.st.NrOfRecords, 299);
    EXPECT_EQ(r.scroll.OrgNrOfRecords, 299);
    EXPECT_EQ(r.scroll.barEnd(), 299);
    EXPECT_EQ(f.st.CheckDataSelect, 1);
    EXPECT_FALSE(f.st.Bollinger);
    EXPECT_EQ(r.periods.entries[static_cast<std::size_t>(r.periods.selected)], "3 months");
}

TEST(OpenStock, FailuresKeepTheStockShown) {
    struct Case {
        const char* name;
        const char* message;  // the not-found text, or nothing when reading has told
    };
    // Nobody is not in the list and gets the not-found text. Empty and Gone fail while reading,
    // which reports on its own, so their message is empty.
    for (const Case c : {Case{"Nobody", "not found"}, Case{"Empty", ""}, Case{"Gone", ""}}) {
        ViewFolder f;
        // Alpha is opened first so that the failed open can be checked to leave its 300 quotes and
        // file name in place.
        ASSERT_TRUE(OpenStock(f.st, f.ui, "Alpha", 0, "not found").ok);
        const StockOpened r = OpenStock(f.st, f.ui, c.name, 0, "not found");
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_EQ(r.message, c.message) << c.name;
        EXPECT_EQ(f.st.FileNameQuotes, "a.prn") << c.name;
        EXPECT_FALSE(f.st.Fout) << c.name << ": the failure is not left for the next routine";
        EXPECT_EQ(f.st.Datum.size(), 300u) << c.name << ": the series still hold the stock shown";
    }
}

TEST(OpenStartupStock, ComparisonChoiceQuotesAndWhetherToDraw) {
    struct Case {
        const char* file;
        std::int16_t rsSaved;
        int rsCount, rsIndex;
        bool read, draw;
        std::int32_t barEnd;
    };
    ViewFolder f;
    f.write("Quotes/two.prn", quoteFile("Two,TW", 2));
    // two.prn has 2 quotes, so its last index is 1 and a saved 9 of 4 falls to 3. Its quotes are
    // read, but no graph is drawn. e.prn has no quotes, and with no comparison entries its index
    // is -1.
    for (const Case c : {Case{"a.prn", 2, 4, 2, true, true, 299}, Case{"two.prn", 9, 4, 3, true, false, 1},
                         Case{"e.prn", 0, 0, -1, false, false, 0}, Case{"nothere.prn", 0, 4, 0, false, false, 0}}) {
        f.st.FileNameQuotes = c.file;
        f.st.RS_i = c.rsSaved;
        const StartupStock r = OpenStartupStock(f.st, f.ui, c.rsCount);
        EXPECT_EQ(r.rsIndex, c.rsIndex) << c.file;
        EXPECT_EQ(r.quotesRead, c.read) << c.file;
        EXPECT_EQ(r.drawGraphs, c.draw) << c.file;
        EXPECT_EQ(r.scroll.barEnd(), c.barEnd) << c.file;
        EXPECT_EQ(r.scroll.OrgNrOfRecords, f.st.NrOfRecords) << c.file;
        // A period list is built only when the graphs are drawn.
        EXPECT_EQ(r.periods.entries.empty(), !c.draw) << c.file;
    }
}

TEST(VolatilityLabel, TextInTheLanguageWithTwoDecimals) {
    ViewFolder f;
    ASSERT_TRUE(OpenStock(f.st, f.ui, "Alpha", 0, "").ok);
    // The value depends on the quotes, so only the label text and two decimals are checked.
    EXPECT_TRUE(std::regex_match(VolatilityLabel(f.st, f.ui), std::regex("Volatility: [0-9]+\\.[0-9]{2}")))
        << VolatilityLabel(f.st, f.ui);
    f.st.sTaal = "Nederlands";
    f.st.NrOfRecords = -1;  // nothing loaded
    EXPECT_EQ(VolatilityLabel(f.st, f.ui), "Volatiliteit: 0.00");
}

TEST(LoadComparison, BothStocksScaledFromACommonStart) {
    ViewFolder f;
    CompareSeries c;
    const ComparisonTexts texts{"reading quotes", "reading ", "no overlap"};
    // Comparing a stock with itself at a 2-month period gives roughly two months of weekdays,
    // hence the 30-to-50 bounds. Both series are scaled so that the start equals 100.
    const ComparisonLoaded r = LoadComparison(f.st, f.ui, c, "Alpha", "Alpha", 2, texts);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_TRUE(r.stock1Read);
    EXPECT_EQ(r.scroll.OrgNrOfRecords, 299);
    EXPECT_EQ(f.st.DataPeriod, 2);
    EXPECT_GT(r.points, 30);
    EXPECT_LT(r.points, 50);
    EXPECT_EQ(c.TellerStart1, 299 - r.points);
    EXPECT_EQ(c.CompareClose1, c.CompareClose2) << "a stock compared with itself gives one line";
    EXPECT_FLOAT_EQ(c.CompareClose1[static_cast<std::size_t>(c.TellerStart1)], 100.0f);
    EXPECT_FLOAT_EQ(r.GraphMin, 100.0f);
    // Closes only rise, so the minimum is the scaled start and the maximum is the scaled value at
    // the last index, 299.
    EXPECT_FLOAT_EQ(r.GraphMax, c.CompareClose1[299]);
}

TEST(LoadComparison, FailuresAndTheirMessages) {
    struct Case {
        const char* stock1;
        const char* stock2;
        const char* message;
        bool stock1Read;
    };
    const ComparisonTexts texts{"reading quotes", "reading ", "no overlap"};
    for (const Case k : {Case{"Nobody", "Alpha", "reading quotes", false}, Case{"Empty", "Alpha", "", false},
                         Case{"Alpha", "Empty", "", true}, Case{"Alpha", "Late", "no overlap", true}}) {
        ViewFolder f;
        f.write("StockList.clx", f.read("StockList.clx") + "Shares,Late,LT,late.prn\r\n");
        // 40 quotes from 2025 on, years after Alpha's last one.
        std::string late = quoteFile("Late,LT", 40);
        // Every "/21," date year becomes "/25,", which moves all 40 dates to 2025. The next search
        // starts at the changed spot, which no longer matches.
        for (std::size_t at = late.find("/21,"); at != std::string::npos; at = late.find("/21,", at)) late[at + 2] = '5';
        f.write("Quotes/late.prn", late);
        CompareSeries c;
        const ComparisonLoaded r = LoadComparison(f.st, f.ui, c, k.stock1, k.stock2, 12, texts);
        EXPECT_FALSE(r.ok) << k.stock1 << "/" << k.stock2;
        EXPECT_EQ(r.message, k.message) << k.stock1 << "/" << k.stock2;
        EXPECT_EQ(r.stock1Read, k.stock1Read) << k.stock1 << "/" << k.stock2;
        // A failure must not leave Fout set for the next routine.
        EXPECT_FALSE(f.st.Fout) << k.stock1 << "/" << k.stock2;
    }
}
