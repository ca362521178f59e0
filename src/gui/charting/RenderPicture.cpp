/*
 * Loads a stock into a main window under a headless application, sizes and draws it as the
 * interactive window would, then writes a grab of its client area as a PNG file.
 * LoadWindowOffScreen runs the load steps, and RenderMainWindowPicture builds the application and
 * window around them. Failures come back as an exit code and a message rather than a dialog.
 */
#include "gui/charting/RenderPicture.h"

#include <QApplication>
#include <QBuffer>
#include <QPixmap>
#include <cstdio>
#include <cstring>
#include <memory>

#include "core/store/FileRoutines.h"
#include "gui/kit/HeadlessApplication.h"
#include "gui/kit/Twips.h"
#include "gui/kit/WindowColors.h"
#include "gui/shell/frmMainChartelion.h"

namespace chartelion::gui {

RenderOutcome LoadWindowOffScreen(frmMainChartelion& w, ProgramState& st, const std::string& fileName,
                                  std::optional<int> end) {
    w.FillRSComboBox();
    w.SelectStartupRS();
    if (!w.ReadQuotes2(fileName)) return {1, "No quotes in " + st.QuotesS + fileName};
    st.FileNameQuotes = fileName;
    if (end) {
        // The end may be any index from 0 to NrOfRecords inclusive: with 250 records, 250 is
        // accepted and 251 gives exit code 2.
        if (*end < 0 || *end > st.NrOfRecords) return {2, "--end: a quote index from 0 to " + std::to_string(st.NrOfRecords)};
        w.ScrollTo(*end);
    }
    return {};
}

RenderOutcome RenderMainWindowPicture(ProgramState& st, UiServices& ui, const RenderRequest& request) {
    const auto app = HeadlessApplication();

    frmMainChartelion w(st, ui, /*showSplash=*/false);
    w.ApplyLanguageTexts();
    w.graphBackgroundsChanged();
    if (RenderOutcome loaded = LoadWindowOffScreen(w, st, request.fileName, request.end); loaded.exitCode != 0)
        return loaded;

    w.resize(request.widthPx > 0 ? request.widthPx : twipsToPx(st.WindowWidth),
             request.heightPx > 0 ? request.heightPx : twipsToPx(st.WindowHeight));
    w.show();
    // Events are processed so the window takes its size before ResizeWindow reads it back in
    // twips.
    QApplication::processEvents();
    w.ResizeWindow(pxToTwips(w.width()), pxToTwips(w.height()));
    // A stock with fewer than two records is not shown, and the picture is of the window as
    // loaded.
    if (st.NrOfRecords > 1) w.ShowLoadedStock(request.indicator);
    ApplyWindowColors(&w);
    QApplication::processEvents();

    const QPixmap image = w.centralWidget()->grab();
    QByteArray png;
    QBuffer buffer(&png);
    int error = 0;
    // Only a regular file is replaced, and only by a whole picture.
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG") ||
        !WriteOutputFile(request.outFile, png.toStdString(), error))
        return {1, "Cannot write " + request.outFile + (error ? std::string(": ") + std::strerror(error) : "")};
    return {};
}

}  // namespace chartelion::gui
