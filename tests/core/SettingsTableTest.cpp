// Every row of the settings file at once: the exact bytes of a new file, the
// values absent keys take, and that each key fills its own member.

#include <gtest/gtest.h>

#include <map>

#include "TestSupport.h"
#include "core/shell/Settings.h"
#include "core/store/FileRoutines.h"

using namespace chartelion;
using chartelion::testing::TempDataFolder;

namespace {

// Appends CRLF after every line, the last one included, so the text ends in "\r\n" and an empty
// list gives an empty string, matching how the settings file is compared byte for byte below.
std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return text;
}

// The file a first start writes, in order, with the stock list's first line
// "Index,First,FST,First.prn".
std::vector<std::string> newFileLines() {
    // The 49 rows a first start writes, in file order. FileName and Stock follow the stock list's
    // first line, "First.prn" and "First". Language, ImportSettings and ImportLabels use the same
    // function and constants as the program, so the expected text tracks them instead of fixing
    // their values.
    return {"RS=0", "FileName=First.prn", "Stock=First", "Period=2", "AvgVol=21", "EVG1=13", "EVG2=175", "MACD=12",
            "RSI=14", "ADX=13", "StochInd=5", "WmR=7", "BolB=1.5", "CheckDataDefault=1", "MacdColors=True",
            "CandleSticks=True", "chkCalcOnLoad=1", "chkHighLowType0=1", "chkHighLowType1=0", "chkHighLowType2=0",
            "chkHighLowType3=0", "cboHighLowType0=0", "cboHighLowType1=1", "cboHighLowType2=2", "cboHighLowType3=3",
            "optNrOfDays=1", "CheckDataSelect=1", "MoveSelected2Backup=1", "MoveSelImport2Backup=1",
            "MoveAll2Backup=1", "chkAppendInsert=1", "WindowLeft=1000", "WindowTop=150", "WindowHeight=9500",
            "WindowWidth=13000", "Language=" + GetDefaultLanguage(), "SelectOnTop=False", "OverwriteBackup=True",
            std::string("ImportSettings=") + kDefaultImportSettings, std::string("ImportLabels=") + kDutchImportLabels,
            "MACD Width=2", "Volume Width=2", "Kleur koersgrafiek=16777215", "Kleur indicatorgrafiek=16777215",
            "Kleur indicatorlijn=16711680", "Kleur korte EVG=16711830", "Kleur lange EVG=16711680",
            "Dikte indicatorlijn=1", "Dikte EVG=1"};
}

// Rebuilds the file text from the members alone, passing the window geometry, RS_i and
// DataPeriodSetting as SettingsText's explicit arguments. The result has no final CRLF, which is
// why the caller appends one before comparing with joinLines.
std::string fileFromMembers(const ProgramState& st) {
    return SettingsText(st, {st.WindowLeft, st.WindowTop, st.WindowHeight, st.WindowWidth}, st.RS_i,
                        std::to_string(st.DataPeriodSetting));
}

}  // namespace

TEST(SettingsTable, NewFileAndAbsentKeysGiveTheirColumns) {
    TempDataFolder f;
    f.write("StockList.clx", "Index,First,FST,First.prn\r\nShares,Other,OTH,Other.prn\r\n");
    SettingsHost host;
    ReadStartupSettings(f.st, f.ui, host);
    // With no Chartelion.ini, the read writes a new one. Comparing the whole file catches any
    // reordered, missing or extra row, and any line ending other than CRLF.
    EXPECT_EQ(f.read("Chartelion.ini"), joinLines(newFileLines()));

    // Where reading a file without the key differs from a new file.
    const std::map<std::string, std::string> missingDiffers = {
        {"EVG2", "150"},
        {"WindowLeft", "100"},
        {"WindowTop", "100"},
        {"Language", "English"},
        {"SelectOnTop", "True"},
        {"OverwriteBackup", "False"},
        {"ImportLabels", kEnglishImportLabels},
        {"MACD Width", "1"},
        {"Volume Width", "1"},
        {"Kleur korte EVG", "16742400"},
        {"Kleur lange EVG", "16711830"}};
    // Starts from the new-file rows and replaces only the keys in missingDiffers; for example,
    // "EVG2=175" becomes "EVG2=150" and "WindowLeft=1000" becomes "WindowLeft=100".
    std::vector<std::string> expected = newFileLines();
    for (auto& line : expected) {
        // The key is the text before the first '=', so "MACD Width=2" gives "MACD Width" and a
        // value holding '=' cannot split the key.
        const std::string key = line.substr(0, line.find('='));
        if (const auto it = missingDiffers.find(key); it != missingDiffers.end()) line = key + "=" + it->second;
    }
    // A fresh ProgramState on the same folder, so nothing from the first read carries over. The
    // file now holds only Language=English, so every other key is absent.
    ProgramState absent;
    absent.setDataFolder(f.st.Pad);
    f.write("Chartelion.ini", "Language=English\r\n");
    ReadStartupSettings(absent, f.ui, host);
    EXPECT_EQ(fileFromMembers(absent) + "\r\n", joinLines(expected));
    // Even with the keys absent, Period, FileName and Stock take the new-file values, the last two
    // from the stock list's first line.
    EXPECT_EQ(absent.DataPeriod, 2);
    EXPECT_EQ(absent.FileNameQuotes, "First.prn");
    EXPECT_EQ(absent.Stock, "First");
}

// Every value is distinct, so if one key fills another key's member, the mismatch shows in the
// member vectors below.
TEST(SettingsTable, EachKeyFillsItsOwnMemberAndIsWrittenBackUnchanged) {
    // Values need not be plausible, only distinct and left alone by the
    // corrections, so that a key that fills another key's member shows.
    const std::vector<std::string> lines = {
        "RS=3", "FileName=Other.prn", "Stock=Other", "Period=7", "AvgVol=22", "EVG1=11", "EVG2=120", "MACD=10",
        "RSI=9", "ADX=15", "StochInd=6", "WmR=8", "BolB=2.25", "CheckDataDefault=16", "MacdColors=False",
        "CandleSticks=True", "chkCalcOnLoad=17", "chkHighLowType0=18", "chkHighLowType1=19", "chkHighLowType2=20",
        "chkHighLowType3=21", "cboHighLowType0=23", "cboHighLowType1=24", "cboHighLowType2=25", "cboHighLowType3=26",
        "optNrOfDays=27", "CheckDataSelect=0", "MoveSelected2Backup=28", "MoveSelImport2Backup=29",
        "MoveAll2Backup=30", "chkAppendInsert=31", "WindowLeft=1200", "WindowTop=300", "WindowHeight=8000",
        "WindowWidth=12000", "Language=Nederlands", "SelectOnTop=False", "OverwriteBackup=True",
        "ImportSettings=1,0,2,3,4,5,6,7,8,0,0,False,0,,0,0", std::string("ImportLabels=") + kEnglishImportLabels,
        "MACD Width=3", "Volume Width=4", "Kleur koersgrafiek=111", "Kleur indicatorgrafiek=222",
        "Kleur indicatorlijn=333", "Kleur korte EVG=444", "Kleur lange EVG=555", "Dikte indicatorlijn=2",
        "Dikte EVG=5"};
    TempDataFolder f;
    f.write("Chartelion.ini", joinLines(lines));
    SettingsHost host;
    ReadStartupSettings(f.st, f.ui, host);
    const ProgramState& s = f.st;

    // The order here must match the expected list. Period=7 fills both DataPeriod and
    // DataPeriodSetting, and CheckDataSelect=0 stays 0.
    const std::vector<long long> numbers = {
        s.RS_i, s.DataPeriod, s.DataPeriodSetting, s.AvgVolPeriod, s.EvgPeriod1, s.EvgPeriod2, s.MACDperiod,
        s.RSIperiod, s.ADXperiod, s.StochIndPeriod, s.WmRperiod, s.CheckDataDefault, s.chkCalcOnLoad,
        s.chkHighLowType0, s.chkHighLowType1, s.chkHighLowType2, s.chkHighLowType3, s.cboHighLowType0,
        s.cboHighLowType1, s.cboHighLowType2, s.cboHighLowType3, s.optNrOfDays, s.CheckDataSelect,
        s.MoveSelected2Backup, s.MoveSelImport2Backup, s.MoveAll2Backup, s.chkAppendInsert, s.WindowLeft,
        s.WindowTop, s.WindowHeight, s.WindowWidth, s.iMacdWidth, s.iVolWidth, s.KleurPicQ, s.KleurPicI,
        s.KleurIlijn, s.KleurEVG1, s.KleurEVG2, s.iIlijn, s.iEVGdikte};
    EXPECT_EQ(numbers, (std::vector<long long>{3,  7,  7,    22,  11,   120,   10, 9,  15, 6,   8,   16,  17, 18,
                                               19, 20, 21,   23,  24,   25,    26, 27, 0,  28,  29,  30,  31, 1200,
                                               300, 8000, 12000, 3, 4, 111, 222, 333, 444, 555, 2, 5}));
    // FileName fills both FileNameQuotes and FileNameQuotesSetting; Stock fills both Stock and
    // StockSetting.
    const std::vector<std::string> texts = {s.FileNameQuotes, s.FileNameQuotesSetting, s.Stock, s.StockSetting,
                                            s.sTaal, s.sImportSettings, s.sImportLabels};
    EXPECT_EQ(texts, (std::vector<std::string>{"Other.prn", "Other.prn", "Other", "Other", "Nederlands",
                                               "1,0,2,3,4,5,6,7,8,0,0,False,0,,0,0", kEnglishImportLabels}));
    const std::vector<bool> flags = {s.MacdColors, s.bCandleSticks, s.bSelectStockTopMost, s.bOverwriteBackup};
    EXPECT_EQ(flags, (std::vector<bool>{false, true, false, true}));
    // BolBandWidth is a float, so the comparison uses float tolerance.
    EXPECT_FLOAT_EQ(s.BolBandWidth, 2.25f);

    // Writing back must reproduce the input exactly, showing that no correction changed these
    // values and the row order is kept. No message may reach the user.
    WriteSettings(f.st, f.ui, host);
    EXPECT_EQ(f.read("Chartelion.ini"), joinLines(lines));
    EXPECT_TRUE(f.ui.messages.empty());
}
