#include "core/shell/Settings.h"
#include "core/shell/TextUtil.h"

#include <algorithm>
#include <charconv>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "core/shell/ErrorReport.h"
#include "core/shell/NumberText.h"
#include "core/store/FileRoutines.h"

namespace chartelion {

namespace {

constexpr std::int32_t kWhite = 16777215;
constexpr std::int32_t kBlue = 16711680;

// A value that must be a number and is not.
struct ConversionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

// The whole text must be a number.
double strictNumber(const std::string& text) {
    const std::string t = trim(text);
    if (t.empty()) throw ConversionError("Type mismatch");
    // from_chars ignores the C locale, which the GUI sets from the user's settings.
    const char* first = t.c_str() + (t[0] == '+' ? 1 : 0);
    double v = 0.0;
    const auto [end, ec] = std::from_chars(first, t.c_str() + t.size(), v);
    if (ec != std::errc() || end != t.c_str() + t.size() || !std::isfinite(v))
        throw ConversionError("Type mismatch");
    return v;
}

std::int32_t strictInt32(const std::string& text) {
    const double v = std::nearbyint(strictNumber(text));
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        throw ConversionError("Overflow");
    return static_cast<std::int32_t>(v);
}

std::int16_t strictInt16(const std::string& text) {
    const std::int32_t v = strictInt32(text);
    if (v < std::numeric_limits<std::int16_t>::min() || v > std::numeric_limits<std::int16_t>::max())
        throw ConversionError("Overflow");
    return static_cast<std::int16_t>(v);
}

bool strictFlag(const std::string& text) {
    const std::string t = LowerCase(trim(text));
    if (t == "true") return true;
    if (t == "false") return false;
    return strictNumber(t) != 0.0;
}

std::int16_t leadingInt16(const std::string& text) {
    const double v = std::nearbyint(Val(text));
    return static_cast<std::int16_t>(std::clamp(v, -32768.0, 32767.0));
}

std::int32_t leadingInt32(const std::string& text) {
    const double v = std::nearbyint(Val(text));
    return static_cast<std::int32_t>(std::clamp(v, -2147483648.0, 2147483647.0));
}

const char* flagText(bool b) { return b ? "True" : "False"; }

// Type, name, code and file of the first stock-list line (fields may be empty).
void firstStock(const ProgramState& st, UiServices& ui, std::string& fileName, std::string& stock) {
    const auto lines = SplitLines(ReadFileFromDisk(st, ui, st.Pad + "StockList.clx"));
    const auto fields = SplitFields(lines.front());
    fileName = fields.size() > 3 ? fields[3] : std::string();
    stock = fields.size() > 1 ? fields[1] : std::string();
}

class Reader {
public:
    explicit Reader(const std::vector<std::string>& lines) : lines_(lines) {}
    // The value of a key, or empty text when missing.
    std::string get(const std::string& key) const {
        std::string value;
        int index = 0;
        GetSettingValue(lines_, key, "=", value, index);
        return value;
    }

private:
    const std::vector<std::string>& lines_;
};

}  // namespace

bool GetSettingValue(const std::vector<std::string>& lines, const std::string& key, const std::string& delimiter,
                     std::string& value, int& lineIndex) {
    value.clear();
    const long n = static_cast<long>(lines.size()) - 1;
    if (n <= 0) {
        value = "0";
        return false;
    }
    if (n > 500) return false;
    if (key.empty() || delimiter.empty()) return false;
    for (long i = 0; i <= n; ++i) {
        const std::string& line = lines[static_cast<std::size_t>(i)];
        if (line.find(key) == std::string::npos || line.find(delimiter) == std::string::npos) continue;
        const auto first = line.find(delimiter);
        if (line.compare(0, first, key) != 0 || first != key.size()) continue;
        const auto start = first + delimiter.size();
        const auto second = line.find(delimiter, start);
        value = line.substr(start, second == std::string::npos ? std::string::npos : second - start);
        lineIndex = static_cast<int>(i);
        return !value.empty();
    }
    return false;
}

std::string LanguageForLocale(const std::string& localeName) {
    const std::string name = localeName.substr(0, 5);
    if (name == "nl_NL" || name == "nl-NL" || name == "nl_BE" || name == "nl-BE") return "Nederlands";
    return "English";
}

std::string GetDefaultLanguage() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        if (value && *value) return LanguageForLocale(value);
    }
    return "English";
}

void ReadStartupSettings(ProgramState& st, UiServices& ui, SettingsHost& host, bool createIfMissing) {
    int positie = 0;
    try {
        positie = 10;
        st.strSettings = ReadFileFromDisk(st, ui, st.Pad + kSettingsFileName);
        if (st.strSettings.empty()) {
            writeDefaultSettings(st, ui, host, createIfMissing);
            return;
        }
        const auto lines = SplitLines(st.strSettings);
        const Reader r(lines);
        auto text = [&](const char* key, const std::string& missing) {
            const std::string v = r.get(key);
            return v.empty() ? missing : v;
        };
        auto int16Key = [&](const char* key, std::int16_t missing) {
            const std::string v = r.get(key);
            return v.empty() ? missing : leadingInt16(v);
        };
        auto strictInt16Key = [&](const char* key, std::int16_t missing) {
            const std::string v = r.get(key);
            return v.empty() ? missing : strictInt16(v);
        };
        auto flagKey = [&](const char* key, bool missing) {
            const std::string v = r.get(key);
            return v.empty() ? missing : strictFlag(v);
        };
        // Colours: a missing value or 0 gives the fallback colour.
        auto colourKey = [&](const char* key, std::int32_t fallback) {
            const std::string v = r.get(key);
            const std::int32_t c = v.empty() ? 0 : strictInt32(v);
            return c == 0 ? fallback : c;
        };

        positie = 20;
        st.sTaal = text("Language", GetDefaultLanguage());
        host.applyLanguageTexts();

        positie = 30;
        st.RS_i = int16Key("RS", 0);
        st.FileNameQuotes = r.get("FileName");
        st.Stock = r.get("Stock");
        if (st.FileNameQuotes.empty() || st.Stock.empty()) firstStock(st, ui, st.FileNameQuotes, st.Stock);
        st.FileNameQuotesSetting = st.FileNameQuotes;
        st.StockSetting = st.Stock;
        st.DataPeriod = int16Key("Period", 2);
        st.DataPeriodSetting = st.DataPeriod;
        st.AvgVolPeriod = int16Key("AvgVol", 21);
        st.EvgPeriod1 = int16Key("EVG1", 13);
        st.EvgPeriod2 = int16Key("EVG2", 150);
        st.MACDperiod = int16Key("MACD", 12);
        st.RSIperiod = int16Key("RSI", 14);
        st.ADXperiod = int16Key("ADX", 13);
        st.StochIndPeriod = int16Key("StochInd", 5);
        st.WmRperiod = int16Key("WmR", 7);
        {
            const std::string v = r.get("BolB");
            st.BolBandWidth = v.empty() ? 1.5f : static_cast<float>(Val(v));
        }
        st.CheckDataDefault = int16Key("CheckDataDefault", 1);

        positie = 40;
        st.MacdColors = flagKey("MacdColors", true);
        st.bCandleSticks = flagKey("CandleSticks", true);
        st.chkCalcOnLoad = int16Key("chkCalcOnLoad", 1);
        st.chkHighLowType0 = int16Key("chkHighLowType0", 1);
        st.chkHighLowType1 = int16Key("chkHighLowType1", 0);
        st.chkHighLowType2 = int16Key("chkHighLowType2", 0);
        st.chkHighLowType3 = int16Key("chkHighLowType3", 0);
        st.cboHighLowType0 = int16Key("cboHighLowType0", 0);
        st.cboHighLowType1 = int16Key("cboHighLowType1", 1);
        st.cboHighLowType2 = int16Key("cboHighLowType2", 2);
        st.cboHighLowType3 = int16Key("cboHighLowType3", 3);
        st.optNrOfDays = int16Key("optNrOfDays", 1);
        st.CheckDataSelect = int16Key("CheckDataSelect", 1);
        if (st.CheckDataSelect > 1) st.CheckDataSelect = 1;
        st.MoveSelected2Backup = int16Key("MoveSelected2Backup", 1);
        st.MoveSelImport2Backup = int16Key("MoveSelImport2Backup", 1);
        st.MoveAll2Backup = int16Key("MoveAll2Backup", 1);
        st.chkAppendInsert = int16Key("chkAppendInsert", 1);

        positie = 50;
        {
            const std::string l = r.get("WindowLeft"), t = r.get("WindowTop"), h = r.get("WindowHeight"),
                              w = r.get("WindowWidth");
            st.WindowLeft = std::max<std::int32_t>(0, l.empty() ? 100 : leadingInt32(l));
            st.WindowTop = std::max<std::int32_t>(0, t.empty() ? 100 : leadingInt32(t));
            st.WindowHeight = std::max<std::int32_t>(4000, h.empty() ? 9500 : leadingInt32(h));
            st.WindowWidth = std::max<std::int32_t>(7000, w.empty() ? 13000 : leadingInt32(w));
            if (host.windowIsNormal())
                host.moveWindow({st.WindowLeft, st.WindowTop, st.WindowHeight, st.WindowWidth});
        }

        positie = 60;
        st.bSelectStockTopMost = flagKey("SelectOnTop", true);
        st.bOverwriteBackup = flagKey("OverwriteBackup", false);
        st.sImportSettings = text("ImportSettings", kDefaultImportSettings);
        st.sImportLabels = text("ImportLabels", st.isDutch() ? kDutchImportLabels : kEnglishImportLabels);
        st.iMacdWidth = strictInt16Key("MACD Width", 1);
        st.iVolWidth = strictInt16Key("Volume Width", 1);

        positie = 70;
        // Each background as soon as its colour is read: a bad value after it ends the read.
        st.KleurPicQ = colourKey("Kleur koersgrafiek", kWhite);
        host.graphBackgroundsChanged();
        st.KleurPicI = colourKey("Kleur indicatorgrafiek", kWhite);
        host.graphBackgroundsChanged();
        st.KleurEVG1 = colourKey("Kleur korte EVG", 16742400);
        st.KleurEVG2 = colourKey("Kleur lange EVG", 16711830);
        {
            const std::string v = r.get("Dikte EVG");
            st.iEVGdikte = v.empty() ? 1 : strictInt16(v);
            if (st.iEVGdikte < 1) st.iEVGdikte = 1;
        }
        st.KleurIlijn = colourKey("Kleur indicatorlijn", kBlue);
        {
            const std::string v = r.get("Dikte indicatorlijn");
            st.iIlijn = v.empty() ? 1 : strictInt16(v);
            if (st.iIlijn == 0) st.iIlijn = 1;
        }
    } catch (const std::exception& e) {
        ReportError(st, ui,
                    ErrorReportText("frmMainChartelion.ReadStartupSettings", err::TypeMismatch, e.what(),
                                    {{"Positie", std::to_string(positie)},
                                     {"LenB(strSettings)", std::to_string(st.strSettings.size() * 2)},
                                     {"FileNameQuotes", st.FileNameQuotes},
                                     {"Stock", st.Stock}}));
    }
}

void writeDefaultSettings(ProgramState& st, UiServices& ui, SettingsHost& host, bool write) {
    firstStock(st, ui, st.FileNameQuotes, st.Stock);
    st.FileNameQuotesSetting = st.FileNameQuotes;
    st.StockSetting = st.Stock;
    st.RS_i = 0;
    // The file says Period=2 and EVG2=175 while the program starts with 12 and 150.
    st.DataPeriod = st.DataPeriodSetting = 12;
    st.AvgVolPeriod = 21;
    st.EvgPeriod1 = 13;
    st.EvgPeriod2 = 150;
    st.MACDperiod = 12;
    st.RSIperiod = 14;
    st.ADXperiod = 13;
    st.StochIndPeriod = 5;
    st.WmRperiod = 7;
    st.BolBandWidth = 1.5f;
    st.CheckDataDefault = 1;
    st.MacdColors = true;
    st.bCandleSticks = true;
    st.chkCalcOnLoad = 1;
    st.chkHighLowType0 = 1;
    st.chkHighLowType1 = st.chkHighLowType2 = st.chkHighLowType3 = 0;
    st.cboHighLowType0 = 0;
    st.cboHighLowType1 = 1;
    st.cboHighLowType2 = 2;
    st.cboHighLowType3 = 3;
    st.optNrOfDays = 1;
    st.CheckDataSelect = 1;
    st.MoveSelected2Backup = st.MoveSelImport2Backup = st.MoveAll2Backup = st.chkAppendInsert = 1;
    st.sImportSettings = kDefaultImportSettings;
    st.sImportLabels = kDutchImportLabels;
    st.iMacdWidth = st.iVolWidth = 2;
    st.KleurPicQ = st.KleurPicI = kWhite;
    st.KleurIlijn = kBlue;
    st.KleurEVG1 = 16711830;
    st.KleurEVG2 = kBlue;
    st.iIlijn = 1;
    st.iEVGdikte = 1;

    WindowGeometry geometry;
    if (st.bActivatingSettings) {
        geometry = host.currentGeometry(st);
    } else {
        st.WindowLeft = 1000;
        st.WindowTop = 150;
        st.WindowHeight = 9500;
        st.WindowWidth = 13000;
        geometry = {st.WindowLeft, st.WindowTop, st.WindowHeight, st.WindowWidth};
        host.moveWindow(geometry);
    }
    st.sTaal = GetDefaultLanguage();
    if (!write) return;

    // The new file keeps SelectOnTop and OverwriteBackup at their first-start values.
    ProgramState fileValues = st;
    fileValues.EvgPeriod2 = 175;
    fileValues.bSelectStockTopMost = false;
    fileValues.bOverwriteBackup = true;
    st.strSettings = SettingsText(fileValues, geometry, 0, "2");
    WriteFileToDisk(st, ui, st.Pad + kSettingsFileName, "Output", st.strSettings);
}

void WriteSettings(ProgramState& st, UiServices& ui, SettingsHost& host) {
    if (st.FileNameQuotesSetting.empty() || st.StockSetting.empty())
        firstStock(st, ui, st.FileNameQuotesSetting, st.StockSetting);
    if (st.DataPeriod == 0) st.DataPeriod = 6;
    if (st.AvgVolPeriod < 1) st.AvgVolPeriod = 21;
    if (st.EvgPeriod1 < 1) st.EvgPeriod1 = 13;
    if (st.EvgPeriod2 < 2) st.EvgPeriod2 = 150;
    if (st.MACDperiod < 2) st.MACDperiod = 12;
    if (st.RSIperiod < 2) st.RSIperiod = 14;
    if (st.ADXperiod < 2) st.ADXperiod = 13;
    if (st.StochIndPeriod < 1) st.StochIndPeriod = 5;
    if (st.WmRperiod < 1) st.WmRperiod = 7;
    if (st.BolBandWidth < 1.0f) st.BolBandWidth = 1.5f;
    if (st.CheckDataSelect > 1 || st.CheckDataSelect < 0) st.CheckDataSelect = 1;
    st.strSettings = SettingsText(st, host.currentGeometry(st), host.rsSelectionIndex(st),
                                  std::to_string(st.DataPeriodSetting));
    WriteFileToDisk(st, ui, st.Pad + kSettingsFileName, "Output", st.strSettings);
}

std::string SettingsText(const ProgramState& st, const WindowGeometry& g, int rsIndex, const std::string& periodText) {
    std::string text;
    auto add = [&text](const char* key, const std::string& value) {
        if (!text.empty()) text += "\r\n";
        text += key;
        text += '=';
        text += value;
    };
    auto num = [](long long v) { return std::to_string(v); };
    add("RS", num(rsIndex));
    add("FileName", st.FileNameQuotesSetting);
    add("Stock", st.StockSetting);
    add("Period", periodText);
    add("AvgVol", num(st.AvgVolPeriod));
    add("EVG1", num(st.EvgPeriod1));
    add("EVG2", num(st.EvgPeriod2));
    add("MACD", num(st.MACDperiod));
    add("RSI", num(st.RSIperiod));
    add("ADX", num(st.ADXperiod));
    add("StochInd", num(st.StochIndPeriod));
    add("WmR", num(st.WmRperiod));
    add("BolB", FormatGeneral(st.BolBandWidth));
    add("CheckDataDefault", num(st.CheckDataDefault));
    add("MacdColors", flagText(st.MacdColors));
    add("CandleSticks", flagText(st.bCandleSticks));
    add("chkCalcOnLoad", num(st.chkCalcOnLoad));
    add("chkHighLowType0", num(st.chkHighLowType0));
    add("chkHighLowType1", num(st.chkHighLowType1));
    add("chkHighLowType2", num(st.chkHighLowType2));
    add("chkHighLowType3", num(st.chkHighLowType3));
    add("cboHighLowType0", num(st.cboHighLowType0));
    add("cboHighLowType1", num(st.cboHighLowType1));
    add("cboHighLowType2", num(st.cboHighLowType2));
    add("cboHighLowType3", num(st.cboHighLowType3));
    add("optNrOfDays", num(st.optNrOfDays));
    add("CheckDataSelect", num(st.CheckDataSelect));
    add("MoveSelected2Backup", num(st.MoveSelected2Backup));
    add("MoveSelImport2Backup", num(st.MoveSelImport2Backup));
    add("MoveAll2Backup", num(st.MoveAll2Backup));
    add("chkAppendInsert", num(st.chkAppendInsert));
    add("WindowLeft", num(g.left));
    add("WindowTop", num(g.top));
    add("WindowHeight", num(g.height));
    add("WindowWidth", num(g.width));
    add("Language", st.sTaal);
    add("SelectOnTop", flagText(st.bSelectStockTopMost));
    add("OverwriteBackup", flagText(st.bOverwriteBackup));
    add("ImportSettings", st.sImportSettings);
    add("ImportLabels", st.sImportLabels);
    add("MACD Width", num(st.iMacdWidth));
    add("Volume Width", num(st.iVolWidth));
    add("Kleur koersgrafiek", num(st.KleurPicQ));
    add("Kleur indicatorgrafiek", num(st.KleurPicI));
    add("Kleur indicatorlijn", num(st.KleurIlijn));
    add("Kleur korte EVG", num(st.KleurEVG1));
    add("Kleur lange EVG", num(st.KleurEVG2));
    add("Dikte indicatorlijn", num(st.iIlijn));
    add("Dikte EVG", num(st.iEVGdikte));
    return text;
}

}  // namespace chartelion
