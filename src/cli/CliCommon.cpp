/*
 * Helpers the sub-commands share: option and number parsing, loading the data folder's settings,
 * choosing and opening a stock's quote file, and float formatting. Each failure prints to stderr
 * and returns false, leaving the exit code to the command. StockFileOption starts from
 * st.FileNameQuotes, so it belongs after LoadSettings has read the settings.
 */
#include "cli/CliCommon.h"

#include <cstdio>
#include <filesystem>

#include "core/shell/Settings.h"
#include "core/store/StockList.h"

namespace chartelion::cli {

std::string Options::value(const std::string& name, const std::string& fallback) const {
    auto it = values.find(name);
    return it == values.end() ? fallback : it->second;
}

// One pass, left to right: a value option takes the next argument even when it starts with "--", a
// repeated one keeps its last value, and the first error returns what was parsed so far. "--"
// alone and single-dash words are positional; {"--data", "/d", "x"} gives values {--data: /d} and
// positional {x}.
Options ParseOptions(const Args& args, const std::set<std::string>& valueOptions,
                     const std::set<std::string>& flagOptions) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (valueOptions.count(a)) {
            if (i + 1 >= args.size()) {
                o.error = a + " needs a value";
                return o;
            }
            o.values[a] = args[++i];
        } else if (flagOptions.count(a)) {
            o.flags.insert(a);
        } else if (a.size() > 2 && a.compare(0, 2, "--") == 0) {
            o.error = "unknown option " + a;
            return o;
        } else {
            o.positional.push_back(a);
        }
    }
    return o;
}

// std::stoi throws on no digits or overflow; used == text.size() rejects trailing text, though out
// then already holds the leading number, e.g. 12 for "12x".
bool ParseInt(const std::string& text, const std::string& name, int& out) {
    try {
        std::size_t used = 0;
        out = std::stoi(text, &used);
        if (used == text.size()) return true;
    } catch (...) {
    }
    std::fprintf(stderr, "%s: not a whole number: %s\n", name.c_str(), text.c_str());
    return false;
}

bool LoadSettings(ProgramState& st, UiServices& ui, const std::string& dataFolder) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dataFolder, ec)) {
        std::fprintf(stderr, "Data folder not found: %s (chartelion-cli init makes a new collection there)\n",
                     dataFolder.c_str());
        return false;
    }
    st.setDataFolder(dataFolder);
    SettingsHost host;
    ReadStartupSettings(st, ui, host, /*createIfMissing=*/false);
    return true;
}

bool LoadStock(ProgramState& st, UiServices& ui, const std::string& fileName) {
    if (!OpenQuoteFile(st, ui, fileName).ok) {
        std::fprintf(stderr, "No quotes in %s%s\n", st.QuotesS.c_str(), fileName.c_str());
        return false;
    }
    return true;
}

// Nine significant digits tell every float32 value apart: 0.1f prints as 0.100000001.
std::string Num(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
    return buffer;
}

// fileName is set in every case; without --stock it stays the saved stock's file.
bool StockFileOption(ProgramState& st, UiServices& ui, const Options& o, std::string& fileName) {
    fileName = st.FileNameQuotes;
    if (!o.has("--stock")) return true;
    bool found = false;
    fileName = GetFileName(st, ui, o.value("--stock"), &found);
    if (!found) std::fprintf(stderr, "Stock not in the stock list: %s\n", o.value("--stock").c_str());
    return found;
}

}  // namespace chartelion::cli
