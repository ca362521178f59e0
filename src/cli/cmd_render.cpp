// chartelion-cli render: the main window's quote graph and one indicator graph
// as a PNG, drawn by the real window off screen (one call into gui/), so the
// image shows exactly what the program shows.
#include <cstdio>
#include <cstdlib>

#include "cli/CliCommon.h"
#include "core/shell/Settings.h"
#include "gui/charting/RenderPicture.h"

namespace chartelion::cli {

namespace {

const char* kRenderUsage =
    "usage: chartelion-cli render --data DIR [--stock NAME] [--months M] [--end N] [--indicator K]\n"
    "                             [--width PX] [--height PX] --out FILE.png\n";

constexpr int kMaxPictureSidePx = kMaxWindowTwips / 15;

bool intOption(const Options& o, const char* name, int& value) {
    return !o.has(name) || ParseInt(o.value(name), name, value);
}

}  // namespace

int cmdRender(const Args& args) {
    const Options o = ParseOptions(
        args, {"--data", "--stock", "--months", "--end", "--indicator", "--width", "--height", "--out"}, {});
    if (!o.error.empty() || !o.has("--data") || !o.has("--out") || !o.positional.empty()) {
        std::fprintf(stderr, "%s%s\n", kRenderUsage, o.error.c_str());
        return 2;
    }
    int months = 0, end = -1, indicator = 0, widthPx = 0, heightPx = 0;
    if (!intOption(o, "--months", months) || !intOption(o, "--end", end) || !intOption(o, "--indicator", indicator) ||
        !intOption(o, "--width", widthPx) || !intOption(o, "--height", heightPx))
        return 2;
    if (indicator < 0 || indicator > 10 || (o.has("--months") && (months < 1 || months > 32767)) ||
        (o.has("--width") && (widthPx < 1 || widthPx > kMaxPictureSidePx)) ||
        (o.has("--height") && (heightPx < 1 || heightPx > kMaxPictureSidePx))) {
        std::fprintf(stderr, "%sindicator 0 to 10, months from 1, sizes from 1 to %d pixels\n", kRenderUsage,
                     kMaxPictureSidePx);
        return 2;
    }

    ProgramState st;
    CountingConsole ui;
    if (!LoadSettings(st, ui, o.value("--data"))) return 1;

    gui::RenderRequest request;
    if (!StockFileOption(st, ui, o, request.fileName)) return 1;
    if (o.has("--months")) st.DataPeriod = static_cast<std::int16_t>(months);
    if (o.has("--end")) request.end = end;
    request.indicator = indicator;
    if (o.has("--width")) request.widthPx = widthPx;
    if (o.has("--height")) request.heightPx = heightPx;
    request.outFile = o.value("--out");

    const int messagesBefore = ui.messages;
    const gui::RenderOutcome outcome = gui::RenderMainWindowPicture(st, ui, request);
    if (outcome.exitCode != 0) {
        std::fprintf(stderr, "%s\n", outcome.message.c_str());
        return outcome.exitCode;
    }
    // The picture is written, but a message on the way (an error report) means it may lack a graph.
    return ui.messages == messagesBefore ? 0 : 1;
}

}  // namespace chartelion::cli
