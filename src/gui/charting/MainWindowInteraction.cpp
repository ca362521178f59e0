// The main window's read-outs, quote box, trend lines, the comparison graph
// and the split correction of the loaded series.
#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "gui/charting/ChartInteraction.h"
#include "core/charting/Compare.h"
#include "gui/charting/PictureBox.h"
#include "gui/charting/ScreenSurface.h"
#include "core/charting/SplitCorrection.h"
#include "core/charting/View.h"
#include "gui/charting/frmSelectStock.h"
#include "gui/shell/Cp1252.h"
#include "core/shell/ErrorReport.h"
#include "gui/shell/Twips.h"
#include "gui/shell/frmMainChartelion.h"
#include "core/store/QuoteFiles.h"
#include "core/store/StockList.h"

namespace chartelion::gui {

namespace {

constexpr Colour kMarkerColour = RGB(250, 80, 80);

const char* const kDrawingToolTip = "Click 'n Drag with Left/Right mouse button to move the line.";

Colour toColour(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

int twipsOf(int px) { return pxToTwips(px); }

// A label's text and place as a drawing routine returned them.
void applyLabel(QLabel* label, const LabelUpdate& u) {
    if (!label) return;
    if (u.text) {
        label->setText(fromCp1252(*u.text));
        label->adjustSize();
    }
    if (u.left || u.top)
        label->move(u.left ? twipsToPx(*u.left) : label->x(), u.top ? twipsToPx(*u.top) : label->y());
    if (u.visible) label->setVisible(*u.visible);
}

}  // namespace

ChartInteraction& frmMainChartelion::interaction() {
    if (!interaction_) interaction_ = std::make_shared<ChartInteraction>(*this);
    return *interaction_;
}

// ---- read-outs and quote box ----------------------------------------------------

void frmMainChartelion::mnuShowQuoteValue_Click() {
    ChartInteraction& ci = interaction();
    ci.bShowQuoteValue = !ci.bShowQuoteValue;
    menuItems.at("mnuShowQuoteValue")->setChecked(ci.bShowQuoteValue);
    picQuotes->setAutoFillBackground(true);
    QPalette p = picQuotes->palette();
    p.setColor(QPalette::Window, palette().color(QPalette::Light));
    picQuotes->setPalette(p);
    picQuotes->setVisible(ci.bShowQuoteValue);
    if (!ci.bShowQuoteValue) {
        lblKoerswaarde->hide();
        return;
    }
    picQuotes->raise();
    const int middle = static_cast<int>(std::nearbyint(twipsOf(pcbGraphQuotes->height()) / 2.0));
    lblKoerswaarde->setText(fromCp1252(PriceReadOut(PriceAtY(chart, static_cast<float>(middle)), chart.decimalSeparator)));
    lblKoerswaarde->adjustSize();
    lblKoerswaarde->move(pcbGraphQuotes->x() + pcbGraphQuotes->width(),
                         pcbGraphQuotes->y() + twipsToPx(middle) - lblKoerswaarde->height() / 2);
    lblKoerswaarde->show();
}

void frmMainChartelion::Form_MouseMove(int, int, float X, float Y) {
    ChartInteraction& ci = interaction();
    if (!ci.bShowQuoteValue) return;
    const float left = static_cast<float>(twipsOf(pcbGraphQuotes->x()));
    const float top = static_cast<float>(twipsOf(pcbGraphQuotes->y()));
    const float right = left + static_cast<float>(twipsOf(pcbGraphQuotes->width()));
    const float bottom = top + static_cast<float>(twipsOf(pcbGraphQuotes->height()));
    if (X > right && Y > top && Y < bottom) {
        lblKoerswaarde->setText(fromCp1252(PriceReadOut(PriceAtY(chart, Y - top - 30.0f), chart.decimalSeparator)));
        lblKoerswaarde->adjustSize();
        lblKoerswaarde->move(lblKoerswaarde->x(), twipsToPx(Y) - lblKoerswaarde->height() / 2);
    } else {
        lblKoerswaarde->move(pcbGraphQuotes->x() + pcbGraphQuotes->width(), lblKoerswaarde->y());
        lblKoerswaarde->setText(QString());
    }
}

void frmMainChartelion::pcbGraphQuotes_MouseMove(int, int Shift, float X, float Y) {
    ChartInteraction& ci = interaction();
    if (st_.bDrawNow) {
        TrendLine& line = ci.Lijn[static_cast<std::size_t>(ci.ActiveLine)];
        pcbGraphQuotes->setToolTip(fromCp1252(
            DrawingToolTip(ci.ActiveLine, PriceAtY(chart, line.Y1), PriceAtY(chart, line.Y2), chart.decimalSeparator)));
        MoveLineEnd(line, ci.bLeftDown, ci.bRightDown, Shift, X, Y);
        ci.linesChanged();
    }
    if (!lblKoerswaarde->text().isEmpty())
        lblKoerswaarde->move(pcbGraphQuotes->x() + pcbGraphQuotes->width(), lblKoerswaarde->y());
    if (ci.bShowQuoteValue) {
        lblKoerswaarde->setText(fromCp1252(PriceReadOut(PriceAtY(chart, Y), chart.decimalSeparator)));
        lblKoerswaarde->adjustSize();
        // The arrow points at the mouse's height.
        lblKoerswaarde->move(lblKoerswaarde->x(),
                             pcbGraphQuotes->y() + twipsToPx(Y + 30.0f) - lblKoerswaarde->height() / 2);
    }
}

void frmMainChartelion::pcbGraphQuotes_MouseDown(int Button, int Shift, float X, float Y) {
    pcbGraphQuotes_MouseMove(Button, Shift, X, Y);
    ChartInteraction& ci = interaction();
    if (Button == mouse::Left)
        ci.bLeftDown = true;
    else
        ci.bRightDown = true;
    if (picQuotes->isHidden()) return;

    ScreenSurface surface(pcbGraphQuotes);
    const auto height = static_cast<float>(chart.QuotesScaleHeight);
    // The previous marker goes first, drawn over in the background colour.
    surface.line(ci.MarkerX, height, ci.MarkerX, 0.0f, Pen{toColour(pcbGraphQuotes->backColor()), 1, LineStyle::Dot});
    const std::int32_t k = FindQuoteColumn(chart.quoteTable, st_.NrOfRecords - chart.view.TellerStart, X);
    if (k < 0) return;  // right of the last quote
    QString values = fromCp1252(QuoteBoxValues(st_, ui_, chart.quoteTable, k));
    values.replace("\r\n", "\n");
    lblQuotes2->setText(values);
    lblQuotes2->adjustSize();
    surface.line(X, height, X, 0.0f, Pen{kMarkerColour, 1, LineStyle::Dot});
    ci.MarkerX = X;
}

void frmMainChartelion::pcbGraphQuotes_MouseUp(int, int, float, float) {
    ChartInteraction& ci = interaction();
    ci.bLeftDown = false;
    ci.bRightDown = false;
}

void frmMainChartelion::pcbGraphQuotes_KeyDown(int, int Shift) {
    ChartInteraction& ci = interaction();
    SnapLineHorizontal(ci.Lijn[static_cast<std::size_t>(ci.ActiveLine)], Shift, ci.bLeftDown, ci.bRightDown);
    ci.linesChanged();
}

// ---- trend lines -------------------------------------------------------------------

void frmMainChartelion::mnuDrawLine_Click(int Index) {
    if (Index < 0 || Index > 3) {
        ReportError(st_, ui_, ErrorReportText("frmMainChartelion.mnuDrawLine_Click.", err::SubscriptOutOfRange,
                                              "Subscript out of range", {{"Index", std::to_string(Index)}}));
        return;
    }
    ChartInteraction& ci = interaction();
    QAction* item = menuItems.at(QString("mnuDrawLine_%1").arg(Index));
    const bool check = !item->isChecked();
    item->setChecked(check);
    // A line shown again keeps the ends it had.
    ci.Lijn[static_cast<std::size_t>(Index)].Visible = check;
    st_.bDrawNow = check;
    QAction* drawMode = menuItems.at("mnuDrawmodeOnOff");
    drawMode->setChecked(check);
    drawMode->setEnabled(st_.bDrawNow);
    ci.ActiveLine = static_cast<std::int16_t>(Index);
    pcbGraphQuotes->setToolTip(st_.bDrawNow ? QString(kDrawingToolTip) : QString());
    ci.linesChanged();
}

void frmMainChartelion::mnuDrawmodeOnOff_Click() {
    QAction* drawMode = menuItems.at("mnuDrawmodeOnOff");
    st_.bDrawNow = !drawMode->isChecked();
    drawMode->setChecked(st_.bDrawNow);
    if (!st_.bDrawNow) pcbGraphQuotes->setToolTip(QString());
}

void frmMainChartelion::HideTrendLines() {
    ChartInteraction& ci = interaction();
    for (TrendLine& l : ci.Lijn) l.Visible = false;
    ci.linesChanged();
}

// ---- comparison ----------------------------------------------------------------------

void frmMainChartelion::MakeCompareGraph(const std::string& Stock1, const std::string& Stock2) {
    ChartInteraction& ci = interaction();
    CompareSeries& c = ci.compare;
    try {
        ui_.setBusy(true);
        cmdBollingerBand->setEnabled(false);
        pcbGraphQuotes->clearPicture();
        ui_.processEvents();

        bool found = false;
        st_.FileNameQuotes = GetFileName(st_, ui_, Stock1, &found);
        if (!found) {
            ui_.setBusy(false);
            ui_.showMessage(st_.FileNameQuotes.empty() ? toCp1252(msgErrorReadingQuotes)
                                                       : toCp1252(msgErrorReading) + st_.FileNameQuotes + ".");
            return;
        }
        if (!ReadQuotes2(st_.FileNameQuotes)) {
            st_.Fout = false;
            ui_.setBusy(false);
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
            ui_.setBusy(false);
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
                ui_.setBusy(false);
                return;
            case CompareStart::Ok:
                break;
        }

        QuoteGraphLabels labels;
        {
            ScreenSurface surface(pcbGraphQuotes);
            DrawCompareGraph(st_, ui_, chart, c, points, GraphMax, GraphMin, surface, quoteGraphLayout(), labels,
                             Stock1, Stock2);
        }
        for (std::size_t i = 0; i < labels.price.size(); ++i) applyLabel(lblYaxisNumbers[i], labels.price[i]);
        for (std::size_t i = 0; i < labels.date.size(); ++i) {
            applyLabel(lblXaxisQ[i], labels.date[i]);
            applyLabel(lblXaxisI[i], labels.date[i]);
        }
        applyLabel(lblFirstClose, labels.closeStart);
        applyLabel(lblStockName, labels.stockName);
        // The header stays right-aligned over the graph.
        lblStockName->move(pcbGraphQuotes->x() + pcbGraphQuotes->width() - lblDifference->width() -
                               picUpDown->width() - lblStockName->width() - twipsToPx(300),
                           lblStockName->y());
        ui_.setBusy(false);
    } catch (const std::exception& e) {
        ui_.setBusy(false);
        ReportError(st_, ui_, ErrorReportText("frmMainChartelion.MakeCompareGraph", err::SubscriptOutOfRange, e.what(),
                                              {{"Stock1", Stock1}, {"Stock2", Stock2}}));
    }
}

void frmMainChartelion::RedrawComparison() {
    if (frmSelectStock* window = frmSelectStock::Find(*this))
        MakeCompareGraph(toCp1252(window->txtSelectedStock->text()), toCp1252(window->txtStock2->text()));
}

// ---- split -----------------------------------------------------------------------------

void frmMainChartelion::SplitStock(float Ratio, int TotRegel) {
    if (chartelion::SplitStock(st_, ui_, Ratio, TotRegel)) cmdActivateTimeSetting_Click();
}

}  // namespace chartelion::gui
