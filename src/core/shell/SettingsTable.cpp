#include "core/shell/SettingsTable.h"

#include <algorithm>
#include <string_view>

#include "core/shell/Settings.h"
#include "core/store/FileRoutines.h"

namespace chartelion {

namespace {

// Type, name, code and file of the first stock-list line (fields may be empty).
void firstStock(const ProgramState& st, UiServices& ui, SettingsHost& host, std::string& fileName,
                std::string& stock) {
    const auto lines = SplitLines(host.stockListText(st, ui));
    const auto fields = SplitFields(lines.front());
    fileName = fields.size() > 3 ? fields[3] : std::string();
    stock = fields.size() > 1 ? fields[1] : std::string();
}

void copyStockToSettings(ProgramState& st) {
    st.FileNameQuotesSetting = st.FileNameQuotes;
    st.StockSetting = st.Stock;
}

// "FileName" and "Stock" come as a pair: when either is missing, both come
// from the first line of the stock list.
constexpr SettingHooks kStockPair{
    .afterRead =
        [](ProgramState& st, UiServices& ui, SettingsHost& host) {
            if (st.FileNameQuotes.empty() || st.Stock.empty()) firstStock(st, ui, host, st.FileNameQuotes, st.Stock);
            copyStockToSettings(st);
        },
    .onDefaults =
        [](ProgramState& st, UiServices& ui, SettingsHost& host) {
            firstStock(st, ui, host, st.FileNameQuotes, st.Stock);
            copyStockToSettings(st);
        },
    .beforeWrite =
        [](ProgramState& st, UiServices& ui, SettingsHost& host) {
            if (st.FileNameQuotesSetting.empty() || st.StockSetting.empty())
                firstStock(st, ui, host, st.FileNameQuotesSetting, st.StockSetting);
        },
};

WindowGeometry windowMembers(const ProgramState& st) {
    return {st.WindowLeft, st.WindowTop, st.WindowHeight, st.WindowWidth};
}

// The window moves once its last measure is known. While the settings window
// applies defaults, the window keeps its place (and the members theirs).
constexpr SettingHooks kPlaceWindow{
    .afterRead =
        [](ProgramState& st, UiServices&, SettingsHost& host) {
            if (host.windowIsNormal()) host.moveWindow(windowMembers(st));
        },
    .onDefaults =
        [](ProgramState& st, UiServices&, SettingsHost& host) {
            if (!st.bActivatingSettings) host.moveWindow(windowMembers(st));
        },
};

// The window's texts follow the language as soon as it is read; a new file
// leaves them until the next start.
constexpr SettingHooks kApplyLanguage{
    .afterRead = [](ProgramState&, UiServices&, SettingsHost& host) { host.applyLanguageTexts(); },
};

// Each background is painted as soon as its colour is read, so a bad value
// after it still leaves that graph in its colour.
constexpr SettingHooks kRepaintBackgrounds{
    .afterRead = [](ProgramState&, UiServices&, SettingsHost& host) { host.graphBackgroundsChanged(); },
};

std::string defaultLanguage(const ProgramState&) { return GetDefaultLanguage(); }

std::string importLabelsOfLanguage(const ProgramState& st) {
    return st.isDutch() ? kDutchImportLabels : kEnglishImportLabels;
}

using PS = ProgramState;
using SettingKind::Colour;
using SettingKind::Decimal;
using SettingKind::Flag;
using SettingKind::Number;
using SettingKind::Text;
using SettingKind::WholeNumber;
constexpr auto below = SettingCorrection::below;
constexpr auto above = SettingCorrection::above;
constexpr auto outside = SettingCorrection::outside;
constexpr auto zeroGives = SettingCorrection::zeroGives;
constexpr auto within = SettingCorrection::within;

// Columns: key, member, kind, new file, missing, progress marker, then the rarer ones by name.
constexpr SettingRow kRows[] = {
    SettingRow{"RS", &PS::RS_i, Number, "0", "0", 30}.writtenFrom(WrittenFrom::ComparisonSelection),
    SettingRow{"FileName", &PS::FileNameQuotesSetting, Text, kGivenByHooks, kGivenByHooks, 30}.alsoFilling(
        &PS::FileNameQuotes),
    SettingRow{"Stock", &PS::StockSetting, Text, kGivenByHooks, kGivenByHooks, 30}
        .alsoFilling(&PS::Stock)
        .withHooks(kStockPair),
    // The file gets the start-up period, the correction goes to the period shown; a new file says 2 months
    // while the program starts with 12.
    SettingRow{"Period", &PS::DataPeriod, Number, "2", "2", 30}
        .alsoFilling(&PS::DataPeriodSetting)
        .memberDefault("12")
        .writtenFrom(WrittenFrom::PeriodText)
        .writeFix(zeroGives(6)),
    SettingRow{"AvgVol", &PS::AvgVolPeriod, Number, "21", "21", 30}.writeFix(below(1, 21)),
    SettingRow{"EVG1", &PS::EvgPeriod1, Number, "13", "13", 30}.writeFix(below(1, 13)),
    SettingRow{"EVG2", &PS::EvgPeriod2, Number, "175", "150", 30}.memberDefault("150").writeFix(below(2, 150)),
    SettingRow{"MACD", &PS::MACDperiod, Number, "12", "12", 30}.writeFix(below(2, 12)),
    SettingRow{"RSI", &PS::RSIperiod, Number, "14", "14", 30}.writeFix(below(2, 14)),
    SettingRow{"ADX", &PS::ADXperiod, Number, "13", "13", 30}.writeFix(below(2, 13)),
    SettingRow{"StochInd", &PS::StochIndPeriod, Number, "5", "5", 30}.writeFix(below(1, 5)),
    SettingRow{"WmR", &PS::WmRperiod, Number, "7", "7", 30}.writeFix(below(1, 7)),
    SettingRow{"BolB", &PS::BolBandWidth, Decimal, "1.5", "1.5", 30}.writeFix(below(1.0, 1.5)),
    SettingRow{"CheckDataDefault", &PS::CheckDataDefault, Number, "1", "1", 30},
    SettingRow{"MacdColors", &PS::MacdColors, Flag, "True", "True", 40},
    SettingRow{"CandleSticks", &PS::bCandleSticks, Flag, "True", "True", 40},
    SettingRow{"chkCalcOnLoad", &PS::chkCalcOnLoad, Number, "1", "1", 40},
    SettingRow{"chkHighLowType0", &PS::chkHighLowType0, Number, "1", "1", 40},
    SettingRow{"chkHighLowType1", &PS::chkHighLowType1, Number, "0", "0", 40},
    SettingRow{"chkHighLowType2", &PS::chkHighLowType2, Number, "0", "0", 40},
    SettingRow{"chkHighLowType3", &PS::chkHighLowType3, Number, "0", "0", 40},
    SettingRow{"cboHighLowType0", &PS::cboHighLowType0, Number, "0", "0", 40},
    SettingRow{"cboHighLowType1", &PS::cboHighLowType1, Number, "1", "1", 40},
    SettingRow{"cboHighLowType2", &PS::cboHighLowType2, Number, "2", "2", 40},
    SettingRow{"cboHighLowType3", &PS::cboHighLowType3, Number, "3", "3", 40},
    SettingRow{"optNrOfDays", &PS::optNrOfDays, Number, "1", "1", 40},
    SettingRow{"CheckDataSelect", &PS::CheckDataSelect, Number, "1", "1", 40}
        .readFix(above(1, 1))
        .writeFix(outside(0, 1, 1)),
    SettingRow{"MoveSelected2Backup", &PS::MoveSelected2Backup, Number, "1", "1", 40},
    SettingRow{"MoveSelImport2Backup", &PS::MoveSelImport2Backup, Number, "1", "1", 40},
    SettingRow{"MoveAll2Backup", &PS::MoveAll2Backup, Number, "1", "1", 40},
    SettingRow{"chkAppendInsert", &PS::chkAppendInsert, Number, "1", "1", 40},
    // Twips; the window is written as it stands, not from the members.
    SettingRow{"WindowLeft", &PS::WindowLeft, Number, "1000", "100", 50}
        .readFix(below(0, 0))
        .writtenFrom(WrittenFrom::WindowLeft),
    SettingRow{"WindowTop", &PS::WindowTop, Number, "150", "100", 50}
        .readFix(below(0, 0))
        .writtenFrom(WrittenFrom::WindowTop),
    SettingRow{"WindowHeight", &PS::WindowHeight, Number, "9500", "9500", 50}
        .readFix(within(4000, kMaxWindowTwips))
        .writtenFrom(WrittenFrom::WindowHeight),
    SettingRow{"WindowWidth", &PS::WindowWidth, Number, "13000", "13000", 50}
        .readFix(within(7000, kMaxWindowTwips))
        .writtenFrom(WrittenFrom::WindowWidth)
        .withHooks(kPlaceWindow),
    SettingRow{"Language", &PS::sTaal, Text, defaultLanguage, defaultLanguage, 20}.readFirst().withHooks(
        kApplyLanguage),
    // A new file says False and True; the members keep what they had.
    SettingRow{"SelectOnTop", &PS::bSelectStockTopMost, Flag, "False", "True", 60}.memberKeptByDefaults(),
    SettingRow{"OverwriteBackup", &PS::bOverwriteBackup, Flag, "True", "False", 60}.memberKeptByDefaults(),
    SettingRow{"ImportSettings", &PS::sImportSettings, Text, kDefaultImportSettings, kDefaultImportSettings, 60},
    // A new file has the Dutch labels in either language.
    SettingRow{"ImportLabels", &PS::sImportLabels, Text, kDutchImportLabels, importLabelsOfLanguage, 60},
    SettingRow{"MACD Width", &PS::iMacdWidth, WholeNumber, "2", "1", 60},
    SettingRow{"Volume Width", &PS::iVolWidth, WholeNumber, "2", "1", 60},
    SettingRow{"Kleur koersgrafiek", &PS::KleurPicQ, Colour, "16777215", "16777215", 70}
        .readFix(zeroGives(16777215))
        .withHooks(kRepaintBackgrounds),
    SettingRow{"Kleur indicatorgrafiek", &PS::KleurPicI, Colour, "16777215", "16777215", 70}
        .readFix(zeroGives(16777215))
        .withHooks(kRepaintBackgrounds),
    SettingRow{"Kleur indicatorlijn", &PS::KleurIlijn, Colour, "16711680", "16711680", 70}
        .readFix(zeroGives(16711680))
        .readLast(),
    SettingRow{"Kleur korte EVG", &PS::KleurEVG1, Colour, "16711830", "16742400", 70}.readFix(zeroGives(16742400)),
    SettingRow{"Kleur lange EVG", &PS::KleurEVG2, Colour, "16711680", "16711830", 70}.readFix(zeroGives(16711830)),
    SettingRow{"Dikte indicatorlijn", &PS::iIlijn, WholeNumber, "1", "1", 70}.readFix(zeroGives(1)).readLast(),
    SettingRow{"Dikte EVG", &PS::iEVGdikte, WholeNumber, "1", "1", 70}.readFix(below(1, 1)),
};

template <class T>
constexpr bool holds(const SettingRow& row) {
    return std::holds_alternative<T ProgramState::*>(row.member);
}

// A row whose kind does not fit its member, or whose second member differs in
// type, would convert values wrongly; corrections only make sense on numbers.
constexpr bool rowIsConsistent(const SettingRow& row) {
    bool fits = false;
    switch (row.kind) {
        case Number: fits = holds<std::int16_t>(row) || holds<std::int32_t>(row); break;
        case WholeNumber: fits = holds<std::int16_t>(row); break;
        case Colour: fits = holds<std::int32_t>(row); break;
        case Decimal: fits = holds<float>(row); break;
        case Flag: fits = holds<bool>(row); break;
        case Text: fits = holds<std::string>(row); break;
    }
    const bool numeric = row.kind != Flag && row.kind != Text;
    const bool noCorrections = row.readCorrection.when == SettingCorrection::When::Never &&
                               row.writeCorrection.when == SettingCorrection::When::Never;
    const bool secondFits = std::visit([](auto m) { return m == nullptr; }, row.alsoFills) ||
                            row.alsoFills.index() == row.member.index();
    const bool ownGiven = (row.onDefaults == MemberOnDefaults::TakesOwn) == (row.ownDefault != nullptr);
    const std::string_view key = row.key;
    return fits && (numeric || noCorrections) && secondFits && ownGiven && !key.empty() &&
           key.find('=') == std::string_view::npos;
}

constexpr bool keysAreUnique() {
    for (std::size_t i = 0; i < std::size(kRows); ++i)
        for (std::size_t j = i + 1; j < std::size(kRows); ++j)
            if (std::string_view(kRows[i].key) == kRows[j].key) return false;
    return true;
}

static_assert(std::ranges::all_of(kRows, rowIsConsistent), "a settings row's kind, member or correction do not fit");
static_assert(keysAreUnique(), "a settings key appears twice");

}  // namespace

std::span<const SettingRow> SettingsRows() { return kRows; }

}  // namespace chartelion
