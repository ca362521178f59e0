// Commands whose routines are not in this build yet. The real ones, in their
// own files, replace these weak definitions.
#include <cstdio>

#include "cli/Commands.h"

namespace chartelion::cli {

namespace {
int notAvailable(const char* name) {
    std::fprintf(stderr, "chartelion-cli %s is not available in this build\n", name);
    return 2;
}
}  // namespace

__attribute__((weak)) int cmdIndicators(const Args&) { return notAvailable("indicators"); }
__attribute__((weak)) int cmdRender(const Args&) { return notAvailable("render"); }
__attribute__((weak)) int cmdImport(const Args&) { return notAvailable("import"); }
__attribute__((weak)) int cmdDaily(const Args&) { return notAvailable("daily"); }

}  // namespace chartelion::cli
