/*
 * Exercises the signals list file and the signals overview calculations, each test on a temporary
 * data folder of its own. The list tests drive AddSignal, ChangeSignal, DeleteSignal and
 * MoveSignal through Signals.ini and compare the written text and its .bak backup. The charting
 * tests feed band levels and small quote files to the position and alert routines. The trend and
 * oscillator tests build quote files with QuoteFile and Rising, compute rows through a SignalWork
 * made by MakeSignalWork, and look in the error log for the name of the routine that reported a
 * failure.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "core/shell/NumberText.h"
#include "core/signals/SignalCalc.h"
#include "core/signals/SignalsList.h"
#include "core/store/FileRoutines.h"

using namespace chartelion;
using namespace chartelion::signalcalc;
using chartelion::testing::TempDataFolder;

namespace {

// A quote file of consecutive days with the closes given; high and low one
// above and below the close.
std::string QuoteFile(const std::string& name, const std::vector<float>& closes,
                      const std::vector<float>& volumes = {}) {
    // The header repeats the name as name and code; each quote line is date, open, high, low,
    // close, volume, with the open equal to the close.
    std::string text = name + "," + name + "\r\n";
    // Line i is dated i day serials after the first, so the closes keep their order in the file.
    std::int64_t day = DaySerial(2010, 1, 4);
    for (std::size_t i = 0; i < closes.size(); ++i) {
        // volumes must be empty or at least as long as closes, since it is indexed by the same i.
        const float v = volumes.empty() ? 1000.0f : volumes[i];
        // A close of 10 with no volumes gives the line date,10,11,9,10,1000.
        text += QuoteDateFromSerial(day + static_cast<std::int64_t>(i)) + "," + FormatGeneral(closes[i]) + "," +
                FormatGeneral(closes[i] + 1) + "," + FormatGeneral(closes[i] - 1) + "," + FormatGeneral(closes[i]) +
                "," + FormatGeneral(v) + "\r\n";
    }
    return text;
}

// An arithmetic series: Rising(3) gives 10, 10.5, 11, and Rising(200) ends at 109.5.
std::vector<float> Rising(int n, float from = 10.0f, float step = 0.5f) {
    std::vector<float> v;
    for (int i = 0; i < n; ++i) v.push_back(from + step * static_cast<float>(i));
    return v;
}

// Fixes the averaging, MACD and RSI periods so the results do not hang on the state's defaults.
struct SignalsFolder : TempDataFolder {
    SignalsFolder() {
        st.EvgPeriod1 = 5;
        st.EvgPeriod2 = 10;
        st.MACDperiod = 12;
        st.RSIperiod = 14;
        // Two Shares stocks; AddSignal takes a stock's quote file from this list, and a stock not
        // in it gets an empty file field.
        write("StockList.clx", "Shares,Acme,ACM,acme.prn\r\nShares,Beta,BET,beta.prn\r\n");
    }
};

}  // namespace

// ---- the list file ----------------------------------------------------------------

TEST(SignalsList, AssemblesLinesAndKeepsLevelsAsTyped) {
    // The fields come out in order: name, quote file, then the three levels as given.
    EXPECT_EQ(AssembleSignalLine("Acme", "acme.prn", "11.5", "14", "10.8"), "Acme,acme.prn,11.5,14,10.8");
    EXPECT_EQ(AssembleSignalLine("Acme, Inc", "a.prn", "1", "2", "3"), "Acme,Inc,a.prn,1,2,3");

    SignalsFolder f;
    EXPECT_TRUE(ReadSignalsLines(f.st, f.ui).empty()) << "an absent list is an empty one";
    // The level keeps its leading and trailing zeros as typed, and the file name is looked up in
    // the stock list.
    EXPECT_EQ(AddSignal(f.st, f.ui, "Acme", "011.50", "14", "10.8"), "Acme,acme.prn,011.50,14,10.8");
    EXPECT_EQ(AddSignal(f.st, f.ui, "Nobody", "1", "2", "3"), "Nobody,,1,2,3") << "unknown stock: no file";
    // Each AddSignal appends one line ending in CRLF.
    EXPECT_EQ(f.read("Signals.ini"), "Acme,acme.prn,011.50,14,10.8\r\nNobody,,1,2,3\r\n");

    const SignalEntry e = ParseSignalLine(ReadSignalsLines(f.st, f.ui)[0]);
    EXPECT_EQ(e.support, "011.50");
    // supportValue parses the stored text, so "011.50" gives 11.5, while SignalLevelText reprints
    // it with the separator given and drops both extra zeros.
    EXPECT_EQ(e.supportValue(), 11.5f);
    EXPECT_EQ(SignalLevelText(e.support, ','), "11,5");
    EXPECT_EQ(SignalLevelText(e.support, '.'), "11.5");
    EXPECT_EQ(ParseSignalLine("Short,x").stopLoss, "") << "missing fields read as empty";
}

TEST(SignalsList, AppendAfterAHandEditedLastLineKeepsBothEntries) {
    SignalsFolder f;
    // The hand-edited file has no final line end.
    f.write("Signals.ini", "Beta,beta.prn,1,2,3");
    AddSignal(f.st, f.ui, "Acme", "4", "5", "6");
    // The appended entry still starts on a line of its own instead of running into the last one.
    EXPECT_EQ(ReadSignalsLines(f.st, f.ui),
              (std::vector<std::string>{"Beta,beta.prn,1,2,3", "Acme,acme.prn,4,5,6"}));
}

TEST(SignalsList, ChangeDeleteAndMoveRewriteTheFileWithABackup) {
    SignalsFolder f;
    // The third line is the first stock spelled in capitals; the fourth repeats the second
    // exactly.
    const std::string original = "Acme,acme.prn,1,2,3\r\nBeta,beta.prn,4,5,6\r\nACME,acme.prn,7,8,9\r\n"
                                 "Beta,beta.prn,4,5,6\r\n";
    f.write("Signals.ini", original);

    // ChangeSignal takes a comma as decimal separator, so "10,5" is accepted and stored as 10.5.
    ASSERT_TRUE(ChangeSignal(f.st, f.ui, "Acme", "10,5", "20", "9"));
    EXPECT_EQ(f.read("Signals.ini"), "Acme,acme.prn,10.5,20,9\r\nBeta,beta.prn,4,5,6\r\nAcme,acme.prn,10.5,20,9\r\n"
                                     "Beta,beta.prn,4,5,6\r\n")
        << "every line of the stock, whatever its case, becomes the new line; ',' becomes '.'";
    // The backup holds the file as it was before the change, and the temporary file is gone once
    // the new text is in place.
    EXPECT_EQ(f.read("Signals.bak"), original);
    EXPECT_FALSE(f.exists("Signals.tmp"));

    // Index 1 is the Beta line; because the fourth line is identical, both are removed.
    ASSERT_TRUE(DeleteSignal(f.st, f.ui, 1));
    EXPECT_EQ(f.read("Signals.ini"), "Acme,acme.prn,10.5,20,9\r\nAcme,acme.prn,10.5,20,9\r\n")
        << "the identical Beta line goes with it";

    f.write("Signals.ini", "A,a,1,1,1\r\nB,b,2,2,2\r\nC,c,3,3,3\r\n");
    // k is the entry to move down one place; moved and after are the expected return value and
    // file text.
    struct Move {
        int k;
        bool moved;
        const char* after;
    };
    // Each step works on the file the previous one left: A,B,C becomes B,A,C, then B,C,A; index 2
    // (now last) and -1 are refused and leave the text as it stands.
    const Move moves[] = {
        {0, true, "B,b,2,2,2\r\nA,a,1,1,1\r\nC,c,3,3,3\r\n"},
        {1, true, "B,b,2,2,2\r\nC,c,3,3,3\r\nA,a,1,1,1\r\n"},
        {2, false, "B,b,2,2,2\r\nC,c,3,3,3\r\nA,a,1,1,1\r\n"},  // the last one cannot go down
        {-1, false, "B,b,2,2,2\r\nC,c,3,3,3\r\nA,a,1,1,1\r\n"},
    };
    for (const auto& m : moves) {
        // MoveSignal swaps entry k with entry k + 1.
        EXPECT_EQ(MoveSignal(f.st, f.ui, m.k), m.moved) << m.k;
        EXPECT_EQ(f.read("Signals.ini"), m.after) << m.k;
    }

    f.write("Signals.ini", "Only,o.prn,1,2,3\r\n");
    ASSERT_TRUE(DeleteSignal(f.st, f.ui, 0));
    // Removing the only entry deletes Signals.ini rather than leaving it empty, and a delete on
    // the absent list then reports false.
    EXPECT_FALSE(f.exists("Signals.ini")) << "deleting the last entry removes the file";
    EXPECT_FALSE(DeleteSignal(f.st, f.ui, 0));
}

TEST(SignalsList, WritersRefuseWhatIsNotALevelOrWouldSplitTheLine) {
    struct Case {
        const char* support;
        bool number;
    };
    // By these cases a level is digits with at most one point and at least one digit; a sign, a
    // comma, a space or a second point makes it no level.
    const Case cases[] = {
        {"43.8", true}, {"011.50", true}, {"7", true}, {".5", true}, {"5.", true},
        {".", false},   {"", false},      {"43,8", false}, {"-4", false}, {"1.2.3", false}, {"4 ", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsSignalLevel(c.support), c.number) << c.support;

    SignalsFolder f;
    const std::string original = "Acme,acme.prn,1,2,3\r\n";
    f.write("Signals.ini", original);
    // Only the rejected levels are tried, and the list is written back after each so every case
    // starts from the same file.
    for (const auto& c : cases) {
        if (c.number) continue;
        // AddSignal returns an empty line and appends nothing when the level is refused.
        EXPECT_EQ(AddSignal(f.st, f.ui, "Beta", c.support, "60", "40"), "") << c.support;
        // Change takes a locale comma for the point, so only "43,8" is a level there.
        const bool changed = ChangeSignal(f.st, f.ui, "Acme", c.support, "60", "40");
        EXPECT_EQ(changed, std::string(c.support) == "43,8") << c.support;
        if (!changed) {
            EXPECT_EQ(f.read("Signals.ini"), original) << c.support;
        }
        f.write("Signals.ini", original);
    }
    // A comma in the stock name would add a field, so the entry is refused.
    EXPECT_EQ(AddSignal(f.st, f.ui, "Beta,x", "1", "2", "3"), "") << "a name may not split the line";
    EXPECT_EQ(f.read("Signals.ini"), original);
}

TEST(SignalsList, AChangeOfAStockNoLongerListedWritesNothing) {
    SignalsFolder f;
    const std::string original = "Acme,acme.prn,1,2,3\r\n";
    f.write("Signals.ini", original);
    // The upper-case spelling matches the listed name, while a longer name does not, so the match
    // is on the whole name without regard to case.
    EXPECT_TRUE(SignalsListHolds(f.st, f.ui, "ACME"));
    EXPECT_FALSE(SignalsListHolds(f.st, f.ui, "Acme Old"));
    // A change for a name not in the list returns false and the file keeps its text.
    EXPECT_FALSE(ChangeSignal(f.st, f.ui, "Acme Old", "4", "5", "6"));
    EXPECT_EQ(f.read("Signals.ini"), original);
}

// ---- Charting -------------------------------------------------------------------

TEST(SignalCharting, BandPositionAndAlertEdges) {
    // S and R are support and resistance, H and L the last high and low, p the expected position
    // and alert its class.
    struct Case {
        float S, R, H, L;
        float p;
        AlertClass alert;
        const char* what;
    };
    // The expected p fit (x - S) / (R - S) * 100, with x the high when its position is at least 50
    // and the low otherwise: in the inverted band the high gives 1, so the low gives (5 - 100) /
    // (0 - 100) * 100 = 95. By these cases above 100 is green, 100, 95 and 0 orange, 90, 50 and 10
    // none, below 0 red.
    const Case cases[] = {
        {10, 10, 50, 1, 0, AlertClass::Orange, "R = S gives 0 and an orange alert"},
        {0, 100, 120, 90, 120, AlertClass::Green, "high above the resistance"},
        {0, 100, 100, 90, 100, AlertClass::Orange, "exactly 100 is close to the resistance"},
        {0, 100, 90, 80, 90, AlertClass::None, "exactly 90 is no alert"},
        {0, 100, 50, -20, 50, AlertClass::None, "a high at exactly 50 stands, the low is not looked at"},
        {0, 100, 40, 10, 10, AlertClass::None, "a low at exactly 10 is no alert"},
        {0, 100, 40, 0, 0, AlertClass::Orange, "a low at exactly 0 is close to the support"},
        {0, 100, 40, -5, -5, AlertClass::Red, "the low passed the support"},
        {100, 0, 99, 5, 95, AlertClass::Orange, "an inverted band measures the low from the support"},
    };
    for (const auto& c : cases) {
        const float p = calcSupResStopDistance(c.S, c.R, c.H, c.L);
        EXPECT_EQ(p, c.p) << c.what;
        EXPECT_EQ(ClassifyAlert(p), c.alert) << c.what;
    }
    // kNoBand stands for a row without a band and never raises an alert.
    EXPECT_EQ(ClassifyAlert(kNoBand), AlertClass::None);
}

TEST(SignalCharting, AlertKeysNeverMatchInsideLongerNumbers) {
    // SaveAlerts appends an index to a list string wrapped in commas, so ",11," holds 11 and a
    // search for ",1," does not find it inside 11.
    SignalAlerts a;
    SaveAlerts(a, 11, 150);   // green
    SaveAlerts(a, 3, -1);     // red
    SaveAlerts(a, 0, 95);     // orange
    // Index 3 is appended to the orange list after it was already red, so orange reads ",0,3,",
    // yet of(3) still reports red.
    SaveAlerts(a, 3, 95);     // red wins over orange
    SaveAlerts(a, 5, 50);     // none
    EXPECT_EQ(a.green, ",11,");
    EXPECT_EQ(a.orange, ",0,3,");
    EXPECT_EQ(a.of(11), AlertClass::Green);
    EXPECT_EQ(a.of(1), AlertClass::None);
    EXPECT_EQ(a.of(3), AlertClass::Red);
    EXPECT_EQ(a.of(0), AlertClass::Orange);
    EXPECT_EQ(a.of(5), AlertClass::None);
}

TEST(SignalCharting, RowReadsTheLastLineOnceAndAMissingFileGivesZero) {
    SignalsFolder f;
    // The last quote line has high 2.5, low 1 and close 2; only that line is read.
    f.write("Quotes/acme.prn", "Acme,ACM\r\n01/04/10,1,2,0.5,1.5,100\r\n01/05/10,1.5,2.5,1,2,200\r\n");
    // The support of the row comes from the third field of the signal line.
    const ChartingRow r = ReadChartingRow(f.st, f.ui, "Acme,acme.prn,1.1,3,0.9");
    EXPECT_EQ(r.lastHigh, 2.5f);
    EXPECT_EQ(r.lastLow, 1.0f);
    EXPECT_EQ(r.lastClose, 2.0f);
    EXPECT_EQ(r.support, 1.1f);
    EXPECT_FALSE(r.quotesMissing);
    EXPECT_TRUE(f.ui.messages.empty());

    // A quote file named in the entry but absent sets quotesMissing, leaves every value at zero
    // and adds exactly one message.
    const ChartingRow gone = ReadChartingRow(f.st, f.ui, "Gone,gone.prn,1,2,3");
    EXPECT_TRUE(gone.quotesMissing);
    EXPECT_EQ(gone.lastClose, 0.0f);
    ASSERT_EQ(f.ui.messages.size(), 1u) << "one message for the entry, not one per field";

    // An empty file field means there is nothing to read: the row is not marked missing and no
    // further message is added.
    const ChartingRow noFile = ReadChartingRow(f.st, f.ui, "Nobody,,1,2,3");
    EXPECT_FALSE(noFile.quotesMissing);
    EXPECT_EQ(noFile.lastHigh, 0.0f);
    EXPECT_EQ(f.ui.messages.size(), 1u);
}

// ---- symbols and texts -------------------------------------------------------------

TEST(SignalTexts, SymbolScales) {
    // Trend marks: 70 and above " +++", 38 to 69 " ++", 6 to 37 " +", -5 to 5 " o", mirrored below
    // zero.
    const std::pair<int, const char*> trend[] = {{70, " +++"}, {69, " ++"}, {38, " ++"}, {37, " +"}, {6, " +"},
                                                 {5, " o"},    {-5, " o"},  {-6, " -"},  {-37, " -"}, {-38, " --"},
                                                 {-69, " --"}, {-70, " ---"}};
    for (const auto& [v, s] : trend) EXPECT_EQ(TrendSymbol(static_cast<std::int16_t>(v)), s) << v;
    // Position has no neutral mark: 1 to 33 is " +", while 0 down to -33 is " -"; 34 and 68 start
    // the next marks on either side.
    const std::pair<int, const char*> position[] = {{68, " +++"}, {67, " ++"}, {34, " ++"}, {33, " +"},
                                                    {1, " +"},    {0, " -"},   {-33, " -"}, {-34, " --"},
                                                    {-67, " --"}, {-68, " ---"}};
    for (const auto& [v, s] : position) EXPECT_EQ(PositionSymbol(static_cast<std::int16_t>(v)), s) << v;
}

TEST(SignalTexts, OscillatorRowTexts) {
    // MacdText prints the signed value with three decimals, then " ; " and the trend mark of its
    // second argument, here 40 giving " ++".
    EXPECT_EQ(MacdText(0.123f, 40), " +0.123 ;  ++");
    EXPECT_EQ(MacdText(-0.045f, -10), "  -0.045 ;  -");
    EXPECT_EQ(MacdText(0.0f, 0), " +0.000 ;  o") << "zero counts as positive";
    EXPECT_EQ(MacdText(1.2345f, 0, ','), " +1,234 ;  o") << "locale separator, thousandths rounded";
    // RsiText prints the value rounded to a whole number and the trend mark of the second
    // argument: 10 gives " +".
    EXPECT_EQ(RsiText(55.0f, 10), " 55 ;   +");
    EXPECT_EQ(RsiText(54.5f, 0), " 54 ;   o") << "halves to even";
    // SrcText chooses "up" or "down" by the sign of the change, with zero counting as down, and
    // prints the value as a whole number.
    const std::tuple<float, float, const char*> src[] = {
        {12, 1, "   12 ;  up"}, {104, -1, " 104 ;  down"}, {5, 0, "   5 ;  down"}, {-5, 1, "   -5 ;  up"},
        {-12, 1, " -12 ;  up"}};
    for (const auto& [v, change, text] : src) EXPECT_EQ(SrcText(v, change), text) << v;
}

// ---- the smoothing helpers ----------------------------------------------------------

TEST(SignalSmoothing, MaxHellingAndDoubleSmoothingOnAHandSeries) {
    TempDataFolder f;
    // The steps E[i] - E[i-1] for i = 1..5 are 1, 2, 3, 4 and -1.
    const std::vector<float> E = {0, 1, 3, 6, 10, 9};
    // The second argument is the window length and the third its last step: three steps ending at
    // 5 are 3, 4, -1, whose maximum is 4.
    EXPECT_EQ(calcMaxHelling(f.st, f.ui, E, 3, 5), 4.0f) << "steps 3..5";
    EXPECT_EQ(calcMaxHelling(f.st, f.ui, E, 2, 3), 3.0f) << "steps 2..3";
    // Nine steps ending at step 3 would start before step 1, so the window is steps 1..3 with 1,
    // 2, 3 and a maximum of 3.
    EXPECT_EQ(calcMaxHelling(f.st, f.ui, E, 9, 3), 3.0f) << "a window before the start begins at 1";
    EXPECT_EQ(calcMaxHelling(f.st, f.ui, E, 0, 3), 0.0f) << "an empty window";

    const std::vector<float> D = {0, 1, 3, 6, 10};
    struct Case {
        int start;
        float maxIn, maxOut;
    };
    // m ends as the largest rise between successive smoothed values; for start 0 that is 8.34375 -
    // 4.875 = 3.46875, with s1 = 0.5 * 1 + 0.5 * (0 + 1) = 1 from level 0 and trend D(1) - D(0) =
    // 1.
    const Case cases[] = {
        {0, 0, 3.46875f},   // s = 0, 1, 2.5, 4.875, 8.34375
        {-4, 0, 3.46875f},  // a negative start is 0
        {2, 0, 2.5f},       // the trend still starts from D(1) - D(0): s(4) = 8.5
        {0, 100, 100},      // the maximum is only ever raised
    };
    for (const auto& c : cases) {
        float m = c.maxIn;
        // m is passed in and out and is only raised, as the case starting at 100 shows.
        calcEVGdouble(f.st, f.ui, c.start, D, m, 0.5f, 0.5f);
        EXPECT_EQ(m, c.maxOut) << c.start;
    }
    EXPECT_EQ(D, (std::vector<float>{0, 1, 3, 6, 10})) << "the input is left alone";
    // None of the starts above logs anything.
    EXPECT_TRUE(f.errorLog().empty());

    float m = 0;
    // Start 4 is the last index of D, which leaves no value to take a first trend from.
    calcEVGdouble(f.st, f.ui, 4, D, m, 0.5f, 0.5f);
    EXPECT_NE(f.errorLog().find("frmSignalsOverview.calcEVGdouble"), std::string::npos)
        << "a start at the last index has no second value";
}

// ---- Trend and Oscillators ----------------------------------------------------------

TEST(SignalTrend, FlatSeriesHasNoTrendAndNoPosition) {
    SignalsFolder f;
    // 120 equal closes with every volume at 1000, so nothing moves.
    f.write("Quotes/flat.prn", QuoteFile("Flat", std::vector<float>(120, 20.0f)));
    SignalWork w = MakeSignalWork(f.st);
    // The flag is read as "keep running"; the stop test passes false instead.
    const bool running = true;
    const TrendRow r = ComputeTrendRow(w, f.st, f.ui, "flat.prn", running);
    EXPECT_TRUE(r.complete);
    EXPECT_EQ(r.shortTrend, 0);
    EXPECT_EQ(r.longTrend, 0);
    EXPECT_EQ(r.obv, 0);
    EXPECT_EQ(r.position, 0.0f);
    EXPECT_EQ(TrendSymbol(r.shortTrend), " o");
    EXPECT_EQ(PositionSymbol(r.roundedPosition()), " -");
    // The position divides by the difference of the two averages, which is zero here; the error is
    // logged under the routine's name and the row still comes back complete with zeros.
    EXPECT_NE(f.errorLog().find("frmSignalsOverview.calcEVGposition"), std::string::npos)
        << "equal averages divide by zero";
    EXPECT_NE(f.errorLog().find("Division by zero"), std::string::npos);
}

TEST(SignalTrend, RisingSeriesTrendsUpWithTheShortAverageAbove) {
    SignalsFolder f;
    // Closes rise by 0.5 and volumes by 10 each day, so every day closes higher and the on-balance
    // volume only grows.
    f.write("Quotes/acme.prn", QuoteFile("Acme", Rising(200), Rising(200, 1000, 10)));
    SignalWork w = MakeSignalWork(f.st);
    const bool running = true;
    const TrendRow r = ComputeTrendRow(w, f.st, f.ui, "acme.prn", running);
    EXPECT_TRUE(f.errorLog().empty()) << f.errorLog();
    EXPECT_EQ(TrendSymbol(r.shortTrend), " +++");
    EXPECT_EQ(TrendSymbol(r.longTrend), " +++");
    EXPECT_EQ(PositionSymbol(r.roundedPosition()), " +++");
    EXPECT_GT(r.obv, 0);
}

TEST(SignalTrend, EachEntryOnItsOwnAfterAMissingFile) {
    SignalsFolder f;
    f.write("Quotes/acme.prn", QuoteFile("Acme", Rising(200)));
    // Stands in for the main window showing another stock with its indicators already computed.
    f.st.Stock = "Shown";
    f.st.ObvDone = f.st.MacdDone = f.st.RsiDone = f.st.SrcDone = true;
    const bool running = true;

    // A fresh SignalWork gives the reference results for the good file.
    SignalWork alone = MakeSignalWork(f.st);
    const TrendRow expected = ComputeTrendRow(alone, f.st, f.ui, "acme.prn", running);
    const OscillatorRow expectedOsc = ComputeOscillatorRow(alone, f.st, f.ui, "acme.prn", running);

    // This work first meets a failing entry and must then give the same results as the fresh one,
    // so no state from the failure carries over.
    SignalWork w = MakeSignalWork(f.st);
    const TrendRow gone = ComputeTrendRow(w, f.st, f.ui, "gone.prn", running);
    EXPECT_EQ(gone.shortTrend, 0);
    EXPECT_FALSE(f.errorLog().empty()) << "the failing entry is reported";
    const TrendRow after = ComputeTrendRow(w, f.st, f.ui, "acme.prn", running);
    EXPECT_EQ(after.shortTrend, expected.shortTrend);
    EXPECT_EQ(after.longTrend, expected.longTrend);
    EXPECT_EQ(after.position, expected.position);
    EXPECT_EQ(after.obv, expected.obv);
    ComputeOscillatorRow(w, f.st, f.ui, "gone.prn", running);
    const OscillatorRow osc = ComputeOscillatorRow(w, f.st, f.ui, "acme.prn", running);
    EXPECT_EQ(osc.macd, expectedOsc.macd);
    EXPECT_EQ(osc.rsi, expectedOsc.rsi);
    EXPECT_EQ(osc.src, expectedOsc.src);
    EXPECT_FALSE(osc.macd.empty());

    // After the rows, the main window's stock is back and Fout is clear.
    EXPECT_EQ(f.st.Stock, "Shown") << "the main window keeps its stock";
    EXPECT_FALSE(f.st.Fout);
    // The done flags are cleared rather than restored.
    EXPECT_FALSE(f.st.ObvDone || f.st.MacdDone || f.st.RsiDone || f.st.SrcDone)
        << "the main window computes these afresh for its own stock";
}

TEST(SignalTrend, StopEndsTheEntryBetweenSteps) {
    SignalsFolder f;
    f.write("Quotes/acme.prn", QuoteFile("Acme", Rising(200)));
    SignalWork w = MakeSignalWork(f.st);
    // false tells both routines to stop.
    const bool stopped = false;
    EXPECT_FALSE(ComputeTrendRow(w, f.st, f.ui, "acme.prn", stopped).complete);
    EXPECT_FALSE(ComputeOscillatorRow(w, f.st, f.ui, "acme.prn", stopped).complete);
    // Two calls gave two event pumps, so each call pumps events once before it sees the stop and
    // ends the entry incomplete.
    EXPECT_EQ(f.ui.eventPumps, 2);
}

TEST(SignalOscillators, RsiThatHardlyMovesGivesAnEmptyRowAfterAReport) {
    SignalsFolder f;
    // Rising every day but for a tiny dip now and then: the RSI stays near 100.
    std::vector<float> closes = Rising(200, 10, 1);
    // Every twentieth close is set 0.001 below the one before, a dip too small to pull the RSI off
    // its top.
    for (std::size_t i = 20; i < closes.size(); i += 20) closes[i] = closes[i - 1] - 0.001f;
    f.write("Quotes/acme.prn", QuoteFile("Acme", closes));
    SignalWork w = MakeSignalWork(f.st);
    // ReadSignalQuotes only loads the quotes into w, so calcRSI and calcSRC can be called on their
    // own.
    ReadSignalQuotes(w, f.ui, "acme.prn");
    EXPECT_EQ(calcRSI(w, f.st, f.ui), "");
    EXPECT_NE(f.errorLog().find("frmSignalsOverview.calcRSI"), std::string::npos);
    const std::string src = calcSRC(w, f.st, f.ui);
    // The SRC text still carries its separator although the RSI failed.
    EXPECT_NE(src.find(" ;  "), std::string::npos) << "the other columns are unaffected: " << src;
}

TEST(SignalTrend, AValueBeyondSixteenBitsIsReportedAsZero) {
    SignalsFolder f;
    std::vector<float> volumes(200, 1000.0f);
    // The marker value lets the last volume be found in the text.
    volumes.back() = 12345.0f;
    std::string text = QuoteFile("Odd", Rising(200), volumes);
    // A volume beyond single precision reads as infinity.
    text.replace(text.rfind(",12345\r\n"), 8, ",1e39\r\n");
    f.write("Quotes/odd.prn", text);
    SignalWork w = MakeSignalWork(f.st);
    ReadSignalQuotes(w, f.ui, "odd.prn");
    // The on-balance volume then does not fit the result, so calcOBVtrend logs and returns 0.
    EXPECT_EQ(calcOBVtrend(w, f.st, f.ui), 0);
    EXPECT_NE(f.errorLog().find("frmSignalsOverview.calcOBVtrend"), std::string::npos);

    std::int16_t out = 7;
    // 40000 lies outside -32768..32767 and NaN has no value, so both are refused; -2.5 rounds half
    // to even, giving -2.
    EXPECT_FALSE(RoundToInt16(40000.0f, out));
    EXPECT_FALSE(RoundToInt16(NAN, out));
    EXPECT_TRUE(RoundToInt16(-2.5f, out));
    EXPECT_EQ(out, -2);
}
