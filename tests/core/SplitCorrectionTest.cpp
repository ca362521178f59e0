/*
 * Tests the stock split correction: the newest-first list a split date is chosen from, the ratio
 * read from two share counts, the correction of the quotes held in ProgramState, cent rounding,
 * and the rewriting of portfolio and signals text. loadSeries fills a four-day series in memory,
 * while SplitFilesTest reads a quote file through ReadQuotes2 and applies SplitStock before
 * WriteSplitToFiles writes quotes, portfolio and signals with backups. The ratio is new shares
 * over old: prices and signal levels are multiplied by it, volumes and portfolio amounts divided
 * by it.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "core/charting/SplitCorrection.h"
#include "core/shell/NumberText.h"
#include "core/store/QuoteFiles.h"

using namespace chartelion;
using chartelion::testing::TempDataFolder;

namespace {

// Four days of a stock that split 1 : 3 between the second and third day.
void loadSeries(ProgramState& st) {
    // Index 0 is the oldest day; the last day's prices are about a third of the day before, as
    // after a 1 : 3 split.
    st.Stock = "Calderon Biotech";
    st.FileNameQuotes = "Calderon Biotech.prn";
    st.Datum = {"06/11/25", "06/12/25", "06/13/25", "06/16/25"};
    st.QuoteOpen = {84.1f, 84.7f, 83.61f, 27.3f};
    st.QuoteHigh = {85.0f, 85.2f, 83.94f, 28.41f};
    st.QuoteLow = {83.5f, 83.08f, 81.82f, 27.13f};
    st.QuoteClose = {84.9f, 83.86f, 82.17f, 27.95f};
    st.QuoteVolume = {500001.0f, 634900.0f, 844600.0f, 2189400.0f};
    // NrOfRecords is the last valid index, 3 for four days, not the count.
    st.NrOfRecords = 3;
}

// The message texts come in from the caller, so the tests can compare them as given.
const SplitMessages kMessages{"Changed values in portfolio as well.", "Split ready."};

}  // namespace

TEST(SplitDateList, NewestFirstWithCloseAndLimitedToTheData) {
    ProgramState st;
    loadSeries(st);
    int n = 1;
    // n = 1 gives two entries, entries 0 through n, each the date, six spaces, "Close:" and the
    // close.
    EXPECT_EQ(DateListEntries(st, n),
              (std::vector<std::string>{"06/16/25      Close:27.95", "06/13/25      Close:82.17"}));
    n = 50;
    const auto all = DateListEntries(st, n);
    // n is passed in and out and is cut to NrOfRecords, so 50 becomes 3 and all four days are
    // listed.
    EXPECT_EQ(n, 3) << "the count is limited to NrOfRecords";
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all.back(), "06/11/25      Close:84.9");

    // -1 marks that no quotes are loaded, which gives an empty list.
    st.NrOfRecords = -1;  // nothing loaded
    n = 5;
    EXPECT_TRUE(DateListEntries(st, n).empty());
}

TEST(SplitRatio, NewOverOldAndRefusesWhatCannotBeUndone) {
    struct Case {
        const char* newShares;
        const char* oldShares;
        bool ok;
        float ratio;
    };
    // The ratio is new over old; "3x" and "2 " read as 3 and 2, so text after the number is
    // ignored, while zero, a negative, an empty or a non-numeric count on either side is refused.
    const Case cases[] = {
        {"1", "3", true, 1.0f / 3.0f}, {"2", "1", true, 2.0f},   {"3x", "2 ", true, 1.5f},
        {"1", "0", false, 0.0f},       {"0", "3", false, 0.0f},  {"-1", "3", false, 0.0f},
        {"", "3", false, 0.0f},        {"1", "abc", false, 0.0f},
    };
    for (const Case& c : cases) {
        // The sentinel -7 shows that a refused ratio leaves r untouched.
        float r = -7.0f;
        EXPECT_EQ(SplitRatio(c.newShares, c.oldShares, r), c.ok) << c.newShares << " : " << c.oldShares;
        if (c.ok) {
            EXPECT_EQ(r, c.ratio) << c.newShares << " : " << c.oldShares;
        } else {
            EXPECT_EQ(r, -7.0f) << "ratio left alone";
        }
    }
}

TEST(SplitStock, CorrectsOnlyTheQuotesBeforeTheChosenDate) {
    TempDataFolder f;
    loadSeries(f.st);
    // Date-list entry 0 is the newest quote (TotRegel 1); entry 0 here is the
    // first day after the split.
    ASSERT_TRUE(SplitStock(f.st, f.ui, 1.0f / 3.0f, 1));
    EXPECT_EQ(f.st.QuoteOpen, (std::vector<float>{28.03f, 28.23f, 27.87f, 27.3f}));
    EXPECT_EQ(f.st.QuoteHigh, (std::vector<float>{28.33f, 28.4f, 27.98f, 28.41f}));
    EXPECT_EQ(f.st.QuoteLow, (std::vector<float>{27.83f, 27.69f, 27.27f, 27.13f}));
    EXPECT_EQ(f.st.QuoteClose, (std::vector<float>{28.3f, 27.95f, 27.39f, 27.95f}));
    // 500001 x 3 = 1500003 (whole numbers); the chosen day keeps its volume.
    EXPECT_EQ(f.st.QuoteVolume, (std::vector<float>{1500003.0f, 1904700.0f, 2533800.0f, 2189400.0f}));

    // Undoing multiplies back: the cents of both roundings remain.
    ASSERT_TRUE(SplitStock(f.st, f.ui, 1.0f / (1.0f / 3.0f), 1));
    EXPECT_EQ(f.st.QuoteClose, (std::vector<float>{84.9f, 83.85f, 82.17f, 27.95f}));
    // Volumes come back exactly because they stayed whole numbers: 1500003 / 3 = 500001.
    EXPECT_EQ(f.st.QuoteVolume, (std::vector<float>{500001.0f, 634900.0f, 844600.0f, 2189400.0f}));
    EXPECT_TRUE(f.errorLog().empty());
}

TEST(SplitStock, ChosenOlderDateLeavesItAndLaterDaysAlone) {
    TempDataFolder f;
    loadSeries(f.st);
    // TotRegel 3 points at index 1, so only index 0 changes: 84.9 * 0.5 = 42.45 and 500001 / 0.5 =
    // 1000002.
    ASSERT_TRUE(SplitStock(f.st, f.ui, 0.5f, 3));  // entry 2: 06/12/25 is the first date after the split
    EXPECT_EQ(f.st.QuoteClose, (std::vector<float>{42.45f, 83.86f, 82.17f, 27.95f}));
    EXPECT_EQ(f.st.QuoteVolume[0], 1000002.0f);
    EXPECT_EQ(f.st.QuoteVolume[1], 634900.0f);

    // TotRegel 4 points at index 0, which has nothing before it, so the call succeeds and changes
    // nothing.
    ASSERT_TRUE(SplitStock(f.st, f.ui, 0.5f, 4));  // the oldest date: nothing lies before it
    EXPECT_EQ(f.st.QuoteClose[0], 42.45f);

    // TotRegel -3 would point at index 7, past the series, so the call fails and logs under its
    // routine name.
    EXPECT_FALSE(SplitStock(f.st, f.ui, 0.5f, -3)) << "past the series";
    EXPECT_NE(f.errorLog().find("frmMainChartelion.SplitStock"), std::string::npos);
}

TEST(RoundCents, HalvesGoToEven) {
    // 0.125 lies exactly between 0.12 and 0.13 and goes to the even 0.12, while 0.375 goes to the
    // even 0.38.
    EXPECT_EQ(RoundCents(0.125f), 0.12f);
    EXPECT_EQ(RoundCents(0.375f), 0.38f);
    EXPECT_EQ(RoundCents(27.953333f), 27.95f);
}

TEST(SplitPortfolio, DividesTheAmountOfTheStocksLinesOnly) {
    TempDataFolder f;
    f.st.FileNameQuotes = "Calderon Biotech.prn";
    // A portfolio line is account, name, amount, two values, a type and the quote file; only lines
    // whose last field equals FileNameQuotes without regard to case are changed.
    const std::string text =
        "Broker,Calderon Biotech,60,6525.35,0,B,Calderon Biotech.prn\r\n"
        "Broker,Calderon Biotech 2,33.3,100,0,B,Calderon Biotech.prn2\r\n"  // a longer file name
        "Pension,60,60,1000,0,B,calderon biotech.PRN\r\n"                   // name equal to the amount
        "Harbour Bank,Savings account,12500,0,187.5,S,\r\n";
    std::string result;
    // The amount is divided by the ratio: 60 / (1/3) = 180.
    ASSERT_TRUE(calcValuesEnReplacePortfolioTekst(f.st, f.ui, text, 1.0f / 3.0f, result));
    // The line ending in "prn2" and the savings line are kept, the name field "60" is left while
    // the amount beside it becomes 180, and the result has no final line end.
    EXPECT_EQ(result,
              "Broker,Calderon Biotech,180,6525.35,0,B,Calderon Biotech.prn\r\n"
              "Broker,Calderon Biotech 2,33.3,100,0,B,Calderon Biotech.prn2\r\n"
              "Pension,60,180,1000,0,B,calderon biotech.PRN\r\n"
              "Harbour Bank,Savings account,12500,0,187.5,S,");

    // A reverse split 3 : 1 of 100 shares gives 33.33.
    ASSERT_TRUE(calcValuesEnReplacePortfolioTekst(
        f.st, f.ui, "B,Calderon Biotech,100,1,0,B,Calderon Biotech.prn\r\n", 3.0f, result));
    // 100 / 3 = 33.333, rounded to cents.
    EXPECT_EQ(result, "B,Calderon Biotech,33.33,1,0,B,Calderon Biotech.prn");
}

TEST(SplitPortfolio, LineWithoutAmountIsReportedAndNothingChanges) {
    TempDataFolder f;
    f.st.FileNameQuotes = "x.prn";
    // The stock's line has only two fields, so there is no amount to divide.
    const std::string text = "a,x.prn\r\n";
    // The result starts as junk to show that a failure hands back the input text.
    std::string result = "junk";
    EXPECT_FALSE(calcValuesEnReplacePortfolioTekst(f.st, f.ui, text, 0.5f, result));
    EXPECT_EQ(result, text);
    EXPECT_NE(f.errorLog().find("frmSelectStock.calcValuesEnReplacePortfolioTekst"), std::string::npos);
    // The log also records the field count of the failing line.
    EXPECT_NE(f.errorLog().find("UBound(Portfolio)=1"), std::string::npos);
}

TEST(SplitSignals, ScalesTheStocksLevelsAndLeavesLookAlikes) {
    TempDataFolder f;
    f.st.Stock = "Calderon Biotech";
    f.st.FileNameQuotes = "Calderon Biotech.prn";
    const std::string text =
        "Norvale Industries,Norvale Industries.prn,43.8,59.1,41.2\r\n"
        "calderon biotech,old.prn,79.4,108.1,74.6\r\n"
        "Calderon Biotech Holdings,cbh.prn,79.4,108.1,74.6\r\n"
        "Calderon Biotech,Calderon Biotech.prn,0.125,9,x\r\n";
    std::string result;
    bool changed = false;
    // Lines are matched on the stock name without regard to case and get the stock's own spelling
    // and FileNameQuotes; levels are multiplied and rounded to cents: 79.4 / 3 gives 26.47, 108.1
    // / 3 gives 36.03, 74.6 / 3 gives 24.87, 0.125 / 3 gives 0.04, and "x" gives 0.
    ASSERT_TRUE(ScaleSignalLevels(f.st, f.ui, text, 1.0f / 3.0f, result, changed));
    EXPECT_TRUE(changed);
    EXPECT_EQ(result,
              "Norvale Industries,Norvale Industries.prn,43.8,59.1,41.2\r\n"
              "Calderon Biotech,Calderon Biotech.prn,26.47,36.03,24.87\r\n"
              "Calderon Biotech Holdings,cbh.prn,79.4,108.1,74.6\r\n"
              "Calderon Biotech,Calderon Biotech.prn,0.04,3,0\r\n");

    // A line of the stock with only four fields fails the whole rewrite and is logged.
    EXPECT_FALSE(ScaleSignalLevels(f.st, f.ui, "Calderon Biotech,c.prn,1,2\r\n", 0.5f, result, changed));
    EXPECT_NE(f.errorLog().find("frmSelectStock.cmdSplit_Click"), std::string::npos);
}

namespace {

class SplitFilesTest : public ::testing::Test {
protected:
    // Reads three days from file, so NrOfRecords is 2, then splits at TotRegel 1: the first two
    // days are scaled in memory before each test writes them.
    void SetUp() override {
        f.write("Quotes/Calderon Biotech.prn",
                "Calderon Biotech,CBT\r\n06/12/25,84.7,85.2,83.08,83.86,634900\r\n"
                "06/13/25,83.61,83.94,81.82,82.17,844600\r\n06/16/25,27.3,28.41,27.13,27.95,2189400\r\n");
        ASSERT_TRUE(ReadQuotes2(f.st, f.ui, "Calderon Biotech.prn"));
        f.st.FileNameQuotes = "Calderon Biotech.prn";
        ASSERT_TRUE(SplitStock(f.st, f.ui, kRatio, 1));
    }
    static constexpr float kRatio = 1.0f / 3.0f;
    TempDataFolder f;
};

}  // namespace

TEST_F(SplitFilesTest, ConfirmedSplitRewritesQuotesPortfolioAndSignalsWithBackups) {
    const std::string portfolio =
        "Broker,Calderon Biotech,60,6525.35,0,B,Calderon Biotech.prn\r\nHarbour Bank,Savings account,12500,0,187.5,S,\r\n";
    const std::string signals =
        "Norvale Industries,Norvale Industries.prn,43.8,59.1,41.2\r\nCalderon Biotech,Calderon Biotech.prn,79.4,108.1,74.6\r\n";
    f.write("Portfolio.clx", portfolio);
    f.write("Signals.ini", signals);

    // Writes the scaled quotes and applies the same ratio to the portfolio and the signals list.
    WriteSplitToFiles(f.st, f.ui, kRatio, kMessages);

    EXPECT_EQ(f.read("Quotes/Calderon Biotech.prn"),
              "Calderon Biotech,CBT\r\n06/12/25,28.23,28.4,27.69,27.95,1904700\r\n"
              "06/13/25,27.87,27.98,27.27,27.39,2533800\r\n06/16/25,27.3,28.41,27.13,27.95,2189400\r\n");
    // The quote backup still holds the unsplit line.
    EXPECT_NE(f.read("Quotes/Calderon Biotech.bak").find("06/12/25,84.7,85.2,83.08,83.86,634900"), std::string::npos);
    EXPECT_EQ(f.read("Portfolio.clx"),
              "Broker,Calderon Biotech,180,6525.35,0,B,Calderon Biotech.prn\r\nHarbour Bank,Savings account,12500,0,187.5,S,\r\n");
    EXPECT_EQ(f.read("Portfolio.bak"), portfolio);
    EXPECT_EQ(f.read("Signals.ini"),
              "Norvale Industries,Norvale Industries.prn,43.8,59.1,41.2\r\nCalderon Biotech,Calderon Biotech.prn,26.47,36.03,24.87\r\n");
    EXPECT_EQ(f.read("Signals.bak"), signals);
    // The portfolio message comes first, then the closing message.
    EXPECT_EQ(f.ui.messages, (std::vector<std::string>{kMessages.portfolioChanged, kMessages.splitReady}));
    EXPECT_TRUE(f.errorLog().empty());
}

TEST_F(SplitFilesTest, StockNeitherInPortfolioNorSignalsChangesOnlyTheQuotes) {
    const std::string portfolio = "Broker,Tessaro Foods,150,7013.45,96.75,B,Tessaro Foods.prn\r\n";
    const std::string signals = "Norvale Industries,Norvale Industries.prn,43.8,59.1,41.2\r\n";
    f.write("Portfolio.clx", portfolio);
    f.write("Signals.ini", signals);

    // Neither list holds a line of the split stock.
    WriteSplitToFiles(f.st, f.ui, kRatio, kMessages);

    EXPECT_NE(f.read("Quotes/Calderon Biotech.prn").find("06/12/25,28.23,"), std::string::npos);
    EXPECT_EQ(f.read("Portfolio.clx"), portfolio);
    EXPECT_EQ(f.read("Signals.ini"), signals);
    // A list the split leaves untouched is not rewritten, so it gets no backup and no message.
    EXPECT_FALSE(f.exists("Portfolio.bak"));
    EXPECT_FALSE(f.exists("Signals.bak"));
    EXPECT_TRUE(f.ui.messages.empty()) << "no portfolio message and no \"Split ready.\"";
}

TEST_F(SplitFilesTest, MissingListFilesAreNoError) {
    // Neither Portfolio.clx nor Signals.ini exists here, and the write creates neither.
    WriteSplitToFiles(f.st, f.ui, kRatio, kMessages);
    EXPECT_FALSE(f.exists("Portfolio.clx"));
    EXPECT_FALSE(f.exists("Signals.ini"));
    EXPECT_TRUE(f.ui.messages.empty());
    EXPECT_TRUE(f.errorLog().empty());
}
