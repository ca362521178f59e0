#pragma once
// The settings file Chartelion.ini: one "key=value" line per setting, 49 keys
// in a fixed order. The keys, their members, defaults and corrections are the
// rows of core/shell/SettingsTable; the routines here loop over them.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/shell/ProgramState.h"
#include "core/shell/UiServices.h"

namespace chartelion {

// The largest window or picture side the program draws, in twips (16 384
// pixels): a larger one in the settings or on a command line would ask for
// an image of gigabytes.
constexpr std::int32_t kMaxWindowTwips = 16384 * 15;

inline constexpr const char* kSettingsFileName = "Chartelion.ini";
inline constexpr const char* kDefaultImportSettings = "0,1,2,3,4,5,6,7,8,0,0,False,0,,0,0";
inline constexpr const char* kDutchImportLabels =
    "Naam,Code,Datum,Open,Hoog,Laag,Slot,Volume,O.I.,False,,False,Vervangen,44,mm/dd/yy,Nee,Nee";
inline constexpr const char* kEnglishImportLabels =
    "Name,Code,Date,Open,High,Low,Close,Volume,O.I.,False,,False,Replace,44,mm/dd/yy,No,No";

struct WindowGeometry {
    std::int32_t left = 0, top = 0, height = 0, width = 0;
};

// The main window's part in reading and writing settings. The defaults serve
// a program without a window (the command-line tool, tests): geometry and the
// comparison selection then come from the members.
class SettingsHost {
public:
    virtual ~SettingsHost() = default;
    virtual void applyLanguageTexts() {}
    virtual bool windowIsNormal() { return true; }
    virtual void moveWindow(const WindowGeometry&) {}
    virtual WindowGeometry currentGeometry(const ProgramState& st) {
        return {st.WindowLeft, st.WindowTop, st.WindowHeight, st.WindowWidth};
    }
    virtual int rsSelectionIndex(const ProgramState& st) { return st.RS_i; }
    virtual void graphBackgroundsChanged() {}
    // The stock list's text, for the stock a settings file lacks: read from the data folder.
    virtual std::string stockListText(const ProgramState& st, UiServices& ui);
};

// Finds "key=value" among the lines; true when a value is there. See the
// settings file's rules: more than 500 lines are not searched, and the part
// before the first delimiter must equal the key.
bool GetSettingValue(const std::vector<std::string>& lines, const std::string& key, const std::string& delimiter,
                     std::string& value, int& lineIndex);

// "Nederlands" for a Dutch locale (nl_NL, nl_BE), otherwise "English".
std::string LanguageForLocale(const std::string& localeName);
// The language of the user's locale (LC_ALL, LC_MESSAGES, LANG).
std::string GetDefaultLanguage();

// Reads Chartelion.ini into the members; creates it with defaults when it is
// missing or empty (unless `createIfMissing` is false: then only the defaults are set).
void ReadStartupSettings(ProgramState& st, UiServices& ui, SettingsHost& host, bool createIfMissing = true);

// ReadStartupSettings over the file's bytes, already read (empty for a
// missing file); `writeBack` gets the text without its empty lines when it had any.
void ReadSettingsText(ProgramState& st, UiServices& ui, SettingsHost& host, std::string bytes, bool createIfMissing,
                      const std::function<void(const std::string&)>& writeBack);

// Sets the members to their defaults and writes a new settings file
// (`write` false: members only).
void writeDefaultSettings(ProgramState& st, UiServices& ui, SettingsHost& host, bool write = true);

// Writes the settings file from the members, after correcting implausible values.
void WriteSettings(ProgramState& st, UiServices& ui, SettingsHost& host);

// The 49 lines of the settings file, in order, for the given geometry and
// comparison index.
std::string SettingsText(const ProgramState& st, const WindowGeometry& geometry, int rsIndex,
                         const std::string& periodText);

}  // namespace chartelion
