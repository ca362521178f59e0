/*
 * Dispatches the chartelion-cli command line: help and version are answered directly, and any
 * other first argument is looked up in a table of command functions that receive the remaining
 * arguments. Before dispatch, when the arguments lack --data, the program's own data folder is
 * appended as --data, so each command finds the same collection the program uses. The usage text
 * reports that default folder and where it came from. A missing or unknown command prints the
 * usage to stderr and exits with 2.
 */
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "cli/Commands.h"
#include "cli/HeapSetup.h"
#include "core/shell/DataFolder.h"

using namespace chartelion::cli;

namespace {

// Names the source of the default data folder for the usage text; PerUser breaks to the shared
// final return, which also serves any value outside the listed cases.
const char* OriginText(chartelion::DataFolderOrigin origin) {
    switch (origin) {
    case chartelion::DataFolderOrigin::Environment:
        return "CHARTELION_DATA";
    case chartelion::DataFolderOrigin::BesideExecutable:
        return "the Data folder beside chartelion-cli";
    case chartelion::DataFolderOrigin::PerUser:
        break;
    }
    return "the per-user data folder";
}

// The default folder is resolved each time the usage is printed, so the text shows the folder the
// current environment gives.
void printUsage(FILE* to) {
    const chartelion::DataFolderChoice data = chartelion::DataFolderForThisProgram();
    std::fprintf(
        to,
        "usage: chartelion-cli COMMAND [options]\n"
        "  init [--sample] [--data DIR]\n"
        "  quotes [--data DIR] FILE\n"
        "  indicators [--data DIR] FILE [--months M] [--end N] [--rs CODE]\n"
        "  render [--data DIR] [--stock NAME] [--months M] [--end N] [--indicator K]\n"
        "         [--width PX] [--height PX] --out FILE.png\n"
        "  import [--data DIR] [--layout SETTINGS] [--backup] FILE...\n"
        "  daily [--data DIR] [--check-date] [--backup] FILE...\n"
        "  portfolio [--data DIR]\n"
        "  gainers [--data DIR] [--period day|5days|month|quarter|year|ytd] [--type T]... [--check-data]\n"
        "  signals [--data DIR] [--trend] [--oscillators] [--alerts-only]\n"
        "  print stocklist [--data DIR] --out FILE.pdf\n"
        "  print graphs [--data DIR] [--stock NAME] [--months M] [--end N] [--items LIST] --out FILE.pdf\n"
        "  print portfolio [--data DIR] --out FILE.pdf\n"
        "  --version | --help\n"
        "Without --data: %s (%s).\n"
        "The order: CHARTELION_DATA, else Data beside the program, else the per-user data folder.\n",
        data.folder.c_str(), OriginText(data.origin));
}

// Only an argument exactly equal to "--data" counts, wherever it stands among the arguments.
bool NamesDataFolder(const Args& args) { return std::find(args.begin(), args.end(), "--data") != args.end(); }

}  // namespace

int main(int argc, char** argv) {
    PrepareHeapForLargeData();
    if (argc < 2) {
        printUsage(stderr);
        return 2;
    }
    const std::string command = argv[1];
    if (command == "--help" || command == "-h" || command == "help") {
        printUsage(stdout);
        return 0;
    }
    if (command == "--version") {
        std::printf("chartelion-cli %s\n", CHARTELION_VERSION_TEXT);
        return 0;
    }
    // Lookup is by exact name; "render" and "print" go through StartRenderProgram and
    // StartPrintProgram rather than straight to cmdRender or cmdPrint.
    const std::map<std::string, int (*)(const Args&)> commands = {
        {"init", cmdInit},       {"quotes", cmdQuotes},   {"indicators", cmdIndicators},
        {"render", StartRenderProgram}, {"import", cmdImport}, {"daily", cmdDaily},
        {"portfolio", cmdPortfolio}, {"gainers", cmdGainers}, {"signals", cmdSignals},
        {"print", StartPrintProgram},
    };
    auto it = commands.find(command);
    if (it == commands.end()) {
        printUsage(stderr);
        return 2;
    }
    // The command's arguments start after the command name in argv[1].
    Args args(argv + 2, argv + argc);
    // Every command works on the same data folder as the program unless told another.
    if (!NamesDataFolder(args)) {
        // The pair goes after all given arguments, so "quotes X.txt" becomes "quotes X.txt --data
        // FOLDER".
        args.push_back("--data");
        args.push_back(chartelion::DataFolderForThisProgram().folder);
    }
    return it->second(args);
}
