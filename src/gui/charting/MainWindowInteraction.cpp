// The main window's comparison graph and the split correction of the loaded
// series; the read-outs and trend lines are ChartInteraction's.
#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "core/charting/Compare.h"
#include "core/charting/SplitCorrection.h"
#include "core/charting/View.h"
#include "core/shell/ErrorReport.h"
#include "core/store/QuoteFiles.h"
#include "core/store/StockList.h"
#include "gui/charting/ChartInteraction.h"
#include "gui/charting/IndicatorPanel.h"
#include "gui/charting/PictureBox.h"
#include "gui/charting/QuoteGraphPanel.h"
#include "gui/charting/frmSelectStock.h"
#include "gui/kit/Cp1252.h"
#include "gui/shell/frmMainChartelion.h"

#include "core/charting/ViewSequence.h"

namespace chartelion::gui {

// The ChartInteraction is made on first use and kept, and every later call returns that same
// object, so the compare series it holds is shared by all callers. The menu lookup is passed in as
// a callback that captures this window.
ChartInteraction& frmMainChartelion::interaction() {
    if (!interaction_) {
        interaction_ = std::make_shared<ChartInteraction>(ChartInteraction::Parts{
            st_, ui_, *quotes_, centralWidget(), picQuotes, lblQuotes1, lblQuotes2, lblKoerswaarde,
            [this](const QString& name) { return menuItem(name); }});
    }
    return *interaction_;
}

// ---- comparison ----------------------------------------------------------------------

void frmMainChartelion::MakeCompareGraph(const std::string& Stock1, const std::string& Stock2) {
    // The series lives in the shared interaction object, so LoadComparison fills the same data
    // that DrawComparison reads below.
    CompareSeries& c = interaction().compare;
    try {
        const BusyPointer busy(ui_);
        // The Bollinger-band button stays off while a comparison is shown; SelectionClosed turns
        // it on again when it leaves the comparison.
        cmdBollingerBand->setEnabled(false);
        quotes_->graph()->clearPicture();
        // Processing events here lets the cleared picture appear before the load starts.
        ui_.processEvents();

        const ComparisonLoaded loaded =
            LoadComparison(st_, ui_, c, Stock1, Stock2, calcDataPeriod(cboDataPeriod),
                           {toCp1252(msgErrorReadingQuotes), toCp1252(msgErrorReading), toCp1252(msgNoOverlap)});
        // The scroll is applied as soon as the first stock was read, even when the comparison then
        // fails, for example for lack of overlap.
        if (loaded.stock1Read) applyTimeScroll(loaded.scroll);
        if (!loaded.ok) {
            ui_.setBusy(false);  // the message is read with the normal pointer
            // A failure with an empty message returns without telling the user anything.
            if (!loaded.message.empty()) ui_.showMessage(loaded.message);
            return;
        }
        const std::int32_t points = loaded.points;
        const float GraphMax = loaded.GraphMax, GraphMin = loaded.GraphMin;
        // The date labels returned by the drawing are shown under the indicator graph too, fitted
        // to their texts.
        indicators_->showDates(quotes_->DrawComparison(st_, ui_, c, points, GraphMax, GraphMin, Stock1, Stock2),
                               /*fitText=*/true);
    } catch (const std::exception& e) {
        ui_.setBusy(false);
        // Any std::exception is reported under the SubscriptOutOfRange code, with both stock names
        // attached.
        ReportError(st_, ui_, ErrorReportText("frmMainChartelion.MakeCompareGraph", err::SubscriptOutOfRange, e.what(),
                                              {{"Stock1", Stock1}, {"Stock2", Stock2}}));
    }
}

void frmMainChartelion::ShowComparison(const QString& Stock1, const QString& Stock2) {
    // The names are kept as CP1252 first, so that RedrawComparison can later draw the same pair
    // again.
    KeepComparisonNames(Stock1, Stock2);
    indicators_->clear();
    MakeCompareGraph(compareFirst_, compareSecond_);
    SwitchOffLines();
}

void frmMainChartelion::KeepComparisonNames(const QString& Stock1, const QString& Stock2) {
    compareFirst_ = toCp1252(Stock1);
    compareSecond_ = toCp1252(Stock2);
}

void frmMainChartelion::RedrawComparison() {
    // The comparison is redrawn only while a frmSelectStock window is open; otherwise the kept
    // names are not used.
    if (windows_.find<frmSelectStock>()) MakeCompareGraph(compareFirst_, compareSecond_);
}

void frmMainChartelion::SelectionClosed() {
    if (unloaded_) return;  // the program ends: nothing to restore
    const BusyPointer busy(ui_);
    if (st_.Compare) {
        // Back from the comparison to the normal chart of the start-up stock.
        st_.Compare = false;
        // SplitS is reset together with Compare before Form_Load reloads the normal chart.
        st_.SplitS = false;
        clearGraphs();
        cmdBollingerBand->setEnabled(true);
        Form_Load();
    }
    // The settings are written each time the selection closes, whether or not a comparison was
    // shown.
    WriteSettingsNow();
}

// ---- split -----------------------------------------------------------------------------

void frmMainChartelion::SplitStock(float Ratio, int TotRegel) {
    // The time setting is applied again only when the split reports success, so a failed split
    // leaves the chart as it was.
    if (chartelion::SplitStock(st_, ui_, Ratio, TotRegel)) cmdActivateTimeSetting_Click();
}

}  // namespace chartelion::gui
