#pragma once
// The rules of the settings window: the values it shows, the start-up stock
// and its periods, each panel's defaults, and "Set", which stores the values
// in the members and writes the settings file. Colours and widths act on the
// members at once; what the window restores on Cancel is a GraphLooks.

#include <cstdint>
#include <string>
#include <vector>

#include "core/shell/Catalog.h"
#include "core/shell/ProgramState.h"
#include "core/shell/Settings.h"
#include "core/shell/UiServices.h"

namespace chartelion {

// A period box holds a number of days the indicators can work with.
inline constexpr int kMinSettingsPeriod = 1;
inline constexpr int kMaxSettingsPeriod = 9999;
// The Bollinger band lies this many standard deviations from its average;
// the settings file replaces a width below 1 on writing.
inline constexpr double kMinBandWidth = 1.0;
inline constexpr double kMaxBandWidth = 10.0;
inline constexpr int kMinLineWidth = 1;
inline constexpr int kMaxLineWidth = 20;

// The graph colours and line widths that act on the main window at once.
struct GraphLooks {
    std::int32_t KleurPicQ = 0, KleurPicI = 0, KleurIlijn = 0, KleurEVG1 = 0, KleurEVG2 = 0;
    std::int16_t iMacdWidth = 0, iIlijn = 0, iEVGdikte = 0, iVolWidth = 0;
    bool operator==(const GraphLooks&) const = default;
};
GraphLooks CurrentLooks(const ProgramState& st);
void RestoreLooks(ProgramState& st, const GraphLooks& looks);

enum SettingsPeriodBox { AvgVol, EVG1, EVG2, MACD, RSI, ADX, StochInd, WmR, BollingerBand, kPeriodBoxCount };

// What the General and Indicators panels show and "Set" takes.
struct SettingsValues {
    std::vector<std::string> boxes = std::vector<std::string>(kPeriodBoxCount);  // SettingsPeriodBox order
    bool checkData = false, overwriteBackup = false, candleSticks = false, macdColors = false;
    std::string language;
};

// GetSettings: the members as the boxes and check boxes show them.
SettingsValues GetSettings(const ProgramState& st);

// The start-up stock chosen in the list, and the periods its data covers.
struct StartupFund {
    std::string name, fileName;
    bool fileFound = false;
    std::vector<std::string> periods;  // Windows-1252 texts
    int selectedPeriod = -1;
};
// For a stock-list line: name (field 1), quote file (everything after the
// third ","), whether the file is there, and its period list with entry 11
// (or the last one) selected.
StartupFund ChooseStartupStock(const ProgramState& st, UiServices& ui, const std::string& stockListLine);
// The list entry of the stock shown: the first line whose name field equals it
// (without regard to case); 0 when none does.
int StartupStockIndex(const std::vector<std::string>& stockListLines, const std::string& stockName);
// The period entry of DataPeriod, or the last one when the list is shorter.
int PeriodIndexFor(int months, int periodCount);

// The panels' defaults. General: period entry 11 (or the last) and the three
// options ticked. Indicators and Colors store in the members at once.
int GeneralDefaults(SettingsValues& values, int periodCount);
void IndicatorDefaults(ProgramState& st, SettingsValues& values);
void ColorDefaults(ProgramState& st);

// Message 525 for a start-up stock whose quote file `fileName` is missing,
// naming the quotes folder as the program uses it.
std::string QuoteFileMissingMessage(const ProgramState& st, const Catalog& texts, const std::string& fileName);

// "Set": refuses a day box below 1 or above 9999 (the two averages must be
// filled) and a band width outside kMinBandWidth..kMaxBandWidth, then stores everything and writes the settings file. Nothing is
// stored when a start-up stock without its quote file is chosen.
bool SaveNewSettings(ProgramState& st, UiServices& ui, SettingsHost& host, const Catalog& texts,
                     const SettingsValues& values, const StartupFund& startup, int periodIndex);

}  // namespace chartelion
