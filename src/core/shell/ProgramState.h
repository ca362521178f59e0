#pragma once
// The state every window shares: folders, the loaded stock with its series,
// the display state and the persisted settings. One instance lives for the
// whole run; windows and core routines get a reference to it.

#include <cstdint>
#include <string>
#include <vector>

namespace chartelion {

struct ProgramState {
    // Folders, each ending in '/'. Set once at start-up.
    std::string Pad;      // data folder
    std::string QuotesS;  // Pad + "Quotes/"
    std::string BackupS;  // Pad + "Backup/"
    std::string HelpS;    // Pad + "Help/"
    std::string TempS;    // Pad + "Temp/"
    std::string HTMLHelpFilePath;
    std::string clxHelpFile;
    std::string CaptionHelp;

    // The loaded stock. Index 0 is the oldest day.
    std::string Stock;
    std::string FileNameQuotes;
    std::vector<std::string> Datum;
    std::vector<float> QuoteOpen, QuoteHigh, QuoteLow, QuoteClose, QuoteVolume;
    std::int32_t NrOfRecords = 0;  // index of the newest record in use
    bool Fout = false;             // the last quote file was unreadable or empty
    std::string strStockTypes;

    // Display state.
    std::int16_t DataPeriod = 0;
    bool Bollinger = false;
    std::vector<float> varEVG1, varEVG2;
    bool MacdDone = false, RsiDone = false, AdDone = false, ObvDone = false, AdxDone = false,
         SrcDone = false, StochIndDone = false, WmrDone = false, BollingerDone = false,
         RSdone = false, bVolatDone = false;
    bool bDrawNow = false;
    bool SelectStock = false, Compare = false, SplitS = false;
    bool EditData = false;
    bool bFirstTime = false;
    bool bActivatingSettings = false;

    // Settings, persisted in Chartelion.ini.
    std::string sTaal;
    std::string StockSetting, FileNameQuotesSetting;
    std::int16_t DataPeriodSetting = 0;
    std::int16_t RS_i = 0;
    std::int16_t AvgVolPeriod = 0;
    std::int16_t EvgPeriod1 = 0, EvgPeriod2 = 0;
    std::int16_t MACDperiod = 0, RSIperiod = 0, ADXperiod = 0, StochIndPeriod = 0, WmRperiod = 0;
    float BolBandWidth = 0.0f;
    std::int16_t CheckDataDefault = 0;
    std::int16_t CheckDataSelect = 0;
    bool MacdColors = false;
    bool bCandleSticks = false;
    std::int16_t chkCalcOnLoad = 0, optNrOfDays = 0;
    std::int16_t chkHighLowType0 = 0, chkHighLowType1 = 0, chkHighLowType2 = 0, chkHighLowType3 = 0;
    std::int16_t cboHighLowType0 = 0, cboHighLowType1 = 0, cboHighLowType2 = 0, cboHighLowType3 = 0;
    std::int16_t MoveSelected2Backup = 0, MoveAll2Backup = 0, chkAppendInsert = 0;
    std::int16_t MoveSelImport2Backup = 0;
    std::string sImportSettings, sImportLabels;
    bool bOverwriteBackup = false;
    bool bSelectStockTopMost = false;
    std::int32_t WindowLeft = 0, WindowTop = 0, WindowHeight = 0, WindowWidth = 0;
    std::int32_t KleurPicQ = 0, KleurPicI = 0;
    std::int32_t KleurEVG1 = 0, KleurEVG2 = 0;
    std::int32_t KleurIlijn = 0;
    std::int16_t iEVGdikte = 0, iIlijn = 0;
    std::int16_t iMacdWidth = 0, iVolWidth = 0;
    std::string strSettings;

    bool isDutch() const { return sTaal == "Nederlands"; }
    // Picks the English or the Dutch literal of a message pair.
    const char* lang(const char* english, const char* dutch) const { return isDutch() ? dutch : english; }
    // The same for message texts built with names and numbers in them.
    std::string lang(const std::string& english, const std::string& dutch) const {
        return isDutch() ? dutch : english;
    }

    // Points the folder members at a data folder (with or without a trailing '/').
    void setDataFolder(const std::string& dataFolder);
};

}  // namespace chartelion
