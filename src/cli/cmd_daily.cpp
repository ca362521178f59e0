// chartelion-cli daily --data DIR [--check-date] [--backup] FILE...: the daily
// quote files, in the order given, added to the quote files of the stock list.
#include <cstdio>

#include "cli/CliCommon.h"
#include "core/import/DailyQuotes.h"
#include "core/store/FileRoutines.h"

namespace chartelion::cli {

int cmdDaily(const Args& args) {
    const Options o = ParseOptions(args, {"--data"}, {"--check-date", "--backup"});
    if (!o.error.empty() || !o.has("--data") || o.positional.empty()) {
        std::fprintf(stderr, "usage: chartelion-cli daily --data DIR [--check-date] [--backup] FILE...\n%s\n",
                     o.error.c_str());
        return 2;
    }
    ProgramState st;
    ConsoleUiServices ui;
    if (!LoadSettings(st, ui, o.value("--data"))) return 1;

    // The window skips a file it cannot read; a scheduled run must say so.
    bool allFound = true;
    for (const auto& path : o.positional) {
        if (!FileExists(path)) {
            std::fprintf(stderr, "File not found: %s\n", path.c_str());
            allFound = false;
        }
    }
    DailyOptions options;
    options.checkDate = o.has("--check-date");
    options.moveSelected = o.has("--backup");
    const DailyRunResult r = RunDailyQuotes(st, ui, o.positional, options);
    std::printf("added %d quotes from %d files%s\n", r.quotesAdded, r.filesDone, r.stopped ? " (stopped)" : "");
    return !r.stopped && allFound ? 0 : 1;
}

}  // namespace chartelion::cli
