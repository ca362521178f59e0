/*
 * Runs the stock selection window. The constructor sets the shared purpose flags and builds every
 * control at fixed twip positions. Form_Load then picks a layout for the purpose, places the
 * window and fills the type list, which fills the name list in turn. Showing goes through
 * events().showStock. Choosing stock 1 in the split purpose loads that stock and lists its dates,
 * and cmdSplit then splits it in place. In the compare purpose, cmdSplit emits the two chosen
 * names. The window and the loaded stock share ProgramState (CheckDataSelect, NrOfRecords,
 * FileNameQuotes), and datesFileName_ ties the date list to the quote file it was read from.
 */
#include "gui/charting/frmSelectStock.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "core/charting/SplitCorrection.h"
#include "core/shell/CatalogLines.h"
#include "core/shell/ErrorReport.h"
#include "core/shell/ProgramState.h"
#include "core/shell/Settings.h"
#include "core/shell/UiServices.h"
#include "core/store/FileRoutines.h"
#include "core/store/StockList.h"
#include "gui/kit/Cp1252.h"
#include "gui/kit/InputBoxes.h"
#include "gui/kit/NamedChild.h"
#include "gui/kit/ProgramEvents.h"
#include "gui/kit/Twips.h"
#include "gui/kit/WindowColors.h"

namespace chartelion::gui {

namespace t = txt::selectStock;

namespace {

// Caption and borders: the heights of the layouts are those of the whole window.
constexpr int kFrameTwips = 400;
// 4140 is the right edge of the widest controls (120 + 3900 = 4020) plus the same 120-twip margin
// as on the left.
constexpr int kClientWidthTwips = 4140;

// Returns twips, not pixels, so heights computed from control positions can go straight into
// setOuterHeight.
int pxTop(QWidget* w) { return pxToTwips(w->y()); }

}  // namespace

frmSelectStock::frmSelectStock(const WindowContext& ctx, Purpose purpose, const ChartPlaces& places,
                               SettingsHost& host)
    : ProgramWindow(ctx, "frmSelectStock"), host_(host), purpose_(purpose) {
    // Each of the three flags is assigned, so only the one for this purpose is true and a purpose
    // from an earlier window does not linger.
    ProgramState& st = state();
    st.SelectStock = purpose == Purpose::Select;
    st.Compare = purpose == Purpose::Compare;
    st.SplitS = purpose == Purpose::Split;
    setModal(false);
    // Form_Load uses the controls, so they must exist first.
    createControls();
    Form_Load(places);
}

// Every control of every purpose is created here. Form_Load hides, moves or cuts off the ones a
// purpose does not use.
void frmSelectStock::createControls() {
    makePlaced<QLabel>(this, "lblType", 120, 100, 3900, 255);
    cboSelectType = makePlaced<QComboBox>(this, "cboSelectType", 120, 340, 3900, 315);
    // A name can be typed, but typed text is never added to the list.
    cboSelectType->setEditable(true);
    cboSelectType->setInsertPolicy(QComboBox::NoInsert);
    makePlaced<QLabel>(this, "lblSelectStock", 120, 760, 3900, 255);
    cboSelectStock = makePlaced<QComboBox>(this, "cboSelectStock", 120, 1000, 3900, 315);
    cboSelectStock->setEditable(true);
    cboSelectStock->setInsertPolicy(QComboBox::NoInsert);

    chkCheckData = makePlaced<QCheckBox>(this, "chkCheckData", 120, 1440, 2100, 285);
    chkOnTop = makePlaced<QCheckBox>(this, "chkOnTop", 2300, 1440, 1700, 285);
    chkOnTop->setText("On top");

    cmdShow = makePlaced<QPushButton>(this, "cmdShow", 120, 1900, 1215, 375);
    cmdCloseSelectStock = makePlaced<QPushButton>(this, "cmdCloseSelectStock", 1462, 1900, 1215, 375);
    cmdCancelButton = makePlaced<QPushButton>(this, "cmdCancelButton", 2805, 1900, 1215, 375);

    cmdSelect[0] = makePlaced<QPushButton>(this, "cmdSelect_0", 120, 2760, 1215, 375);
    lblSelectedStock = makePlaced<QLabel>(this, "lblSelectedStock", 1462, 2520, 2558, 255);
    txtSelectedStock = makePlaced<QLineEdit>(this, "txtSelectedStock", 1462, 2790, 2558, 315);

    cmdSelect[1] = makePlaced<QPushButton>(this, "cmdSelect_1", 120, 3400, 1215, 375);
    lblSplitRatio = makePlaced<QLabel>(this, "lblSplitRatio", 1462, 3160, 2558, 255);
    txtSplit1 = makePlaced<QLineEdit>(this, "txtSplit1", 1462, 3430, 500, 315);
    // The ratio boxes start as 1 : 3.
    txtSplit1->setText("1");
    txtSplit1->setAlignment(Qt::AlignCenter);
    lblPunt = makePlaced<QLabel>(this, "lblPunt", 1990, 3430, 120, 315);
    lblPunt->setText(":");
    lblPunt->setAlignment(Qt::AlignCenter);
    txtSplit2 = makePlaced<QLineEdit>(this, "txtSplit2", 2140, 3430, 500, 315);
    txtSplit2->setText("3");
    txtSplit2->setAlignment(Qt::AlignCenter);
    // Sits on the same spot as the ratio boxes and replaces them in the compare layout.
    txtStock2 = makePlaced<QLineEdit>(this, "txtStock2", 1462, 3430, 2558, 315);
    txtStock2->hide();

    lblDateOfSplit = makePlaced<QLabel>(this, "lblDateOfSplit", 120, 3820, 2700, 255);
    cboDatum = makePlaced<QComboBox>(this, "cboDatum", 120, 4060, 2700, 315);
    cmdSplit = makePlaced<QPushButton>(this, "cmdSplit", 2940, 4030, 1080, 375);
    // Stays disabled until a split stock is loaded, or until both compare names are filled.
    cmdSplit->setEnabled(false);

    // Outer height 4850 minus the 400-twip frame gives a 4450-twip client area.
    resize(twipsToPx(kClientWidthTwips), twipsToPx(4850 - kFrameTwips));

    cmdShow->setDefault(true);
    for (QLineEdit* box : {txtSplit1, txtSplit2}) {
        MakeNumberBox(box);
        // The filter selects the whole box on focus; see eventFilter.
        box->installEventFilter(this);
    }

    // activated fires only on a user choice, not on setCurrentIndex, so Form_Load calls
    // cboSelectType_Click itself.
    connect(cboSelectType, qOverload<int>(&QComboBox::activated), this, [this](int) { cboSelectType_Click(); });
    connect(cmdShow, &QPushButton::clicked, this, [this] { cmdShow_Click(); });
    connect(cmdSelect[0], &QPushButton::clicked, this, [this] { cmdSelect_Click(0); });
    connect(cmdSelect[1], &QPushButton::clicked, this, [this] { cmdSelect_Click(1); });
    connect(cmdSplit, &QPushButton::clicked, this, [this] { cmdSplit_Click(); });
    connect(chkCheckData, &QCheckBox::clicked, this, [this] { chkCheckData_Click(); });
    connect(chkOnTop, &QCheckBox::clicked, this, [this] { chkOnTop_Click(); });
    makeCloseButton(cmdCloseSelectStock);
    makeCloseButton(cmdCancelButton);
    // A change to either box emits both names, so listeners always get the current pair.
    for (QLineEdit* name : {txtSelectedStock, txtStock2})
        connect(name, &QLineEdit::textChanged, this,
                [this] { emit events().comparedStocksChanged(txtSelectedStock->text(), txtStock2->text()); });
}

void frmSelectStock::Form_Load(const ChartPlaces& places) {
    ProgramState& st = state();
    // positie records the last step reached, and an error report carries it.
    int positie = 10;
    try {
        applyNamedTexts(t::byName);

        positie = 20;
        chkOnTop->setChecked(st.bSelectStockTopMost);
        setTopMost(st.bSelectStockTopMost);

        positie = 30;
        int top = 0;
        if (purpose_ == Purpose::Split) {
            SetSplitLayout();
            // A split window opens level with the indicator graph, and a compare window 4900 twips
            // below the top of the client area.
            top = places.indicatorGraph.top();
        } else if (purpose_ == Purpose::Compare) {
            SetCompareLayout();
            top = places.client.top() + twipsToPx(4900);
        } else {
            // For example, cmdSelect[0] at 2760 gives an outer height of 3110 and a client height
            // of 2710 twips. cmdSelect[0] itself and everything below it fall outside, while the
            // buttons at 1900 stay.
            setOuterHeight(pxTop(cmdSelect[0]) + 350);  // the lower part is cut off
            // Its label would peek out cut in half above the edge, without the box it names;
            // what lies below the edge is not for this purpose and takes no focus either.
            lblSelectedStock->hide();
            // height() is already the new client height here, so any direct child starting at or
            // below it is hidden.
            for (QWidget* control : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                if (control->y() >= height()) control->hide();
            top = places.quoteGraph.top() + places.quoteGraph.height() + twipsToPx(1600);
            setHelpTopic(61);
        }

        positie = 40;
        // It opens left of the main window.
        move(std::max(0, places.frame.left() - width()), top);

        positie = 50;
        // Any stored value other than 0 or 1 becomes 1, which means checked.
        if (st.CheckDataSelect < 0 || st.CheckDataSelect > 1) st.CheckDataSelect = 1;
        chkCheckData->setChecked(st.CheckDataSelect == 1);

        positie = 60;
        std::vector<std::string> types = StockTypeList(st);
        types.insert(types.begin(), "ALL");
        cboSelectType->clear();
        cboSelectType->addItems(SortedItems(types));
        cboSelectType->setCurrentIndex(0);
        // Needed because setCurrentIndex does not emit activated; this fills the name list for the
        // first type.
        cboSelectType_Click();

        positie = 70;
        ApplyWindowColors(this);
        cboSelectType->setFocus();
    } catch (const std::exception& e) {
        ui().setBusy(false);
        ReportError(st, ui(), ErrorReportText("frmSelectStock.Form_Load", err::SubscriptOutOfRange, e.what(),
                                                    {{"Positie", std::to_string(positie)}}));
    }
}

void frmSelectStock::SetSplitLayout() {
    setOuterHeight(4850);
    setWindowTitle(pick("Select stock for split", "Kies fonds voor splitsing"));
    cmdShow->hide();
    cmdShow->setDefault(false);
    // The hidden cmdShow keeps its position, so cmdSelect[0] takes its row at 1900 twips and, as
    // the default, answers Enter.
    cmdSelect[0]->move(cmdSelect[0]->x(), cmdShow->y());
    cmdSelect[0]->setDefault(true);
    cmdSelect[1]->hide();
    setHelpTopic(65);
}

void frmSelectStock::SetCompareLayout() {
    lblSelectedStock->setText("Stock 1:");
    lblSplitRatio->setText("Stock 2:");
    // The date row, the ratio boxes and the show button have no use when comparing.
    for (QWidget* w : std::initializer_list<QWidget*>{lblDateOfSplit, cboDatum, txtSplit1, txtSplit2, lblPunt, cmdShow})
        w->hide();
    cmdShow->setDefault(false);
    txtStock2->show();
    cmdSplit->setText(text(t::cmdSplitCompare));
    // cmdSplit takes cmdShow's place and starts the comparison.
    cmdSplit->move(cmdShow->pos());
    // cmdSelect[1] at 3400 plus its 375 height plus 500 gives an outer height of 4275 twips.
    setOuterHeight(pxTop(cmdSelect[1]) + pxToTwips(cmdSelect[1]->height()) + 500);
    setWindowTitle(pick("Compare stocks", "Vergelijk fondsen"));
    setHelpTopic(62);
}

// Callers pass the outer height; the frame is subtracted, so 4850 becomes a client height of 4450.
void frmSelectStock::setOuterHeight(int twips) { resize(width(), twipsToPx(twips - kFrameTwips)); }

void frmSelectStock::setTopMost(bool topMost) {
    // Returns at once when the flag is unchanged.
    if (topMost == bool(windowFlags() & Qt::WindowStaysOnTopHint)) return;
    const QRect g = geometry();
    const bool visible = isVisible();
    // Changing a window flag can hide the window and lose its place, so the geometry is restored
    // and a visible window is shown again.
    setWindowFlag(Qt::WindowStaysOnTopHint, topMost);
    setGeometry(g);
    if (visible) show();
}

void frmSelectStock::cboSelectType_Click() {
    ProgramState& st = state();
    const std::string type = toCp1252(cboSelectType->currentText());
    // Choosing the same type again returns here and keeps the current name list and choice.
    if (type == lastType_) return;
    lastType_ = type;
    cboSelectStock->clear();
    // Without StockList.clx under st.Pad, the name list stays empty and the action buttons are
    // hidden.
    if (!FileExists(st.Pad + "StockList.clx")) {
        // Nothing to choose from: nothing to show, compare or split.
        for (QWidget* w : std::initializer_list<QWidget*>{cmdShow, cmdSelect[0], cmdSelect[1], cmdSplit}) w->hide();
        return;
    }
    cboSelectStock->addItems(SortedItems(StocksByType(st, ui(), type)));
    if (cboSelectStock->count() > 0) cboSelectStock->setCurrentIndex(0);
}

bool frmSelectStock::showChosenStock() {
    ProgramState& st = state();
    // Stored before the call so that loading reads the current checkbox.
    st.CheckDataSelect = chkCheckData->isChecked() ? 1 : 0;
    const bool shown =
        events().showStock(cboSelectStock->currentText(), st.CheckDataSelect, textBytes(t::msgFileNotFound));
    // Success needs both the event's answer and a record count of 0 or more.
    return shown && st.NrOfRecords >= 0;
}

void frmSelectStock::cmdShow_Click() { showChosenStock(); }

void frmSelectStock::cmdSelect_Click(int Index) {
    UiServices& ui = this->ui();
    const QString name = cboSelectStock->currentText();
    if (Index == 0) {
        txtSelectedStock->setText(name);
        if (purpose_ == Purpose::Split) {
            // The busy pointer lasts until this block returns, on success or failure.
            const BusyPointer busy(ui);
            if (!showChosenStock()) return;
            // Remembered so that splitSelectedStock can tell whether the loaded quotes changed
            // since the dates were listed.
            datesFileName_ = state().FileNameQuotes;
            int n = state().NrOfRecords;
            FillComboBox_Datum(n);
            cmdSplit->setEnabled(true);
            // The ratio is what the user fills in next.
            txtSplit2->setFocus();
            return;
        }
    } else {
        txtStock2->setText(name);
    }
    // Outside the split purpose, both names must be filled before cmdSplit is enabled.
    if (!txtSelectedStock->text().isEmpty() && !txtStock2->text().isEmpty()) cmdSplit->setEnabled(true);
    cboSelectStock->setFocus();
    ui.setBusy(false);
}

void frmSelectStock::FillComboBox_Datum(int& n) {
    const ProgramState& st = state();
    // The box is hidden while it is refilled and shown again only in the split purpose.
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
    ProgramState& st = state();
    st.CheckDataSelect = chkCheckData->isChecked() ? 1 : 0;
    // Settings are written before either action, in both purposes.
    WriteSettings(st, ui(), host_);
    if (purpose_ == Purpose::Split) {
        splitSelectedStock();
    } else if (purpose_ == Purpose::Compare) {
        emit events().compareRequested(txtSelectedStock->text(), txtStock2->text());
    }
    ui().setBusy(false);
}

void frmSelectStock::splitSelectedStock() {
    ProgramState& st = state();
    UiServices& ui = this->ui();
    const BusyPointer busy(ui);
    float r = 0.0f;
    // A ratio that SplitRatio rejects is reported, and nothing is split.
    if (!SplitRatio(toCp1252(txtSplit1->text()), toCp1252(txtSplit2->text()), r)) {
        ui.setBusy(false);  // the report is read with the normal pointer
        ReportError(st, ui, ErrorReportText("frmSelectStock.cmdSplit_Click", 11, "Division by zero",
                                            {{"strVoortgang", "MainBas.WriteSettings done."},
                                             {"txtSplit1", toCp1252(txtSplit1->text())},
                                             {"txtSplit2", toCp1252(txtSplit2->text())}}));
        return;
    }
    // With no date chosen there is nothing to split.
    if (cboDatum->currentIndex() < 0) return;
    if (st.FileNameQuotes != datesFileName_) {
        // Another window showed another stock meanwhile: list the chosen
        // stock's dates again before anything is split.
        ui.setBusy(false);
        // Puts stock 1's name back in the name box, so that cmdSelect_Click(0) reloads that stock
        // and its dates.
        cboSelectStock->setEditText(txtSelectedStock->text());
        cmdSelect_Click(0);
        return;
    }
    const int firstAfterSplit = cboDatum->currentData().toInt();
    // For example, 500 records with record 480 chosen gives 500 - 480 + 1 = 21 records, 480
    // through 500.
    const int TotRegel = st.NrOfRecords - firstAfterSplit + 1;
    emit events().splitRequested(r, TotRegel);

    // The split is already emitted; the answer decides whether it is written to the files or
    // undone.
    if (ui.askYesNo(textBytes(t::msgContinueSplit))) {
        WriteSplitToFiles(st, ui, r, {textBytes(t::msgPortfolioChanged), textBytes(t::msgSplitReady)});
        const int chosen = cboDatum->currentIndex();
        int n = st.NrOfRecords;
        FillComboBox_Datum(n);  // the closes before the split date changed
        // The earlier choice is restored only while it is still within the refilled list.
        if (chosen < cboDatum->count()) cboDatum->setCurrentIndex(chosen);
    } else {
        // The inverse ratio on the same records reverses the split emitted above; for example, r =
        // 3 is met with 1/3.
        emit events().splitRequested(1.0f / r, TotRegel);
    }
}

void frmSelectStock::chkCheckData_Click() { state().CheckDataSelect = chkCheckData->isChecked() ? 1 : 0; }

void frmSelectStock::chkOnTop_Click() {
    // Stored in the shared state, so the next window opens with the same setting.
    state().bSelectStockTopMost = chkOnTop->isChecked();
    setTopMost(chkOnTop->isChecked());
}

void frmSelectStock::closing() {
    ui().setBusy(false);
    // Listeners decide what closing means; for a comparison it ends the comparison.
    emit events().selectionClosed();
}

// A ratio box entered is selected whole, so that typing replaces it.
bool frmSelectStock::eventFilter(QObject* watched, QEvent* event) {
    // singleShot(0) runs selectAll after the focus event is handled, so the focusing click's
    // cursor placement does not undo the selection.
    if (auto* box = qobject_cast<QLineEdit*>(watched); box && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, box, &QLineEdit::selectAll);
    // The filter never consumes the event; it always passes it on.
    return ProgramWindow::eventFilter(watched, event);
}

}  // namespace chartelion::gui
