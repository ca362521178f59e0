// The main window's charts: layout, period list, scrolling and the graphs.
// The geometry is core's (charting/MainLayout); the two panels draw their
// graphs and place their own controls, this file places the window's own
// controls (the right column) and tells the panels what to do.
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <functional>

#include "core/charting/DataPeriod.h"
#include "core/charting/MainLayout.h"
#include "core/indicators/IndicatorData.h"
#include "core/indicators/IndicatorTable.h"
#include "core/indicators/Volatility.h"
#include "core/shell/ErrorReport.h"
#include "core/shell/Settings.h"
#include "gui/charting/ChartInteraction.h"
#include "gui/charting/IndicatorPanel.h"
#include "gui/charting/PictureBox.h"
#include "gui/charting/QuoteGraphPanel.h"
#include "gui/kit/Cp1252.h"
#include "gui/kit/Twips.h"
#include "gui/shell/frmMainChartelion.h"

#include "core/charting/ViewSequence.h"

namespace chartelion::gui {

namespace {

// pcbGraphQuotes.Left: the layout never moves the graphs' left edge.
constexpr int kGraphLeft = 500;

int tw(int px) { return pxToTwips(px); }

// Moves a widget to a layout position given in twips. Unlike the panels' own placing, it subtracts
// nothing, because the window's controls sit directly in the client area.
void place(QWidget* w, int leftTwips, int topTwips) { w->move(twipsToPx(leftTwips), twipsToPx(topTwips)); }

// Where the indicator area starts: at its highest control.
int indicatorAreaTop(const MainLayout& l) {
    // Takes the smallest top among the comparison list, the "?" button and every option button.
    // For example, tops of rsTop 4500, help 4450 and buttons from 4400 give 4400. Both panels get
    // this one value, so they agree on where the quote area ends.
    int top = std::min(l.rsTop, l.indicatorHelpTop);
    for (int buttonTop : l.buttonTop) top = std::min(top, buttonTop);
    return top;
}

// Enter applies a chosen period; leaving the list for another control applies
// it too. Focus that leaves with the window (another window, the popup,
// closing) is not the user leaving the list.
class PeriodListKeys : public QObject {
public:
    // Keeps the activate button and a callback for focus loss. It is installed with the period
    // list as parent, so it is deleted with the list.
    PeriodListKeys(QPushButton* activate, std::function<void()> lostFocus, QObject* parent)
        : QObject(parent), activate_(activate), lostFocus_(std::move(lostFocus)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Return or Enter clicks the activate button only while it is enabled, which is after
            // a different period was chosen. Returning true consumes the key so the list does not
            // handle it as well. Any other key passes through.
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && activate_->isEnabled()) {
                activate_->click();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // Only focus changes the user makes count here. Active-window, popup and other reasons
            // are ignored. The event still goes on to the base filter below.
            if (reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                reason == Qt::ShortcutFocusReason)
                lostFocus_();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPushButton* activate_;
    std::function<void()> lostFocus_;
};

}  // namespace

void frmMainChartelion::ensureChartControls() {
    // The panels guard their own one-time setup, so they are asked on every call. Only the
    // window's own setup below runs once.
    quotes_->ensureLabels();
    indicators_->ensureControls();
    if (chartControlsReady_) return;
    chartControlsReady_ = true;
    HScrollTime->setTracking(false);  // the view moves when the thumb is let go
    cboDataPeriod->installEventFilter(
        new PeriodListKeys(cmdActivateTimeSetting, [this] { cboDataPeriod_LostFocus(); }, cboDataPeriod));
}

// ---- layout ------------------------------------------------------------------------

void frmMainChartelion::ResizeWindow(int W, int H) {
    // Sizes under 1860 by 2115 are ignored and keep the previous layout. The rules are fed the
    // controls' current sizes in twips, plus what each panel reports through describe.
    if (W < 1860 || H < 2115) return;
    try {
        ensureChartControls();
        const BusyPointer busy(ui_);
        auto size = [](const QWidget* w) { return TwipsSize{tw(w->width()), tw(w->height())}; };
        MainLayoutInput in;
        in.W = W;
        in.H = H;
        in.graphLeft = kGraphLeft;
        in.dataPeriod = size(cboDataPeriod);
        in.scrollBar = size(HScrollTime);
        in.activate = size(cmdActivateTimeSetting);
        quotes_->describe(in);
        indicators_->describe(in);
        const MainLayout l = ComputeMainLayout(in);

        // Every width and height is at least one pixel. A rectangle height of zero or less keeps
        // the widget's current height.
        auto setRect = [](QWidget* w, const TwipsRect& r) {
            w->setGeometry(twipsToPx(r.left), twipsToPx(r.top), std::max(1, twipsToPx(r.width)),
                           r.height > 0 ? std::max(1, twipsToPx(r.height)) : w->height());
        };
        setRect(cmdBollingerBand, l.bollinger);
        setRect(cboDataPeriod, l.dataPeriod);
        setRect(cmdActivateTimeSetting, l.activate);
        setRect(HScrollTime, l.scrollBar);
        place(lblVolat, l.volatilityLeft, l.volatilityTop);
        const int split = twipsToPx(indicatorAreaTop(l));
        quotes_->applyLayout(l, split);
        indicators_->applyLayout(l, split);
        // The laid-out size is recorded only after every control has been placed without an
        // exception.
        laidOutWidth_ = W;
        laidOutHeight_ = H;

        // Before the window is loaded, only the geometry changes. After that, both graphs are
        // redrawn at the new size, the quote graph first, because the indicator draw reads the
        // quote panel's chart.
        if (bMainLoaded) {
            MakeQuotesGraph();
            optIndicator_Click(selectedIndicator());
        }
    } catch (const std::exception& e) {
        ui_.setBusy(false);
        ReportError(st_, ui_, ErrorReportText("frmMainChartelion.ResizeWindow", err::PathFileAccess, e.what()));
    }
}

// ---- data period -------------------------------------------------------------------

void frmMainChartelion::FillDataPeriodCBO(int index, QComboBox* destin) {
    try {
        ensureChartControls();
        // The list is hidden while it is refilled. The catch shows it again, so a failure does not
        // leave it hidden.
        destin->hide();
        destin->clear();
        const PeriodList periods = DataPeriodList(st_, index);
        for (const auto& entry : periods.entries) destin->addItem(fromCp1252(entry));
        destin->setCurrentIndex(periods.selected);
        destin->show();
    } catch (const std::exception& e) {
        destin->show();
        ReportError(st_, ui_, ErrorReportText("frmMainChartelion.FillDataPeriodCBO", err::PathFileAccess, e.what()));
    }
}

int frmMainChartelion::calcDataPeriod(QComboBox* destin) {
    // Turns the chosen entry and the entry count into a period, using the core calculation.
    return chartelion::calcDataPeriod(destin->currentIndex(), destin->count());
}

void frmMainChartelion::ShowDataPeriodSetting() {
    FillDataPeriodCBO(ConvertDataPeriod2Index(st_.DataPeriod), cboDataPeriod);
    // A stock with less data than the period shows all it has ("Max.").
    st_.DataPeriod = static_cast<std::int16_t>(calcDataPeriod(cboDataPeriod));
    st_.Bollinger = false;
    ResetMainChartelionWindow(selectedIndicator());
}

void frmMainChartelion::cboDataPeriod_Click() {
    // The activate button is enabled and made the default only when the list differs from the
    // stored period. Nothing here disables it again; the click that applies the period does.
    if (cboDataPeriod->currentIndex() != ConvertDataPeriod2Index(st_.DataPeriod)) {
        cmdActivateTimeSetting->setEnabled(true);
        cmdActivateTimeSetting->setDefault(true);
    }
}

void frmMainChartelion::cboDataPeriod_LostFocus() {
    // Leaving the list with a different period applies it without the button.
    if (calcDataPeriod(cboDataPeriod) != st_.DataPeriod) cmdActivateTimeSetting_Click();
}

void frmMainChartelion::cmdActivateTimeSetting_Click() {
    try {
        // In a comparison, the stored period, the Bollinger flag and the button's state stay as
        // they are.
        if (st_.Compare) {
            // The comparison graph reads the period from the list itself.
            RedrawComparison();
            return;
        }
        const BusyPointer busy(ui_);
        st_.DataPeriod = static_cast<std::int16_t>(calcDataPeriod(cboDataPeriod));
        st_.Bollinger = false;
        ResetMainChartelionWindow(selectedIndicator());
        // Disabling the button also makes Enter in the list do nothing until another period is
        // chosen.
        cmdActivateTimeSetting->setEnabled(false);
        cmdActivateTimeSetting->setDefault(false);
    } catch (const std::exception& e) {
        ui_.setBusy(false);
        ReportError(st_, ui_,
                    ErrorReportText("frmMainChartelion.cmdActivateTimeSetting_Click", err::PathFileAccess, e.what()));
    }
}

void frmMainChartelion::HScrollTime_Change() {
    const int v = HScrollTime->value();
    // ScrollPositie holds the last position handled. An event at that same position, such as one
    // following ScrollTo, returns here without a redraw.
    if (v == ScrollPositie) return;
    std::string marker;
    try {
        const BusyPointer busy(ui_);
        // With five records or fewer nothing is redrawn, but the new position is still recorded.
        if (OrgNrOfRecords > 5) {
            // Values of 5 and below leave the view where it is.
            if (v > 5) st_.NrOfRecords = v;
            // The trend lines, the graph's tool tip and both Bollinger flags belong to the
            // previous range, so they are dropped before the redraw.
            interaction().HideTrendLines();
            quotes_->graph()->setToolTip(QString());
            st_.BollingerDone = false;
            st_.Bollinger = false;
            if (st_.Compare)
                RedrawComparison();
            else
                MakeQuotesGraph();
            // The marker goes into the error report. When it is empty, the failure came before or
            // during the quote or comparison graph.
            marker = "MakeQuotesGraph done";
            SetIndicatorsFalse();
            optIndicator_Click(selectedIndicator());
        }
        // The position is read from the bar again rather than taken from v.
        ScrollPositie = HScrollTime->value();
    } catch (const std::exception& e) {
        ui_.setBusy(false);
        ReportError(st_, ui_,
                    ErrorReportText("frmMainChartelion.HScrollTime_Change", err::PathFileAccess, e.what(),
                                    {{"strVoortgang", marker},
                                     {"ScrollPositie", std::to_string(ScrollPositie)},
                                     {"OrgNrOfRecords", std::to_string(OrgNrOfRecords)},
                                     {"NrOfRecords", std::to_string(st_.NrOfRecords)}}));
    }
}

void frmMainChartelion::ScrollTo(int end) {
    st_.NrOfRecords = end;
    // Blocking the signals keeps setValue from running HScrollTime_Change. ScrollPositie is set to
    // match, so a later event at this position is ignored.
    const QSignalBlocker block(HScrollTime);
    HScrollTime->setValue(end);
    ScrollPositie = end;
}

// ---- quote graph ---------------------------------------------------------------------

void frmMainChartelion::MakeQuotesGraph() {
    ensureChartControls();
    lblQuotes2->clear();  // the read-out belongs to the table that is replaced now
    // The quote panel's Draw returns the five date-label updates. The indicator panel shows them
    // under its own graph without resizing them to their text.
    indicators_->showDates(quotes_->Draw(st_, ui_), /*fitText=*/false);
    // The busy pointer is cleared here for the callers that set it.
    ui_.setBusy(false);
}

void frmMainChartelion::cmdBollingerBand_Click() {
    const BusyPointer busy(ui_);
    const bool shown = st_.Bollinger;
    st_.Bollinger = !st_.Bollinger;
    // If the band was shown, the flag is now false and a plain redraw removes it. Otherwise the
    // band is drawn over the existing graph, but only with more than two records. With fewer, the
    // flag is set and nothing is drawn.
    if (shown)
        MakeQuotesGraph();
    else if (st_.NrOfRecords > 2)
        quotes_->DrawBollingerBands(st_, ui_, ind);
}

// ---- indicator graph ------------------------------------------------------------------

void frmMainChartelion::optIndicator_Click(int index) {
    try {
        ensureChartControls();
        const BusyPointer busy(ui_);
        // The quote panel's chart is passed in so the indicator covers the same range as the quote
        // graph.
        indicators_->Draw(st_, ui_, ind, quotes_->chart(), index);
    } catch (const std::exception& e) {
        ui_.setBusy(false);
        ReportError(st_, ui_, ErrorReportText("frmMainChartelion.optIndicator_Click", err::PathFileAccess, e.what()));
    }
}

void frmMainChartelion::cboRS_Click() {
    // Choices made before the main window is loaded are ignored.
    if (!bMainLoaded) return;
    try {
        const int chosen = indicators_->comparisonIndex();
        // For a new choice, the settings are written and RSdone is cleared so the relative
        // strength is computed again. RSindexPrev is read back only after the draw, because a
        // refused comparison resets the list.
        if (chosen != ind.RSindexPrev) {
            WriteSettings(st_, ui_, *this);
            st_.RSdone = false;
            optIndicator_Click(indicator_id::RelativeStrength);
            // A refused comparison has put the list back on the previous choice.
            ind.RSindexPrev = static_cast<std::int16_t>(indicators_->comparisonIndex());
            indicators_->showComparisonChoice();
        } else if (!indicators_->isChecked(indicator_id::RelativeStrength)) {
            optIndicator_Click(indicator_id::RelativeStrength);
        }
    } catch (const std::exception& e) {
        ui_.setBusy(false);
        ReportError(st_, ui_, ErrorReportText("frmMainChartelion.cboRS_Click", err::PathFileAccess, e.what()));
    }
}

void frmMainChartelion::SwitchOffLines() { interaction().SwitchOffLines(); }

int frmMainChartelion::selectedIndicator() const { return indicators_->selectedIndicator(); }

const QuoteChart& frmMainChartelion::quoteChart() const { return quotes_->chart(); }

QuoteGraphLayout frmMainChartelion::quoteGraphLayout() const { return quotes_->graphLayout(); }

std::string frmMainChartelion::stockNameShown() const { return toCp1252(quotes_->stockName()); }

// Clears the pictures of both graphs; the labels and controls are left as they are.
void frmMainChartelion::clearGraphs() {
    quotes_->graph()->clearPicture();
    indicators_->clear();
}

}  // namespace chartelion::gui
