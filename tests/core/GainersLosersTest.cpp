// Gainers and losers: the candidates of the type filters, the tail windows,
// the comparison day of each period, the sort and the choice of the rows shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSupport.h"
#include "core/gainers/GainersLosers.h"
#include "core/shell/NumberText.h"
#include "core/shell/Settings.h"
#include "core/store/FileTail.h"

using namespace chartelion;
using chartelion::testing::TempDataFolder;

namespace {

// Every line, the last one included, ends in CR LF, as quote files written on Windows do.
std::string lines(const std::vector<std::string>& ls) {
    std::string text;
    for (const auto& l : ls) text += l + "\r\n";
    return text;
}

// A quote file whose lines all have the given close.
std::string quoteFile(const std::vector<std::pair<std::string, std::string>>& dateAndClose) {
    // The close is the fifth field; open, high and low are 1 and the volume is 100.
    std::string text = "Stock,CODE\r\n";
    for (const auto& [date, close] : dateAndClose) text += date + ",1,1,1," + close + ",100\r\n";
    return text;
}

// One line a day (every `step` days) up to `lastSerial`, closes 1, 2, 3, ...
std::string dailyQuoteFile(std::int64_t lastSerial, int count, int step) {
    // Lines are built oldest first. With count 3 and step 1, the serials are last-2, last-1 and
    // last, with closes 1, 2 and 3. The last close always equals count.
    std::vector<std::pair<std::string, std::string>> quotes;
    for (int i = count - 1; i >= 0; --i)
        quotes.emplace_back(QuoteDateFromSerial(lastSerial - std::int64_t{i} * step), std::to_string(count - i));
    return quoteFile(quotes);
}

// The values are handed to options.period as plain ints, so this numbering has to match the one
// the ranking uses.
enum Period { Day = 0, FiveDays = 1, Month = 2, Year = 3, Ytd = 4, Quarter = 5 };

// The file is written as Quotes/s.prn and ranked as the single candidate "Shares,Stock,S,s.prn".
// rows.at(0) throws if the run gives no row at all, and runOut receives the whole run when asked
// for.
GainersRow rankOne(TempDataFolder& f, const std::string& fileText, int period, RankingRun* runOut = nullptr) {
    f.write("Quotes/s.prn", fileText);
    RankingOptions options;
    options.period = period;
    RankingRun run = GainersLosersList(f.st, f.ui, {"Shares,Stock,S,s.prn"}, options);
    if (runOut) *runOut = run;
    return run.rows.at(0);
}

// Rows with an empty change get no name. Every other row is named "n" plus its index, so its place
// after a sort can be checked.
std::vector<GainersRow> rowsWithChanges(const std::vector<std::string>& changes) {
    std::vector<GainersRow> rows;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        GainersRow row;
        row.change = changes[i];
        if (!changes[i].empty()) row.name = "n" + std::to_string(i);
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::string> names(const std::vector<GainersRow>& rows) {
    std::vector<std::string> result;
    for (const auto& r : rows) result.push_back(r.name);
    return result;
}

}  // namespace

TEST(GainersLosersData, ByteWindowsAtTheFileLengthLimits) {
    // Read length 5: a file shorter than that gives all but its line end, a
    // file of 5 or 6 bytes its first length - 1 bytes (the final CR stays),
    // a longer one the 5 bytes before its final CR LF.
    const struct {
        // Each case pairs the file's bytes with the window expected for a read length of 5.
        std::string file, window;
    } cases[] = {
        {"", ""},
        {"\r\n", ""},
        {"ab\r\n", "ab"},
        {"abc\r\n", "abc\r"},
        {"abcd\r\n", "abcd\r"},
        {"abcde\r\n", "abcde"},
        {"abcdef\r\n", "bcdef"},
    };
    TempDataFolder f;
    for (const auto& c : cases) {
        f.write("Quotes/t.prn", c.file);
        // For example, "abcdef\r\n" is 8 bytes, longer than 6, so the window is the 5 bytes ending
        // before the final CR LF: "bcdef".
        EXPECT_EQ(GainersLosersData(f.st, f.ui, f.path("Quotes/t.prn"), 5), c.window) << c.file.size() << " bytes";
    }
    EXPECT_TRUE(f.ui.messages.empty());
}

TEST(GainersLosersList, ComparisonDayOfEachPeriod) {
    // For the daily file, 06/15/04 lies 365 days, and so 365 lines, before the last line. Its
    // close is 600 - 365 = 235, and 600 / 235 gives 155.3. In the every-other-day file the line on
    // 06/14/04 is 183 lines back, with close 417, and 600 / 417 gives 43.9.
    const std::int64_t jun15_2005 = DaySerial(2005, 6, 15);
    const struct {
        const char* what;
        std::string file;
        int period;
        std::string comparisonDate, lastDate, change, close;
    } cases[] = {
        {"day: the line before", quoteFile({{"01/02/03", "8"}, {"01/03/03", "9"}}), Day, "01/02/03", "01/03/03", "12.5",
         "9.00"},
        {"5 days: five lines back",
         quoteFile({{"01/01/03", "10"}, {"01/02/03", "1"}, {"01/03/03", "1"}, {"01/06/03", "1"}, {"01/07/03", "1"},
                    {"01/08/03", "12"}}),
         FiveDays, "01/01/03", "01/08/03", "20.0", "12.00"},
        {"month from 31 March: 31 February is 3 March",
         quoteFile({{"02/27/03", "1"}, {"02/28/03", "2"}, {"03/03/03", "4"}, {"03/04/03", "8"}, {"03/31/03", "5"}}),
         Month, "03/03/03", "03/31/03", "25.0", "5.00"},
        {"month: no line on the target day takes the one before",
         quoteFile({{"02/27/03", "1"}, {"02/28/03", "4"}, {"03/04/03", "8"}, {"03/31/03", "5"}}), Month, "02/28/03",
         "03/31/03", "25.0", "5.00"},
        {"quarter: three months back, walking back from the estimate",
         quoteFile({{"12/31/02", "4"}, {"01/02/03", "9"}, {"03/31/03", "5"}}), Quarter, "12/31/02", "03/31/03", "25.0",
         "5.00"},
        {"ytd on 10 January: the last line of the old year",
         quoteFile({{"12/30/03", "4"}, {"01/02/04", "9"}, {"01/05/04", "9"}, {"01/09/04", "9"}, {"01/10/04", "5"}}),
         Ytd, "12/30/03", "01/10/04", "25.0", "5.00"},
        // 260 lines back lie after the target: the walk goes back to it.
        {"year over daily lines", dailyQuoteFile(jun15_2005, 600, 1), Year, "06/15/04", "06/15/05", "155.3",
         "600.00"},
        // 260 lines back lie before the target: the walk goes forward to the
        // first line after it, then one back.
        {"year over every other day", dailyQuoteFile(jun15_2005, 600, 2), Year, "06/14/04", "06/15/05", "43.9",
         "600.00"},
        {"halves of the change go to the even neighbour", quoteFile({{"01/02/03", "400"}, {"01/03/03", "401"}}), Day,
         "01/02/03", "01/03/03", "0.2", "401.00"},
        {"and of a loss", quoteFile({{"01/02/03", "400"}, {"01/03/03", "399"}}), Day, "01/02/03", "01/03/03", "-0.2",
         "399.00"},
        {"and of the close", quoteFile({{"01/02/03", "10"}, {"01/03/03", "10.125"}}), Day, "01/02/03", "01/03/03",
         "1.2", "10.12"},
        {"a comparison close of 0 is no change", quoteFile({{"01/02/03", "0"}, {"01/03/03", "7"}}), Day, "01/02/03",
         "01/03/03", "0.0", "7.00"},
        {"LF line ends", "S,C\n01/02/03,1,1,1,8,1\n01/03/03,1,1,1,9,1\n", Day, "01/02/03", "01/03/03", "12.5", "9.00"},
    };
    // Each case gets its own folder. For instance, the month case from 31 March compares the close
    // of 4 on 3 March with 5, giving 25.0, and the close is written with two decimals as "5.00".
    for (const auto& c : cases) {
        TempDataFolder f;
        const GainersRow row = rankOne(f, c.file, c.period);
        EXPECT_EQ(row.name, "Stock") << c.what;
        EXPECT_EQ(row.comparisonDate, c.comparisonDate) << c.what;
        EXPECT_EQ(row.lastDate, c.lastDate) << c.what;
        // The rounding cases: 400 to 401 is +0.25%, written "0.2"; 399 is -0.25%, written "-0.2";
        // a close of 10.125 is written "10.12".
        EXPECT_EQ(row.change, c.change) << c.what;
        EXPECT_EQ(row.close, c.close) << c.what;
        EXPECT_TRUE(f.ui.messages.empty()) << c.what;
    }
}

TEST(GainersLosersList, ShortOrUnusableFilesGiveNoResult) {
    const struct {
        const char* what;
        std::string file;
        int period;
        // In both result kinds the row keeps no name, dates or close.
        std::string change;  // "0": too few lines; "": no row at all
    } cases[] = {
        {"day on one data line", quoteFile({{"01/02/03", "8"}}), Day, "0"},
        {"5 days on five lines", quoteFile({{"01/02/03", "8"}, {"01/03/03", "8"}, {"01/06/03", "8"},
                                            {"01/07/03", "8"}, {"01/08/03", "8"}}),
         FiveDays, "0"},
        {"month on one data line", quoteFile({{"01/02/03", "8"}}), Month, "0"},
        {"a header only", "Stock,CODE\r\n", Month, "0"},
        {"lines recorded by the portfolio windows", "S,Code\r\n03/16/26,Open,Hoog,Laag,25.00,Volume\r\n", Day, ""},
    };
    // Every case gets its own folder and must leave the message list empty, so short or unusable
    // files are skipped without telling the user.
    for (const auto& c : cases) {
        TempDataFolder f;
        const GainersRow row = rankOne(f, c.file, c.period);
        EXPECT_EQ(row.change, c.change) << c.what;
        EXPECT_EQ(row.name, "") << c.what;
        EXPECT_EQ(row.comparisonDate + row.lastDate + row.close, "") << c.what;
        EXPECT_TRUE(f.ui.messages.empty()) << c.what;
    }
}

TEST(GainersLosersList, MissingFilesAndMisalignedLinesAreToldAndTheRestIsRanked) {
    TempDataFolder f;
    f.write("Quotes/good.prn", quoteFile({{"01/02/03", "8"}, {"01/03/03", "9"}}));
    // Older lines of seven fields: the line a month back is not where the
    // newer lines say it is.
    std::string seven = "Bad,B\r\n";
    // February 2003 days 1 to 20 carry seven fields and days 21 to 28 six. The older lines are
    // longer, so a position worked out from the newer lines lands on the wrong line.
    for (int d = 1; d <= 28; ++d)
        seven += QuoteDateFromSerial(DaySerial(2003, 2, d)) + (d <= 20 ? ",1,1,1,1,1,1\r\n" : ",1,1,1,1,1\r\n");
    f.write("Quotes/bad.prn", seven);
    RankingOptions options;
    options.period = Month;
    const RankingRun run = GainersLosersList(
        f.st, f.ui, {"S,Gone,G,gone.prn", "S,Short,X,x", "S,Bad,B,bad.prn", "S,Escape,E,../StockList.clx", "S,Good,G,good.prn"},
        options);
    ASSERT_EQ(run.rows.size(), 5u);
    // gone.prn and ../StockList.clx count as missing and bad.prn as failed. The candidate naming
    // file x is neither counted nor told.
    EXPECT_EQ(run.missingFiles, 2);
    EXPECT_EQ(run.failedFiles, 1);
    for (int i : {0, 1, 2, 3}) EXPECT_EQ(run.rows[static_cast<std::size_t>(i)].change, "") << i;
    EXPECT_EQ(run.rows[4].name, "Good");
    EXPECT_EQ(f.ui.messages, (std::vector<std::string>{"File " + f.st.QuotesS + "gone.prn is missing.",
                                                       "Error in file bad.prn.",
                                                       "File " + f.st.QuotesS + "../StockList.clx is missing."}));
    // The events are pumped once for each of the five candidates, the unusable ones included.
    EXPECT_EQ(f.ui.eventPumps, 5);
}

TEST(GainersLosersList, AnUnreadableDateIsReportedAndGivesNoChange) {
    const std::vector<std::string> cases[] = {
        {"01/02/03", "13/45/03", "04/01/03"},  // the line a month back
        {"02/30/03", "03/31/03", "04/01/03"},  // a line on the walk back
        {"01/02/03", "03/03/03", "04/31/03"},  // the last line
    };
    for (const auto& dates : cases) {
        TempDataFolder f;
        // Each case has one unreadable date, at the position given by its comment. The change must
        // be "0", and the error log must name the routine that walks back.
        const GainersRow row = rankOne(f, quoteFile({{dates[0], "8"}, {dates[1], "9"}, {dates[2], "9"}}), Month);
        EXPECT_EQ(row.change, "0") << dates[0] << dates[1] << dates[2];
        EXPECT_NE(f.errorLog().find("frmGainersLosers.GetPrevNr"), std::string::npos) << dates[0] << dates[1];
    }
}

// With the check, a.prn is sorted to closes 7, 8 and 9, giving a day change of 8 to 9, that is
// 12.5. b.prn goes from 8 to 6, that is -25.0. The returned rows come lowest change first.
TEST(GainersLosersList, CheckDataWritesTheSettingsOnceAndKeepsTheLoadedStock) {
    TempDataFolder f;
    f.write("StockList.clx", lines({"Shares,A,A,a.prn", "Shares,B,B,b.prn"}));
    // Out of date order: the check sorts the file before its tail is read.
    f.write("Quotes/a.prn", lines({"A,A", "01/06/03,1,1,1,9,1", "01/02/03,1,1,1,7,1", "01/03/03,1,1,1,8,1"}));
    f.write("Quotes/b.prn", lines({"B,B", "01/02/03,1,1,1,8,1", "01/03/03,1,1,1,6,1"}));
    f.st.CheckDataDefault = 1;
    f.st.Stock = "Shown";
    SettingsHost host;
    RankingOptions options;
    options.period = Day;
    options.checkData = true;
    int writes = 0;
    // The callback both counts and really writes, so the ini can be checked for CheckDataSelect. A
    // count of 1 over two candidates means the settings are written once per run, not once per
    // file.
    options.writeSettings = [&] {
        ++writes;
        WriteSettings(f.st, f.ui, host);
    };
    const RankingRun run = CalcAll(f.st, f.ui, {{true, "Shares"}}, options);
    EXPECT_EQ(f.read("Quotes/a.prn"), lines({"A,A", "01/02/03,1,1,1,7,1", "01/03/03,1,1,1,8,1", "01/06/03,1,1,1,9,1"}));
    ASSERT_EQ(run.rows.size(), 2u);
    EXPECT_EQ(run.rows[0].change, "-25.0");
    EXPECT_EQ(run.rows[1].change, "12.5");
    EXPECT_EQ(f.st.Stock, "Shown");
    EXPECT_EQ(writes, 1);
    EXPECT_NE(f.read("Chartelion.ini").find("CheckDataSelect="), std::string::npos);
}

TEST(GainersLosersList, StopsWhenAskedAfterACandidate) {
    TempDataFolder f;
    f.write("Quotes/a.prn", quoteFile({{"01/02/03", "8"}, {"01/03/03", "9"}}));
    RankingOptions options;
    options.period = Day;
    // The stop request turns true after the first pump. The first candidate is ranked, and the
    // second row stays empty while still taking its place in the list.
    options.stopRequested = [&f] { return f.ui.eventPumps >= 1; };
    const RankingRun run = GainersLosersList(f.st, f.ui, {"S,A,A,a.prn", "S,B,B,a.prn"}, options);
    EXPECT_TRUE(run.stopped);
    EXPECT_EQ(run.rows[0].name, "A");
    EXPECT_EQ(run.rows[1].name, "");
}

// Portfolio lines become "Portf,<second field>,Nep,<seventh field>". A ticked type drops a stock
// whose quote file was already taken, so Shares B gives way to the portfolio's b.prn, and "A
// again" gives way to A. ALL takes the list unchanged. A type must match exactly, so "shares"
// selects nothing.
TEST(AssembleValidStockTypeStrings, CandidatesOfTheTickedFilters) {
    const std::vector<std::string> stockList = {"Shares,A,A,a.prn", "Index,I,I,i.prn", "Shares,B,B,b.prn",
                                                "Funds,F,F,f.prn", "Shares,A again,A2,a.prn"};
    const struct {
        const char* what;
        std::vector<TypeFilter> filters;
        std::vector<std::string> candidates;
    } cases[] = {
        {"ALL is the whole list as it stands", {{false, "Index"}, {true, "ALL"}, {true, "Portfolio"}}, stockList},
        {"a type, exactly", {{true, "Shares"}, {true, "shares"}}, {stockList[0], stockList[2]}},
        {"in the order of the filters", {{true, "Funds"}, {false, "Index"}, {true, "Index"}},
         {stockList[3], stockList[1]}},
        {"a stock in a ticked type and in the portfolio is listed once",
         {{true, "Portfolio"}, {true, "Shares"}},
         {"Portf,B,Nep,b.prn", "Portf,Savings,Nep,", "Portf,Z,Nep,z.prn", "Shares,A,A,a.prn"}},
        {"a list showing nothing selects nothing", {{true, ""}, {true, "Index"}}, {stockList[1]}},
    };
    for (const auto& c : cases) {
        TempDataFolder f;
        f.write("StockList.clx", lines(stockList));
        f.write("Portfolio.clx", lines({"Broker,B,10,100,0,B,b.prn", "Bank,Savings,500,0,0,S,", "Broker,Z,1,1,0,B,z.prn"}));
        EXPECT_EQ(AssembleValidStockTypeStrings(f.st, f.ui, c.filters), c.candidates) << c.what;
        EXPECT_TRUE(f.ui.messages.empty()) << c.what;
    }
}

TEST(AssembleValidStockTypeStrings, NothingFoundIsToldAndReported) {
    TempDataFolder f;
    f.write("StockList.clx", lines({"Shares,A,A,a.prn"}));
    // Neither Funds in this stock list, nor Portfolio with no Portfolio.clx written, finds a
    // candidate. Each gives the same message, and the routine is named in the error log.
    for (const auto& filters : {std::vector<TypeFilter>{{true, "Funds"}}, std::vector<TypeFilter>{{true, "Portfolio"}}}) {
        f.ui.messages.clear();
        EXPECT_TRUE(AssembleValidStockTypeStrings(f.st, f.ui, filters).empty());
        ASSERT_FALSE(f.ui.messages.empty());
        EXPECT_EQ(f.ui.messages[0], "Could not find data in AssembleValidStockTypeStrings.");
    }
    EXPECT_NE(f.errorLog().find("frmGainersLosers.AssembleValidStockTypeStrings"), std::string::npos);
    // CheckTypeSelected only looks at the ticks: a ticked filter with empty text still counts as
    // selected.
    EXPECT_FALSE(CheckTypeSelected({{false, "ALL"}, {false, "Funds"}}));
    EXPECT_TRUE(CheckTypeSelected({{false, "ALL"}, {true, ""}}));
}

TEST(RemoveDoubleEntries, KeepsTheFirstLineOfEachQuoteFile) {
    // Lines are kept by their fourth field. Empty lines go. "T,D,D" and "T,E,E" share an empty
    // file name, so only the first is kept. The comparison is case-sensitive, so A.prn stays
    // beside a.prn.
    std::vector<std::string> l = {"T,A,A,a.prn", "", "T,B,B,b.prn", "P,A2,X,a.prn", "T,C,C,A.prn", "T,D,D", "T,E,E"};
    RemoveDoubleEntries(l);
    EXPECT_EQ(l, (std::vector<std::string>{"T,A,A,a.prn", "T,B,B,b.prn", "T,C,C,A.prn", "T,D,D"}));
}

// Rows with a change, "0" included, are ordered from the lowest change up, and equal changes keep
// their order. A row with "" stays in its slot.
TEST(SortArray, RanksRowsWithAPercentageAndLeavesTheOthersInPlace) {
    const struct {
        std::vector<std::string> changes;
        std::vector<std::string> sorted;  // the changes after the sort
        std::vector<std::string> order;   // the names after the sort
    } cases[] = {
        // A row without a percentage between two others no longer stops them.
        {{"5.0", "", "-1.0"}, {"-1.0", "", "5.0"}, {"n2", "", "n0"}},
        // Equal changes keep their order.
        {{"2.0", "-3.0", "", "2.0", "-3.0", "0", ""},
         {"-3.0", "-3.0", "", "0", "2.0", "2.0", ""},
         {"n1", "n4", "", "n5", "n0", "n3", ""}},
        {{"10.0", "9.5", "-0.1", "100.0"}, {"-0.1", "9.5", "10.0", "100.0"}, {"n2", "n1", "n0", "n3"}},
    };
    for (const auto& c : cases) {
        auto rows = rowsWithChanges(c.changes);
        SortArray(rows);
        std::vector<std::string> changes;
        for (const auto& r : rows) changes.push_back(r.change);
        EXPECT_EQ(changes, c.sorted);
        EXPECT_EQ(names(rows), c.order);
    }
}

TEST(ChooseGainersAndLosers, TheTwentyLargestOfEachSideLargestFirst) {
    // The rows are "", "0" and "0.0", then 25 gains from 1.0 to 25.0 and three losses. Taking
    // kShownRows gainers from 25.0 down to 6.0 is 20 rows. Zero changes count on neither side.
    std::vector<std::string> changes = {"", "0", "0.0"};
    for (int i = 1; i <= 25; ++i) changes.push_back(std::to_string(i) + ".0");
    for (int i = 1; i <= 3; ++i) changes.push_back("-" + std::to_string(i) + ".5");
    auto rows = rowsWithChanges(changes);
    rows[3].comparisonDate = "Datum";  // the 1.0 row
    SortArray(rows);
    const GainersLosersChoice choice = ChooseGainersAndLosers(rows);
    ASSERT_EQ(choice.gainers.size(), kShownRows);
    EXPECT_EQ(choice.gainers.front().change, "25.0");
    EXPECT_EQ(choice.gainers.back().change, "6.0");
    std::vector<std::string> losers;
    for (const auto& r : choice.losers) losers.push_back(r.change);
    EXPECT_EQ(losers, (std::vector<std::string>{"-3.5", "-2.5", "-1.5"}));

    // 2.0 and 1.0 are the only gainers and -1.0 the only loser. The row with 0.0 appears in
    // neither list.
    auto few = rowsWithChanges({"2.0", "-1.0", "1.0", "0.0"});
    SortArray(few);
    const GainersLosersChoice small = ChooseGainersAndLosers(few);
    EXPECT_EQ(names(small.gainers), (std::vector<std::string>{"n0", "n2"}));
    EXPECT_EQ(names(small.losers), (std::vector<std::string>{"n1"}));
}

TEST(RankedByChange, NamedRowsFromTheLargestGainEqualChangesInCandidateOrder) {
    // Only named rows are returned, from the largest change down. The two 1.0 rows keep the order
    // n0, then n3. The row with "" has no name, and the "0" row loses its name here, so both are
    // left out.
    auto rows = rowsWithChanges({"1.0", "", "-2.0", "1.0", "3.0", "0"});
    rows[5].name.clear();  // a file too short for the period
    EXPECT_EQ(names(RankedByChange(rows)), (std::vector<std::string>{"n4", "n0", "n3", "n2"}));
}
