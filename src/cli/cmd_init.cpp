// chartelion-cli init: a new collection in the data folder, as the program
// makes on its first start, for scripts and for users who start from the
// command line.
#include <cstdio>

#include "cli/CliCommon.h"
#include "core/shell/DataFolder.h"
#include "core/shell/FirstStart.h"

namespace chartelion::cli {

int cmdInit(const Args& args) {
    const Options o = ParseOptions(args, {"--data"}, {"--sample"});
    if (!o.error.empty() || !o.has("--data") || !o.positional.empty()) {
        std::fprintf(stderr, "usage: chartelion-cli init [--sample] [--data DIR]\n%s\n", o.error.c_str());
        return 2;
    }
    ProgramState st;
    st.setDataFolder(o.value("--data"));
    if (HoldsCollection(st.Pad)) {
        std::fprintf(stderr, "%s already holds a collection; it is left as it is.\n", st.Pad.c_str());
        return 0;
    }
    std::string sample;
    if (o.has("--sample")) {
        sample = SampleCollectionFolder(InstalledShareFolder(ExecutableFolder()));
        if (sample.empty()) {
            std::fprintf(stderr, "No installed sample collection (share/chartelion/sample-data) for %s\n",
                         ExecutableFolder().c_str());
            return 1;
        }
    }
    ConsoleUiServices ui;
    const CollectionOutcome made = MakeCollection(st, ui, sample);
    if (!made.ok) {
        std::fprintf(stderr, "%s\n", made.error.c_str());
        return 1;
    }
    std::printf("%s collection made in %s\n", sample.empty() ? "An empty" : "The sample", st.Pad.c_str());
    return 0;
}

}  // namespace chartelion::cli
