#include "gui/charting/frmSelectStock.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "core/charting/SplitCorrection.h"
#include "core/shell/Catalog.h"
#include "core/shell/CatalogLines.h"
#include "gui/kit/Cp1252.h"
#include "core/shell/ErrorReport.h"
#include "gui/kit/NamedChild.h"
#include "gui/kit/Twips.h"
#include "gui/kit/WindowColors.h"
#include "gui/shell/frmMainChartelion.h"
#include "core/store/FileRoutines.h"
#include "core/store/StockList.h"

namespace chartelion::gui {

namespace {

// Caption and borders: the heights of the layouts are those of the whole window.
constexpr int kFrameTwips = 400;
constexpr int kClientWidthTwips = 4140;

void place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(twipsToPx(left), twipsToPx(top), twipsToPx(width), twipsToPx(height));
}

// A sorted combo box sorts without regard to letter case.
QStringList sortedItems(const std::vector<std::string>& items) {
    QStringList list;
    for (const auto& item : items) list << fromCp1252(item);
    std::stable_sort(list.begin(), list.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return list;
}

int pxTop(QWidget* w) { return pxToTwips(w->y()); }

}  // namespace

frmSelectStock* frmSelectStock::Find(frmMainChartelion& main) {
    for (auto* w : main.findChildren<frmSelectStock*>())
        if (!w->unloaded_) return w;
    return nullptr;
}

frmSelectStock* frmSelectStock::Open(frmMainChartelion& main, Purpose purpose,
                                     const std::function<void(frmSelectStock&)>& connectNew) {
    frmSelectStock* open = Find(main);
    if (open && open->purpose_ == purpose) {
        open->show();
        open->raise();
        open->activateWindow();
        return open;
    }
    // The window that is open for another purpose goes first, while the flags
    // still say what it was doing.
    if (open) open->close();
    ProgramState& st = main.state();
    st.SelectStock = purpose == Purpose::Select;
    st.Compare = purpose == Purpose::Compare;
    st.SplitS = purpose == Purpose::Split;
    auto* window = new frmSelectStock(main);
    if (connectNew) connectNew(*window);
    window->Form_Load();
    return window;
}

frmSelectStock::frmSelectStock(frmMainChartelion& main) : QDialog(&main), main_(main) {
    setObjectName("frmSelectStock");
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    createControls();
}

void frmSelectStock::createControls() {
    lblType = makeNamed<QLabel>(this, "lblType");
    place(lblType, 120, 100, 3900, 255);
    cboSelectType = makeNamed<QComboBox>(this, "cboSelectType");
    cboSelectType->setEditable(true);
    cboSelectType->setInsertPolicy(QComboBox::NoInsert);
    place(cboSelectType, 120, 340, 3900, 315);
    lblSelectStock = makeNamed<QLabel>(this, "lblSelectStock");
    place(lblSelectStock, 120, 760, 3900, 255);
    cboSelectStock = makeNamed<QComboBox>(this, "cboSelectStock");
    cboSelectStock->setEditable(true);
    cboSelectStock->setInsertPolicy(QComboBox::NoInsert);
    place(cboSelectStock, 120, 1000, 3900, 315);

    chkCheckData = makeNamed<QCheckBox>(this, "chkCheckData");
    place(chkCheckData, 120, 1440, 2100, 285);
    chkOnTop = makeNamed<QCheckBox>(this, "chkOnTop");
    chkOnTop->setText("On top");
    place(chkOnTop, 2300, 1440, 1700, 285);

    cmdShow = makeNamed<QPushButton>(this, "cmdShow");
    place(cmdShow, 120, 1900, 1215, 375);
    cmdCloseSelectStock = makeNamed<QPushButton>(this, "cmdCloseSelectStock");
    place(cmdCloseSelectStock, 1462, 1900, 1215, 375);
    cmdCancelButton = makeNamed<QPushButton>(this, "cmdCancelButton");
    place(cmdCancelButton, 2805, 1900, 1215, 375);

    cmdSelect[0] = makeNamed<QPushButton>(this, "cmdSelect_0");
    place(cmdSelect[0], 120, 2760, 1215, 375);
    lblSelectedStock = makeNamed<QLabel>(this, "lblSelectedStock");
    place(lblSelectedStock, 1462, 2520, 2558, 255);
    txtSelectedStock = makeNamed<QLineEdit>(this, "txtSelectedStock");
    place(txtSelectedStock, 1462, 2790, 2558, 315);

    cmdSelect[1] = makeNamed<QPushButton>(this, "cmdSelect_1");
    place(cmdSelect[1], 120, 3400, 1215, 375);
    lblSplitRatio = makeNamed<QLabel>(this, "lblSplitRatio");
    place(lblSplitRatio, 1462, 3160, 2558, 255);
    txtSplit1 = makeNamed<QLineEdit>(this, "txtSplit1");
    txtSplit1->setText("1");
    txtSplit1->setAlignment(Qt::AlignCenter);
    place(txtSplit1, 1462, 3430, 500, 315);
    lblPunt = makeNamed<QLabel>(this, "lblPunt");
    lblPunt->setText(":");
    lblPunt->setAlignment(Qt::AlignCenter);
    place(lblPunt, 1990, 3430, 120, 315);
    txtSplit2 = makeNamed<QLineEdit>(this, "txtSplit2");
    txtSplit2->setText("3");
    txtSplit2->setAlignment(Qt::AlignCenter);
    place(txtSplit2, 2140, 3430, 500, 315);
    txtStock2 = makeNamed<QLineEdit>(this, "txtStock2");
    place(txtStock2, 1462, 3430, 2558, 315);
    txtStock2->hide();

    lblDateOfSplit = makeNamed<QLabel>(this, "lblDateOfSplit");
    place(lblDateOfSplit, 120, 3820, 2700, 255);
    cboDatum = makeNamed<QComboBox>(this, "cboDatum");
    place(cboDatum, 120, 4060, 2700, 315);
    cmdSplit = makeNamed<QPushButton>(this, "cmdSplit");
    place(cmdSplit, 2940, 4030, 1080, 375);
    cmdSplit->setEnabled(false);

    resize(twipsToPx(kClientWidthTwips), twipsToPx(4850 - kFrameTwips));

    cmdShow->setDefault(true);
    for (QLineEdit* box : {txtSplit1, txtSplit2}) box->installEventFilter(this);

    connect(cboSelectType, qOverload<int>(&QComboBox::activated), this, [this](int) { cboSelectType_Click(); });
    connect(cmdShow, &QPushButton::clicked, this, [this] { cmdShow_Click(); });
    connect(cmdSelect[0], &QPushButton::clicked, this, [this] { cmdSelect_Click(0); });
    connect(cmdSelect[1], &QPushButton::clicked, this, [this] { cmdSelect_Click(1); });
    connect(cmdSplit, &QPushButton::clicked, this, [this] { cmdSplit_Click(); });
    connect(chkCheckData, &QCheckBox::clicked, this, [this] { chkCheckData_Click(); });
    connect(chkOnTop, &QCheckBox::clicked, this, [this] { chkOnTop_Click(); });
    connect(cmdCloseSelectStock, &QPushButton::clicked, this, [this] { cmdCloseSelectStock_Click(); });
    connect(cmdCancelButton, &QPushButton::clicked, this, [this] { cmdCancelButton_Click(); });
    for (QLineEdit* name : {txtSelectedStock, txtStock2})
        connect(name, &QLineEdit::textChanged, this,
                [this] { emit selectedStocksChanged(txtSelectedStock->text(), txtStock2->text()); });
}

void frmSelectStock::ApplyLanguageTexts() {
    namespace t = txt::selectStock;
    const Catalog cat(main_.state().sTaal);
    auto text = [&cat](int line) { return fromCp1252(cat.line(line)); };
    chkCheckData->setText(text(t::chkCheckData));
    chkCheckData->setToolTip(text(t::chkCheckDataToolTip));
    cmdSelect[0]->setText(text(t::cmdSelect0));
    cmdSelect[1]->setText(text(t::cmdSelect1));
    cmdSplit->setText(text(t::cmdSplit));
    cmdCloseSelectStock->setText(text(t::cmdCloseSelectStock));
    cmdCancelButton->setText(text(t::cmdCancelButton));
    cmdShow->setText(text(t::cmdShow));
    lblDateOfSplit->setText(text(t::lblDateOfSplit));
    lblSelectedStock->setText(text(t::lblSelectedStock));
    lblSplitRatio->setText(text(t::lblSplitRatio));
    lblType->setText(text(t::lblType));
    lblSelectStock->setText(text(t::lblSelectStock));
    setWindowTitle(text(t::caption));
    msgPortfolioChanged_ = cat.line(t::msgPortfolioChanged);
    msgSplitReady_ = cat.line(t::msgSplitReady);
    msgErrorReading_ = cat.line(t::msgErrorReading);
    msgContinueSplit_ = cat.line(t::msgContinueSplit);
    captionCompare_ = text(t::cmdSplitCompare);
}

void frmSelectStock::Form_Load() {
    ProgramState& st = main_.state();
    int positie = 10;
    try {
        ApplyLanguageTexts();

        positie = 20;
        chkOnTop->setChecked(st.bSelectStockTopMost);
        setTopMost(st.bSelectStockTopMost);

        positie = 30;
        const frmMainChartelion::ChartPlaces places = main_.chartPlacesOnScreen();
        int top = 0;
        if (st.SplitS) {
            purpose_ = Purpose::Split;
            SetSplitLayout();
            top = places.indicatorGraph.top();
        } else if (st.Compare) {
            purpose_ = Purpose::Compare;
            SetCompareLayout();
            top = places.client.top() + twipsToPx(4900);
        } else {
            purpose_ = Purpose::Select;
            setOuterHeight(pxTop(cmdSelect[0]) + 350);  // the lower part is cut off
            // Its label would peek out cut in half above the edge, without the box it names.
            lblSelectedStock->hide();
            top = places.quoteGraph.top() + places.quoteGraph.height() + twipsToPx(1600);
            setProperty("HelpContextID", 61);
        }

        positie = 40;
        // It opens left of the main window.
        move(std::max(0, main_.frameGeometry().left() - width()), top);

        positie = 50;
        if (st.CheckDataSelect < 0 || st.CheckDataSelect > 1) st.CheckDataSelect = 1;
        chkCheckData->setChecked(st.CheckDataSelect == 1);

        positie = 60;
        std::vector<std::string> types = StockTypeList(st);
        types.insert(types.begin(), "ALL");
        cboSelectType->clear();
        cboSelectType->addItems(sortedItems(types));
        cboSelectType->setCurrentIndex(0);
        cboSelectType_Click();

        positie = 70;
        ApplyWindowColors(this);
        show();
        cboSelectType->setFocus();
    } catch (const std::exception& e) {
        main_.ui().setBusy(false);
        ReportError(st, main_.ui(), ErrorReportText("frmSelectStock.Form_Load", err::SubscriptOutOfRange, e.what(),
                                                    {{"Positie", std::to_string(positie)}}));
    }
}

void frmSelectStock::SetSplitLayout() {
    setOuterHeight(4850);
    setWindowTitle(main_.state().isDutch() ? "Kies fonds voor splitsing" : "Select stock for split");
    cmdShow->hide();
    cmdShow->setDefault(false);
    cmdSelect[0]->move(cmdSelect[0]->x(), cmdShow->y());
    cmdSelect[0]->setDefault(true);
    cmdSelect[1]->hide();
    setProperty("HelpContextID", 65);
}

void frmSelectStock::SetCompareLayout() {
    lblSelectedStock->setText("Stock 1:");
    lblSplitRatio->setText("Stock 2:");
    for (QWidget* w : std::initializer_list<QWidget*>{lblDateOfSplit, cboDatum, txtSplit1, txtSplit2, lblPunt, cmdShow})
        w->hide();
    cmdShow->setDefault(false);
    txtStock2->show();
    cmdSplit->setText(captionCompare_);
    cmdSplit->move(cmdShow->pos());
    setOuterHeight(pxTop(cmdSelect[1]) + pxToTwips(cmdSelect[1]->height()) + 500);
    setWindowTitle(main_.state().isDutch() ? "Vergelijk fondsen" : "Compare stocks");
    setProperty("HelpContextID", 62);
}

void frmSelectStock::setOuterHeight(int twips) { resize(width(), twipsToPx(twips - kFrameTwips)); }

void frmSelectStock::setTopMost(bool topMost) {
    if (topMost == bool(windowFlags() & Qt::WindowStaysOnTopHint)) return;
    const QRect g = geometry();
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, topMost);
    setGeometry(g);
    if (visible) show();
}

void frmSelectStock::cboSelectType_Click() {
    ProgramState& st = main_.state();
    const std::string type = toCp1252(cboSelectType->currentText());
    if (type == lastType_) return;
    lastType_ = type;
    cboSelectStock->clear();
    if (!FileExists(st.Pad + "StockList.clx")) {
        // Nothing to choose from: nothing to show, compare or split.
        for (QWidget* w : std::initializer_list<QWidget*>{cmdShow, cmdSelect[0], cmdSelect[1], cmdSplit}) w->hide();
        return;
    }
    cboSelectStock->addItems(sortedItems(StocksByType(st, main_.ui(), type)));
    if (cboSelectStock->count() > 0) cboSelectStock->setCurrentIndex(0);
}

bool frmSelectStock::showChosenStock() {
    ProgramState& st = main_.state();
    st.CheckDataSelect = chkCheckData->isChecked() ? 1 : 0;
    lastShowSucceeded_ = false;
    emit showRequested(cboSelectStock->currentText());
    return lastShowSucceeded_ && st.NrOfRecords >= 0;
}

void frmSelectStock::cmdShow_Click() { showChosenStock(); }

void frmSelectStock::cmdSelect_Click(int Index) {
    UiServices& ui = main_.ui();
    const QString name = cboSelectStock->currentText();
    if (Index == 0) {
        txtSelectedStock->setText(name);
        if (purpose_ == Purpose::Split) {
            const BusyPointer busy(ui);
            if (!showChosenStock()) return;
            datesFileName_ = main_.state().FileNameQuotes;
            int n = main_.state().NrOfRecords;
            FillComboBox_Datum(n);
            cmdSplit->setEnabled(true);
            // The ratio is what the user fills in next.
            txtSplit2->setFocus();
            return;
        }
    } else {
        txtStock2->setText(name);
    }
    if (!txtSelectedStock->text().isEmpty() && !txtStock2->text().isEmpty()) cmdSplit->setEnabled(true);
    cboSelectStock->setFocus();
    ui.setBusy(false);
}

void frmSelectStock::FillComboBox_Datum(int& n) {
    const ProgramState& st = main_.state();
    cboDatum->hide();
    cboDatum->clear();
    const auto entries = DateListEntries(st, n);
    // Each entry remembers its quote, so that a scrolled view still splits at the chosen date.
    for (std::size_t k = 0; k < entries.size(); ++k)
        cboDatum->addItem(fromCp1252(entries[k]), st.NrOfRecords - static_cast<int>(k));
    if (cboDatum->count() > 0) cboDatum->setCurrentIndex(0);
    cboDatum->setVisible(purpose_ == Purpose::Split);
}

void frmSelectStock::cmdSplit_Click() {
    ProgramState& st = main_.state();
    st.CheckDataSelect = chkCheckData->isChecked() ? 1 : 0;
    main_.WriteSettingsNow();
    if (purpose_ == Purpose::Split) {
        splitSelectedStock();
    } else if (purpose_ == Purpose::Compare) {
        emit compareRequested(txtSelectedStock->text(), txtStock2->text());
    }
    main_.ui().setBusy(false);
}

void frmSelectStock::splitSelectedStock() {
    ProgramState& st = main_.state();
    UiServices& ui = main_.ui();
    const BusyPointer busy(ui);
    float r = 0.0f;
    if (!SplitRatio(toCp1252(txtSplit1->text()), toCp1252(txtSplit2->text()), r)) {
        ui.setBusy(false);  // the report is read with the normal pointer
        ReportError(st, ui, ErrorReportText("frmSelectStock.cmdSplit_Click", 11, "Division by zero",
                                            {{"strVoortgang", "MainBas.WriteSettings done."},
                                             {"txtSplit1", toCp1252(txtSplit1->text())},
                                             {"txtSplit2", toCp1252(txtSplit2->text())}}));
        return;
    }
    if (cboDatum->currentIndex() < 0) return;
    if (st.FileNameQuotes != datesFileName_) {
        // Another window showed another stock meanwhile: list the chosen
        // stock's dates again before anything is split.
        ui.setBusy(false);
        cboSelectStock->setEditText(txtSelectedStock->text());
        cmdSelect_Click(0);
        return;
    }
    const int firstAfterSplit = cboDatum->currentData().toInt();
    const int TotRegel = st.NrOfRecords - firstAfterSplit + 1;
    emit splitRequested(r, TotRegel);

    if (ui.askYesNo(msgContinueSplit_)) {
        WriteSplitToFiles(st, ui, r, {msgPortfolioChanged_, msgSplitReady_});
        const int chosen = cboDatum->currentIndex();
        int n = st.NrOfRecords;
        FillComboBox_Datum(n);  // the closes before the split date changed
        if (chosen < cboDatum->count()) cboDatum->setCurrentIndex(chosen);
    } else {
        emit splitRequested(1.0f / r, TotRegel);
    }
}

void frmSelectStock::chkCheckData_Click() { main_.state().CheckDataSelect = chkCheckData->isChecked() ? 1 : 0; }

void frmSelectStock::chkOnTop_Click() {
    main_.state().bSelectStockTopMost = chkOnTop->isChecked();
    setTopMost(chkOnTop->isChecked());
}

void frmSelectStock::cmdCloseSelectStock_Click() {
    main_.state().CheckDataSelect = chkCheckData->isChecked() ? 1 : 0;
    cmdCancelButton_Click();
}

void frmSelectStock::cmdCancelButton_Click() {
    close();
    main_.ui().setBusy(false);
}

void frmSelectStock::reject() { cmdCloseSelectStock_Click(); }

void frmSelectStock::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}

void frmSelectStock::Form_Unload() {
    if (unloaded_) return;
    unloaded_ = true;
    if (main_.isUnloading()) return;  // the program ends: nothing to restore
    emit closed();
}

bool frmSelectStock::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box) return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        QTimer::singleShot(0, box, &QLineEdit::selectAll);
    } else if (event->type() == QEvent::KeyPress) {
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        if (typed.size() == 1 && typed[0].unicode() >= 32) {
            const int key = typed[0].unicode() < 256 ? FilterNumericKey(typed[0].unicode(), false) : 0;
            if (key == 0) return true;
            if (key != typed[0].unicode()) {
                box->insert(QString(QChar(key)));
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace chartelion::gui
