/*
 * Reads the signals list, shows each entry's name, last close and three levels beside an alert
 * dot, and computes a trend page and an oscillator page on request. ShowSignalsOverview opens the
 * window and runs Form_Load once, which lays out the controls, shows the window and runs
 * calcShowStatus for the charting page. The lists stay in step through connectList, ClickListboxes
 * and ScrollListboxes, with syncing_ stopping the echoes. Each computation pumps events between
 * rows, so Stop, closing and program events can arrive mid-loop. computationDepth_ defers deletion
 * until the last computation ends, and chartingPass_ lets a newer charting pass supersede an older
 * one.
 */
#include "gui/signals/frmSignalsOverview.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <functional>

#include "core/charting/HelpTopics.h"
#include "core/shell/CatalogLines.h"
#include "core/shell/NumberText.h"
#include "core/signals/SignalsList.h"
#include "core/store/FileRoutines.h"
#include "gui/charting/PictureBox.h"
#include "gui/kit/Cp1252.h"
#include "gui/kit/NamedChild.h"
#include "gui/kit/OpenWindows.h"
#include "gui/kit/ProgramEvents.h"
#include "gui/kit/Twips.h"
#include "gui/kit/WindowColors.h"
#include "gui/signals/frmSignalsEdit.h"

namespace chartelion::gui {

namespace {

namespace T = txt::signalsOverview;
using namespace chartelion::signalcalc;

// Number of alert pictures in the column; ShowAlerts maps picture k to row top+k and hides any
// that fall past the list's end.
constexpr int kAlertPictures = 25;
constexpr int kRowTwips = 195;  // one list row, and the step between alert pictures
// The stock and quote lists start at this twip height; the page lists are placed relative to their
// own page instead.
constexpr int kListTop = 900;
constexpr int kListHeight = 4935;
constexpr int kListTextMargin = 6;  // a list's frame and its item's inner margin, each side

// The alert colours are shared by the dots beside the rows and the three legend dots.
const QColor kGreen(0, 180, 0);
const QColor kRed(255, 0, 0);
const QColor kOrange(255, 204, 0);
// Background behind the alert picture of the selected row.
const QColor kHighlight(49, 106, 197);
// ShowPage paints the visible page's button in the first colour and the other two buttons in the
// second.
const QColor kChosenButton(192, 192, 215);
const QColor kOtherButton(217, 217, 215);

// Takes a rectangle in twips and converts each of its four values separately.
void place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(twipsToPx(left), twipsToPx(top), twipsToPx(width), twipsToPx(height));
}

// Every list gets the same settings, so a single scroll value means the same top row in each list;
// ScrollListboxes copies that value between them. The list background takes the button colour.
QListWidget* makeList(QWidget* parent, const char* name) {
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
    return list;
}

// Every row gets the fixed height kRowTwips, the same step used between alert pictures, so each
// dot lines up with its row.
void addRow(QListWidget* list, const QString& text) {
    auto* item = new QListWidgetItem(text, list);
    item->setSizeHint(QSize(1, twipsToPx(kRowTwips)));
}

void setButtonColor(QPushButton* b, const QColor& c) {
    QPalette p = b->palette();
    p.setColor(QPalette::Button, c);
    b->setPalette(p);
}

// None gives a default QColor; ShowAlerts only draws when the class is not None.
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
    // Paints onto the box's picture and then announces the change. For a 20 by 12 pixel box the
    // centre is (10, 6) and the radius is 4.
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

// Runs f when the scope ends, early returns included. It pairs enterComputation with
// leaveComputation and showBusy(true) with showBusy(false).
struct ScopeExit {
    std::function<void()> f;
    ~ScopeExit() { f(); }
};

}  // namespace

// Returns the open overview if there is one. opened is true only when the factory ran, so
// Form_Load runs once for each new window.
frmSignalsOverview* ShowSignalsOverview(const WindowContext& ctx) {
    bool opened = false;
    auto* w = ctx.windows.open<frmSignalsOverview>([&] {
        opened = true;
        return new frmSignalsOverview(ctx);
    });
    // The load lets events run: the window is in the list of open windows before it starts.
    if (opened) w->Form_Load();
    return w;
}

// No texts or layout are set here; Form_Load applies them.
frmSignalsOverview::frmSignalsOverview(const WindowContext& ctx) : ProgramWindow(ctx, "frmSignalsOverview") {
    setModal(false);
    createControls();
    setHelpTopic(topic::SignalsOverview, cmdHelp);
    listenToProgramEvents();
}

void frmSignalsOverview::createControls() {
    cmdShowGraph = makeNamed<QPushButton>(this, "cmdShowGraph");
    chkCheckData = makeNamed<QCheckBox>(this, "chkCheckData");
    cmdCharting = makeNamed<QPushButton>(this, "cmdCharting");
    cmdTrend = makeNamed<QPushButton>(this, "cmdTrend");
    cmdOscillators = makeNamed<QPushButton>(this, "cmdOscillators");
    // Thirteen heading labels; the code below addresses them by index.
    for (int k = 0; k < 13; ++k)
        lblHeader[static_cast<std::size_t>(k)] = makeNamed<QLabel>(this, QStringLiteral("lblHeader_%1").arg(k));
    lstStock = makeList(this, "lstStock");
    lstQuote = makeList(this, "lstQuote");

    picCharting = makeNamed<QWidget>(this, "picCharting");
    picTrend = makeNamed<QWidget>(this, "picTrend");
    picOscillators = makeNamed<QWidget>(this, "picOscillators");
    // Moving the heading into the page makes it hide and show together with its page.
    auto column = [](QWidget* page, QLabel* heading, const char* name) {
        heading->setParent(page);
        return makeList(page, name);
    };
    lstSupport = column(picCharting, lblHeader[2], "lstSupport");
    lstResistance = column(picCharting, lblHeader[3], "lstResistance");
    lstStopLoss = column(picCharting, lblHeader[4], "lstStopLoss");
    // Header 9 heads the column of alert pictures.
    lblHeader[9]->setParent(picCharting);
    picContainer = makeNamed<QWidget>(picCharting, "picContainer");
    for (int k = 0; k < kAlertPictures; ++k) {
        auto* pic = new PictureBox(QStringLiteral("picAlert_%1").arg(k), picContainer);
        // Each picture sits one row lower than the previous one; picture 2, for example, has its
        // top at 30 + 2 × 195 = 420 twips.
        place(pic, 60, 30 + k * kRowTwips, 280, 180);
        pic->hide();  // until a row stands beside it
        picAlert[static_cast<std::size_t>(k)] = pic;
    }
    lstEVGshort = column(picTrend, lblHeader[5], "lstEVGshort");
    lstEVGlong = column(picTrend, lblHeader[6], "lstEVGlong");
    lstEVGposition = column(picTrend, lblHeader[10], "lstEVGposition");
    lstOBV = column(picTrend, lblHeader[11], "lstOBV");
    lstMACD = column(picOscillators, lblHeader[7], "lstMACD");
    lstRSI = column(picOscillators, lblHeader[8], "lstRSI");
    lstSRC = column(picOscillators, lblHeader[12], "lstSRC");
    // The symbols and figures line up in a fixed-pitch font.
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSize(lstStock->font().pointSize());
    // Only the trend and oscillator lists get the fixed font; the charting lists keep the default
    // font.
    for (auto* list : pageLists(Page::Trend)) list->setFont(fixed);
    for (auto* list : pageLists(Page::Oscillators)) list->setFont(fixed);

    lblLegend = makeNamed<QLabel>(this, "lblLegend");
    picAlertGroen = new PictureBox("picAlertGroen", this);
    picAlertOranje = new PictureBox("picAlertOranje", this);
    picAlertRood = new PictureBox("picAlertRood", this);
    lblLegend_1 = makeNamed<QLabel>(this, "lblLegend_1");
    lblLegend_2 = makeNamed<QLabel>(this, "lblLegend_2");
    lblLegend_3 = makeNamed<QLabel>(this, "lblLegend_3");
    cmdShowGraph->setDefault(false);
    cmdHelp = makeNamed<QPushButton>(this, "cmdHelp");
    cmdEdit = makeNamed<QPushButton>(this, "cmdEdit");
    cmdClose = makeNamed<QPushButton>(this, "cmdClose");

    connect(cmdCharting, &QPushButton::clicked, this, [this] { cmdCharting_Click(); });
    connect(cmdTrend, &QPushButton::clicked, this, [this] { cmdTrend_Click(); });
    connect(cmdOscillators, &QPushButton::clicked, this, [this] { cmdOscillators_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    connect(cmdShowGraph, &QPushButton::clicked, this, [this] { cmdShowGraph_Click(); });
    connect(cmdEdit, &QPushButton::clicked, this,
            [this] { context().windows.open<frmSignalsEdit>([this] { return new frmSignalsEdit(context()); }); });
    connect(chkCheckData, &QCheckBox::clicked, this, [this] { chkCheckData_Click(); });

    // A click or scroll in the stock or quote list syncs with whichever page is showing. A page's
    // own lists sync only with that page.
    connectList(lstStock, Page::Charting, true);
    connectList(lstQuote, Page::Charting, true);
    for (auto* list : pageLists(Page::Charting)) connectList(list, Page::Charting, false);
    for (auto* list : pageLists(Page::Trend)) connectList(list, Page::Trend, false);
    for (auto* list : pageLists(Page::Oscillators)) connectList(list, Page::Oscillators, false);
}

// The twips the window was drawn in, widened where a heading, a figure or a
// legend line needs more in the platform's fonts.
void frmSignalsOverview::placeControls() {
    const int gap = twipsToPx(120);
    const int listTop = twipsToPx(kListTop), listHeight = twipsToPx(kListHeight);
    const int headingHeight = twipsToPx(255);
    const int headingTop = listTop - headingHeight - twipsToPx(5);
    // Room a list row needs besides its text: the scroll bar plus the margin on both sides.
    const int rowRoom = style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * kListTextMargin;

    // A column is as wide as its twips, its heading and the widest figure it can show.
    auto columnWidth = [&](QLabel* heading, QListWidget* list, int twips, const QStringList& widest) {
        // At least the drawn twips, and at least the heading's text plus 4 pixels.
        int px = std::max(twipsToPx(twips), QFontMetrics(heading->font()).horizontalAdvance(heading->text()) + 4);
        for (const QString& t : widest) px = std::max(px, QFontMetrics(list->font()).horizontalAdvance(t) + rowRoom);
        return px;
    };
    auto placeColumns = [&](const std::vector<std::pair<QLabel*, QListWidget*>>& columns,
                            const std::vector<int>& widths, int left, int listY) {
        for (std::size_t k = 0; k < columns.size(); ++k) {
            columns[k].first->setGeometry(left, listY - headingHeight - twipsToPx(5), widths[k], headingHeight);
            columns[k].second->setGeometry(left, listY, widths[k], listHeight);
            left += widths[k];
        }
        return left;
    };

    // widest is taken by value; every row's text is appended to it.
    auto shown = [](QListWidget* list, QStringList widest) {
        for (int row = 0; row < list->count(); ++row) widest << list->item(row)->text();
        return widest;
    };
    const int stockWidth = columnWidth(lblHeader[0], lstStock, 2310, shown(lstStock, {}));
    // The sample figure keeps a minimum width when the list is empty or holds only short numbers.
    const int quoteWidth = columnWidth(lblHeader[1], lstQuote, 1100, shown(lstQuote, {QStringLiteral("99999.99")}));
    // The pages start 30 twips to the right of the quote column.
    const int pageLeft = placeColumns({{lblHeader[0], lstStock}, {lblHeader[1], lstQuote}}, {stockWidth, quoteWidth},
                                      gap, listTop) + twipsToPx(30);

    // The pages' own lists start below their headings.
    const int pageListY = headingHeight + twipsToPx(5);
    const QStringList levels = {QStringLiteral("99999.99")};
    std::vector<int> chartingWidths;
    for (auto [heading, list] : {std::pair{lblHeader[2], lstSupport}, std::pair{lblHeader[3], lstResistance},
                                 std::pair{lblHeader[4], lstStopLoss}})
        chartingWidths.push_back(columnWidth(heading, list, 1100, shown(list, levels)));
    int right = placeColumns({{lblHeader[2], lstSupport}, {lblHeader[3], lstResistance}, {lblHeader[4], lstStopLoss}},
                             chartingWidths, 0, pageListY);
    const int alertWidth = std::max(twipsToPx(400), QFontMetrics(lblHeader[9]->font()).horizontalAdvance(
                                                        lblHeader[9]->text()) + 4);
    // The alert heading sits at the page's top, 40 twips to the right of the last charting column.
    lblHeader[9]->setGeometry(right + twipsToPx(40), 0, alertWidth, headingHeight);
    picContainer->setGeometry(right + twipsToPx(40), pageListY, twipsToPx(400), listHeight);
    // geometry().right() is x + width − 1, hence the +1 to get the width.
    const int chartingWidth = lblHeader[9]->geometry().right() + 1;

    const QStringList symbols = {QStringLiteral(" +++")};
    std::vector<int> trendWidths;
    for (auto [heading, list] : {std::pair{lblHeader[5], lstEVGshort}, std::pair{lblHeader[6], lstEVGlong},
                                 std::pair{lblHeader[10], lstEVGposition}, std::pair{lblHeader[11], lstOBV}})
        trendWidths.push_back(columnWidth(heading, list, 800, symbols) + twipsToPx(60));
    const int trendWidth = placeColumns({{lblHeader[5], lstEVGshort}, {lblHeader[6], lstEVGlong},
                                         {lblHeader[10], lstEVGposition}, {lblHeader[11], lstOBV}},
                                        trendWidths, 0, pageListY);

    // The widest figures the oscillator texts can take, signs and direction included.
    const std::vector<int> oscillatorWidths = {
        columnWidth(lblHeader[7], lstMACD, 1300, {QStringLiteral("  -999.999 ; ---")}) + twipsToPx(60),
        columnWidth(lblHeader[8], lstRSI, 1300, {QStringLiteral(" 100 ;   ---")}) + twipsToPx(60),
        columnWidth(lblHeader[12], lstSRC, 1300, {QStringLiteral(" -100 ;  down")}) + twipsToPx(60)};
    const int oscillatorsWidth = placeColumns(
        {{lblHeader[7], lstMACD}, {lblHeader[8], lstRSI}, {lblHeader[12], lstSRC}}, oscillatorWidths, 0, pageListY);

    // All three pages get the width of the widest and the same place, so switching pages never
    // needs a new layout.
    const int pageWidth = std::max({chartingWidth, trendWidth, oscillatorsWidth});
    for (auto* page : {picCharting, picTrend, picOscillators})
        page->setGeometry(pageLeft, headingTop, pageWidth, pageListY + listHeight);

    // The legend: every page's lines must fit the one place they share.
    const int legendTop = listTop + listHeight + gap;
    // The heading is as wide as its text plus 8 pixels.
    lblLegend->setGeometry(gap, legendTop, QFontMetrics(lblLegend->font()).horizontalAdvance(lblLegend->text()) + 8,
                           headingHeight);
    // ShowLegend swaps each page's lines into the same three labels, so every page's lines are
    // measured here.
    QStringList legendLines = {oscillatorsLegend_};
    for (const auto& t : chartingLegend_) legendLines << t;
    for (const auto& t : trendLegend_) legendLines << t;
    int legendWidth = 0;
    for (const QString& t : legendLines)
        legendWidth = std::max(legendWidth, QFontMetrics(lblLegend_1->font()).horizontalAdvance(t) + 8);
    // The labels start 315 twips right of the dots; ShowLegend moves them left onto the dot
    // position on pages without dots.
    const int dotLeft = gap, labelLeft = gap + twipsToPx(315);
    int y = legendTop + twipsToPx(300);
    for (auto [pic, label] : {std::pair{picAlertGroen, lblLegend_1}, std::pair{picAlertOranje, lblLegend_2},
                              std::pair{picAlertRood, lblLegend_3}}) {
        // Sets the size to 280 by 180 twips; the move then puts the dot 30 twips below its label's
        // top.
        place(pic, 0, 0, 280, 180);
        pic->move(dotLeft, y + twipsToPx(30));
        label->setGeometry(labelLeft, y, legendWidth, headingHeight);
        y += twipsToPx(300);
    }

    // The window is at least 8565 twips wide, and wider when the pages or the legend need it.
    const int width = std::max({twipsToPx(8565), pageLeft + pageWidth + gap, labelLeft + legendWidth + gap});
    auto fit = [](QPushButton* b, int twips) {
        return std::max(twipsToPx(twips), QFontMetrics(b->font()).horizontalAdvance(b->text()) + 16);
    };
    const int buttonHeight = twipsToPx(375), top = twipsToPx(120);
    cmdShowGraph->setGeometry(gap, top, fit(cmdShowGraph, 1500), buttonHeight);
    chkCheckData->setGeometry(cmdShowGraph->geometry().right() + gap, top + twipsToPx(40),
                              std::max(twipsToPx(1800), chkCheckData->sizeHint().width()), twipsToPx(285));
    int buttonRight = width - gap;
    // Laid out right to left with 50 twips between buttons, so Charting ends up leftmost.
    for (auto* b : {cmdOscillators, cmdTrend, cmdCharting}) {
        const int w = fit(b, 1250);
        b->setGeometry(buttonRight - w, top, w, buttonHeight);
        buttonRight -= w + twipsToPx(50);
    }

    // y is now just below the third legend row.
    const int buttonTop = y + gap;
    cmdHelp->setGeometry(gap, buttonTop, fit(cmdHelp, 1215), buttonHeight);
    // Close reads "Stop" while a page is computed: room for both.
    const int closeWidth =
        std::max(fit(cmdClose, 1215), QFontMetrics(cmdClose->font()).horizontalAdvance(QStringLiteral("Stop")) + 16);
    cmdClose->setGeometry(width - gap - closeWidth, buttonTop, closeWidth, buttonHeight);
    const int editWidth = fit(cmdEdit, 1215);
    // Edit stands 125 twips to the left of Close.
    cmdEdit->setGeometry(cmdClose->x() - twipsToPx(125) - editWidth, buttonTop, editWidth, buttonHeight);
    // The size is fixed; the window can't be resized.
    setFixedSize(width, buttonTop + buttonHeight + twipsToPx(180));
}

void frmSignalsOverview::connectList(QListWidget* list, Page ownPage, bool followsVisiblePage) {
    // A row of −1, as after clear(), is ignored. syncing_ stops the setCurrentRow calls in
    // ClickListboxes from triggering this handler again.
    connect(list, &QListWidget::currentRowChanged, this, [this, ownPage, followsVisiblePage](int row) {
        if (syncing_ || row < 0) return;
        ClickListboxes(row, followsVisiblePage ? visiblePage() : ownPage);
    });
    // Same guard for scrolling: one user scroll makes a single ScrollListboxes pass.
    connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this, ownPage, followsVisiblePage](int top) {
                if (syncing_) return;
                ScrollListboxes(top, followsVisiblePage ? visiblePage() : ownPage);
            });
}

// Oscillators breaks out of the switch and falls to the last return.
std::vector<QListWidget*> frmSignalsOverview::pageLists(Page page) const {
    switch (page) {
        case Page::Charting: return {lstSupport, lstResistance, lstStopLoss};
        case Page::Trend: return {lstEVGshort, lstEVGlong, lstEVGposition, lstOBV};
        case Page::Oscillators: break;
    }
    return {lstMACD, lstRSI, lstSRC};
}

// Stock and quote come first, then the charting, trend and oscillator lists.
std::vector<QListWidget*> frmSignalsOverview::allLists() const {
    std::vector<QListWidget*> lists = {lstStock, lstQuote};
    for (Page p : {Page::Charting, Page::Trend, Page::Oscillators})
        for (auto* l : pageLists(p)) lists.push_back(l);
    return lists;
}

// isHidden reads each page's own flag, so the answer does not depend on whether the window is
// shown. Before ShowPage hides any page, Charting is returned.
frmSignalsOverview::Page frmSignalsOverview::visiblePage() const {
    if (!picCharting->isHidden()) return Page::Charting;
    if (!picTrend->isHidden()) return Page::Trend;
    return Page::Oscillators;
}

QString frmSignalsOverview::closeText() const { return pick("&Close", "&Sluit"); }

// The legends are cached because ShowLegend switches between them. Form_Load later fills the
// placeholders in the first trend line.
void frmSignalsOverview::ApplyLanguageTexts() {
    applyNamedTexts(T::byName);
    chartingLegend_ = {text(T::lblLegend_1), text(T::lblLegend_2), text(T::lblLegend_3)};
    trendLegend_ = {text(T::trendLegend1), text(T::trendLegend2), text(T::trendLegend3)};
    oscillatorsLegend_ = text(T::oscillatorsLegend);
    msgNoSignalsList_ = textBytes(T::msgNoSignalsList);
    msgFileNotFound_ = textBytes(T::msgFileNotFound);
    msgErrorReading_ = textBytes(T::msgErrorReading);
}

void frmSignalsOverview::listenToProgramEvents() {
    ProgramEvents& hub = events();
    connect(&hub, &ProgramEvents::signalsListChanged, this, [this] { listChanged(); });
    connect(&hub, &ProgramEvents::stockListChanged, this, [this] { listChanged(); });
    // An empty name stands for every file. Otherwise the list is recomputed only when a shown
    // row's file matches, ignoring case.
    connect(&hub, &ProgramEvents::quotesChanged, this, [this](const QString& fileName) {
        const bool shown = fileName.isEmpty() || std::any_of(rows_.begin(), rows_.end(), [&](const ChartingRow& r) {
                               return fromCp1252(r.fileName).compare(fileName, Qt::CaseInsensitive) == 0;
                           });
        if (shown) listChanged();
    });
}

// Nested computations are counted; Form_Load runs calcShowStatus inside its own, and listChanged
// can start two.
void frmSignalsOverview::enterComputation() { ++computationDepth_; }

void frmSignalsOverview::leaveComputation() {
    // The window is deleted only once the outermost computation has left and the window is
    // closing.
    if (--computationDepth_ == 0 && isClosing()) deleteLater();
}

// Closing during a computation turns off auto-delete, so the running loop still finds the object
// after pumpEvents returns; leaveComputation deletes it later.
void frmSignalsOverview::closing() {
    bRunning = false;
    if (computationDepth_ > 0) setAttribute(Qt::WA_DeleteOnClose, false);
}

// Close keeps the arrow cursor so that Stop still looks clickable under the wait cursor.
void frmSignalsOverview::showBusy(bool busy) {
    if (busy) {
        setCursor(Qt::WaitCursor);
        cmdClose->setCursor(Qt::ArrowCursor);
    } else {
        unsetCursor();
    }
}

void frmSignalsOverview::Form_Load() {
    ProgramState& st = state();
    enterComputation();
    ScopeExit leave{[this] { leaveComputation(); }};
    ApplyLanguageTexts();
    // Values outside 0 to 2 fall back to 1; the box is checked for 1 or 2.
    if (st.CheckDataSelect > 2 || st.CheckDataSelect < 0) st.CheckDataSelect = 1;
    chkCheckData->setChecked(st.CheckDataSelect != 0);

    showBusy(true);
    ScopeExit idle{[this] { showBusy(false); }};
    const std::int16_t shortP = st.EvgPeriod1, longP = st.EvgPeriod2;
    // With periods of 12 and 26, "ShortP" and "LongP" become 12 and 26. This runs once, since
    // Form_Load runs once for each window.
    trendLegend_[0].replace("ShortP", QString::number(shortP)).replace("LongP", QString::number(longP));
    placeControls();
    show();
    ApplyWindowColors(this);
    // The window paints before the long computation starts.
    pumpEvents();

    SetBackGroundColors();
    pumpEvents();

    ShowPage(Page::Charting);
    ShowLegend(Page::Charting);
    // Trend and Oscillators stay disabled during the first charting pass and are enabled only if
    // the window is not closing.
    cmdTrend->setEnabled(false);
    cmdOscillators->setEnabled(false);

    calcShowStatus();

    pumpEvents();
    // Events have run, so the window may be closing; nothing further is touched.
    if (isClosing()) return;
    cmdOscillators->setEnabled(true);
    cmdTrend->setEnabled(true);
}

void frmSignalsOverview::pumpEvents() { ui().processEvents(); }

void frmSignalsOverview::SetBackGroundColors() {
    const QColor back = lstStock->palette().color(QPalette::Base);
    for (auto [pic, colour] : {std::pair{picAlertGroen, kGreen}, std::pair{picAlertOranje, kOrange},
                               std::pair{picAlertRood, kRed}}) {
        pic->setBackColor(back);
        drawDot(pic, colour);
    }
}

void frmSignalsOverview::calcShowStatus() {
    ProgramState& st = state();
    UiServices& ui = this->ui();
    // A later call raises chartingPass_. An earlier loop resumed after pumpEvents then sees pass
    // != chartingPass_ and stops.
    const int pass = ++chartingPass_;
    enterComputation();
    ScopeExit leave{[this] { leaveComputation(); }};
    const std::vector<std::string> lines = ReadSignalsLines(st, ui);
    // The five charting lists and the rows are emptied before the new list is shown.
    for (auto* list : {lstStock, lstQuote, lstSupport, lstResistance, lstStopLoss}) list->clear();
    rows_.clear();
    alerts_ = {};
    if (lines.empty()) {
        bRunning = false;
        signalsListDefined_ = false;
        showBusy(false);
        // The message appears only when no editor is open, because the editor is where the list is
        // made.
        if (!context().windows.find<frmSignalsEdit>()) {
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

    // The first character of the locale's decimal point is used in the figures.
    const char sep = QLocale().decimalPoint().at(0).toLatin1();
    for (const auto& line : lines) {
        rows_.push_back(ReadChartingRow(st, ui, line));
        const ChartingRow& r = rows_.back();
        addRow(lstStock, fromCp1252(r.stock));
        // All five lists get exactly one row per line, so a row index means the same entry in each
        // list.
        addRow(lstQuote, fromCp1252(FormatGeneral(r.lastClose, sep)));
        addRow(lstStopLoss, fromCp1252(FormatGeneral(r.stopLoss, sep)));
        addRow(lstResistance, fromCp1252(FormatGeneral(r.resistance, sep)));
        addRow(lstSupport, fromCp1252(FormatGeneral(r.support, sep)));
    }
    placeControls();  // the columns widen for the names and figures of this list
    pumpEvents();
    // Alerts are computed row by row with events pumped between rows. The loop stops on Stop, on a
    // newer pass or on closing.
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (!bRunning || pass != chartingPass_ || isClosing()) break;
        SaveAlerts(alerts_, static_cast<int>(i), calcSupResStopDistance(rows_[i]));
        pumpEvents();
    }
    if (pass != chartingPass_ || isClosing()) return;  // a newer pass has taken over
    // The dots are drawn from the current top row with no highlight.
    ShowAlerts(lstStock->verticalScrollBar()->value(), -1);
    bRunning = false;
    cmdClose->setText(closeText());
}

void frmSignalsOverview::listChanged() {
    if (isClosing()) return;
    // Rows of the old list must not stand beside the new names.
    if (computingPage_) stopComputation();
    // Trend and oscillator results belong to the old list, so they are marked undone and cleared.
    bTrendDone = bOscillatorsDone = false;
    clearPageLists(Page::Trend);
    clearPageLists(Page::Oscillators);
    // Read before calcShowStatus, which can change which page is showing.
    const Page showing = visiblePage();
    calcShowStatus();
    // The page the user is looking at is computed again; the other one waits for its button.
    if (showing != Page::Charting && !isClosing() && signalsListDefined_) runPage(showing);
}

void frmSignalsOverview::ShowAlerts(int top, int selected) {
    const QColor back = lstStock->palette().color(QPalette::Base);
    // The highlight is relative to the top row: with top 10 and row 13 selected, picture 3 is
    // highlighted.
    const int highlighted = selected == -1 ? -1 : selected - top;
    for (int k = 0; k < kAlertPictures; ++k) {
        PictureBox* pic = picAlert[static_cast<std::size_t>(k)];
        // A box beside no row would stand alone in the column.
        pic->setVisible(top + k < lstStock->count());
        pic->setBackColor(k == highlighted ? kHighlight : back);
        // The alert class of the row beside picture k.
        const AlertClass c = alerts_.of(top + k);
        if (c != AlertClass::None) drawDot(pic, alertColor(c));
        pic->pictureChanged();
    }
}

void frmSignalsOverview::ClickListboxes(int row, Page page) {
    // Page lists may still hold fewer rows than the stock list while a page is computed, hence the
    // row < count check.
    syncing_ = true;
    std::vector<QListWidget*> lists = {lstStock, lstQuote};
    for (auto* l : pageLists(page)) lists.push_back(l);
    for (auto* l : lists)
        if (l->currentRow() != row && row < l->count()) l->setCurrentRow(row);
    syncing_ = false;
    // The alert pictures exist only on the charting page.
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
    // The page's value indexes the array. The chosen page's button and page are highlighted and
    // shown; the other two are dimmed and hidden.
    const std::size_t chosen = static_cast<std::size_t>(page);
    for (std::size_t k = 0; k < pages.size(); ++k) {
        setButtonColor(pages[k].first, k == chosen ? kChosenButton : kOtherButton);
        pages[k].second->setVisible(k == chosen);
    }
    // Every page is placed on picCharting's position.
    pages[chosen].second->move(picCharting->pos());
    pumpEvents();
}

void frmSignalsOverview::ShowLegend(Page page) {
    const bool charting = page == Page::Charting;
    for (auto* pic : {picAlertGroen, picAlertOranje, picAlertRood}) pic->setVisible(charting);
    // On the charting page the labels move 315 twips right to clear the dots; elsewhere they start
    // where the dots would be.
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
    // The charting lists may have fallen out of step while another page was showing, so they are
    // realigned with the stock list.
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
    showBusy(true);
    ScopeExit idle{[this] { showBusy(false); }};
    ShowPage(page);
    ShowLegend(page);
    // If Close already read "Stop", the close text is restored at the end instead of "Stop".
    const QString savedCaption = cmdClose->text();
    cmdClose->setText("Stop");
    cmdCharting->setEnabled(false);
    (trend ? cmdOscillators : cmdTrend)->setEnabled(false);
    if (!trend) cmdOscillators->setEnabled(false);

    // Once a page is done, later visits only realign it with the stock list.
    bool& done = trend ? bTrendDone : bOscillatorsDone;
    if (!done) {
        bRunning = true;
        computingPage_ = true;
        clearPageLists(page);
        const bool finished = trend ? computeTrendPage() : computeOscillatorsPage();
        computingPage_ = false;
        if (!finished || isClosing()) return;  // stopped: Stop has already set the buttons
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
    ProgramState& st = state();
    SignalWork w = MakeSignalWork(st);
    // The rows are copied so that a listChanged run during pumpEvents can replace rows_ without
    // disturbing this loop.
    const std::vector<ChartingRow> rows = rows_;
    for (const auto& row : rows) {
        if (!bRunning || isClosing()) return false;
        TrendRow t;
        if (!row.fileName.empty()) {
            t = ComputeTrendRow(w, st, ui(), row.fileName, bRunning);
            // An incomplete row ends the page with false, so runPage leaves the page undone and it
            // is computed again on the next press.
            if (!t.complete || !bRunning || isClosing()) return false;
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
    // False when Stop or closing came during the last pump.
    return bRunning && !isClosing();
}

bool frmSignalsOverview::computeOscillatorsPage() {
    ProgramState& st = state();
    SignalWork w = MakeSignalWork(st);
    // The oscillator texts use the locale's separator.
    w.DecimalSeparator = QLocale().decimalPoint().at(0).toLatin1();
    const std::vector<ChartingRow> rows = rows_;
    for (const auto& row : rows) {
        if (!bRunning || isClosing()) return false;
        if (!row.fileName.empty()) {
            const OscillatorRow o = ComputeOscillatorRow(w, st, ui(), row.fileName, bRunning);
            if (!o.complete || !bRunning || isClosing()) return false;
            addRow(lstMACD, fromCp1252(o.macd));
            addRow(lstRSI, fromCp1252(o.rsi));
            addRow(lstSRC, fromCp1252(o.src));
        } else {
            for (auto* l : pageLists(Page::Oscillators)) addRow(l, QString());
        }
        pumpEvents();
    }
    return bRunning && !isClosing();
}

// Loops see bRunning false at their next check. The buttons are reset here because runPage returns
// early after a stop.
void frmSignalsOverview::stopComputation() {
    bRunning = false;
    cmdClose->setText(closeText());
    cmdCharting->setEnabled(true);
    cmdTrend->setEnabled(true);
    cmdOscillators->setEnabled(true);
}

// While a computation runs, Close acts as Stop; otherwise it closes the window.
void frmSignalsOverview::cmdClose_Click() {
    if (!bRunning) {
        reject();
        return;
    }
    stopComputation();
    // A stopped overview no longer offers the editor.
    cmdEdit->hide();
    cmdEdit->setEnabled(false);
}

void frmSignalsOverview::cmdShowGraph_Click() {
    QListWidgetItem* item = lstStock->currentItem();
    // Does nothing when no row is selected or the name is empty.
    if (!item || item->text().isEmpty()) return;
    // The window's own box says whether the data is checked first.
    events().showStock(item->text(), chkCheckData->isChecked() ? 1 : 0, msgFileNotFound_);
}

// Only 1 or 0 is stored, within the 0 to 2 range Form_Load accepts.
void frmSignalsOverview::chkCheckData_Click() { state().CheckDataSelect = chkCheckData->isChecked() ? 1 : 0; }

}  // namespace chartelion::gui
