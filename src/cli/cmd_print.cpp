// chartelion-cli print: the printouts as PDF files, drawn by the same jobs the
// print windows run (one call into gui/ for the PDF printer).
#include <cstdio>
#include <sstream>

#include "cli/CliCommon.h"
#include "gui/printing/PdfPrinting.h"

namespace chartelion::cli {

namespace {

const char* kPrintUsage =
    "usage: chartelion-cli print stocklist --data DIR --out FILE.pdf\n"
    "       chartelion-cli print graphs --data DIR [--stock NAME] [--months M] [--end N] [--items LIST]\n"
    "                                   --out FILE.pdf\n"
    "       chartelion-cli print portfolio --data DIR --out FILE.pdf\n"
    "LIST: the graphs under the quote graph, by indicator button 0..8, separated by commas (default 1,2,4)\n";

// "1,2,4": the indicator graphs; 9, the quote graph, may be named too (it is always printed).
bool ParseItems(const std::string& text, std::array<bool, 9>& items) {
    items = {};
    std::istringstream in(text);
    std::string piece;
    while (std::getline(in, piece, ',')) {
        int item = -1;
        if (!ParseInt(piece, "--items", item)) return false;
        if (item < 0 || item > 9) {
            std::fprintf(stderr, "--items: indicator buttons 0 to 8 (9 the quote graph)\n");
            return false;
        }
        if (item < 9) items[static_cast<std::size_t>(item)] = true;
    }
    return true;
}

int printGraphs(const Args& args) {
    const Options o = ParseOptions(args, {"--data", "--stock", "--months", "--end", "--items", "--out"}, {});
    if (!o.error.empty() || !o.has("--data") || !o.has("--out") || !o.positional.empty()) {
        std::fprintf(stderr, "%s%s\n", kPrintUsage, o.error.c_str());
        return 2;
    }
    int months = 0, end = -1;
    gui::GraphsPdfRequest request;
    request.indicators = {false, true, true, false, true};
    if ((o.has("--months") && !ParseInt(o.value("--months"), "--months", months)) ||
        (o.has("--end") && !ParseInt(o.value("--end"), "--end", end)) ||
        (o.has("--items") && !ParseItems(o.value("--items"), request.indicators)))
        return 2;
    if (o.has("--months") && (months < 1 || months > 32767)) {
        std::fprintf(stderr, "%smonths from 1\n", kPrintUsage);
        return 2;
    }

    ProgramState st;
    CountingConsole ui;
    if (!LoadSettings(st, ui, o.value("--data"))) return 1;
    ui.messages = 0;
    if (!StockFileOption(st, ui, o, request.fileName)) return 1;
    if (o.has("--months")) st.DataPeriod = static_cast<std::int16_t>(months);
    if (o.has("--end")) request.end = end;
    request.outFile = o.value("--out");
    const int messagesBefore = ui.messages;
    const gui::PrintOutcome outcome = gui::PrintGraphsToPdf(st, ui, request);
    if (outcome.exitCode != 0) std::fprintf(stderr, "%s\n", outcome.message.c_str());
    if (outcome.exitCode != 0) return outcome.exitCode;
    // The file is written, but a message on the way (an error report) means a graph may lack a part.
    return ui.messages == messagesBefore ? 0 : 1;
}

// The stock list and the portfolio print the same way: the data folder, one
// file that must be readable when it is there, and the printout.
template <class Print>
int printDataFile(const Args& args, const char* mustBeReadable, Print print) {
    const Options o = ParseOptions(args, {"--data", "--out"}, {});
    if (!o.error.empty() || !o.has("--data") || !o.has("--out") || !o.positional.empty()) {
        std::fprintf(stderr, "%s%s\n", kPrintUsage, o.error.c_str());
        return 2;
    }
    ProgramState st;
    ConsoleUiServices ui;
    if (!LoadSettings(st, ui, o.value("--data"))) return 1;
    if (mustBeReadable && !ReadableOrAbsent(st, mustBeReadable)) return 1;
    const gui::PrintOutcome outcome = print(st, ui, o.value("--out"));
    if (outcome.exitCode != 0) std::fprintf(stderr, "%s\n", outcome.message.c_str());
    return outcome.exitCode;
}

int printStockList(const Args& args) { return printDataFile(args, "StockList.clx", gui::PrintStockListToPdf); }

int printPortfolio(const Args& args) { return printDataFile(args, nullptr, gui::PrintPortfolioToPdf); }

}  // namespace

int cmdPrint(const Args& args) {
    if (!args.empty() && args[0] == "stocklist") return printStockList(Args(args.begin() + 1, args.end()));
    if (!args.empty() && args[0] == "portfolio") return printPortfolio(Args(args.begin() + 1, args.end()));
    if (!args.empty() && args[0] == "graphs") return printGraphs(Args(args.begin() + 1, args.end()));
    std::fputs(kPrintUsage, stderr);
    return 2;
}

}  // namespace chartelion::cli
