#include "gui/charting/RenderPicture.h"

#include <QApplication>
#include <QPixmap>
#include <cstdio>
#include <memory>

#include "gui/shell/HeadlessApplication.h"
#include "gui/shell/Twips.h"
#include "gui/shell/WindowColors.h"
#include "gui/shell/frmMainChartelion.h"

namespace chartelion::gui {

RenderOutcome RenderMainWindowPicture(ProgramState& st, UiServices& ui, const RenderRequest& request) {
    const auto app = HeadlessApplication();

    // The load sequence of the window, without writing the data folder's settings.
    frmMainChartelion w(st, ui, /*showSplash=*/false);
    w.ApplyLanguageTexts();
    w.graphBackgroundsChanged();
    w.FillRSComboBox();
    w.SelectStartupRS();
    if (!w.ReadQuotes2(request.fileName)) return {1, "No quotes in " + st.QuotesS + request.fileName};
    st.FileNameQuotes = request.fileName;
    if (request.end) {
        if (*request.end < 0 || *request.end > st.NrOfRecords)
            return {2, "--end: a quote index from 0 to " + std::to_string(st.NrOfRecords)};
        w.ScrollTo(*request.end);
    }

    w.resize(request.widthPx > 0 ? request.widthPx : twipsToPx(st.WindowWidth),
             request.heightPx > 0 ? request.heightPx : twipsToPx(st.WindowHeight));
    w.show();
    QApplication::processEvents();
    w.ResizeWindow(pxToTwips(w.width()), pxToTwips(w.height()));
    if (st.NrOfRecords > 1) w.ShowLoadedStock(request.indicator);
    ApplyWindowColors(&w);
    QApplication::processEvents();

    const QPixmap image = w.centralWidget()->grab();
    if (!image.save(QString::fromLocal8Bit(request.outFile.c_str()), "PNG"))
        return {1, "Cannot write " + request.outFile};
    return {};
}

}  // namespace chartelion::gui
