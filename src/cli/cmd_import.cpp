// chartelion-cli import --data DIR [--layout SETTINGS] [--backup] FILE...:
// the historical import of the files, in the order given.
#include <cstdio>

#include "cli/CliCommon.h"
#include "core/import/HistoricalImport.h"
#include "core/import/ImportSettings.h"

namespace chartelion::cli {

// Exit codes: 2 for a malformed command line or an invalid --layout text, 1 for bad data, a
// settings or layout failure, or any partial result, and 0 only when every file merged, none
// failed to move and the run did not stop.
int cmdImport(const Args& args) {
    const Options o = ParseOptions(args, {"--data", "--layout"}, {"--backup"});
    if (!o.error.empty() || !o.has("--data") || o.positional.empty()) {
        std::fprintf(stderr, "usage: chartelion-cli import --data DIR [--layout SETTINGS] [--backup] FILE...\n%s\n",
                     o.error.c_str());
        return 2;
    }
    ProgramState st;
    ConsoleUiServices ui;
    if (!LoadSettings(st, ui, o.value("--data")) || !ReadableOrAbsent(st, "StockList.clx")) return 1;

    // Without --layout the settings stored in the collection are used, so an invalid stored layout
    // is a data problem (1) rather than a usage error (2), which is why the returns below test
    // --layout.
    const std::string settings = o.has("--layout") ? o.value("--layout") : st.sImportSettings;
    ImportLayout layout;
    std::string why;
    if (!ParseImportSettings(settings, layout, &why)) {
        std::fprintf(stderr, "Invalid import settings \"%s\": %s\n", settings.c_str(), why.c_str());
        return o.has("--layout") ? 2 : 1;
    }
    // The rules of the layout window, for the number of files given.
    if (const LayoutProblem problem = CheckLayout(layout, static_cast<int>(o.positional.size())); !problem.ok()) {
        std::fprintf(stderr, "%s\n", LayoutProblemText(problem, st.sTaal).c_str());
        return o.has("--layout") ? 2 : 1;
    }

    const ImportRunResult r = RunHistoricalImport(st, ui, o.positional, settings, o.has("--backup"));
    const int total = static_cast<int>(o.positional.size());
    std::printf("imported %d of %d files", r.filesMerged, total);
    if (r.movesFailed) std::printf(", %d files not moved", r.movesFailed);
    std::printf("%s\n", r.stopped ? " (stopped)" : "");
    // Example: three files, two merged, none failed to move, not stopped gives "imported 2 of 3
    // files" and exit code 1.
    return !r.stopped && r.filesMerged == total && r.movesFailed == 0 ? 0 : 1;
}

}  // namespace chartelion::cli
