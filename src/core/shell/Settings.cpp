/*
 * Reads and writes Chartelion.ini by looping over the rows from SettingsRows(). Each row names a
 * key, a ProgramState member, a kind, default texts, corrections and hooks. Reading cleans the
 * file text, splits it into lines and visits the rows in three passes (First, InOrder, Last). Each
 * row's value is found, converted by kind and member type, corrected and stored, and then its
 * afterRead hook runs. Writing runs each row's beforeWrite hook and write correction, then joins
 * "key=value" lines with CR LF, taking window geometry, comparison index and period text from the
 * caller.
 */
#include "core/shell/Settings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <type_traits>

#include "core/shell/ErrorReport.h"
#include "core/shell/NumberText.h"
#include "core/shell/SettingsTable.h"
#include "core/shell/TextUtil.h"
#include "core/store/FileRoutines.h"

namespace chartelion {

namespace {

// A value that must be a number and is not.
struct ConversionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Only spaces and tabs are stripped; a text of nothing else gives an empty string.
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
    // The whole trimmed text must be consumed: "12abc" throws, and "inf" or "nan", which
    // from_chars accepts, are rejected as not finite.
    if (ec != std::errc() || end != t.c_str() + t.size() || !std::isfinite(v))
        throw ConversionError("Type mismatch");
    return v;
}

std::int32_t strictInt32(const std::string& text) {
    // In the default rounding mode ties go to the even neighbour: "2.5" gives 2 and "3.5" gives 4.
    const double v = std::nearbyint(strictNumber(text));
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        throw ConversionError("Overflow");
    return static_cast<std::int32_t>(v);
}

std::int16_t strictInt16(const std::string& text) {
    // The 32-bit check comes first, so "1e12" throws there and "40000" throws here.
    const std::int32_t v = strictInt32(text);
    if (v < std::numeric_limits<std::int16_t>::min() || v > std::numeric_limits<std::int16_t>::max())
        throw ConversionError("Overflow");
    return static_cast<std::int16_t>(v);
}

bool strictFlag(const std::string& text) {
    // Case does not matter for the words, so "TRUE" and "False" both read. Any other text must be
    // a number, and nonzero means true: "-1" gives true and "yes" throws.
    const std::string t = LowerCase(trim(text));
    if (t == "true") return true;
    if (t == "false") return false;
    return strictNumber(t) != 0.0;
}

// Unlike the strict forms, this never throws on range: the rounded value is clamped, so 40000
// becomes 32767.
std::int16_t leadingInt16(const std::string& text) {
    const double v = std::nearbyint(Val(text));
    return static_cast<std::int16_t>(std::clamp(v, -32768.0, 32767.0));
}

std::int32_t leadingInt32(const std::string& text) {
    const double v = std::nearbyint(Val(text));
    return static_cast<std::int32_t>(std::clamp(v, -2147483648.0, 2147483647.0));
}

// The row's kind says how strictly the text must be a number; the member's type says its range.
template <class T>
T valueOfText(SettingKind kind, const std::string& text) {
    if constexpr (std::is_same_v<T, std::int16_t>) {
        return kind == SettingKind::WholeNumber ? strictInt16(text) : leadingInt16(text);
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return kind == SettingKind::Colour ? strictInt32(text) : leadingInt32(text);
    } else if constexpr (std::is_same_v<T, float>) {
        return static_cast<float>(Val(text));
    } else if constexpr (std::is_same_v<T, bool>) {
        return strictFlag(text);
    } else {
        return text;
    }
}

template <class T>
T corrected(const SettingCorrection& correction, T value) {
    // Flags and text pass through untouched; a number is replaced only when the correction rejects
    // it, going through double and back to the member's type.
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        if (correction.rejects(static_cast<double>(value)))
            return static_cast<T>(correction.corrected(static_cast<double>(value)));
    }
    return value;
}

template <class T>
std::string textOfValue(const T& value) {
    // Flags are written as "True"/"False", which strictFlag reads back.
    if constexpr (std::is_same_v<T, float>) {
        return FormatGeneral(value);
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else {
        return std::to_string(value);
    }
}

// Converts the text (throwing where the kind demands a number), corrects it,
// and only then fills the member and its second member.
void storeValue(const SettingRow& row, ProgramState& st, const std::string& text,
                const SettingCorrection& correction = {}) {
    std::visit(
        [&](auto member) {
            using T = std::remove_cvref_t<decltype(st.*member)>;
            // The value is fully converted and corrected before any member changes, so a throw
            // leaves this row's members as they were.
            const T value = corrected(correction, valueOfText<T>(row.kind, text));
            st.*member = value;
            // The second member is filled only when it has the same pointer type and is set:
            // "Period" fills DataPeriod and DataPeriodSetting with one value.
            if (const auto* second = std::get_if<decltype(member)>(&row.alsoFills); second && *second)
                st.**second = value;
        },
        row.member);
}

std::string memberText(const SettingRow& row, const ProgramState& st) {
    return std::visit([&](auto member) { return textOfValue(st.*member); }, row.member);
}

void correctBeforeWrite(const SettingRow& row, ProgramState& st) {
    // The corrected value stays in the member, so writing also changes the running state.
    std::visit([&](auto member) { st.*member = corrected(row.writeCorrection, st.*member); }, row.member);
}

// What the file takes from the caller rather than from the members: the window
// as it stands, the comparison list's selection and the period.
struct WindowView {
    // The members are references, so a view must not outlive the geometry and period text it was
    // built from; both callers build it locally for one call.
    const WindowGeometry& geometry;
    int rsIndex;
    const std::string& periodText;
};

std::string writtenText(const SettingRow& row, const ProgramState& st, const WindowView& view) {
    // Rows with a source other than Member ignore their member: "WindowLeft" is written from the
    // geometry given, not from st.WindowLeft.
    switch (row.source) {
        case WrittenFrom::ComparisonSelection: return std::to_string(view.rsIndex);
        case WrittenFrom::PeriodText: return view.periodText;
        case WrittenFrom::WindowLeft: return std::to_string(view.geometry.left);
        case WrittenFrom::WindowTop: return std::to_string(view.geometry.top);
        case WrittenFrom::WindowHeight: return std::to_string(view.geometry.height);
        case WrittenFrom::WindowWidth: return std::to_string(view.geometry.width);
        case WrittenFrom::Member: break;
    }
    return memberText(row, st);
}

// A new file writes its own value where the members were given another or kept theirs.
std::string newFileText(const SettingRow& row, const ProgramState& st, const WindowView& view) {
    // Rows whose member was kept or took its own default write the new-file text instead: "Period"
    // writes "2" while the program starts with 12.
    if (row.onDefaults != MemberOnDefaults::TakesNewFile) return row.newFile.of(st);
    return writtenText(row, st, view);
}

template <class ValueOfRow>
std::string fileText(ValueOfRow valueOfRow) {
    std::string text;
    for (const SettingRow& row : SettingsRows()) {
        // Lines are joined with CR LF and the last has none; the order is the table's.
        if (!text.empty()) text += "\r\n";
        text += row.key;
        text += '=';
        text += valueOfRow(row);
    }
    return text;
}

template <typename Line>
bool settingValue(const std::vector<Line>& lines, const std::string& key, const std::string& delimiter,
                  std::string& value, int& lineIndex) {
    value.clear();
    const long n = static_cast<long>(lines.size()) - 1;
    // Fewer than two lines count as no file: the value becomes "0" and the result is false.
    if (n <= 0) {
        value.assign(1, '0');  // not = "0": GCC 12 then warns about an overlap that cannot happen
        return false;
    }
    // A list of more than 501 lines is not searched at all and leaves the value empty.
    if (n > 500) return false;
    if (key.empty() || delimiter.empty()) return false;
    // The first matching line wins; a repeated key further down is ignored.
    for (long i = 0; i <= n; ++i) {
        const std::string_view line = lines[static_cast<std::size_t>(i)];
        // The key must be all that stands before the first delimiter: a line
        // that does not start with it is passed over without a search.
        if (line.substr(0, key.size()) != key) continue;
        const auto first = line.find(delimiter);
        // For key "RS" the line "RSI=14" starts with the key, but its '=' stands at 3, not 2, so
        // it is passed over.
        if (first != key.size()) continue;
        const auto start = first + delimiter.size();
        const auto second = line.find(delimiter, start);
        // The value ends at a second delimiter: for key "a", "a=b=c" gives "b".
        value = line.substr(start, second == std::string_view::npos ? std::string_view::npos : second - start);
        lineIndex = static_cast<int>(i);
        // A key with nothing after the delimiter sets lineIndex yet returns false with an empty
        // value.
        return !value.empty();
    }
    return false;
}

void readRow(const SettingRow& row, const std::vector<std::string_view>& lines, ProgramState& st) {
    std::string value;
    int lineIndex = 0;
    // A file of one line without its CR LF gives "0" for every key, and that
    // counts as a value; only an empty value takes the Missing column.
    settingValue(lines, row.key, "=", value, lineIndex);
    // The Missing column may be a fixed text or computed from the state, such as the import labels
    // of the language already read.
    if (value.empty()) value = row.missing.of(st);
    // Only the read correction applies here; a value that fails conversion throws out of the whole
    // read.
    storeValue(row, st, value, row.readCorrection);
}

void takeDefault(const SettingRow& row, ProgramState& st) {
    // Kept leaves the member alone, TakesOwn stores the row's own default (the 12 of "Period"),
    // and TakesNewFile stores the new-file text unless the hooks give it, as for "FileName" and
    // "Stock".
    switch (row.onDefaults) {
        case MemberOnDefaults::Kept: return;
        case MemberOnDefaults::TakesOwn: storeValue(row, st, row.ownDefault); return;
        case MemberOnDefaults::TakesNewFile:
            if (!row.newFile.givenByHooks()) storeValue(row, st, row.newFile.of(st));
            return;
    }
}

}  // namespace

bool GetSettingValue(const std::vector<std::string>& lines, const std::string& key, const std::string& delimiter,
                     std::string& value, int& lineIndex) {
    // The same template also searches the string_view lines of ReadSettingsText.
    return settingValue(lines, key, delimiter, value, lineIndex);
}

std::string LanguageForLocale(const std::string& localeName) {
    // Only the first five characters count: "nl_BE.UTF-8" gives Dutch, while "nl" or "nl_nl" give
    // English.
    const std::string name = localeName.substr(0, 5);
    if (name == "nl_NL" || name == "nl-NL" || name == "nl_BE" || name == "nl-BE") return "Nederlands";
    return "English";
}

std::string GetDefaultLanguage() {
    // The first variable that is set and non-empty decides, so LC_ALL=C gives English even with a
    // Dutch LANG; none set also gives English.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        if (value && *value) return LanguageForLocale(value);
    }
    return "English";
}

void ReadStartupSettings(ProgramState& st, UiServices& ui, SettingsHost& host, bool createIfMissing) {
    // The cleaned text is written back to the same path the bytes came from.
    const std::string path = st.Pad + kSettingsFileName;
    ReadSettingsText(st, ui, host, ReadFileBytes(st, ui, path), createIfMissing,
                     [&](const std::string& cleaned) { WriteFileToDisk(st, ui, path, "Output", cleaned); });
}

std::string SettingsHost::stockListText(const ProgramState& st, UiServices& ui) {
    return ReadFileFromDisk(st, ui, st.Pad + "StockList.clx");
}

void ReadSettingsText(ProgramState& st, UiServices& ui, SettingsHost& host, std::string bytes, bool createIfMissing,
                      const std::function<void(const std::string&)>& writeBack) {
    // Progress marker for the error report: 10 while the file is cleaned, then the progress column
    // of the row being read.
    int positie = 0;
    try {
        positie = 10;
        st.strSettings = CleanFileText(st, ui, st.Pad + kSettingsFileName, std::move(bytes), writeBack);
        // A missing file, or one with nothing left after cleaning, takes the defaults; they are
        // written to disk only when createIfMissing is set.
        if (st.strSettings.empty()) {
            writeDefaultSettings(st, ui, host, createIfMissing);
            return;
        }
        // The lines are views into a text of their own: the hooks below get
        // the state, and its text may change under them.
        const std::string text = st.strSettings;
        const auto lines = SplitLineViews(text);
        // A value that cannot be converted ends the read: the rows after it keep their members.
        for (const ReadStage stage : {ReadStage::First, ReadStage::InOrder, ReadStage::Last}) {
            // Each pass walks the whole table, so rows keep table order within a stage; "Language"
            // is read first so later rows see it, and the indicator line's colour and width come
            // last.
            for (const SettingRow& row : SettingsRows()) {
                if (row.stage != stage) continue;
                positie = row.progress;
                readRow(row, lines, st);
                // The hook runs right after its own row, so "WindowWidth" moves the window once
                // all four measures, which stand before it in the table, are read.
                if (row.hooks && row.hooks->afterRead) row.hooks->afterRead(st, ui, host);
            }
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
    for (const SettingRow& row : SettingsRows()) {
        // The settings window asks for defaults with the main window where it stands.
        if (!(st.bActivatingSettings && row.showsWindow())) takeDefault(row, st);
        // Hooks run even for rows skipped above, so the stock pair comes from the stock list again
        // and the window moves unless the settings window is active.
        if (row.hooks && row.hooks->onDefaults) row.hooks->onDefaults(st, ui, host);
    }
    // While the settings window is active, the file gets the window as it stands; otherwise it
    // gets the members just defaulted.
    const WindowGeometry geometry = st.bActivatingSettings
                                        ? host.currentGeometry(st)
                                        : WindowGeometry{st.WindowLeft, st.WindowTop, st.WindowHeight, st.WindowWidth};
    // With write false, the members are set but strSettings and the file keep what they had.
    if (!write) return;

    // The file's period comes from DataPeriodSetting; DataPeriod may differ.
    const std::string periodText = std::to_string(st.DataPeriodSetting);
    const WindowView view{geometry, st.RS_i, periodText};
    st.strSettings = fileText([&](const SettingRow& row) { return newFileText(row, st, view); });
    WriteFileToDisk(st, ui, st.Pad + kSettingsFileName, "Output", st.strSettings);
}

void WriteSettings(ProgramState& st, UiServices& ui, SettingsHost& host) {
    for (const SettingRow& row : SettingsRows()) {
        // Hook and correction run per row in table order before any text is built, so the file
        // shows the corrected values.
        if (row.hooks && row.hooks->beforeWrite) row.hooks->beforeWrite(st, ui, host);
        correctBeforeWrite(row, st);
    }
    // Geometry and comparison index come from the host; the default host returns the members.
    st.strSettings = SettingsText(st, host.currentGeometry(st), host.rsSelectionIndex(st),
                                  std::to_string(st.DataPeriodSetting));
    WriteFileToDisk(st, ui, st.Pad + kSettingsFileName, "Output", st.strSettings);
}

std::string SettingsText(const ProgramState& st, const WindowGeometry& geometry, int rsIndex,
                         const std::string& periodText) {
    const WindowView view{geometry, rsIndex, periodText};
    // Builds text only: no member changes and no file is written.
    return fileText([&](const SettingRow& row) { return writtenText(row, st, view); });
}

}  // namespace chartelion
