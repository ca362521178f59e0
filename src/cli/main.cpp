#include <cstdio>
#include <cstring>
#include <map>

#include "cli/Commands.h"
#include "cli/HeapSetup.h"

using namespace chartelion::cli;

namespace {

void printUsage() {
    std::fputs(
        "usage: chartelion-cli COMMAND [options]\n"
        "  quotes --data DIR FILE\n"
        "  indicators --data DIR FILE [--months M] [--end N] [--rs CODE]\n"
        "  render --data DIR [--stock NAME] [--months M] [--end N] [--indicator K]\n"
        "         [--width PX] [--height PX] --out FILE.png\n"
        "  import --data DIR [--layout SETTINGS] [--backup] FILE...\n"
        "  daily --data DIR [--check-date] [--backup] FILE...\n"
        "  portfolio --data DIR\n"
        "  gainers --data DIR [--period day|5days|month|quarter|year|ytd] [--type T]... [--check-data]\n"
        "  signals --data DIR [--trend] [--oscillators] [--alerts-only]\n"
        "  print stocklist --data DIR --out FILE.pdf\n"
        "  print graphs --data DIR [--stock NAME] [--months M] [--end N] [--items LIST] --out FILE.pdf\n",
        stderr);
}

}  // namespace

int main(int argc, char** argv) {
    PrepareHeapForLargeData();
    if (argc < 2) {
        printUsage();
        return 2;
    }
    const std::map<std::string, int (*)(const Args&)> commands = {
        {"quotes", cmdQuotes}, {"indicators", cmdIndicators}, {"render", StartRenderProgram},
        {"import", cmdImport}, {"daily", cmdDaily}, {"portfolio", cmdPortfolio}, {"gainers", cmdGainers},
        {"signals", cmdSignals}, {"print", StartPrintProgram},
    };
    auto it = commands.find(argv[1]);
    if (it == commands.end()) {
        printUsage();
        return 2;
    }
    return it->second(Args(argv + 2, argv + argc));
}
