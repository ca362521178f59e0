/*
 * Converts an import layout between its 16-field comma string and ImportLayout, builds the
 * 17-field label string and the display texts the import window shows, and checks a layout's
 * columns. ParseImportSettings checks every field into a local layout and assigns it only at the
 * end, so a failure leaves the caller's layout as it was. BuildImportSettings writes the fields in
 * the order the parser reads them. CheckLayout runs a stored layout through the same CheckColumns
 * rules the settings window uses, and LayoutProblemText turns the result into a catalogue message.
 */
#include "core/import/ImportSettings.h"
#include "core/shell/TextUtil.h"

#include <algorithm>
#include <cctype>

#include "core/shell/Catalog.h"
#include "core/shell/CatalogLines.h"
#include "core/shell/Settings.h"
#include "core/store/FileRoutines.h"

namespace chartelion {

namespace {

// Indexed by ColumnType and by the date-format index; the English and Dutch lists keep the same
// order, so a type number names the same column in either language.
const char* const kEnglishTypes[kColumnTypeCount] = {"Name", "Code", "Date",   "Open", "High",
                                                      "Low",  "Close", "Volume", "O.I.", "Empty"};
const char* const kDutchTypes[kColumnTypeCount] = {"Naam", "Code", "Datum",  "Open", "Hoog",
                                                    "Laag", "Slot", "Volume", "O.I.", "Leeg"};
const char* const kDateFormats[kDateFormatCount] = {"mm/dd/yy",  "dd/mm/yy",  "yy/mm/dd",  "mmm/dd/yy", "dd/mmm/yy",
                                                    "yy/mmm/dd", "mm-dd-yy",  "dd-mm-yy",  "yy-mm-dd",  "mmm-dd-yy",
                                                    "dd-mmm-yy", "yy-mmm-dd", "yyyymmdd", "yyyy-mm-dd"};

// A whole number written with digits only (the layout never holds signs or blanks).
bool readWhole(const std::string& text, int& out) {
    // At most six digits, so the value stays at or below 999999 and cannot overflow an int. A "-"
    // is not a digit, so negative numbers fail: "012" gives 12, while "" or "-1" gives false.
    if (text.empty() || text.size() > 6) return false;
    int value = 0;
    for (unsigned char c : text) {
        if (!std::isdigit(c)) return false;
        value = value * 10 + (c - '0');
    }
    out = value;
    return true;
}

std::string withoutAmpersand(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
    return text;
}

// The search resumes after the inserted text, so a replacement that itself contains `what` is not
// replaced again. For example, "nnn" with "3" in "Columns nnn and mmm" gives "Columns 3 and mmm".
std::string replaceAll(std::string text, const std::string& what, const std::string& with) {
    for (auto pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + with.size()))
        text.replace(pos, what.size(), with);
    return text;
}

}  // namespace

// Only the first match counts. Empty may fill several columns, and any later column of a repeated
// type is ignored.
int ImportLayout::columnOf(int type) const {
    for (int i = 0; i < kImportColumns; ++i)
        if (columns[static_cast<std::size_t>(i)] == type) return i;
    return -1;
}

bool ParseImportSettings(const std::string& text, ImportLayout& layout, std::string* problem) {
    auto fail = [problem](const std::string& why) {
        if (problem) *problem = why;
        return false;
    };
    // The count must be exact, so both a missing field and an extra field are rejected.
    const auto f = SplitFields(text);
    if (f.size() != static_cast<std::size_t>(kImportSettingsFields))
        return fail("expected 16 fields, found " + std::to_string(f.size()));
    ImportLayout out;
    // The first nine fields are the column types, each 0..9.
    for (int i = 0; i < kImportColumns; ++i) {
        int type = 0;
        if (!readWhole(f[static_cast<std::size_t>(i)], type) || type >= kColumnTypeCount)
            return fail("field " + std::to_string(i) + " is not a column type 0..9: \"" + f[static_cast<std::size_t>(i)] +
                        "\"");
        out.columns[static_cast<std::size_t>(i)] = type;
    }
    // Any whole number is accepted: 0 is ",", 1 is ";", and every other value reads as a tab in
    // ImportLayout::delimiter.
    if (!readWhole(f[9], out.delimiterIndex)) return fail("field 9 (delimiter) is not a number: \"" + f[9] + "\"");
    if (!readWhole(f[10], out.dateFormat) || out.dateFormat >= kDateFormatCount)
        return fail("field 10 (date format) is not 0..13: \"" + f[10] + "\"");
    // The comparison ignores case, so "TRUE" passes. BuildImportSettings writes "True" or "False".
    const std::string addText = LowerCase(f[11]);
    if (addText != "true" && addText != "false") return fail("field 11 must be True or False: \"" + f[11] + "\"");
    out.add = addText == "true";
    if (!readWhole(f[12], out.codeSource)) return fail("field 12 (code source) is not a number: \"" + f[12] + "\"");
    // The code is kept as written and may be empty.
    out.code = f[13];
    int skip = 0;
    // `skip` is reused for both flags; each must be 0 or 1.
    if (!readWhole(f[14], skip) || skip > 1) return fail("field 14 (skip first line) must be 0 or 1: \"" + f[14] + "\"");
    out.skipFirstLine = skip == 1;
    if (!readWhole(f[15], skip) || skip > 1) return fail("field 15 (skip last line) must be 0 or 1: \"" + f[15] + "\"");
    out.skipLastLine = skip == 1;
    layout = std::move(out);
    return true;
}

// The default layout gives "0,1,2,3,4,5,6,7,8,0,0,False,0,,0,0". The empty field is the code.
std::string BuildImportSettings(const ImportLayout& layout) {
    std::string s;
    for (int type : layout.columns) s += std::to_string(type) + ",";
    s += std::to_string(layout.delimiterIndex) + ",";
    s += std::to_string(layout.dateFormat) + ",";
    s += std::string(layout.add ? "True" : "False") + ",";
    s += std::to_string(layout.codeSource) + ",";
    s += layout.code + ",";
    s += std::string(layout.skipFirstLine ? "1" : "0") + ",";
    s += layout.skipLastLine ? "1" : "0";
    return s;
}

std::string ColumnTypeText(int type, bool dutch) {
    if (type < 0 || type >= kColumnTypeCount) return {};
    return dutch ? kDutchTypes[type] : kEnglishTypes[type];
}

const char* DateFormatText(int index) {
    return index >= 0 && index < kDateFormatCount ? kDateFormats[index] : "";
}

// Every index other than 0 and 1 shows "TAB", matching ImportLayout::delimiter.
const char* DelimiterText(int index) { return index == 0 ? "," : index == 1 ? ";" : "TAB"; }

std::string YesNoText(bool yes, bool dutch) {
    if (dutch) return yes ? "Ja" : "Nee";
    return yes ? "Yes" : "No";
}

std::string AddReplaceText(bool add, const std::string& language) {
    namespace t = txt::changeImportSettings;
    return withoutAmpersand(Catalog(language).line(add ? t::optAddReplace0 : t::optAddReplace1));
}

// Writes nine column names, then the code flag, the code, the code flag again, the Add/Replace
// caption, the delimiter, the date format and the two skip answers, which makes 17 fields.
std::string BuildImportLabels(const ImportLayout& layout, const std::string& language) {
    const bool dutch = IsDutch(language);
    std::string s;
    for (int type : layout.columns) s += ColumnTypeText(type, dutch) + ",";
    // The code fields are filled only when no column has type Code, since the code must then come
    // from the layout.
    const bool codeSet = !layout.hasCodeColumn();
    s += std::string(codeSet ? "True" : "False") + ",";
    s += (codeSet ? layout.code : std::string()) + ",";
    s += std::string(codeSet ? "True" : "False") + ",";
    s += AddReplaceText(layout.add, language) + ",";
    // The delimiter is stored as the decimal value of its first character, so "," becomes "44".
    s += std::to_string(static_cast<unsigned char>(DelimiterText(layout.delimiterIndex)[0])) + ",";
    s += std::string(DateFormatText(layout.dateFormat)) + ",";
    s += YesNoText(layout.skipFirstLine, dutch) + ",";
    s += YesNoText(layout.skipLastLine, dutch);
    return s;
}

std::string DefaultImportLabels(const std::string& language) {
    return IsDutch(language) ? kDutchImportLabels : kEnglishImportLabels;
}

std::string LabelsOrDefault(const std::string& labels, const std::string& language) {
    // A string without a comma cannot hold the 17 fields, so the language's default is used
    // instead.
    if (labels.empty() || labels.find(',') == std::string::npos) return DefaultImportLabels(language);
    return labels;
}

LayoutProblem CheckColumns(const std::array<int, kImportColumns>& columns, bool codeListShown, int codeChoice,
                           int selectedFileCount) {
    namespace t = txt::changeImportSettings;
    // Every pair is compared, and the first repeated non-Empty type is reported with both column
    // numbers counted from 1. For example, Date in columns 2 and 5 (0-based) gives
    // {msgSameColumns, 3, 6}.
    for (int i = 0; i < kImportColumns; ++i)
        for (int j = i + 1; j < kImportColumns; ++j)
            if (columns[static_cast<std::size_t>(i)] == columns[static_cast<std::size_t>(j)] &&
                columns[static_cast<std::size_t>(i)] != colEmpty)
                return {t::msgSameColumns, i + 1, j + 1};
    // After the duplicate check, the first missing type is reported in the order Date, Open, High,
    // Low, Close. Name, Code, Volume and O.I. are optional.
    const std::pair<int, int> required[] = {{colDate, t::msgDateMissing}, {colOpen, t::msgOpenMissing},
                                            {colHigh, t::msgHighMissing}, {colLow, t::msgLowMissing},
                                            {colClose, t::msgCloseMissing}};
    for (const auto& [type, line] : required)
        if (std::find(columns.begin(), columns.end(), type) == columns.end()) return {line, 0, 0};
    // Without a Code column, a code must be chosen, and only one file may be selected.
    if (codeListShown && codeChoice <= 0) return {t::msgSelectCode, 0, 0};
    if (codeListShown && selectedFileCount > 1) return {t::msgTooManyFiles, 0, 0};
    return {};
}

LayoutProblem CheckLayout(const ImportLayout& layout, int fileCount) {
    int choice = 0;
    // A stored layout counts as having chosen a code only when codeSource is 1 or more and the
    // code is not empty. A layout with no Code column and codeSource 0 therefore fails with
    // msgSelectCode.
    if (layout.codeSource >= 1 && !layout.code.empty()) choice = layout.codeSource;
    return CheckColumns(layout.columns, !layout.hasCodeColumn(), choice, fileCount);
}

std::string LayoutProblemText(const LayoutProblem& problem, const std::string& language) {
    if (problem.ok()) return {};
    std::string text = Catalog(language).line(problem.line);
    // Only the same-columns message has the "nnn" and "mmm" placeholders.
    if (problem.line == txt::changeImportSettings::msgSameColumns) {
        text = replaceAll(text, "nnn", std::to_string(problem.first));
        text = replaceAll(text, "mmm", std::to_string(problem.second));
    }
    return text;
}

}  // namespace chartelion
