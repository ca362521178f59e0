#include "gui/signals/frmSignalsOverview.h"

#include "core/charting/HelpTopics.h"
#include "gui/help/HelpService.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <cmath>
#include <functional>

#include "core/shell/Catalog.h"
#include "core/shell/CatalogLines.h"
#include "core/shell/NumberText.h"
#include "core/signals/SignalsList.h"
#include "core/store/FileRoutines.h"
#include "gui/charting/PictureBox.h"
#include "gui/kit/Cp1252.h"
#include "gui/kit/NamedChild.h"
#include "gui/kit/Twips.h"
#include "gui/kit/WindowColors.h"
#include "gui/shell/frmMainChartelion.h"
#include "gui/signals/frmSignalsEdit.h"

namespace chartelion::gui {

namespace {

namespace T = txt::signalsOverview;
using namespace chartelion::signalcalc;

constexpr int kAlertPictures = 25;
constexpr int kRowTwips = 195;  // one list row, and the step between alert pictures
constexpr int kListTop = 900;
constexpr int kListHeight = 4935;
constexpr int kPageLeft = 3560;

const QColor kGreen(0, 180, 0);
const QColor kRed(255, 0, 0);
const QColor kOrange(255, 204, 0);
const QColor kHighlight(49, 106, 197);
const QColor kChosenButton(192, 192, 215);
const QColor kOtherButton(217, 217, 215);

void place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(twipsToPx(left), twipsToPx(top), twipsToPx(width), twipsToPx(height));
}

QListWidget* makeList(QWidget* parent, const char* name, int left, int width) {
    auto* list = makeNamed<QListWidget>(parent, name);
    list->setUniformItemSizes(true);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);  // the scroll value is the top row
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setPalette([&] {
        QPalette p = list->palette();
        p.setColor(QPalette::Base, list->palette().color(QPalette::Button));
        return p;
    }());
    list->setAutoFillBackground(true);
    place(list, left, 0, width, kListHeight);
    return list;
}

void addRow(QListWidget* list, const QString& text) {
    auto* item = new QListWidgetItem(text, list);
    item->setSizeHint(QSize(1, twipsToPx(kRowTwips)));
}

void setButtonColor(QPushButton* b, const QColor& c) {
    QPalette p = b->palette();
    p.setColor(QPalette::Button, c);
    b->setPalette(p);
}

QColor alertColor(AlertClass c) {
    switch (c) {
        case AlertClass::Green: return kGreen;
        case AlertClass::Red: return kRed;
        case AlertClass::Orange: return kOrange;
        case AlertClass::None: break;
    }
    return {};
}

// A filled circle in the middle, a third of the picture's height across each way.
void drawDot(PictureBox* box, const QColor& colour) {
    QPainter p(&box->picture());
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(colour);
    p.setBrush(colour);
    const double cx = std::nearbyint(box->width() / 2.0);
    const double cy = std::nearbyint(box->height() / 2.0);
    const double r = std::nearbyint(box->height() / 3.0);
    p.drawEllipse(QPointF(cx, cy), r, r);
    box->pictureChanged();
}

QString text(const Catalog& c, int line) { return fromCp1252(c.line(line)); }

struct ScopeExit {
    std::function<void()> f;
    ~ScopeExit() { f(); }
};

}  // namespace

frmSignalsOverview* frmSignalsOverview::Find(frmMainChartelion& main) {
    for (auto* w : main.findChildren<frmSignalsOverview*>())
        if (!w->unloaded_) return w;
    return nullptr;
}

frmSignalsOverview* frmSignalsOverview::Open(frmMainChartelion& main) {
    if (auto* open = Find(main)) {
        open->show();
        open->raise();
        open->activateWindow();
        return open;
    }
    auto* window = new frmSignalsOverview(main);
    window->Form_Load();
    return window;
}

frmSignalsOverview::frmSignalsOverview(frmMainChartelion& main) : QDialog(&main), main_(main) {
    setObjectName("frmSignalsOverview");
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    createControls();
}

void frmSignalsOverview::createControls() {
    cmdShowGraph = makeNamed<QPushButton>(this, "cmdShowGraph");
    place(cmdShowGraph, 120, 120, 1500, 375);
    chkCheckData = makeNamed<QCheckBox>(this, "chkCheckData");
    place(chkCheckData, 1740, 160, 1800, 285);
    cmdCharting = makeNamed<QPushButton>(this, "cmdCharting");
    place(cmdCharting, 4560, 120, 1250, 375);
    cmdTrend = makeNamed<QPushButton>(this, "cmdTrend");
    place(cmdTrend, 5860, 120, 1250, 375);
    cmdOscillators = makeNamed<QPushButton>(this, "cmdOscillators");
    place(cmdOscillators, 7160, 120, 1250, 375);

    for (int k = 0; k < 13; ++k) lblHeader[static_cast<std::size_t>(k)] =
        makeNamed<QLabel>(this, QStringLiteral("lblHeader_%1").arg(k));
    place(lblHeader[0], 120, 640, 2310, 255);
    place(lblHeader[1], 2430, 640, 1100, 255);

    lstStock = makeList(this, "lstStock", 120, 2310);
    lstStock->move(twipsToPx(120), twipsToPx(kListTop));
    lstQuote = makeList(this, "lstQuote", 0, 1100);
    lstQuote->move(twipsToPx(2430), twipsToPx(kListTop));

    auto makePage = [this](const char* name) {
        auto* page = makeNamed<QWidget>(this, name);
        place(page, kPageLeft, kListTop - 260, 4900, kListHeight + 260);
        return page;
    };
    picCharting = makePage("picCharting");
    picTrend = makePage("picTrend");
    picOscillators = makePage("picOscillators");

    // Each page: headings on top, its lists below them.
    auto column = [](QWidget* page, QLabel* heading, QListWidget*& list, const char* name, int left, int width) {
        heading->setParent(page);
        place(heading, left, 0, width, 255);
        list = makeList(page, name, left, width);
        list->move(twipsToPx(left), twipsToPx(260));
    };
    column(picCharting, lblHeader[2], lstSupport, "lstSupport", 0, 1100);
    column(picCharting, lblHeader[3], lstResistance, "lstResistance", 1100, 1100);
    column(picCharting, lblHeader[4], lstStopLoss, "lstStopLoss", 2200, 1100);
    lblHeader[9]->setParent(picCharting);
    place(lblHeader[9], 3340, 0, 900, 255);
    picContainer = makeNamed<QWidget>(picCharting, "picContainer");
    place(picContainer, 3340, 260, 400, kListHeight);
    for (int k = 0; k < kAlertPictures; ++k) {
        auto* pic = new PictureBox(QStringLiteral("picAlert_%1").arg(k), picContainer);
        place(pic, 60, 30 + k * kRowTwips, 280, 180);
        picAlert[static_cast<std::size_t>(k)] = pic;
    }

    column(picTrend, lblHeader[5], lstEVGshort, "lstEVGshort", 0, 800);
    column(picTrend, lblHeader[6], lstEVGlong, "lstEVGlong", 800, 800);
    column(picTrend, lblHeader[10], lstEVGposition, "lstEVGposition", 1600, 800);
    column(picTrend, lblHeader[11], lstOBV, "lstOBV", 2400, 800);

    column(picOscillators, lblHeader[7], lstMACD, "lstMACD", 0, 1300);
    column(picOscillators, lblHeader[8], lstRSI, "lstRSI", 1300, 1300);
    column(picOscillators, lblHeader[12], lstSRC, "lstSRC", 2600, 1300);
    for (auto* list : {lstMACD, lstRSI, lstSRC, lstEVGshort, lstEVGlong, lstEVGposition, lstOBV})
        list->setFont(QFont("Courier New", list->font().pointSize()));

    const int legendTop = kListTop + kListHeight + 120;
    lblLegend = makeNamed<QLabel>(this, "lblLegend");
    place(lblLegend, 120, legendTop, 3000, 255);
    picAlertGroen = new PictureBox("picAlertGroen", this);
    picAlertOranje = new PictureBox("picAlertOranje", this);
    picAlertRood = new PictureBox("picAlertRood", this);
    lblLegend_1 = makeNamed<QLabel>(this, "lblLegend_1");
    lblLegend_2 = makeNamed<QLabel>(this, "lblLegend_2");
    lblLegend_3 = makeNamed<QLabel>(this, "lblLegend_3");
    int y = legendTop + 300;
    for (auto [pic, label] : {std::pair{picAlertGroen, lblLegend_1}, std::pair{picAlertOranje, lblLegend_2},
                              std::pair{picAlertRood, lblLegend_3}}) {
        place(pic, 120, y + 30, 280, 180);
        place(label, 435, y, 7900, 255);
        y += 300;
    }

    cmdShowGraph->setDefault(false);
    cmdHelp = makeNamed<QPushButton>(this, "cmdHelp");
    cmdEdit = makeNamed<QPushButton>(this, "cmdEdit");
    cmdClose = makeNamed<QPushButton>(this, "cmdClose");
    const int buttonTop = y + 120;
    place(cmdHelp, 120, buttonTop, 1215, 375);
    place(cmdEdit, 5860, buttonTop, 1215, 375);
    place(cmdClose, 7200, buttonTop, 1215, 375);

    connect(cmdCharting, &QPushButton::clicked, this, [this] { cmdCharting_Click(); });
    connect(cmdTrend, &QPushButton::clicked, this, [this] { cmdTrend_Click(); });
    connect(cmdOscillators, &QPushButton::clicked, this, [this] { cmdOscillators_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    connect(cmdShowGraph, &QPushButton::clicked, this, [this] { cmdShowGraph_Click(); });
    connect(cmdEdit, &QPushButton::clicked, this, [this] { cmdEdit_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
    connect(chkCheckData, &QCheckBox::clicked, this, [this] { chkCheckData_Click(); });

    connectList(lstStock, Page::Charting, true);
    connectList(lstQuote, Page::Charting, true);
    for (auto* list : pageLists(Page::Charting)) connectList(list, Page::Charting, false);
    for (auto* list : pageLists(Page::Trend)) connectList(list, Page::Trend, false);
    for (auto* list : pageLists(Page::Oscillators)) connectList(list, Page::Oscillators, false);
}

void frmSignalsOverview::connectList(QListWidget* list, Page ownPage, bool followsVisiblePage) {
    connect(list, &QListWidget::currentRowChanged, this, [this, ownPage, followsVisiblePage](int row) {
        if (syncing_ || row < 0) return;
        ClickListboxes(row, followsVisiblePage ? visiblePage() : ownPage);
    });
    connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this, ownPage, followsVisiblePage](int top) {
                if (syncing_) return;
                ScrollListboxes(top, followsVisiblePage ? visiblePage() : ownPage);
            });
}

std::vector<QListWidget*> frmSignalsOverview::pageLists(Page page) const {
    switch (page) {
        case Page::Charting: return {lstSupport, lstResistance, lstStopLoss};
        case Page::Trend: return {lstEVGshort, lstEVGlong, lstEVGposition, lstOBV};
        case Page::Oscillators: break;
    }
    return {lstMACD, lstRSI, lstSRC};
}

std::vector<QListWidget*> frmSignalsOverview::allLists() const {
    std::vector<QListWidget*> lists = {lstStock, lstQuote};
    for (Page p : {Page::Charting, Page::Trend, Page::Oscillators})
        for (auto* l : pageLists(p)) lists.push_back(l);
    return lists;
}

frmSignalsOverview::Page frmSignalsOverview::visiblePage() const {
    if (!picCharting->isHidden()) return Page::Charting;
    if (!picTrend->isHidden()) return Page::Trend;
    return Page::Oscillators;
}

QString frmSignalsOverview::closeText() const {
    return main_.state().isDutch() ? QStringLiteral("&Sluit") : QStringLiteral("&Close");
}

void frmSignalsOverview::ApplyLanguageTexts() {
    const Catalog c(main_.state().sTaal);
    cmdHelp->setText(text(c, T::cmdHelp));
    for (int k = 0; k < 13; ++k) lblHeader[static_cast<std::size_t>(k)]->setText(text(c, T::lblHeader(k)));
    lblHeader[10]->setToolTip(text(c, T::lblHeader10ToolTip));
    lblHeader[11]->setToolTip(text(c, T::lblHeader11ToolTip));
    cmdOscillators->setText(text(c, T::cmdOscillators));
    cmdTrend->setText(text(c, T::cmdTrend));
    cmdCharting->setText(text(c, T::cmdCharting));
    cmdEdit->setText(text(c, T::cmdEdit));
    cmdClose->setText(text(c, T::cmdClose));
    chartingLegend_ = {text(c, T::lblLegend_1), text(c, T::lblLegend_2), text(c, T::lblLegend_3)};
    lblLegend->setText(text(c, T::lblLegend));
    setWindowTitle(text(c, T::caption));
    trendLegend_ = {text(c, T::trendLegend1), text(c, T::trendLegend2), text(c, T::trendLegend3)};
    oscillatorsLegend_ = text(c, T::oscillatorsLegend);
    msgNoSignalsList_ = c.line(T::msgNoSignalsList);
    chkCheckData->setText(text(c, T::chkCheckData));
    chkCheckData->setToolTip(text(c, T::chkCheckDataToolTip));
    cmdShowGraph->setText(text(c, T::cmdShowGraph));
    cmdShowGraph->setToolTip(text(c, T::cmdShowGraphToolTip));
    msgFileNotFound_ = c.line(T::msgFileNotFound);
    msgErrorReading_ = c.line(T::msgErrorReading);
}

void frmSignalsOverview::enterComputation() { ++computationDepth_; }

void frmSignalsOverview::leaveComputation() {
    if (--computationDepth_ == 0 && unloaded_) deleteLater();
}

void frmSignalsOverview::Form_Load() {
    ProgramState& st = main_.state();
    enterComputation();
    ScopeExit leave{[this] { leaveComputation(); }};
    ApplyLanguageTexts();
    if (st.CheckDataSelect > 2 || st.CheckDataSelect < 0) st.CheckDataSelect = 1;
    chkCheckData->setChecked(st.CheckDataSelect != 0);

    BusyPointer busy(main_.ui());
    setFixedSize(twipsToPx(8565), cmdEdit->y() + cmdEdit->height() + twipsToPx(580 - 400));
    show();
    ApplyWindowColors(this);
    pumpEvents();

    SetBackGroundColors();
    pumpEvents();

    const std::int16_t shortP = st.EvgPeriod1, longP = st.EvgPeriod2;
    trendLegend_[0].replace("ShortP", QString::number(shortP)).replace("LongP", QString::number(longP));

    ShowPage(Page::Charting);
    ShowLegend(Page::Charting);
    cmdTrend->setEnabled(false);
    cmdOscillators->setEnabled(false);

    calcShowStatus();

    pumpEvents();
    if (unloaded_) return;
    cmdOscillators->setEnabled(true);
    cmdTrend->setEnabled(true);
    loaded_ = true;
}

void frmSignalsOverview::pumpEvents() { main_.ui().processEvents(); }

void frmSignalsOverview::SetBackGroundColors() {
    const QColor back = lstStock->palette().color(QPalette::Base);
    for (auto [pic, colour] : {std::pair{picAlertGroen, kGreen}, std::pair{picAlertOranje, kOrange},
                               std::pair{picAlertRood, kRed}}) {
        pic->setBackColor(back);
        drawDot(pic, colour);
    }
}

void frmSignalsOverview::calcShowStatus() {
    ProgramState& st = main_.state();
    UiServices& ui = main_.ui();
    const int pass = ++chartingPass_;
    enterComputation();
    ScopeExit leave{[this] { leaveComputation(); }};
    const std::vector<std::string> lines = ReadSignalsLines(st, ui);
    for (auto* list : {lstStock, lstQuote, lstSupport, lstResistance, lstStopLoss}) list->clear();
    rows_.clear();
    alerts_ = {};
    if (lines.empty()) {
        bRunning = false;
        signalsListDefined_ = false;
        ui.setBusy(false);
        if (!frmSignalsEdit::Find(main_)) {
            ui.showMessage(msgNoSignalsList_);
            cmdEdit->setFocus();
            cmdClose->setText(closeText());
        }
        // Every picture is cleared, not only the first: no dot may outlive its entry.
        ShowAlerts(0, -1);
        return;
    }
    signalsListDefined_ = true;
    cmdClose->setText("Stop");
    bRunning = true;

    const char sep = QLocale().decimalPoint().at(0).toLatin1();
    for (const auto& line : lines) {
        rows_.push_back(ReadChartingRow(st, ui, line));
        const ChartingRow& r = rows_.back();
        addRow(lstStock, fromCp1252(r.stock));
        addRow(lstQuote, fromCp1252(FormatGeneral(r.lastClose, sep)));
        addRow(lstStopLoss, fromCp1252(FormatGeneral(r.stopLoss, sep)));
        addRow(lstResistance, fromCp1252(FormatGeneral(r.resistance, sep)));
        addRow(lstSupport, fromCp1252(FormatGeneral(r.support, sep)));
    }
    pumpEvents();
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (!bRunning || pass != chartingPass_ || unloaded_) break;
        SaveAlerts(alerts_, static_cast<int>(i), calcSupResStopDistance(rows_[i]));
        pumpEvents();
    }
    if (pass != chartingPass_ || unloaded_) return;  // a newer pass has taken over
    ShowAlerts(lstStock->verticalScrollBar()->value(), -1);
    bRunning = false;
    cmdClose->setText(closeText());
}

void frmSignalsOverview::signalsListChanged() {
    // Rows of the old list must not stand beside the new names.
    if (computingPage_) stopComputation();
    bTrendDone = bOscillatorsDone = false;
    clearPageLists(Page::Trend);
    clearPageLists(Page::Oscillators);
    calcShowStatus();
}

void frmSignalsOverview::ShowAlerts(int top, int selected) {
    const QColor back = lstStock->palette().color(QPalette::Base);
    const int highlighted = selected == -1 ? -1 : selected - top;
    for (int k = 0; k < kAlertPictures; ++k) {
        PictureBox* pic = picAlert[static_cast<std::size_t>(k)];
        pic->setBackColor(k == highlighted ? kHighlight : back);
        const AlertClass c = alerts_.of(top + k);
        if (c != AlertClass::None) drawDot(pic, alertColor(c));
        pic->pictureChanged();
    }
}

void frmSignalsOverview::ClickListboxes(int row, Page page) {
    syncing_ = true;
    std::vector<QListWidget*> lists = {lstStock, lstQuote};
    for (auto* l : pageLists(page)) lists.push_back(l);
    for (auto* l : lists)
        if (l->currentRow() != row && row < l->count()) l->setCurrentRow(row);
    syncing_ = false;
    if (page == Page::Charting) ShowAlerts(lstStock->verticalScrollBar()->value(), row);
}

void frmSignalsOverview::ScrollListboxes(int top, Page page) {
    syncing_ = true;
    std::vector<QListWidget*> lists = {lstStock, lstQuote};
    for (auto* l : pageLists(page)) lists.push_back(l);
    for (auto* l : lists)
        if (l->verticalScrollBar()->value() != top) l->verticalScrollBar()->setValue(top);
    syncing_ = false;
    if (page == Page::Charting) ShowAlerts(top, lstStock->currentRow());
}

void frmSignalsOverview::ShowPage(Page page) {
    const std::array<std::pair<QPushButton*, QWidget*>, 3> pages = {
        std::pair{cmdCharting, picCharting}, std::pair{cmdTrend, picTrend},
        std::pair{cmdOscillators, picOscillators}};
    const std::size_t chosen = static_cast<std::size_t>(page);
    for (std::size_t k = 0; k < pages.size(); ++k) {
        setButtonColor(pages[k].first, k == chosen ? kChosenButton : kOtherButton);
        pages[k].second->setVisible(k == chosen);
    }
    pages[chosen].second->move(picCharting->pos());
    pumpEvents();
}

void frmSignalsOverview::ShowLegend(Page page) {
    const bool charting = page == Page::Charting;
    for (auto* pic : {picAlertGroen, picAlertOranje, picAlertRood}) pic->setVisible(charting);
    const int left = picAlertGroen->x() + (charting ? twipsToPx(315) : 0);
    const std::array<QLabel*, 3> labels = {lblLegend_1, lblLegend_2, lblLegend_3};
    for (std::size_t k = 0; k < labels.size(); ++k) {
        labels[k]->move(left, labels[k]->y());
        if (page == Page::Charting) labels[k]->setText(chartingLegend_[k]);
        else if (page == Page::Trend) labels[k]->setText(trendLegend_[k]);
        else labels[k]->setText(k == 0 ? oscillatorsLegend_ : QString());
    }
}

void frmSignalsOverview::cmdCharting_Click() {
    ShowPage(Page::Charting);
    ShowLegend(Page::Charting);
    ScrollListboxes(lstStock->verticalScrollBar()->value(), Page::Charting);
    if (lstStock->currentRow() >= 0) ClickListboxes(lstStock->currentRow(), Page::Charting);
    cmdTrend->setEnabled(true);
    cmdOscillators->setEnabled(true);
}

void frmSignalsOverview::cmdTrend_Click() { runPage(Page::Trend); }
void frmSignalsOverview::cmdOscillators_Click() { runPage(Page::Oscillators); }

void frmSignalsOverview::runPage(Page page) {
    // A press while a page is being computed would clear the lists under the running loop.
    if (lstStock->count() == 0 || computingPage_) return;
    const bool trend = page == Page::Trend;
    enterComputation();
    ScopeExit leave{[this] { leaveComputation(); }};
    BusyPointer busy(main_.ui());
    ShowPage(page);
    ShowLegend(page);
    const QString savedCaption = cmdClose->text();
    cmdClose->setText("Stop");
    cmdCharting->setEnabled(false);
    (trend ? cmdOscillators : cmdTrend)->setEnabled(false);
    if (!trend) cmdOscillators->setEnabled(false);

    bool& done = trend ? bTrendDone : bOscillatorsDone;
    if (!done) {
        bRunning = true;
        computingPage_ = true;
        clearPageLists(page);
        const bool finished = trend ? computeTrendPage() : computeOscillatorsPage();
        computingPage_ = false;
        if (!finished || unloaded_) return;  // stopped: Stop has already set the buttons
        done = true;
    }
    ScrollListboxes(lstStock->verticalScrollBar()->value(), page);
    if (lstStock->currentRow() >= 0) ClickListboxes(lstStock->currentRow(), page);
    cmdCharting->setEnabled(true);
    cmdTrend->setEnabled(true);
    cmdOscillators->setEnabled(true);
    bRunning = false;
    cmdClose->setText(savedCaption == "Stop" ? closeText() : savedCaption);
}

void frmSignalsOverview::clearPageLists(Page page) {
    for (auto* l : pageLists(page)) l->clear();
}

bool frmSignalsOverview::computeTrendPage() {
    ProgramState& st = main_.state();
    SignalWork w = MakeSignalWork(st);
    const std::vector<ChartingRow> rows = rows_;
    for (const auto& row : rows) {
        if (!bRunning || unloaded_) return false;
        TrendRow t;
        if (!row.fileName.empty()) {
            t = ComputeTrendRow(w, st, main_.ui(), row.fileName, bRunning);
            if (!t.complete || !bRunning || unloaded_) return false;
            addRow(lstEVGshort, QString::fromLatin1(TrendSymbol(t.shortTrend)));
            addRow(lstEVGlong, QString::fromLatin1(TrendSymbol(t.longTrend)));
            addRow(lstEVGposition, QString::fromLatin1(PositionSymbol(t.roundedPosition())));
            addRow(lstOBV, QString::fromLatin1(TrendSymbol(t.obv)));
        } else {
            // The row stays, empty, so that the rows below still line up.
            for (auto* l : pageLists(Page::Trend)) addRow(l, QString());
        }
        pumpEvents();
    }
    return bRunning && !unloaded_;
}

bool frmSignalsOverview::computeOscillatorsPage() {
    ProgramState& st = main_.state();
    SignalWork w = MakeSignalWork(st);
    w.DecimalSeparator = QLocale().decimalPoint().at(0).toLatin1();
    const std::vector<ChartingRow> rows = rows_;
    for (const auto& row : rows) {
        if (!bRunning || unloaded_) return false;
        if (!row.fileName.empty()) {
            const OscillatorRow o = ComputeOscillatorRow(w, st, main_.ui(), row.fileName, bRunning);
            if (!o.complete || !bRunning || unloaded_) return false;
            addRow(lstMACD, fromCp1252(o.macd));
            addRow(lstRSI, fromCp1252(o.rsi));
            addRow(lstSRC, fromCp1252(o.src));
        } else {
            for (auto* l : pageLists(Page::Oscillators)) addRow(l, QString());
        }
        pumpEvents();
    }
    return bRunning && !unloaded_;
}

void frmSignalsOverview::stopComputation() {
    bRunning = false;
    cmdClose->setText(closeText());
    cmdCharting->setEnabled(true);
    cmdTrend->setEnabled(true);
    cmdOscillators->setEnabled(true);
}

void frmSignalsOverview::cmdClose_Click() {
    if (!bRunning) {
        close();
        return;
    }
    stopComputation();
    // A stopped overview no longer offers the editor.
    cmdEdit->hide();
    cmdEdit->setEnabled(false);
}

void frmSignalsOverview::cmdShowGraph_Click() {
    QListWidgetItem* item = lstStock->currentItem();
    if (!item || item->text().isEmpty()) return;
    emit showRequested(item->text());
}

void frmSignalsOverview::chkCheckData_Click() {
    main_.state().CheckDataSelect = chkCheckData->isChecked() ? 1 : 0;
}

void frmSignalsOverview::cmdEdit_Click() { frmSignalsEdit::Open(main_); }

void frmSignalsOverview::cmdHelp_Click() {
    emit main_.events().helpRequested(topic::SignalsOverview, this);
}

void frmSignalsOverview::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmSignalsOverview::reject() { close(); }

void frmSignalsOverview::closeEvent(QCloseEvent* event) {
    // A running loop ends at its next check.
    bRunning = false;
    unloaded_ = true;
    loaded_ = false;
    if (computationDepth_ > 0) setAttribute(Qt::WA_DeleteOnClose, false);
    QDialog::closeEvent(event);
}

}  // namespace chartelion::gui
