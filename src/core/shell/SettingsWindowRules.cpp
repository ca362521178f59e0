/*
 * Moves values between the program state and the settings window. GetSettings fills the panel
 * values, and the panel defaults write some members at once. ChooseStartupStock reads a stock-list
 * line and builds its period list from the number of records in the quote file; PeriodIndexFor
 * picks the period entry. SaveNewSettings checks the boxes, refuses a start-up stock whose file is
 * missing, stores every value and writes the settings file. The eight day boxes reach their
 * members only through dayMembers, so box order and member order stay the same.
 */
#include "core/shell/SettingsWindowRules.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/charting/DataPeriod.h"
#include "core/shell/CatalogLines.h"
#include "core/shell/FieldText.h"
#include "core/shell/NumberText.h"
#include "core/shell/TextUtil.h"
#include "core/store/FileRoutines.h"

namespace chartelion {

namespace {

// The members behind the eight day boxes, in SettingsPeriodBox order.
template <class State>
auto dayMembers(State& st) {
    // Taking the state as a template parameter lets a const state give pointers to const members,
    // so GetSettings reads through the same list that IndicatorDefaults and SaveNewSettings write
    // through.
    return std::array{&st.AvgVolPeriod, &st.EvgPeriod1, &st.EvgPeriod2,     &st.MACDperiod,
                      &st.RSIperiod,    &st.ADXperiod,  &st.StochIndPeriod, &st.WmRperiod};
}

// The period entry used when no month count is given; PeriodIndexFor lowers it to the last entry
// of a shorter list.
constexpr int kDefaultPeriodEntry = 11;

// The number of records in a quote file: the split line count less three, never below zero, and 0
// when the file cannot be read. Ten pieces after splitting give 10 - 1 - 2 = 7.
int quoteRecords(const std::string& path) {
    std::string text;
    if (!ReadRawFile(path, text)) return 0;
    const auto lines = static_cast<int>(SplitLines(NormaliseLineEnds(text)).size()) - 1;
    return std::max(lines - 2, 0);
}

}  // namespace

GraphLooks CurrentLooks(const ProgramState& st) {
    return {st.KleurPicQ, st.KleurPicI, st.KleurIlijn, st.KleurEVG1, st.KleurEVG2,
            st.iMacdWidth, st.iIlijn,   st.iEVGdikte,  st.iVolWidth};
}

void RestoreLooks(ProgramState& st, const GraphLooks& looks) {
    st.KleurPicQ = looks.KleurPicQ;
    st.KleurPicI = looks.KleurPicI;
    st.KleurIlijn = looks.KleurIlijn;
    st.KleurEVG1 = looks.KleurEVG1;
    st.KleurEVG2 = looks.KleurEVG2;
    st.iMacdWidth = looks.iMacdWidth;
    st.iIlijn = looks.iIlijn;
    st.iEVGdikte = looks.iEVGdikte;
    st.iVolWidth = looks.iVolWidth;
}

SettingsValues GetSettings(const ProgramState& st) {
    SettingsValues v;
    const auto members = dayMembers(st);
    for (std::size_t i = 0; i < members.size(); ++i) v.boxes[i] = std::to_string(*members[i]);
    v.boxes[BollingerBand] = FormatGeneral(st.BolBandWidth);
    v.checkData = st.CheckDataDefault != 0;
    v.overwriteBackup = st.bOverwriteBackup;
    v.candleSticks = st.bCandleSticks;
    v.macdColors = st.MacdColors;
    v.language = st.sTaal;
    return v;
}

StartupFund ChooseStartupStock(const ProgramState& st, UiServices& /*ui*/, const std::string& stockListLine) {
    StartupFund s;
    const auto fields = SplitFields(stockListLine);
    if (fields.size() > 1) s.name = fields[1];
    std::size_t at = 0;
    // Finds the third comma: after the loop, at points just past it, or is npos when the line has
    // fewer than three commas and the file name stays empty. For "1,Alpha,x,alpha.txt" the file
    // name is "alpha.txt"; any later commas stay in it.
    for (int comma = 0; comma < 3 && at != std::string::npos; ++comma) {
        at = stockListLine.find(',', at);
        if (at != std::string::npos) ++at;
    }
    if (at != std::string::npos) s.fileName = stockListLine.substr(at);
    // Without the file, the result has no periods and selectedPeriod stays -1, and SaveNewSettings
    // refuses it through fileFound.
    s.fileFound = IsSafeFileName(s.fileName) && FileExists(st.QuotesS + s.fileName);
    if (!s.fileFound) return s;
    s.periods = DataPeriodEntries(quoteRecords(st.QuotesS + s.fileName), st.isDutch());
    s.selectedPeriod = PeriodIndexFor(-1, static_cast<int>(s.periods.size()));
    return s;
}

int StartupStockIndex(const std::vector<std::string>& stockListLines, const std::string& stockName) {
    const std::string wanted = LowerCase(stockName);
    for (std::size_t i = 0; i < stockListLines.size(); ++i) {
        const auto fields = SplitFields(stockListLines[i]);
        if (fields.size() > 1 && LowerCase(fields[1]) == wanted) return static_cast<int>(i);
    }
    return 0;
}

int PeriodIndexFor(int months, int periodCount) {
    // A negative month count picks entry 11. The index is then cut to the last entry: with 8
    // periods, entry 11 becomes 7, and with no periods it becomes -1.
    const int index = months < 0 ? kDefaultPeriodEntry : ConvertDataPeriod2Index(months);
    return index < periodCount ? index : periodCount - 1;
}

int GeneralDefaults(SettingsValues& values, int periodCount) {
    values.checkData = values.overwriteBackup = values.candleSticks = true;
    return PeriodIndexFor(-1, periodCount);
}

void IndicatorDefaults(ProgramState& st, SettingsValues& values) {
    // In SettingsPeriodBox order, so AvgVol gets 21, EVG2 175 and WmR 7; each value goes into both
    // its member and its box text.
    const std::array<std::int16_t, 8> days = {21, 13, 175, 12, 14, 13, 5, 7};
    auto members = dayMembers(st);
    for (std::size_t i = 0; i < members.size(); ++i) {
        *members[i] = days[i];
        values.boxes[i] = std::to_string(days[i]);
    }
    st.BolBandWidth = 1.5f;
    values.boxes[BollingerBand] = "1.5";
}

void ColorDefaults(ProgramState& st) {
    // The colours as the settings file holds them (0x00BBGGRR), then the widths 2, 1, 1, 2 in
    // GraphLooks field order.
    RestoreLooks(st, {16777215, 16777215, 16711680, 16742400, 16711830, 2, 1, 1, 2});
}

// The catalogue names the folder as another system writes it: the message names the real one.
std::string QuoteFileMissingMessage(const ProgramState& st, const Catalog& texts, const std::string& fileName) {
    std::string message = texts.line(txt::settings::msgQuoteFileMissing);
    if (const auto yyy = message.find("yyy"); yyy != std::string::npos) message.replace(yyy, 3, fileName);
    constexpr std::string_view kWrittenFolder = "...\\Data\\Quotes\\";
    if (const auto at = message.find(kWrittenFolder); at != std::string::npos)
        message.replace(at, kWrittenFolder.size(), st.QuotesS);
    return message;
}

bool SaveNewSettings(ProgramState& st, UiServices& ui, SettingsHost& host, const Catalog& texts,
                     const SettingsValues& values, const StartupFund& startup, int periodIndex) {
    // Every average needs at least one day, and a period must fit the members.
    for (std::size_t i = 0; i < BollingerBand; ++i) {
        const std::string& box = values.boxes[i];
        // An empty box keeps its member, except for EVG1 and EVG2, which go on to the range test
        // even when empty.
        const bool required = i == EVG1 || i == EVG2;
        if (box.empty() && !required) continue;
        const double days = Val(box);
        if (days < kMinSettingsPeriod) {
            ui.showMessage(texts.line(txt::settings::msgValuesPositive));
            return false;
        }
        if (days > kMaxSettingsPeriod) {
            ui.showMessage(st.lang("Values must be 9999 or less.", "Waarden moeten 9999 of kleiner zijn."));
            return false;
        }
    }
    // The band width is tested twice, first that its value can be stored at all and then that it
    // lies from 1 to 10, and each test has its own message.
    if (const std::string& width = values.boxes[BollingerBand];
        !width.empty() && !IsStorableValue(Val(width))) {
        ui.showMessage(st.lang("Please type a valid number.", "Typ a.u.b. een geldig getal."));
        return false;
    }
    if (const std::string& width = values.boxes[BollingerBand];
        !width.empty() && (Val(width) < kMinBandWidth || Val(width) > kMaxBandWidth)) {
        ui.showMessage(st.lang("The band width must be from 1 to 10.", "De bandbreedte moet van 1 tot 10 zijn."));
        return false;
    }
    // A missing quote file ends the call here, with no message and before any member changes.
    if (!startup.fileFound) return false;
    st.FileNameQuotesSetting = startup.fileName;
    st.StockSetting = startup.name;
    const int months = calcDataPeriod(periodIndex, static_cast<int>(startup.periods.size()));
    st.DataPeriod = st.DataPeriodSetting = static_cast<std::int16_t>(months);
    auto members = dayMembers(st);
    for (std::size_t i = 0; i < members.size(); ++i)
        if (!values.boxes[i].empty()) *members[i] = static_cast<std::int16_t>(Val(values.boxes[i]));
    if (!values.boxes[BollingerBand].empty()) st.BolBandWidth = static_cast<float>(Val(values.boxes[BollingerBand]));
    st.CheckDataDefault = values.checkData ? 1 : 0;
    st.MacdColors = values.macdColors;
    st.bCandleSticks = values.candleSticks;
    st.bOverwriteBackup = values.overwriteBackup;
    st.sTaal = values.language;
    // The file is written only after every member is set; the true that follows does not depend on
    // the write.
    WriteSettings(st, ui, host);
    return true;
}

}  // namespace chartelion
