// The settings window's rules: values shown, start-up stock, defaults and "Set".
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "core/shell/Catalog.h"
#include "core/shell/Settings.h"
#include "core/shell/SettingsWindowRules.h"

using namespace chartelion;
using chartelion::testing::TempDataFolder;

namespace {

// The defaults are set in memory only (write=false), so Chartelion.ini exists only after a
// successful save. a.prn gets 28 daily rows, 01/1/20 to 01/28/20.
struct Folder : TempDataFolder {
    Catalog texts{"English"};
    SettingsHost host;
    Folder() {
        writeDefaultSettings(st, ui, host, /*write=*/false);
        std::string quotes = "Alpha,A\r\n";
        for (int i = 1; i <= 28; ++i) quotes += "01/" + std::to_string(i) + "/20,1,1,1,1,1\r\n";
        write("Quotes/a.prn", quotes);
    }
};

TEST(SettingsWindow, StartupStockIsFoundByItsNameField) {
    const std::vector<std::string> lines = {"Shares,Alpha Beta,AB,ab.prn", "Shares,alpha,A,a.prn"};
    // The name field is matched whole and regardless of case: "Alpha" finds "alpha", and the
    // prefix "Alp" matches nothing, so the first line is used.
    EXPECT_EQ(StartupStockIndex(lines, "Alpha"), 1);
    EXPECT_EQ(StartupStockIndex(lines, "Alpha Beta"), 0);
    EXPECT_EQ(StartupStockIndex(lines, "Alp"), 0);  // no such stock: the first line

    Folder f;
    const StartupFund found = ChooseStartupStock(f.st, f.ui, "Shares,Alpha,A,a.prn");
    EXPECT_TRUE(found.fileFound);
    EXPECT_EQ(found.name, "Alpha");
    EXPECT_FALSE(found.periods.empty());
    EXPECT_EQ(found.selectedPeriod, static_cast<int>(found.periods.size()) - 1);  // fewer than 12 entries
    const StartupFund missing = ChooseStartupStock(f.st, f.ui, "Shares,Gone,G,gone.prn");
    EXPECT_FALSE(missing.fileFound);
    EXPECT_TRUE(missing.periods.empty());
    // A quote file name that leads out of the quotes folder is reported as not found.
    EXPECT_FALSE(ChooseStartupStock(f.st, f.ui, "Shares,Up,U,../StockList.clx").fileFound);
}

TEST(SettingsWindow, MissingQuoteFileNamesTheQuotesFolderAsThisSystemWritesIt) {
    Folder f;
    for (const char* language : {"English", "Nederlands"}) {
        SCOPED_TRACE(language);
        const std::string message = QuoteFileMissingMessage(f.st, Catalog(language), "gone.prn");
        // In both languages, the message has no backslash, frames the file name with two spaces on
        // each side, and contains the quotes folder as QuotesS holds it.
        EXPECT_EQ(message.find('\\'), std::string::npos) << message;
        EXPECT_NE(message.find("  gone.prn  "), std::string::npos) << message;
        EXPECT_NE(message.find(f.st.QuotesS), std::string::npos) << message;
    }
}

TEST(SettingsWindow, EachPanelHasItsDefaults) {
    Folder f;
    SettingsValues v;
    EXPECT_EQ(GeneralDefaults(v, 20), 11);
    EXPECT_EQ(GeneralDefaults(v, 5), 4);
    EXPECT_TRUE(v.checkData && v.overwriteBackup && v.candleSticks);

    f.st.EvgPeriod1 = 3;
    f.st.BolBandWidth = 2.5f;
    // Besides filling the boxes, the indicator defaults reset the members: EvgPeriod1 goes from 3
    // to 13 and BolBandWidth from 2.5 to 1.5.
    IndicatorDefaults(f.st, v);
    EXPECT_EQ(v.boxes, (std::vector<std::string>{"21", "13", "175", "12", "14", "13", "5", "7", "1.5"}));
    EXPECT_EQ(f.st.EvgPeriod1, 13);
    EXPECT_EQ(f.st.BolBandWidth, 1.5f);

    f.st.KleurEVG1 = 0;
    f.st.iVolWidth = 7;
    // The colour defaults reset the colours and widths, overwriting KleurEVG1=0 and iVolWidth=7.
    ColorDefaults(f.st);
    EXPECT_EQ(CurrentLooks(f.st), (GraphLooks{16777215, 16777215, 16711680, 16742400, 16711830, 2, 1, 1, 2}));
}

TEST(SettingsWindow, SetRefusesPeriodsThatDoNotFit) {
    struct Case {
        const char* what;
        SettingsPeriodBox box;
        std::string text;
        std::string message;  // empty when stored
    };
    // An empty MACD box is stored without a message but leaves MACDperiod at 12. Band widths must
    // parse as a float and lie from 1 to 10.
    const Case cases[] = {
        {"short average 0", EVG1, "0", "Values must be >0"},
        {"long average empty", EVG2, "", "Values must be >0"},
        {"negative RSI", RSI, "-3", "Values must be >0"},
        {"too long", MACD, "10000", "Values must be 9999 or less."},
        {"empty MACD keeps its member", MACD, "", ""},
        {"largest", ADX, "9999", ""},
        {"band width beyond a float", BollingerBand, std::string(40, '9'), "Please type a valid number."},
        {"band width 0", BollingerBand, "0", "The band width must be from 1 to 10."},
        {"negative band width", BollingerBand, "-2", "The band width must be from 1 to 10."},
        {"band width of only a point", BollingerBand, ".", "The band width must be from 1 to 10."},
        {"band width too wide", BollingerBand, "10.5", "The band width must be from 1 to 10."},
        {"band width 2.5", BollingerBand, "2.5", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Folder f;
        const GraphLooks looks = CurrentLooks(f.st);
        SettingsValues v = GetSettings(f.st);
        v.boxes[c.box] = c.text;
        // WmR is set to 9 in every case, so WmRperiod shows whether the save went through (9) or
        // not (7).
        v.boxes[WmR] = "9";
        const StartupFund startup = ChooseStartupStock(f.st, f.ui, "Shares,Alpha,A,a.prn");
        const bool stored = SaveNewSettings(f.st, f.ui, f.host, f.texts, v, startup, 0);
        EXPECT_EQ(stored, c.message.empty());
        EXPECT_EQ(f.ui.messages, c.message.empty() ? std::vector<std::string>{} : std::vector{c.message});
        // The file exists only after a successful save; a refused one writes nothing and leaves
        // StockSetting empty.
        EXPECT_EQ(f.exists("Chartelion.ini"), stored);
        EXPECT_EQ(f.st.WmRperiod, stored ? 9 : 7);
        EXPECT_EQ(f.st.StockSetting, stored ? "Alpha" : "");
        // In every case, saving leaves the graph colours and widths unchanged.
        EXPECT_EQ(CurrentLooks(f.st), looks);
        EXPECT_FLOAT_EQ(f.st.BolBandWidth, stored && c.box == BollingerBand ? 2.5f : 1.5f);
        if (stored) {
            EXPECT_EQ(f.st.MACDperiod, 12);
            // With the last argument 0, DataPeriodSetting is stored as 1, and the saved file names
            // the startup stock's quote file.
            EXPECT_EQ(f.st.DataPeriodSetting, 1);
            EXPECT_NE(f.read("Chartelion.ini").find("a.prn"), std::string::npos);
        }
    }
}

}  // namespace
