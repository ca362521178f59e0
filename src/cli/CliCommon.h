#pragma once
// What the sub-commands share: option parsing, loading the settings, and the
// main window's view sequence (core/charting/ViewSequence), which they call as
// the window does.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "core/charting/ViewSequence.h"
#include "core/shell/ProgramState.h"
#include "core/shell/UiServices.h"

namespace chartelion::cli {

// Messages to stderr, counted, for commands whose exit code says whether
// anything went wrong along the way.
class CountingConsole : public ConsoleUiServices {
public:
    void showMessage(const std::string& text) override {
        ++messages;
        ConsoleUiServices::showMessage(text);
    }
    int messages = 0;
};

struct Options {
    std::map<std::string, std::string> values;  // "--months" -> "12"
    std::set<std::string> flags;                // "--backup"
    std::vector<std::string> positional;
    std::string error;  // non-empty when the arguments are wrong

    bool has(const std::string& name) const { return values.count(name) || flags.count(name); }
    std::string value(const std::string& name, const std::string& fallback = {}) const;
};

// `valueOptions` take the next argument as their value; `flagOptions` stand alone.
Options ParseOptions(const Args& args, const std::set<std::string>& valueOptions,
                     const std::set<std::string>& flagOptions);

// A whole number argument; false (with a message) when it is not one.
bool ParseInt(const std::string& text, const std::string& name, int& out);

// Points the state at the data folder and reads Chartelion.ini as the main
// window does at start-up, without creating it. False when the folder is missing.
bool LoadSettings(ProgramState& st, UiServices& ui, const std::string& dataFolder);

// False (with a message on stderr) when the data folder's file `fileName` is
// there but cannot be read: a command must not take it for an absent list.
bool ReadableOrAbsent(const ProgramState& st, const std::string& fileName);

// Opens a stock's quote file for a view as the window does (OpenQuoteFile);
// false (with a message on stderr) when it is missing or holds no quotes.
bool LoadStock(ProgramState& st, UiServices& ui, const std::string& fileName);

// The quote file of --stock, or of the saved start-up stock without it;
// false (with a message on stderr) when --stock names no stock.
bool StockFileOption(ProgramState& st, UiServices& ui, const Options& o, std::string& fileName);

// printf("%.9g") of a float32 value.
std::string Num(float value);

}  // namespace chartelion::cli
