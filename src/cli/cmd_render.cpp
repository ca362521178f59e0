// chartelion-cli render: the main window's quote graph and one indicator graph
// as a PNG, drawn by the real window off screen, so the image shows exactly
// what the program shows.
#include <QApplication>
#include <QComboBox>
#include <QPixmap>
#include <QScrollBar>
#include <cstdio>
#include <cstdlib>

#include "cli/CliCommon.h"
#include "core/charting/DataPeriod.h"
#include "gui/shell/Twips.h"
#include "gui/shell/WindowColors.h"
#include "gui/shell/frmMainChartelion.h"
#include "core/store/StockList.h"

namespace chartelion::cli {

namespace {

const char* kRenderUsage =
    "usage: chartelion-cli render --data DIR [--stock NAME] [--months M] [--end N] [--indicator K]\n"
    "                             [--width PX] [--height PX] --out FILE.png\n";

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
        (o.has("--width") && widthPx < 1) || (o.has("--height") && heightPx < 1)) {
        std::fprintf(stderr, "%sindicator 0 to 10, months from 1, sizes from 1 pixel\n", kRenderUsage);
        return 2;
    }

    // Drawing needs a GUI platform, not a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's notes about the headless platform are no messages of ours: stderr
    // keeps only what the program itself says, and Qt's real failures.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    static int argc = 1;
    static char name[] = "chartelion-cli";
    static char* argv[] = {name, nullptr};
    QApplication app(argc, argv);

    ProgramState st;
    ConsoleUiServices ui;
    if (!LoadSettings(st, ui, o.value("--data"))) return 1;

    std::string fileName = st.FileNameQuotes;
    if (o.has("--stock")) {
        bool found = false;
        fileName = GetFileName(st, ui, o.value("--stock"), &found);
        if (!found) {
            std::fprintf(stderr, "Stock not in the stock list: %s\n", o.value("--stock").c_str());
            return 1;
        }
    }
    if (o.has("--months")) st.DataPeriod = static_cast<std::int16_t>(months);

    // The load sequence of the window, without writing the data folder's settings.
    gui::frmMainChartelion w(st, ui, /*showSplash=*/false);
    w.ApplyLanguageTexts();
    w.graphBackgroundsChanged();
    w.FillRSComboBox();
    w.cboRS->setCurrentIndex(StartupRSIndex(st, w.cboRS->count()));
    if (!w.ReadQuotes2(fileName)) {
        std::fprintf(stderr, "No quotes in %s%s\n", st.QuotesS.c_str(), fileName.c_str());
        return 1;
    }
    st.FileNameQuotes = fileName;
    if (o.has("--end")) {
        if (end < 0 || end > st.NrOfRecords) {
            std::fprintf(stderr, "--end: a quote index from 0 to %d\n", st.NrOfRecords);
            return 2;
        }
        // As the time scroll bar does: the view ends at quote N.
        st.NrOfRecords = end;
        const QSignalBlocker block(w.HScrollTime);
        w.HScrollTime->setValue(end);
        w.ScrollPositie = end;
    }

    const int width = o.has("--width") ? widthPx : gui::twipsToPx(st.WindowWidth);
    const int height = o.has("--height") ? heightPx : gui::twipsToPx(st.WindowHeight);
    w.resize(width, height);
    w.show();
    app.processEvents();
    w.ResizeWindow(gui::pxToTwips(w.width()), gui::pxToTwips(w.height()));
    if (st.NrOfRecords > 1) {
        w.FillDataPeriodCBO(ConvertDataPeriod2Index(st.DataPeriod), w.cboDataPeriod);
        w.MakeQuotesGraph();
        w.optIndicator_Click(indicator);
    }
    ApplyWindowColors(&w);
    app.processEvents();

    const QPixmap image = w.centralWidget()->grab();
    const QString out = QString::fromLocal8Bit(o.value("--out").c_str());
    if (!image.save(out, "PNG")) {
        std::fprintf(stderr, "Cannot write %s\n", o.value("--out").c_str());
        return 1;
    }
    return 0;
}

}  // namespace chartelion::cli
