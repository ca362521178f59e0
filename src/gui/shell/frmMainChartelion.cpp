#include "gui/shell/frmMainChartelion.h"

#include "core/charting/ViewSequence.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QWindow>

#include "gui/charting/ChartInteraction.h"
#include "gui/charting/IndicatorPanel.h"
#include "gui/charting/PictureBox.h"
#include "gui/charting/QuoteGraphPanel.h"
#include "core/charting/DataPeriod.h"
#include "core/indicators/IndicatorData.h"
#include "core/indicators/IndicatorTable.h"
#include "core/shell/Catalog.h"
#include "core/shell/CatalogLines.h"
#include "gui/kit/Cp1252.h"
#include "core/shell/ErrorReport.h"
#include "core/shell/NumberText.h"
#include "gui/kit/Twips.h"
#include "gui/kit/WindowColors.h"
#include "gui/shell/WindowMenus.h"
#include "gui/kit/NamedChild.h"
#include "gui/shell/frmSplash.h"
#include "core/stocklist/StockNameRepair.h"
#include "core/store/FileRoutines.h"
#include "core/store/QuoteFiles.h"
#include "core/store/StockList.h"

namespace chartelion::gui {

namespace {

// The menu bar: object name, the menu it belongs to ("" for the bar itself),
// catalogue line of its caption, shortcut.
struct MenuItem {
    const char* name;
    const char* parent;
    int line;
    const char* shortcut;
};

constexpr MenuItem kMenuItems[] = {
    {"mnuFile", "", txt::main::menuFile, ""},
    {"mnuImport", "mnuFile", txt::main::menuImport, "Ctrl+I"},
    {"mnuPrint", "mnuFile", txt::main::menuPrint, "Ctrl+P"},
    {"mnuPrintStockList", "mnuFile", txt::main::menuPrintStockList, ""},
    {"mnuExit", "mnuFile", txt::main::menuExit, "Ctrl+X"},
    {"mnuEdit", "", txt::main::menuEdit, ""},
    {"mnuEditData", "mnuEdit", txt::main::menuEditData, ""},
    {"mnuEditStockList", "mnuEdit", txt::main::menuEditStockList, "Ctrl+L"},
    {"mnuSettings", "mnuEdit", txt::main::menuSettings, "Ctrl+T"},
    {"mnuDraw", "", txt::main::menuDraw, ""},
    {"mnuDrawLine_0", "mnuDraw", txt::main::menuDrawLine0, "Ctrl+F1"},
    {"mnuDrawLine_1", "mnuDraw", txt::main::menuDrawLine1, "Ctrl+F2"},
    {"mnuDrawLine_2", "mnuDraw", txt::main::menuDrawLine2, "Ctrl+F3"},
    {"mnuDrawLine_3", "mnuDraw", txt::main::menuDrawLine3, "Ctrl+F4"},
    {"mnuNiks", "mnuDraw", txt::main::menuNiks, ""},
    {"mnuDrawmodeOnOff", "mnuDraw", txt::main::menuDrawmodeOnOff, ""},
    {"mnuStock", "", txt::main::menuStock, ""},
    {"mnuSelectStock", "mnuStock", txt::main::menuSelectStock, "Ctrl+S"},
    {"mnuCompare", "mnuStock", txt::main::menuCompare, "Ctrl+C"},
    {"mnuAddNewQuotes", "mnuStock", txt::main::menuAddNewQuotes, "Ctrl+N"},
    {"mnuAddDelete", "mnuStock", txt::main::menuAddDelete, ""},
    {"mnuSplit", "mnuStock", txt::main::menuSplit, ""},
    {"mnuExtra", "", txt::main::menuExtra, ""},
    {"mnuPortfolio", "mnuExtra", txt::main::menuPortfolio, "Ctrl+F"},
    {"mnuSignals", "mnuExtra", txt::main::menuSignals, ""},
    {"mnuSignalsOverview", "mnuSignals", txt::main::menuSignalsOverview, "Ctrl+O"},
    {"mnuSignalsEdit", "mnuSignals", txt::main::menuSignalsEdit, "Ctrl+E"},
    {"mnuGainersLosers", "mnuExtra", txt::main::menuGainersLosers, "Ctrl+G"},
    {"mnuShowQuoteValue", "mnuExtra", txt::main::menuShowQuoteValue, "Ctrl+Q"},
    {"mnuHelp", "", txt::main::menuHelp, ""},
    {"mnuShowHelpFile", "mnuHelp", txt::main::menuShowHelpFile, "F1"},
    {"mnuIndicators", "mnuHelp", txt::main::menuIndicators, ""},
    {"mnuSelectedIndicator", "mnuHelp", txt::main::menuSelectedIndicator, "F2"},
    {"mnuIndex", "mnuHelp", txt::main::menuIndex, ""},
    {"mnuAbout", "mnuHelp", txt::main::menuAbout, ""},
};

constexpr int kMinimumWidthTwips = 7000;
constexpr int kMinimumHeightTwips = 6000;

bool isSubmenu(const char* name) {
    for (const auto& item : kMenuItems)
        if (std::string(item.parent) == name) return true;
    return false;
}

// The stock on screen, as the series hold it. A read that fails leaves the
// series half replaced and NrOfRecords negative; putting them back keeps
// the window showing, and indexing, the stock it still draws.
struct ShownQuotes {
    explicit ShownQuotes(const ProgramState& st)
        : Stock(st.Stock), Datum(st.Datum), QuoteOpen(st.QuoteOpen), QuoteHigh(st.QuoteHigh), QuoteLow(st.QuoteLow),
          QuoteClose(st.QuoteClose), QuoteVolume(st.QuoteVolume), NrOfRecords(st.NrOfRecords) {}

    void restore(ProgramState& st) const {
        st.Stock = Stock;
        st.Datum = Datum;
        st.QuoteOpen = QuoteOpen;
        st.QuoteHigh = QuoteHigh;
        st.QuoteLow = QuoteLow;
        st.QuoteClose = QuoteClose;
        st.QuoteVolume = QuoteVolume;
        st.NrOfRecords = NrOfRecords;
    }

    std::string Stock;
    std::vector<std::string> Datum;
    std::vector<float> QuoteOpen, QuoteHigh, QuoteLow, QuoteClose, QuoteVolume;
    std::int32_t NrOfRecords;
};

QColor fromColorRef(std::int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

}  // namespace

frmMainChartelion::frmMainChartelion(ProgramState& st, UiServices& ui, bool showSplash)
    : QMainWindow(nullptr), st_(st), ui_(ui), showSplash_(showSplash) {
    setObjectName("frmMainChartelion");
    setAcceptDrops(true);
    // Below this the two rows of indicator buttons, the right column and the
    // graphs no longer have room beside each other.
    setMinimumSize(twipsToPx(kMinimumWidthTwips), twipsToPx(kMinimumHeightTwips));
    createControls();
    createMenus();
    listenToProgramEvents();
    // The built-in captions are the English catalogue's until a settings file names a language.
    const std::string saved = st_.sTaal;
    st_.sTaal = "English";
    ApplyLanguageTexts();
    st_.sTaal = saved;
}

frmMainChartelion::~frmMainChartelion() = default;

// This window is one listener among others: it shows what the other windows
// ask for and draws again what their changes touch.
void frmMainChartelion::listenToProgramEvents() {
    events_.setStockShower([this](const QString& name, int checkData, const std::string& notFoundText) {
        return ShowStock(toCp1252(name), checkData, notFoundText);
    });
    connect(&events_, &ProgramEvents::quotesChanged, this, [this](const QString& fileName) {
        if (unloaded_ || st_.FileNameQuotes.empty()) return;
        // A run over many files starts the stock afresh; an edited line keeps the view.
        if (fileName.isEmpty()) {
            if (ReadQuotes2(st_.FileNameQuotes)) ResetMainChartelionWindow(indicator_id::Volume);
        } else if (fromCp1252(st_.FileNameQuotes) == fileName && !st_.Compare) {
            // Read again, with the view where the user had scrolled it, the period,
            // the indicator and the trend lines as they were.
            const int viewEnd = st_.NrOfRecords;
            const bool atNewest = viewEnd >= OrgNrOfRecords;
            if (!ReadQuotes2(st_.FileNameQuotes)) return;
            if (!atNewest && viewEnd < st_.NrOfRecords) ScrollTo(viewEnd);
            MakeQuotesGraph();
            SetIndicatorsFalse();
            optIndicator_Click(selectedIndicator());
        }
    });
    connect(&events_, &ProgramEvents::stockListChanged, this, [this](const QString& oldName, const QString& newName) {
        if (unloaded_ || oldName.isEmpty() || oldName == newName || fromCp1252(st_.Stock) != oldName) return;
        // The same stock under its new name: view, period, indicator and trend lines stay.
        st_.Stock = toCp1252(newName);
        if (!st_.Datum.empty() && !st_.Compare) MakeQuotesGraph();
    });
    connect(&events_, &ProgramEvents::looksChanged, this, [this] { redrawForLooks(); });
    connect(&events_, &ProgramEvents::settingsSet, this, [this](bool languageChanged) {
        if (unloaded_) return;
        if (languageChanged) ApplyLanguageTexts();
        graphBackgroundsChanged();
        if (!st_.Datum.empty()) ShowDataPeriodSetting();
    });
    connect(&events_, &ProgramEvents::compareRequested, this, &frmMainChartelion::ShowComparison);
    connect(&events_, &ProgramEvents::comparedStocksChanged, this, &frmMainChartelion::KeepComparisonNames);
    connect(&events_, &ProgramEvents::splitRequested, this, &frmMainChartelion::SplitStock);
    connect(&events_, &ProgramEvents::selectionClosed, this, &frmMainChartelion::SelectionClosed);
}

void frmMainChartelion::redrawForLooks() {
    if (unloaded_) return;
    graphBackgroundsChanged();
    if (!st_.Datum.empty()) ResetMainChartelionWindow(selectedIndicator());
}

void frmMainChartelion::createControls() {
    auto* central = new QWidget(this);
    central->setObjectName("frmMainChartelionClient");
    setCentralWidget(central);

    // The panels first: the window's own controls stand over them.
    quotes_ = new QuoteGraphPanel(central);
    indicators_ = new IndicatorPanel(central);
    connect(indicators_, &IndicatorPanel::indicatorClicked, this, [this](int i) { optIndicator_Click(i); });
    connect(indicators_, &IndicatorPanel::comparisonChosen, this, [this] { cboRS_Click(); });
    connect(indicators_, &IndicatorPanel::indicatorHelpClicked, this, &frmMainChartelion::indicatorHelpRequested);

    cmdBollingerBand = makeNamed<QPushButton>(central, "cmdBollingerBand");
    connect(cmdBollingerBand, &QPushButton::clicked, this, [this] { cmdBollingerBand_Click(); });
    cmdActivateTimeSetting = makeNamed<QPushButton>(central, "cmdActivateTimeSetting");
    cmdActivateTimeSetting->setEnabled(false);
    connect(cmdActivateTimeSetting, &QPushButton::clicked, this, [this] { cmdActivateTimeSetting_Click(); });

    cboDataPeriod = makeNamed<QComboBox>(central, "cboDataPeriod");
    cboDataPeriod->resize(twipsToPx(1395), cboDataPeriod->sizeHint().height());
    connect(cboDataPeriod, qOverload<int>(&QComboBox::activated), this, [this](int) { cboDataPeriod_Click(); });

    HScrollTime = new QScrollBar(Qt::Horizontal, central);
    HScrollTime->setObjectName("HScrollTime");
    connect(HScrollTime, &QScrollBar::valueChanged, this, [this](int) { HScrollTime_Change(); });

    lblVolat = makeNamed<QLabel>(central, "lblVolat");
    lblKoerswaarde = makeNamed<QLabel>(central, "lblKoerswaarde");
    lblKoerswaarde->hide();

    picQuotes = makeNamed<QFrame>(central, "picQuotes");
    picQuotes->setFrameShape(QFrame::Box);
    lblQuotes1 = makeNamed<QLabel>(picQuotes, "lblQuotes1");
    lblQuotes2 = makeNamed<QLabel>(picQuotes, "lblQuotes2");
    picQuotes->hide();
}

void frmMainChartelion::createMenus() {
    for (const auto& item : kMenuItems) {
        const QString name = item.name;
        if (std::string(item.parent).empty() || isSubmenu(item.name)) {
            QMenu* menu = std::string(item.parent).empty() ? menuBar()->addMenu(QString())
                                                           : menus.at(item.parent)->addMenu(QString());
            menu->setObjectName(name);
            menus[name] = menu;
            menuItems[name] = menu->menuAction();
            continue;
        }
        QAction* action = menus.at(item.parent)->addAction(QString());
        action->setObjectName(name);
        if (name == "mnuNiks") action->setSeparator(true);
        if (*item.shortcut) action->setShortcut(QKeySequence(item.shortcut));
        // Windows of other parts of the program hook in here when they exist.
        action->setEnabled(false);
        menuItems[name] = action;
    }
    menuItems.at("mnuExit")->setEnabled(true);
    connect(menuItems.at("mnuExit"), &QAction::triggered, this, [this] { mnuExit_Click(); });
}

void frmMainChartelion::ApplyLanguageTexts() {
    namespace t = txt::main;
    const Catalog cat(st_.sTaal);
    auto text = [&cat](int line) { return fromCp1252(cat.line(line)); };
    indicators_->applyLanguageTexts(cat);
    cmdBollingerBand->setText(text(t::cmdBollingerBand));
    cmdBollingerBand->setToolTip(text(t::cmdBollingerBandToolTip));
    cmdActivateTimeSetting->setText(text(t::cmdActivateTimeSetting));
    for (QWidget* w : std::initializer_list<QWidget*>{lblQuotes1, lblQuotes2, picQuotes})
        w->setToolTip(text(t::quoteBoxToolTip));
    cmdActivateTimeSetting->setToolTip(text(t::cmdActivateTimeSettingToolTip));
    quotes_->setStockNameCaption(text(t::lblStockName));
    for (const auto& item : kMenuItems) {
        if (std::string(item.name) == "mnuNiks") continue;
        if (auto it = menus.find(item.name); it != menus.end())
            it->second->setTitle(text(item.line));
        else
            menuItems.at(item.name)->setText(text(item.line));
    }
    cboDataPeriod->setToolTip(text(t::cboDataPeriodToolTip));
    fitDataPeriodList();
    msgNotEnoughData = text(t::msgNotEnoughData);
    msgErrorReadingQuotes = text(t::msgErrorReadingQuotes);
    msgErrorReading = text(t::msgErrorReading);
    msgNoOverlap = text(t::msgCompareNoOverlap);
    msgRsNotPossible = text(t::msgRSNotPossible);
    msgNotEnoughDataRs = text(t::msgNotEnoughDataRS);
    lblQuotes1->setText(st_.isDutch() ? "Datum: \r\nOpen: \r\nHoog: \r\nLaag: \r\nSlot: \r\nVolume: "
                                      : "Date: \r\nOpen: \r\nHigh: \r\nLow: \r\nClose: \r\nVolume: ");
}

// The design width (1395 twips) cuts "12 maanden" in most fonts; the list is
// as wide as the longest entry of the language, and the layout follows it.
void frmMainChartelion::fitDataPeriodList() {
    constexpr int kDesignWidthTwips = 1395;
    constexpr int kComboChromePx = 34;
    constexpr int kManyYearsOfQuotes = 253 * 10;
    int widest = 0;
    for (const std::string& entry : DataPeriodEntries(kManyYearsOfQuotes, st_.isDutch()))
        widest = std::max(widest, cboDataPeriod->fontMetrics().horizontalAdvance(fromCp1252(entry)));
    cboDataPeriod->resize(std::max(twipsToPx(kDesignWidthTwips), widest + kComboChromePx), cboDataPeriod->height());
}

void frmMainChartelion::FillRSComboBox() {
    QStringList items;
    for (const auto& item : SortedRSItems(st_, ui_)) items << fromCp1252(item);
    indicators_->setComparisonItems(items);
}

void frmMainChartelion::SelectStartupRS() {
    const int index = StartupRSIndex(st_, indicators_->comparisonCount());
    if (index >= 0) indicators_->setComparisonIndex(index);
}

void frmMainChartelion::applyTimeScroll(const TimeScroll& scroll) {
    const QSignalBlocker block(HScrollTime);
    HScrollTime->setMaximum(scroll.barEnd());
    HScrollTime->setValue(scroll.barEnd());
    OrgNrOfRecords = scroll.OrgNrOfRecords;
    ScrollPositie = scroll.OrgNrOfRecords;
}

void frmMainChartelion::Form_Load() {
    try {
        if (!bMainLoaded) {
            if (showSplash_) {
                splash_ = new frmSplash(this);
                splash_->show();
                QApplication::processEvents();
            }
            setWindowTitle(QString("Chartelion %1.%2.%3")
                               .arg(CHARTELION_VERSION_MAJOR)
                               .arg(CHARTELION_VERSION_MINOR)
                               .arg(CHARTELION_VERSION_REVISION));
            FillRSComboBox();
            HScrollTime->setMinimum(0);
            HScrollTime->setPageStep(22);
            HScrollTime->setSingleStep(1);
        }
        ReadStartupSettings(st_, ui_, *this);
        // What a run killed while writing left behind; the folders are known now.
        if (!bMainLoaded) {
            RemoveLeftoverPartialFiles(st_);
            RepairStockNames(st_, ui_);
        }
        SelectStartupRS();

        const StartupStock startup = OpenStartupStock(st_, ui_, indicators_->comparisonCount());
        if (!st_.bActivatingSettings) ResizeWindow(st_.WindowWidth, st_.WindowHeight);
        applyTimeScroll(startup.scroll);
        if (startup.drawGraphs) ShowLoadedStock(indicator_id::Volume);
        SetIndicatorsFalse();
        GetStockTypes(st_, ui_);
        ApplyWindowColors(this);

        if (!bMainLoaded) {
            quotes_->placeHeader();
            if (splash_) {
                QElapsedTimer timer;
                timer.start();
                while (timer.elapsed() < 200) QApplication::processEvents(QEventLoop::AllEvents, 20);
                splash_->close();
                splash_->deleteLater();
            }
            // The windows' menu items hook into the laid-out graphs.
            InstallWindowMenus(*this);
            bMainLoaded = true;
            st_.bFirstTime = true;
        }
        lblVolat->setText(fromCp1252(VolatilityLabel(st_, ui_)));
        lblVolat->adjustSize();
        ui_.setBusy(false);
    } catch (const std::exception& e) {
        ui_.setBusy(false);
        ReportError(st_, ui_, ErrorReportText("frmMainChartelion.Form_Load", err::PathFileAccess, e.what()));
    }
}

bool frmMainChartelion::ReadQuotes2(const std::string& fileName) {
    const bool ok = chartelion::ReadQuotes2(st_, ui_, fileName);
    if (ok) applyTimeScroll(TimeScroll{st_.NrOfRecords});
    ui_.setBusy(false);
    return ok;
}

QAction* frmMainChartelion::menuItem(const QString& objectName) const {
    auto it = menuItems.find(objectName);
    return it == menuItems.end() ? nullptr : it->second;
}

void frmMainChartelion::onMenuItem(const QString& objectName, std::function<void()> action) {
    QAction* item = menuItem(objectName);
    item->setEnabled(true);
    connect(item, &QAction::triggered, this, std::move(action));
}

QMenu* frmMainChartelion::menu(const QString& objectName) const {
    auto it = menus.find(objectName);
    return it == menus.end() ? nullptr : it->second;
}

bool frmMainChartelion::ShowStock(const std::string& stockName, int checkData, const std::string& notFoundText) {
    const BusyPointer busy(ui_);
    const ShownQuotes shown(st_);
    const StockOpened opened = OpenStock(st_, ui_, stockName, checkData, notFoundText);
    if (!opened.ok) {
        shown.restore(st_);
        ui_.setBusy(false);  // the message is read with the normal pointer
        if (!opened.message.empty()) ui_.showMessage(opened.message);
        return false;
    }
    applyTimeScroll(opened.scroll);
    clearGraphs();
    MakeQuotesGraph();
    SetIndicatorsFalse();
    SwitchOffLines();
    quotes_->graph()->setToolTip(QString());
    const bool relativeStrength = indicators_->isChecked(indicator_id::RelativeStrength);
    optIndicator_Click(relativeStrength ? indicator_id::RelativeStrength : indicator_id::Volume);
    FillDataPeriodCBO(ConvertDataPeriod2Index(st_.DataPeriod), cboDataPeriod);
    return true;
}

void frmMainChartelion::ShowLoadedStock(int indicatorIndex) {
    FillDataPeriodCBO(ConvertDataPeriod2Index(st_.DataPeriod), cboDataPeriod);
    MakeQuotesGraph();
    optIndicator_Click(indicatorIndex);
}

void frmMainChartelion::ResetMainChartelionWindow(int indicatorIndex) {
    MakeQuotesGraph();
    SetIndicatorsFalse();
    indicators_->check(indicatorIndex);
    optIndicator_Click(indicatorIndex);
    SwitchOffLines();
}

void frmMainChartelion::SetIndicatorsFalse() {
    chartelion::SetIndicatorsFalse(st_);
    if (interaction_) interaction_->bLeftDown = interaction_->bRightDown = false;
}

void frmMainChartelion::WriteSettingsNow() { WriteSettings(st_, ui_, *this); }

bool frmMainChartelion::windowIsNormal() { return !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)); }

// The settings keep the outer size and position, title bar and borders included.
void frmMainChartelion::moveWindow(const WindowGeometry& g) {
    const QSize frame = frameGeometry().size() - geometry().size();
    const QPoint outerCorner(twipsToPx(g.left), twipsToPx(g.top));
    // Before the window manager has framed the window, move() of a window
    // whose handle exists places the client area at the corner and the title
    // bar above it, off the screen at the top; the window system is asked to
    // place the frame there instead.
    resize(std::max(1, twipsToPx(g.width) - frame.width()), std::max(1, twipsToPx(g.height) - frame.height()));
    // An unframed window does not know its frame yet: the outer size is kept
    // until it does, or every start would add the frame to the stored size.
    pendingOuterSize_ = frame.isNull() && !isVisible() ? QSize(twipsToPx(g.width), twipsToPx(g.height)) : QSize();
    unframedSize_ = size();
    if (QWindow* handle = windowHandle(); handle && !isVisible()) {
        handle->resize(size());
        handle->setFramePosition(outerCorner);
    } else {
        move(outerCorner);
    }
}

// A stored number that still gives the window's pixels is written back as it
// was read: a window nobody moved or resized leaves its settings unchanged,
// rather than rounded to whole pixels at the first close.
namespace {
int keptTwips(int stored, int px) { return twipsToPx(stored) == px ? stored : pxToTwips(px); }
}  // namespace

WindowGeometry frmMainChartelion::currentGeometry(const ProgramState& st) {
    const QRect r = frameGeometry();
    return {keptTwips(st.WindowLeft, r.x()), keptTwips(st.WindowTop, r.y()), keptTwips(st.WindowHeight, r.height()),
            keptTwips(st.WindowWidth, r.width())};
}

int frmMainChartelion::rsSelectionIndex(const ProgramState&) { return indicators_->comparisonIndex(); }

void frmMainChartelion::graphBackgroundsChanged() {
    quotes_->graph()->setBackColor(fromColorRef(st_.KleurPicQ));
    indicators_->graph()->setBackColor(fromColorRef(st_.KleurPicI));
}

ChartPlaces frmMainChartelion::chartPlacesOnScreen() const {
    auto onScreen = [](const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
    return {frameGeometry(), onScreen(centralWidget()), onScreen(quotes_->graph()), onScreen(indicators_->graph())};
}

void frmMainChartelion::mnuExit_Click() { close(); }

void frmMainChartelion::Form_Unload() {
    if (unloaded_) return;
    unloaded_ = true;
    // Every other window belongs to this one and goes with it, first: what a
    // window only tried (colours, widths) is taken back before the settings are saved.
    windows_.closeAll();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this) w->close();
    const WindowGeometry g = currentGeometry(st_);
    st_.WindowLeft = g.left;
    st_.WindowTop = g.top;
    st_.WindowHeight = g.height;
    st_.WindowWidth = g.width;
    WriteSettings(st_, ui_, *this);
}

void frmMainChartelion::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}

void frmMainChartelion::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void frmMainChartelion::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    fitPendingOuterSize();
    if (!bMainLoaded) return;
    const WindowGeometry g = currentGeometry(st_);
    if (st_.bFirstTime) {
        st_.bFirstTime = false;
        // The load has laid the window out for this size already; a size the
        // user or the window manager chose since then is laid out as any other.
        if (g.width == laidOutWidth_ && g.height == laidOutHeight_) return;
    }
    if (st_.bActivatingSettings) return;
    ResizeWindow(g.width, g.height);
}

void frmMainChartelion::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    fitPendingOuterSize();
}

// Where the window system knows the frame as soon as the window exists, no
// move or resize follows the framing to fit the outer size by.
void frmMainChartelion::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    fitPendingOuterSize();
}

void frmMainChartelion::fitPendingOuterSize() {
    if (!pendingOuterSize_.isValid() || !isVisible()) return;
    if (size() != unframedSize_) {  // resized since: that size stands
        pendingOuterSize_ = QSize();
        return;
    }
    const QSize frame = frameGeometry().size() - geometry().size();
    if (frame.isNull()) return;  // not framed yet, or never (no window manager)
    const QSize client(std::max(1, pendingOuterSize_.width() - frame.width()),
                       std::max(1, pendingOuterSize_.height() - frame.height()));
    pendingOuterSize_ = QSize();
    if (size() != client) resize(client);
}

void frmMainChartelion::dragEnterEvent(QDragEnterEvent* event) {
    if (event->source() == picQuotes) event->acceptProposedAction();
}

void frmMainChartelion::dropEvent(QDropEvent* event) {
    if (event->source() != picQuotes) return;
    const QPoint at = centralWidget()->mapFrom(this, event->position().toPoint());
    interaction().moveQuoteBox(at);
    event->acceptProposedAction();
}

}  // namespace chartelion::gui
