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
    if (!ReadableOrAbsent(st, "StockList.clx")) return 1;

    // The window skips a file it cannot read; a scheduled run must say so.
    bool allFound = true;
    for (const auto& path : o.positional) {
        if (IsUnreadable(path)) {
            std::fprintf(stderr, "%s\n", UnreadableFileText(path, st.isDutch()).c_str());
            allFound = false;
        } else if (!FileExists(path)) {
            std::fprintf(stderr, "File not found: %s\n", path.c_str());
            allFound = false;
        }
    }
    DailyOptions options;
    options.checkDate = o.has("--check-date");
    options.moveSelected = o.has("--backup");
    const DailyRunResult r = RunDailyQuotes(st, ui, o.positional, options);
    std::printf("added %d quotes from %d files", r.quotesAdded, r.filesDone);
    if (r.linesSkipped) std::printf(", %d lines skipped", r.linesSkipped);
    if (r.writesFailed) std::printf(", %d quotes not written", r.writesFailed);
    if (r.movesFailed) std::printf(", %d files not moved", r.movesFailed);
    std::printf("%s\n", r.stopped ? " (stopped)" : "");
    // Anything asked for and not done is a failure, also for a scheduled run.
    const bool allDone = !r.stopped && allFound && r.linesSkipped == 0 && r.writesFailed == 0 && r.movesFailed == 0;
    return allDone ? 0 : 1;
}

}  // namespace chartelion::cli
