// The main window's read-outs, trend lines (handled by ChartInteraction), the
// comparison graph and the split correction of the loaded series.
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
#include "gui/shell/Cp1252.h"
#include "gui/shell/frmMainChartelion.h"

namespace chartelion::gui {

ChartInteraction& frmMainChartelion::interaction() {
    if (!interaction_) {
        interaction_ = std::make_shared<ChartInteraction>(ChartInteraction::Parts{
            st_, ui_, *quotes_, centralWidget(), picQuotes, lblQuotes1, lblQuotes2, lblKoerswaarde,
            [this](const QString& name) { return menuItem(name); }});
    }
    return *interaction_;
}

// ---- read-outs, quote box and trend lines --------------------------------------

void frmMainChartelion::mnuShowQuoteValue_Click() { interaction().mnuShowQuoteValue_Click(); }

void frmMainChartelion::Form_MouseMove(int Button, int Shift, float X, float Y) {
    interaction().Form_MouseMove(Button, Shift, X, Y);
}

void frmMainChartelion::pcbGraphQuotes_MouseMove(int Button, int Shift, float X, float Y) {
    interaction().pcbGraphQuotes_MouseMove(Button, Shift, X, Y);
}

void frmMainChartelion::pcbGraphQuotes_MouseDown(int Button, int Shift, float X, float Y) {
    interaction().pcbGraphQuotes_MouseDown(Button, Shift, X, Y);
}

void frmMainChartelion::pcbGraphQuotes_MouseUp(int Button, int Shift, float X, float Y) {
    interaction().pcbGraphQuotes_MouseUp(Button, Shift, X, Y);
}

void frmMainChartelion::pcbGraphQuotes_KeyDown(int KeyCode, int Shift) {
    interaction().pcbGraphQuotes_KeyDown(KeyCode, Shift);
}

void frmMainChartelion::mnuDrawLine_Click(int Index) { interaction().mnuDrawLine_Click(Index); }

void frmMainChartelion::mnuDrawmodeOnOff_Click() { interaction().mnuDrawmodeOnOff_Click(); }

void frmMainChartelion::HideTrendLines() { interaction().HideTrendLines(); }

// ---- comparison ----------------------------------------------------------------------

void frmMainChartelion::MakeCompareGraph(const std::string& Stock1, const std::string& Stock2) {
    CompareSeries& c = interaction().compare;
    try {
        const BusyPointer busy(ui_);
        cmdBollingerBand->setEnabled(false);
        quotes_->graph()->clearPicture();
        ui_.processEvents();

        bool found = false;
        st_.FileNameQuotes = GetFileName(st_, ui_, Stock1, &found);
        if (!found) {
            ui_.setBusy(false);  // the message is read with the normal pointer
            ui_.showMessage(st_.FileNameQuotes.empty() ? toCp1252(msgErrorReadingQuotes)
                                                       : toCp1252(msgErrorReading) + st_.FileNameQuotes + ".");
            return;
        }
        if (!ReadQuotes2(st_.FileNameQuotes)) {
            st_.Fout = false;
            return;
        }
        c.CompareClose1 = st_.QuoteClose;
        c.CompareDate1 = st_.Datum;
        c.NrOfRecords1 = st_.NrOfRecords;

        st_.FileNameQuotes = GetFileName(st_, ui_, Stock2);
        ReadQuotes(st_, ui_, st_.Datum, st_.QuoteOpen, st_.QuoteHigh, st_.QuoteLow, st_.QuoteClose, st_.QuoteVolume,
                   st_.FileNameQuotes, st_.NrOfRecords);
        if (st_.Fout) {
            // Stock 1 stays in the series, undrawn.
            st_.Fout = false;
            return;
        }
        c.CompareClose2 = st_.QuoteClose;
        c.CompareDate2 = st_.Datum;
        c.NrOfRecords2 = st_.NrOfRecords;

        st_.DataPeriod = static_cast<std::int16_t>(calcDataPeriod(cboDataPeriod));
        std::int32_t points = calcIntNrOfPoints(st_, ui_);
        float GraphMax = 0.0f, GraphMin = 0.0f;
        switch (PrepareComparison(st_, ui_, c, points, GraphMax, GraphMin)) {
            case CompareStart::NoOverlap:
                ui_.setBusy(false);
                ui_.showMessage(toCp1252(msgNoOverlap));
                return;
            case CompareStart::Failed:
                return;
            case CompareStart::Ok:
                break;
        }
        indicators_->showDates(quotes_->DrawComparison(st_, ui_, c, points, GraphMax, GraphMin, Stock1, Stock2),
                               /*fitText=*/true);
    } catch (const std::exception& e) {
        ui_.setBusy(false);
        ReportError(st_, ui_, ErrorReportText("frmMainChartelion.MakeCompareGraph", err::SubscriptOutOfRange, e.what(),
                                              {{"Stock1", Stock1}, {"Stock2", Stock2}}));
    }
}

void frmMainChartelion::ShowComparison(const QString& Stock1, const QString& Stock2) {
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
    if (frmSelectStock::Find(*this)) MakeCompareGraph(compareFirst_, compareSecond_);
}

void frmMainChartelion::SelectionClosed() {
    if (unloaded_) return;  // the program ends: nothing to restore
    const BusyPointer busy(ui_);
    if (st_.Compare) {
        // Back from the comparison to the normal chart of the start-up stock.
        st_.Compare = false;
        st_.SplitS = false;
        clearGraphs();
        cmdBollingerBand->setEnabled(true);
        Form_Load();
    }
    WriteSettingsNow();
}

// ---- split -----------------------------------------------------------------------------

void frmMainChartelion::SplitStock(float Ratio, int TotRegel) {
    if (chartelion::SplitStock(st_, ui_, Ratio, TotRegel)) cmdActivateTimeSetting_Click();
}

}  // namespace chartelion::gui
