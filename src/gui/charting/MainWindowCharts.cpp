// The main window's charts: layout, period list, scrolling and the graphs.
// The geometry is core's (charting/QuoteGraph, charting/IndicatorGraph); this
// file hands it the window's sizes in twips and applies the label changes.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "gui/charting/ChartInteraction.h"
#include "core/charting/DataPeriod.h"
#include "core/charting/MainLayout.h"
#include "core/charting/IndicatorGraph.h"
#include "gui/charting/PictureBox.h"
#include "core/charting/QuoteGraph.h"
#include "gui/charting/ScreenSurface.h"
#include "core/indicators/IndicatorData.h"
#include "core/indicators/Volatility.h"
#include "gui/shell/Cp1252.h"
#include "core/shell/ErrorReport.h"
#include "core/shell/Settings.h"
#include "gui/shell/Twips.h"
#include "gui/shell/frmMainChartelion.h"

namespace chartelion::gui {

namespace {

// pcbGraphQuotes.Left: the layout never moves the graphs' left edge.
constexpr int kGraphLeft = 500;
// The date labels are centred on their tick: 350 twips either side.
constexpr int kDateLabelWidth = 700;

int tw(int px) { return pxToTwips(px); }

void place(QWidget* w, int leftTwips, int topTwips) { w->move(twipsToPx(leftTwips), twipsToPx(topTwips)); }
void setLeft(QWidget* w, int leftTwips) { w->move(twipsToPx(leftTwips), w->y()); }
void setTop(QWidget* w, int topTwips) { w->move(w->x(), twipsToPx(topTwips)); }

void apply(QLabel* label, const LabelUpdate& u) {
    if (u.text) label->setText(fromCp1252(*u.text));
    if (u.left || u.top)
        label->move(u.left ? twipsToPx(*u.left) : label->x(), u.top ? twipsToPx(*u.top) : label->y());
    if (u.visible) label->setVisible(*u.visible);
}

QFont smallFont(const QWidget* w, double points) {
    QFont f = w->font();
    f.setPointSizeF(points);
    return f;
}

// The "UpArrow" and "DownArrow" pictures: a small green or red arrow.
QPixmap arrowPicture(bool up, qreal ratio) {
    const QSize logical(16, 14);
    QPixmap pm(logical * ratio);
    pm.setDevicePixelRatio(ratio);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.moveTo(8, 1);
    path.lineTo(15, 8);
    path.lineTo(11, 8);
    path.lineTo(11, 13);
    path.lineTo(5, 13);
    path.lineTo(5, 8);
    path.lineTo(1, 8);
    path.closeSubpath();
    // The down arrow is the up arrow upside down.
    if (!up) path = QTransform(1, 0, 0, -1, 0, 14).map(path);
    p.fillPath(path, up ? QColor(0, 160, 0) : QColor(210, 0, 0));
    return pm;
}

// Enter applies a chosen period; leaving the list for another control applies
// it too. Focus that leaves with the window (another window, the popup,
// closing) is not the user leaving the list.
class PeriodListKeys : public QObject {
public:
    PeriodListKeys(frmMainChartelion* window, QObject* parent) : QObject(parent), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && window_->cmdActivateTimeSetting->isEnabled()) {
                window_->cmdActivateTimeSetting->click();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                reason == Qt::ShortcutFocusReason)
                window_->cboDataPeriod_LostFocus();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    frmMainChartelion* window_;
};

}  // namespace

void frmMainChartelion::ensureChartControls() {
    if (lblYaxisNumbers[0]) return;
    QWidget* central = centralWidget();
    const QFont axisFont = smallFont(central, 7.0);
    for (int i = 0; i < 12; ++i) {
        auto* l = new QLabel(central);
        l->setObjectName(QString("lblYaxisNumbers_%1").arg(i));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setFont(axisFont);
        l->hide();
        lblYaxisNumbers[static_cast<std::size_t>(i)] = l;
    }
    for (int i = 0; i < 5; ++i) {
        for (QLabel* l : {lblXaxisQ[i], lblXaxisI[i]}) {
            l->setFont(axisFont);
            l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            l->resize(twipsToPx(kDateLabelWidth), QFontMetrics(axisFont).height());
        }
        lblIndicValue[i]->setFont(axisFont);
        lblIndicValue[i]->hide();
    }
    lblFirstClose->setFont(smallFont(central, 5.0));

    for (int i = 0; i < kIndicatorCount; ++i)
        optIndicator[i]->setProperty("Tag", QString::fromStdString(IndicatorTag(i)));
    // The V button has no catalogue texts: its design tool tip shows in both languages.
    optIndicator[10]->setToolTip("Volatiliteit");

    // A small "?" and a comparison list that opens wider than it stands leave
    // room for the indicator buttons left of them.
    cmdIndicatorHelp->resize(twipsToPx(375), cmdIndicatorHelp->height());
    cboRS->resize(twipsToPx(1900), cboRS->height());
    cboRS->view()->setMinimumWidth(twipsToPx(3600));

    HScrollTime->setTracking(false);  // the view moves when the thumb is let go
    cboDataPeriod->installEventFilter(new PeriodListKeys(this, cboDataPeriod));
    chart.decimalSeparator = QLocale().decimalPoint().at(0).toLatin1();
    if (chart.decimalSeparator != ',') chart.decimalSeparator = '.';
}

QuoteGraphLayout frmMainChartelion::quoteGraphLayout() const {
    QuoteGraphLayout g;
    g.graphLeft = tw(pcbGraphQuotes->x());
    g.graphTop = tw(pcbGraphQuotes->y());
    g.graphHeight = tw(pcbGraphQuotes->height());
    g.innerWidth = tw(pcbGraphQuotes->width());
    g.innerHeight = tw(pcbGraphQuotes->height());
    g.dateLabelTop = tw(lblXaxisQ[0]->y());
    const QFontMetrics fm(lblYaxisNumbers[0]->font());
    g.priceLabelSize = [fm](const std::string& text) {
        return std::pair<int, int>{tw(fm.horizontalAdvance(fromCp1252(text)) + 2), tw(fm.height())};
    };
    return g;
}

// ---- layout ------------------------------------------------------------------------

void frmMainChartelion::ResizeWindow(int W, int H) {
    if (W < 1860 || H < 2115) return;
    try {
        ensureChartControls();
        ui_.setBusy(true);
        auto size = [](const QWidget* w) { return TwipsSize{tw(w->width()), tw(w->height())}; };
        lblStockName->adjustSize();
        lblDifference->adjustSize();
        MainLayoutInput in;
        in.W = W;
        in.H = H;
        in.graphLeft = kGraphLeft;
        in.dataPeriod = size(cboDataPeriod);
        in.scrollBar = size(HScrollTime);
        in.activate = size(cmdActivateTimeSetting);
        in.indicatorHelp = size(cmdIndicatorHelp);
        in.rsList = size(cboRS);
        in.stockNameTop = tw(lblStockName->y());
        in.stockName = size(lblStockName);
        in.upDown = size(picUpDown);
        in.difference = size(lblDifference);
        for (int i = 0; i < kIndicatorCount; ++i) {
            optIndicator[i]->adjustSize();
            in.indicatorButtons[i] = size(optIndicator[i]);
        }
        const MainLayout l = ComputeMainLayout(in);

        auto setRect = [](QWidget* w, const TwipsRect& r) {
            w->setGeometry(twipsToPx(r.left), twipsToPx(r.top), std::max(1, twipsToPx(r.width)),
                           r.height > 0 ? std::max(1, twipsToPx(r.height)) : w->height());
        };
        setRect(cmdBollingerBand, l.bollinger);
        setRect(cboDataPeriod, l.dataPeriod);
        setRect(cmdActivateTimeSetting, l.activate);
        setRect(HScrollTime, l.scrollBar);
        setRect(pcbGraphQuotes, l.quoteGraph);
        setRect(pcbGraphIndicator, l.indicatorGraph);
        place(cmdIndicatorHelp, l.indicatorHelpLeft, l.indicatorHelpTop);
        setLeft(lblStockName, l.stockNameLeft);
        setLeft(picUpDown, l.upDownLeft);
        setLeft(lblDifference, l.differenceLeft);
        for (int i = 0; i < kIndicatorCount; ++i) place(optIndicator[i], l.buttonLeft[i], l.buttonTop[i]);
        place(cboRS, l.rsLeft, l.rsTop);
        for (int i = 0; i < 5; ++i) {
            setTop(lblXaxisQ[i], l.quoteDatesTop);
            setTop(lblXaxisI[i], l.indicatorDatesTop);
            setLeft(lblIndicValue[i], l.valueLabelsLeft);
        }
        place(lblVolat, l.volatilityLeft, l.volatilityTop);

        if (bMainLoaded) {
            MakeQuotesGraph();
            optIndicator_Click(selectedIndicator());
        }
        ui_.setBusy(false);
    } catch (const std::exception& e) {
        ui_.setBusy(false);
        ReportError(st_, ui_, ErrorReportText("frmMainChartelion.ResizeWindow", err::PathFileAccess, e.what()));
    }
}

// ---- data period -------------------------------------------------------------------

void frmMainChartelion::FillDataPeriodCBO(int index, QComboBox* destin) {
    try {
        ensureChartControls();
        destin->hide();
        destin->clear();
        for (const auto& entry : DataPeriodEntries(st_.NrOfRecords, st_.isDutch())) destin->addItem(fromCp1252(entry));
        destin->setCurrentIndex(index >= 0 && index < destin->count() ? index : destin->count() - 1);
        destin->show();
    } catch (const std::exception& e) {
        destin->show();
        ReportError(st_, ui_, ErrorReportText("frmMainChartelion.FillDataPeriodCBO", err::PathFileAccess, e.what()));
    }
}

int frmMainChartelion::calcDataPeriod(QComboBox* destin) {
    return chartelion::calcDataPeriod(destin->currentIndex(), destin->count());
}

void frmMainChartelion::cboDataPeriod_Click() {
    if (cboDataPeriod->currentIndex() != ConvertDataPeriod2Index(st_.DataPeriod)) {
        cmdActivateTimeSetting->setEnabled(true);
        cmdActivateTimeSetting->setDefault(true);
    }
}

void frmMainChartelion::cboDataPeriod_LostFocus() {
    if (calcDataPeriod(cboDataPeriod) != st_.DataPeriod) cmdActivateTimeSetting_Click();
}

void frmMainChartelion::cmdActivateTimeSetting_Click() {
    try {
        if (st_.Compare) {
            // The comparison graph reads the period from the list itself.
            RedrawComparison();
            return;
        }
        ui_.setBusy(true);
        st_.DataPeriod = static_cast<std::int16_t>(calcDataPeriod(cboDataPeriod));
        st_.Bollinger = false;
        ResetMainChartelionWindow(selectedIndicator());
        cmdActivateTimeSetting->setEnabled(false);
        cmdActivateTimeSetting->setDefault(false);
        ui_.setBusy(false);
    } catch (const std::exception& e) {
        ui_.setBusy(false);
        ReportError(st_, ui_,
                    ErrorReportText("frmMainChartelion.cmdActivateTimeSetting_Click", err::PathFileAccess, e.what()));
    }
}

void frmMainChartelion::HScrollTime_Change() {
    const int v = HScrollTime->value();
    if (v == ScrollPositie) return;
    std::string marker;
    try {
        if (OrgNrOfRecords > 5) {
            ui_.setBusy(true);
            // Values of 5 and below leave the view where it is.
            if (v > 5) st_.NrOfRecords = v;
            HideTrendLines();
            pcbGraphQuotes->setToolTip(QString());
            st_.BollingerDone = false;
            st_.Bollinger = false;
            if (st_.Compare)
                RedrawComparison();
            else
                MakeQuotesGraph();
            marker = "MakeQuotesGraph done";
            SetIndicatorsFalse();
            optIndicator_Click(selectedIndicator());
        }
        ScrollPositie = HScrollTime->value();
        ui_.setBusy(false);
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

// ---- quote graph ---------------------------------------------------------------------

void frmMainChartelion::MakeQuotesGraph() {
    ensureChartControls();
    lblQuotes2->clear();  // the read-out belongs to the table that is replaced now
    QuoteGraphLabels labels;
    const QuoteGraphLayout layout = quoteGraphLayout();
    {
        ScreenSurface surface(pcbGraphQuotes);
        chartelion::MakeQuotesGraph(st_, ui_, chart, surface, layout, labels);
    }
    for (std::size_t i = 0; i < 12; ++i) {
        QLabel* l = lblYaxisNumbers[i];
        if (labels.price[i].text) {
            const auto size = layout.priceLabelSize(*labels.price[i].text);
            l->resize(twipsToPx(size.first), twipsToPx(size.second));
        }
        apply(l, labels.price[i]);
    }
    for (std::size_t i = 0; i < 5; ++i) {
        apply(lblXaxisQ[i], labels.date[i]);
        apply(lblXaxisI[i], labels.date[i]);
    }
    if (labels.arrow) {
        if (*labels.arrow == 0)
            picUpDown->clear();
        else
            picUpDown->setPixmap(arrowPicture(*labels.arrow > 0, devicePixelRatioF()));
    }
    apply(lblDifference, labels.difference);
    apply(lblStockName, labels.stockName);
    if (labels.closeStart.text) {
        apply(lblFirstClose, labels.closeStart);
        lblFirstClose->adjustSize();
        lblFirstClose->move(0, std::max(0, pcbGraphQuotes->y() - lblFirstClose->height()));
        lblFirstClose->show();
    }
    if (labels.stockName.text || labels.difference.text) {
        // A new name or change keeps the header right-aligned over the graph.
        lblStockName->adjustSize();
        lblDifference->adjustSize();
        const int right = pcbGraphQuotes->x() + pcbGraphQuotes->width();
        lblStockName->move(right - lblDifference->width() - picUpDown->width() - lblStockName->width() -
                               twipsToPx(300),
                           lblStockName->y());
        picUpDown->move(lblStockName->x() + lblStockName->width() + twipsToPx(40), lblStockName->y());
        lblDifference->move(picUpDown->x() + picUpDown->width() + twipsToPx(40), lblStockName->y());
    }
    ui_.setBusy(false);
}

void frmMainChartelion::cmdBollingerBand_Click() {
    ui_.setBusy(true);
    const bool shown = st_.Bollinger;
    st_.Bollinger = !st_.Bollinger;
    if (shown) {
        MakeQuotesGraph();
    } else if (st_.NrOfRecords > 2) {
        ScreenSurface surface(pcbGraphQuotes);
        DrawBollingerBands(st_, ui_, ind, chart, surface, tw(pcbGraphQuotes->width()), tw(pcbGraphQuotes->height()));
    }
    ui_.setBusy(false);
}

// ---- indicator graph ------------------------------------------------------------------

void frmMainChartelion::optIndicator_Click(int index) {
    try {
        ensureChartControls();
        ui_.setBusy(true);
        pcbGraphIndicator->clearPicture();
        for (QLabel* l : lblIndicValue) l->hide();
        auto showMessage = [this] {
            lblMessage->adjustSize();
            lblMessage->move(pcbGraphIndicator->x() + (pcbGraphIndicator->width() - lblMessage->width()) / 2,
                             pcbGraphIndicator->y() + (pcbGraphIndicator->height() - lblMessage->height()) / 2);
            lblMessage->raise();
            lblMessage->show();
        };
        if (st_.Compare) {
            lblMessage->setText(
                st_.lang("Not possible when comparing stocks", "Niet mogelijk bij het vergelijken van fondsen"));
            showMessage();
            ui_.setBusy(false);
            return;
        }
        lblMessage->setText(st_.lang("Not possible with zero Volume", "Niet mogelijk met volume nul"));
        lblMessage->hide();
        if (index < 0 || index >= kIndicatorCount) {
            ui_.setBusy(false);
            return;
        }
        if (!optIndicator[index]->isChecked()) optIndicator[index]->setChecked(true);

        IndicatorScreen screen;
        screen.graphTop = tw(pcbGraphIndicator->y());
        screen.rsItem = toCp1252(cboRS->currentText());
        {
            ScreenSurface surface(pcbGraphIndicator);
            DrawPrintIndicator(st_, ui_, ind, chart, index, 0, tw(pcbGraphIndicator->height()),
                               tw(pcbGraphIndicator->width()), tw(pcbGraphIndicator->height()), surface, &screen);
        }
        for (std::size_t k = 0; k < 5; ++k) {
            apply(lblIndicValue[k], screen.value[k]);
            lblIndicValue[k]->adjustSize();
            lblIndicValue[k]->move(cmdBollingerBand->x(), lblIndicValue[k]->y());
        }
        if (screen.showMessage) showMessage();
        if (screen.rs == RsOutcome::SameStock) {
            const QSignalBlocker block(cboRS);
            cboRS->setCurrentIndex(ind.RSindexPrev);
        }
        ui_.setBusy(false);
    } catch (const std::exception& e) {
        ui_.setBusy(false);
        ReportError(st_, ui_, ErrorReportText("frmMainChartelion.optIndicator_Click", err::PathFileAccess, e.what()));
    }
}

void frmMainChartelion::cboRS_Click() {
    if (!bMainLoaded) return;
    try {
        const int chosen = cboRS->currentIndex();
        if (chosen != ind.RSindexPrev) {
            WriteSettings(st_, ui_, *this);
            st_.RSdone = false;
            optIndicator_Click(9);
            // A refused comparison has put the list back on the previous choice.
            ind.RSindexPrev = static_cast<std::int16_t>(cboRS->currentIndex());
            cboRS->setToolTip(cboRS->currentText());
        } else if (!optIndicator[9]->isChecked()) {
            optIndicator_Click(9);
        }
    } catch (const std::exception& e) {
        ui_.setBusy(false);
        ReportError(st_, ui_, ErrorReportText("frmMainChartelion.cboRS_Click", err::PathFileAccess, e.what()));
    }
}

void frmMainChartelion::SwitchOffLines() { interaction().SwitchOffLines(); }

int frmMainChartelion::selectedIndicator() const {
    for (int i = 0; i < kIndicatorCount; ++i)
        if (optIndicator[i]->isChecked()) return i;
    return 11;
}

void frmMainChartelion::clearGraphs() {
    pcbGraphQuotes->clearPicture();
    pcbGraphIndicator->clearPicture();
}

// The 20-day historical volatility of the newest close in view, in percent a year.
double frmMainChartelion::volatilityValue() const {
    if (st_.NrOfRecords < 0) return 0.0;
    double result = 0.0;
    CalcHistVolatility(st_, ui_, st_.QuoteClose, 20, st_.NrOfRecords, result);
    return 100.0 * result;
}

}  // namespace chartelion::gui
