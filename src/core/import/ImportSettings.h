#pragma once
// The layout of a historical quote file: the 16-field ImportSettings string
// that the import reads, the 17-field ImportLabels string that the import
// window shows, and the rules a layout must obey before it is used.

#include <array>
#include <string>
#include <vector>

namespace chartelion {

// Column types; the number is also the position in the column lists.
enum ColumnType { colName = 0, colCode, colDate, colOpen, colHigh, colLow, colClose, colVolume, colOI, colEmpty };
inline constexpr int kColumnTypeCount = 10;
inline constexpr int kImportColumns = 9;
inline constexpr int kImportSettingsFields = 16;
inline constexpr int kImportLabelsFields = 17;
inline constexpr int kDateFormatCount = 14;
inline constexpr int kDateFormatYyyymmdd = 12;  // already a sort date

struct ImportLayout {
    std::array<int, kImportColumns> columns{colName, colCode, colDate, colOpen, colHigh,
                                            colLow,  colClose, colVolume, colOI};
    int delimiterIndex = 0;  // 0 ",", 1 ";", anything else a tab
    int dateFormat = 0;      // index into the date-format list
    bool add = false;        // false: the file replaces the span it covers
    int codeSource = 0;      // 0 the file's Code column, 1 a new code, 2+ a position in the code list
    std::string code;        // the code for sources 1 and 2+
    bool skipFirstLine = false;
    bool skipLastLine = false;

    char delimiter() const { return delimiterIndex == 0 ? ',' : delimiterIndex == 1 ? ';' : '\t'; }
    // The first column (0..8) of that type, -1 when no column has it.
    int columnOf(int type) const;
    bool hasCodeColumn() const { return columnOf(colCode) >= 0; }
};

// Reads a 16-field layout. False, with the reason in `problem`, when a field
// is missing or out of its range; `layout` is then left unchanged.
bool ParseImportSettings(const std::string& text, ImportLayout& layout, std::string* problem = nullptr);
std::string BuildImportSettings(const ImportLayout& layout);

// Display texts of the layout.
std::string ColumnTypeText(int type, bool dutch);  // "Name" .. "Empty" / "Naam" .. "Leeg"
const char* DateFormatText(int index);             // "mm/dd/yy" .. "yyyy-mm-dd"; "" out of range
const char* DelimiterText(int index);              // ",", ";", "TAB"
std::string YesNoText(bool yes, bool dutch);
// The Add/Replace option caption without its access-key "&", from the catalogue.
std::string AddReplaceText(bool add, const std::string& language);

// The label string of a layout in a language: the code fields are set when no
// column has type Code.
std::string BuildImportLabels(const ImportLayout& layout, const std::string& language);
// The stored label string, or the language's default when it is empty or holds no ",".
std::string LabelsOrDefault(const std::string& labels, const std::string& language);
std::string DefaultImportLabels(const std::string& language);

// The first failure of a layout as the settings window checks it on OK, or
// line 0 when it passes. `line` is the catalogue line of the message; for two
// equal columns `first` and `second` are their numbers (from 1).
struct LayoutProblem {
    int line = 0;
    int first = 0;
    int second = 0;
    bool ok() const { return line == 0; }
};
// `codeListShown`: no column has type Code, so a code must be chosen;
// `codeChoice`: the position chosen in the code list (0 or below: none).
LayoutProblem CheckColumns(const std::array<int, kImportColumns>& columns, bool codeListShown, int codeChoice,
                           int selectedFileCount);
// The same rules for a stored layout about to be used on that many files.
LayoutProblem CheckLayout(const ImportLayout& layout, int fileCount);
// The message of a problem in the language ("nnn" and "mmm" filled in).
std::string LayoutProblemText(const LayoutProblem& problem, const std::string& language);

}  // namespace chartelion
