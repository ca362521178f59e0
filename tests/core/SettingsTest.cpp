/*
 * Checks how the settings reader and writer behave. GetSettingValue finds a key only where the
 * line starts with it and the delimiter's first occurrence follows right after. A first start
 * writes the default file, and a read fills absent keys and corrects implausible values. An
 * unconvertible value ends the read and logs an error. The writer corrects values, its output
 * reads back to the same text, the language is chosen from the locale, and window sizes have an
 * upper bound. GeometryHost records the host callbacks a read triggers, so tests can count
 * language applications and window moves and see the quote-graph colour at each background change.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "core/shell/Settings.h"
#include "core/store/FileRoutines.h"

using namespace chartelion;
using chartelion::testing::TempDataFolder;

namespace {

// SplitLines leaves an empty entry after the final CRLF, which is why a 49-row file gives 50
// entries below.
std::vector<std::string> settingsLines(const std::string& text) { return SplitLines(text); }

// With no '=' in the line, find returns npos and the whole line is taken as the key.
std::string keyOf(const std::string& line) { return line.substr(0, line.find('=')); }

class GeometryHost : public SettingsHost {
public:
    explicit GeometryHost(const ProgramState* st = nullptr) : st_(st) {}
    std::vector<WindowGeometry> moves;
    int applied = 0;
    std::vector<std::int32_t> quoteBackgrounds;  // KleurPicQ at each background change
    void applyLanguageTexts() override { ++applied; }
    void moveWindow(const WindowGeometry& g) override { moves.push_back(g); }
    // Reads KleurPicQ at the moment of the callback, so the record shows which colour was already
    // set. Without a state pointer nothing is recorded.
    void graphBackgroundsChanged() override {
        if (st_) quoteBackgrounds.push_back(st_->KleurPicQ);
    }

private:
    const ProgramState* st_;
};

}  // namespace

TEST(GetSettingValue, FindsTheKeyBeforeTheFirstDelimiterOnly) {
    const auto lines = settingsLines("MACD Width=2\r\nMACD=12\r\nEmpty=\r\nA=b=c\r\n");
    std::string value;
    int index = -1;
    EXPECT_TRUE(GetSettingValue(lines, "MACD", "=", value, index));
    EXPECT_EQ(value, "12");
    EXPECT_EQ(index, 1);
    // An empty value counts as not found, yet value is still set to the empty string.
    EXPECT_FALSE(GetSettingValue(lines, "Empty", "=", value, index));
    EXPECT_EQ(value, "");
    EXPECT_TRUE(GetSettingValue(lines, "A", "=", value, index));
    EXPECT_EQ(value, "b") << "the value ends at the second delimiter";
    EXPECT_FALSE(GetSettingValue(lines, "Missing", "=", value, index));
    EXPECT_FALSE(GetSettingValue(lines, "", "=", value, index));

    // Only a line that starts with the key and has its first delimiter right
    // after it holds the key's value.
    const auto tricky = settingsLines("M\r\nMA CD=1\r\nX=MA=2\r\nA=b=c\r\n==3\r\nlong key=4\r\n");
    // The delimiter's first occurrence in the line must come right after the key. For key "A" and
    // delimiter "=b", "A=b=c" gives "=c". For key "A=b" and delimiter "=", the first '=' comes
    // right after "A", so the lookup fails.
    struct Case {
        std::string key, delimiter;
        bool found;
        std::string value;
    } cases[] = {
        {"MA", "=", false, ""},     {"M", "=", false, ""},       {"A=b", "=", false, ""}, {"=", "=", false, ""},
        {"", "=", false, ""},       {"long key", "=", true, "4"}, {"A", "=b", true, "=c"}, {"X", "=MA", true, "=2"},
        {"long", " key=", true, "4"},
    };
    // The value is checked on failures too; each failing case here leaves it empty.
    for (const auto& c : cases) {
        EXPECT_EQ(GetSettingValue(tricky, c.key, c.delimiter, value, index), c.found) << c.key << c.delimiter;
        EXPECT_EQ(value, c.value) << c.key << c.delimiter;
    }
}

TEST(GetSettingValue, EmptyAndOverlongFilesGiveNothing) {
    std::string value;
    int index = 0;
    // A list of one entry is not searched even though it holds the key: the lookup fails and value
    // becomes "0".
    EXPECT_FALSE(GetSettingValue({"RS=3"}, "RS", "=", value, index));
    EXPECT_EQ(value, "0");
    // 503 entries: 501 fillers, the key and a trailing empty entry. The lookup fails although the
    // key is present, so a list this long is rejected as a whole.
    std::vector<std::string> many(501, "x=1");
    many.push_back("RS=3");
    many.push_back("");
    EXPECT_FALSE(GetSettingValue(many, "RS", "=", value, index));
}

TEST(Settings, FirstStartWritesTheDefaultsIn49Lines) {
    TempDataFolder f;
    f.write("StockList.clx", "Index,Example Index,EXI,Example Index.prn\r\nShares,Other,OTH,Other.prn\r\n");
    GeometryHost host;
    ReadStartupSettings(f.st, f.ui, host);
    const auto lines = settingsLines(f.read("Chartelion.ini"));
    // 49 rows plus the empty entry after the last CRLF.
    ASSERT_EQ(lines.size(), 50u);
    EXPECT_EQ(lines.back(), "");
    const std::vector<std::string> expectedKeys = {
        "RS", "FileName", "Stock", "Period", "AvgVol", "EVG1", "EVG2", "MACD", "RSI", "ADX", "StochInd", "WmR",
        "BolB", "CheckDataDefault", "MacdColors", "CandleSticks", "chkCalcOnLoad", "chkHighLowType0",
        "chkHighLowType1", "chkHighLowType2", "chkHighLowType3", "cboHighLowType0", "cboHighLowType1",
        "cboHighLowType2", "cboHighLowType3", "optNrOfDays", "CheckDataSelect", "MoveSelected2Backup",
        "MoveSelImport2Backup", "MoveAll2Backup", "chkAppendInsert", "WindowLeft", "WindowTop", "WindowHeight",
        "WindowWidth", "Language", "SelectOnTop", "OverwriteBackup", "ImportSettings", "ImportLabels",
        "MACD Width", "Volume Width", "Kleur koersgrafiek", "Kleur indicatorgrafiek", "Kleur indicatorlijn",
        "Kleur korte EVG", "Kleur lange EVG", "Dikte indicatorlijn", "Dikte EVG"};
    for (std::size_t i = 0; i < expectedKeys.size(); ++i) EXPECT_EQ(keyOf(lines[i]), expectedKeys[i]);
    EXPECT_EQ(lines[1], "FileName=Example Index.prn");
    EXPECT_EQ(lines[2], "Stock=Example Index");
    EXPECT_EQ(lines[3], "Period=2");
    EXPECT_EQ(lines[6], "EVG2=175");
    EXPECT_EQ(lines[12], "BolB=1.5");
    EXPECT_EQ(lines[36], "SelectOnTop=False");
    EXPECT_EQ(lines[37], "OverwriteBackup=True");
    EXPECT_EQ(lines[39], std::string("ImportLabels=") + kDutchImportLabels);
    EXPECT_EQ(lines[45], "Kleur korte EVG=16711830");
    // The members start with the values the program uses, not all of those in the file.
    EXPECT_EQ(f.st.DataPeriod, 12);
    // The file says EVG2=175 while the member holds 150; DataPeriod is likewise 12 against
    // Period=2. WindowWidth is one of the values that match.
    EXPECT_EQ(f.st.EvgPeriod2, 150);
    EXPECT_EQ(f.st.WindowWidth, 13000);
    // The new geometry is passed to the host exactly once, as a window move.
    ASSERT_EQ(host.moves.size(), 1u);
    EXPECT_EQ(host.moves[0].left, 1000);
    EXPECT_EQ(host.applied, 0) << "the catalogue is applied only when a file is read";
}

TEST(Settings, ReadAppliesMissingValuesAndCorrections) {
    TempDataFolder f;
    f.write("StockList.clx", "Index,First,FST,First.prn\r\n");
    f.write("Chartelion.ini", "Language=Nederlands\r\nWindowWidth=5000\r\nWindowLeft=-20\r\nCheckDataSelect=7\r\n"
                              "Kleur koersgrafiek=0\r\nEVG1=13.5\r\nBolB=2.25\r\nMACD Width=3\r\n");
    GeometryHost host;
    ReadStartupSettings(f.st, f.ui, host);
    EXPECT_EQ(host.applied, 1);
    // Corrections traced: width 5000 rises to 7000, left -20 becomes 0, CheckDataSelect 7 becomes
    // 1, a quote colour of 0 becomes 16777215, and EVG1 13.5 rounds to 14.
    EXPECT_EQ(f.st.WindowWidth, 7000);
    EXPECT_EQ(f.st.WindowLeft, 0);
    EXPECT_EQ(f.st.WindowTop, 100);
    EXPECT_EQ(f.st.WindowHeight, 9500);
    EXPECT_EQ(f.st.CheckDataSelect, 1);
    EXPECT_EQ(f.st.KleurPicQ, 16777215);
    EXPECT_EQ(f.st.EvgPeriod1, 14) << "halves go to the even neighbour";
    EXPECT_FLOAT_EQ(f.st.BolBandWidth, 2.25f);
    EXPECT_EQ(f.st.iMacdWidth, 3);
    // Absent keys take the absent-key defaults. With Language=Nederlands and no ImportLabels row,
    // the Dutch labels are used.
    EXPECT_EQ(f.st.iVolWidth, 1);
    EXPECT_EQ(f.st.DataPeriod, 2);
    EXPECT_EQ(f.st.EvgPeriod2, 150);
    EXPECT_EQ(f.st.KleurEVG1, 16742400);
    EXPECT_EQ(f.st.KleurEVG2, 16711830);
    EXPECT_TRUE(f.st.bSelectStockTopMost);
    EXPECT_FALSE(f.st.bOverwriteBackup);
    EXPECT_EQ(f.st.sImportLabels, kDutchImportLabels);
    EXPECT_EQ(f.st.FileNameQuotes, "First.prn");
    EXPECT_EQ(f.st.StockSetting, "First");
    EXPECT_TRUE(f.ui.messages.empty());
}

TEST(Settings, AnUnconvertibleValueEndsTheRead) {
    // labelsRead says whether ImportLabels is read before the bad key, showing where each bad key
    // falls in the read order.
    const std::pair<const char*, bool> cases[] = {
        {"MACD Width=wide", true}, {"MacdColors=nan", false}, {"Kleur koersgrafiek=inf", true},
        {"Dikte EVG=1e400", true}};  // the value, and whether ImportLabels is read before it
    for (const auto& [bad, labelsRead] : cases) {
        TempDataFolder f;
        f.write("Chartelion.ini", std::string("Language=English\r\n") + bad +
                                      "\r\nKleur lange EVG=255\r\nRSI=20\r\nKleur indicatorlijn=7\r\n");
        GeometryHost host;
        ReadStartupSettings(f.st, f.ui, host);
        // RSI=20 comes after the bad line in the text yet is still read, so what is read depends
        // on the key, not on its line position.
        EXPECT_EQ(f.st.RSIperiod, 20) << bad << ": keys before the bad one are read";
        EXPECT_EQ(f.st.sImportLabels, labelsRead ? kEnglishImportLabels : "") << bad;
        EXPECT_EQ(f.st.KleurIlijn, 0) << bad << ": keys after it keep their previous values";
        // The failure is recorded in the error log under the reader's name.
        EXPECT_NE(f.errorLog().find("frmMainChartelion.ReadStartupSettings"), std::string::npos) << bad;
    }

    // The quote graph takes its colour before a bad indicator-graph colour ends the read.
    TempDataFolder f;
    f.write("Chartelion.ini", "Language=English\r\nKleur koersgrafiek=255\r\nKleur indicatorgrafiek=grey\r\n");
    GeometryHost host(&f.st);
    ReadStartupSettings(f.st, f.ui, host);
    // Exactly one background change is reported, with 255 already set, before "grey" stops the
    // read.
    EXPECT_EQ(host.quoteBackgrounds, std::vector<std::int32_t>{255});
}

TEST(Settings, WriteCorrectsImplausibleValuesAndRoundTrips) {
    TempDataFolder f;
    f.write("StockList.clx", "Index,First,FST,First.prn\r\n");
    GeometryHost host;
    // Starts from written defaults, then sets members the writer must correct (EVG2 1, BolB 0.5,
    // CheckDataSelect -3) and ones it must keep (Period 18, width 15000).
    writeDefaultSettings(f.st, f.ui, host);
    f.st.sTaal = "Nederlands";
    f.st.EvgPeriod2 = 1;
    f.st.BolBandWidth = 0.5f;
    f.st.CheckDataSelect = -3;
    f.st.DataPeriodSetting = 18;
    f.st.WindowWidth = 15000;
    WriteSettings(f.st, f.ui, host);
    const auto lines = settingsLines(f.read("Chartelion.ini"));
    ASSERT_EQ(lines.size(), 50u);
    EXPECT_EQ(lines[3], "Period=18");
    EXPECT_EQ(lines[6], "EVG2=150");
    EXPECT_EQ(lines[12], "BolB=1.5");
    EXPECT_EQ(lines[26], "CheckDataSelect=1");
    EXPECT_EQ(lines[34], "WindowWidth=15000");

    // A fresh state reads the written file back. Its SettingsText must equal the file minus its
    // final two-byte CRLF.
    ProgramState again;
    again.setDataFolder(f.st.Pad);
    ReadStartupSettings(again, f.ui, host);
    EXPECT_EQ(again.sTaal, "Nederlands");
    EXPECT_EQ(again.DataPeriod, 18);
    EXPECT_EQ(again.WindowWidth, 15000);
    EXPECT_EQ(SettingsText(again, {again.WindowLeft, again.WindowTop, again.WindowHeight, again.WindowWidth},
                           again.RS_i, std::to_string(again.DataPeriodSetting)),
              f.read("Chartelion.ini").substr(0, f.read("Chartelion.ini").size() - 2));
}

TEST(Settings, LanguageFollowsTheLocale) {
    const std::pair<const char*, const char*> cases[] = {
        {"nl_NL.UTF-8", "Nederlands"}, {"nl_BE", "Nederlands"}, {"nl", "English"},
        {"en_US.UTF-8", "English"},    {"de_DE", "English"},    {"", "English"}};
    // Only "nl" with a region gives Dutch: "nl" alone, other locales and the empty string all give
    // English.
    for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageForLocale(locale), language) << locale;
}

TEST(Settings, WindowSizesHaveAnUpperBound) {
    TempDataFolder f;
    f.write("StockList.clx", "Index,First,FST,First.prn\r\n");
    // 99999999999 is beyond a 32-bit int and 300000 is merely too wide; both clamp to
    // kMaxWindowTwips.
    f.write("Chartelion.ini", "WindowHeight=99999999999\r\nWindowWidth=300000\r\n");
    GeometryHost host;
    ReadStartupSettings(f.st, f.ui, host);
    EXPECT_EQ(f.st.WindowHeight, kMaxWindowTwips);
    EXPECT_EQ(f.st.WindowWidth, kMaxWindowTwips);
}
