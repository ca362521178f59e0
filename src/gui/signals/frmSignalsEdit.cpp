#include "gui/signals/frmSignalsEdit.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QPolygonF>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

#include "core/shell/Catalog.h"
#include "core/shell/CatalogLines.h"
#include "core/shell/ErrorReport.h"
#include "core/shell/NumberText.h"
#include "core/signals/SignalsList.h"
#include "core/store/FileRoutines.h"
#include "core/store/StockList.h"
#include "gui/charting/PictureBox.h"
#include "gui/kit/Cp1252.h"
#include "gui/kit/NamedChild.h"
#include "gui/kit/Twips.h"
#include "gui/kit/WindowColors.h"
#include "gui/shell/frmMainChartelion.h"
#include "gui/signals/frmSignalsOverview.h"

namespace chartelion::gui {

namespace {

namespace T = txt::signalsEdit;

void place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(twipsToPx(left), twipsToPx(top), twipsToPx(width), twipsToPx(height));
}

QString text(const Catalog& c, int line) { return fromCp1252(c.line(line)); }

QStringList sortedItems(const std::vector<std::string>& items) {
    QStringList list;
    for (const auto& item : items) list << fromCp1252(item);
    std::stable_sort(list.begin(), list.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return list;
}

// A small arrow, pointing up or down, on the picture's background.
void drawArrow(PictureBox* box, bool up) {
    box->setBackColor(box->palette().color(QPalette::Window));
    QPainter p(&box->picture());
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::black);
    p.setBrush(QColor(0, 128, 0));
    const double w = box->width(), h = box->height();
    QPolygonF arrow;
    if (up)
        arrow << QPointF(w / 2, 2) << QPointF(w - 2, h - 2) << QPointF(2, h - 2);
    else
        arrow << QPointF(2, 2) << QPointF(w - 2, 2) << QPointF(w / 2, h - 2);
    p.drawPolygon(arrow);
    box->pictureChanged();
}

}  // namespace

frmSignalsEdit* frmSignalsEdit::Find(frmMainChartelion& main) {
    for (auto* w : main.findChildren<frmSignalsEdit*>())
        if (!w->unloaded_) return w;
    return nullptr;
}

frmSignalsEdit* frmSignalsEdit::Open(frmMainChartelion& main) {
    if (auto* open = Find(main)) {
        open->show();
        open->raise();
        open->activateWindow();
        return open;
    }
    auto* window = new frmSignalsEdit(main);
    // Every change of the list refreshes an open overview at once.
    connect(window, &frmSignalsEdit::signalsListChanged, &main, [&main] {
        if (auto* overview = frmSignalsOverview::Find(main)) overview->signalsListChanged();
    });
    window->Form_Load();
    return window;
}

frmSignalsEdit::frmSignalsEdit(frmMainChartelion& main) : QDialog(&main), main_(main) {
    setObjectName("frmSignalsEdit");
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    createControls();
}

void frmSignalsEdit::createControls() {
    framSignalsList = makeNamed<QGroupBox>(this, "framSignalsList");
    place(framSignalsList, 120, 60, 8400, 2900);
    for (int k = 0; k < 8; ++k)
        lblHeader[static_cast<std::size_t>(k)] = makeNamed<QLabel>(framSignalsList, QStringLiteral("lblHeader_%1").arg(k));
    for (int k = 0; k < 6; ++k)
        lblTekst[static_cast<std::size_t>(k)] = makeNamed<QLabel>(this, QStringLiteral("lblTekst_%1").arg(k));

    // Headings above the lists, the change boxes above the level lists.
    const int widths[] = {2850, 1000, 1000, 1000, 1000};
    const char* names[] = {"lstStock", "lstQuote", "lstSupport", "lstResistance", "lstStopLoss"};
    QListWidget** targets[] = {&lstStock, &lstQuote, &lstSupport, &lstResistance, &lstStopLoss};
    int left = 120;
    for (int k = 0; k < 5; ++k) {
        place(lblHeader[static_cast<std::size_t>(k)], left, 300, widths[k], 255);
        auto* list = makeNamed<QListWidget>(framSignalsList, names[k]);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        place(list, left, 960, widths[k], 1425);
        *targets[k] = list;
        left += widths[k];
    }
    txtSupportChange = makeNamed<QLineEdit>(framSignalsList, "txtSupportChange");
    txtResistanceChange = makeNamed<QLineEdit>(framSignalsList, "txtResistanceChange");
    txtStopLossChange = makeNamed<QLineEdit>(framSignalsList, "txtStopLossChange");
    place(lblHeader[5], 120, 600, 3850, 255);
    place(txtSupportChange, 3970, 600, 1000, 315);
    place(txtResistanceChange, 4970, 600, 1000, 315);
    place(txtStopLossChange, 5970, 600, 1000, 315);
    picUp = new PictureBox("picUp", framSignalsList);
    picDown = new PictureBox("picDown", framSignalsList);
    place(picUp, 7080, 1100, 300, 300);
    place(picDown, 7080, 1800, 300, 300);
    cmdChange = makeNamed<QPushButton>(framSignalsList, "cmdChange");
    cmdDelete = makeNamed<QPushButton>(framSignalsList, "cmdDelete");
    cmdShowOverview = makeNamed<QPushButton>(framSignalsList, "cmdShowOverview");
    place(cmdChange, 120, 2440, 1215, 375);
    place(cmdDelete, 1455, 2440, 1215, 375);
    place(cmdShowOverview, 5970, 2440, 1700, 375);

    framNew = makeNamed<QGroupBox>(this, "framNew");
    place(framNew, 120, 3060, 8400, 1900);
    cboSelectType = makeNamed<QComboBox>(framNew, "cboSelectType");
    cboSelectStock = makeNamed<QComboBox>(framNew, "cboSelectStock");
    cboSelectStock->setEditable(true);
    cboSelectStock->setInsertPolicy(QComboBox::NoInsert);
    lblHeader[6]->setParent(framNew);
    lblHeader[7]->setParent(framNew);
    place(lblHeader[6], 120, 300, 2000, 255);
    place(cboSelectType, 120, 560, 2000, 315);
    place(lblHeader[7], 2240, 300, 2850, 255);
    place(cboSelectStock, 2240, 560, 2850, 315);
    txtSupportNew = makeNamed<QLineEdit>(framNew, "txtSupportNew");
    txtResistanceNew = makeNamed<QLineEdit>(framNew, "txtResistanceNew");
    txtStopLossNew = makeNamed<QLineEdit>(framNew, "txtStopLossNew");
    int x = 5200;
    for (int k = 0; k < 3; ++k) {
        QLabel* label = lblTekst[static_cast<std::size_t>(k)];
        label->setParent(framNew);
        place(label, x, 300, 1000, 255);
        x += 1050;
    }
    place(txtSupportNew, 5200, 560, 1000, 315);
    place(txtResistanceNew, 6250, 560, 1000, 315);
    place(txtStopLossNew, 7300, 560, 1000, 315);
    cmdAdd = makeNamed<QPushButton>(framNew, "cmdAdd");
    place(cmdAdd, 7085, 1200, 1215, 375);
    chkCheckData = makeNamed<QCheckBox>(framNew, "chkCheckData");
    chkCheckData->setChecked(true);
    place(chkCheckData, 120, 1000, 2500, 285);
    cmdShowGraph = makeNamed<QPushButton>(framNew, "cmdShowGraph");
    place(cmdShowGraph, 120, 1350, 1500, 375);
    for (int k = 3; k < 6; ++k) place(lblTekst[static_cast<std::size_t>(k)], 120, 5050 + (k - 3) * 255, 6000, 255);

    cmdClose = makeNamed<QPushButton>(this, "cmdClose");
    place(cmdClose, 7305, 5150, 1215, 375);
    cmdClose->setDefault(true);
    setFixedSize(twipsToPx(8640), twipsToPx(5700));

    connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connect(cmdChange, &QPushButton::clicked, this, [this] { cmdChange_Click(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
    connect(picUp, &PictureBox::mousePressed, this, [this] { picUp_Click(); });
    connect(picDown, &PictureBox::mousePressed, this, [this] { picDown_Click(); });
    connect(cmdShowOverview, &QPushButton::clicked, this, [this] { frmSignalsOverview::Open(main_); });
    connect(cmdShowGraph, &QPushButton::clicked, this, [this] { cmdShowGraph_Click(); });
    connect(chkCheckData, &QCheckBox::clicked, this, [this] { chkCheckData_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { close(); });
    connect(cboSelectType, &QComboBox::activated, this, [this] { cboSelectType_Click(); });
    for (auto* list : lists()) {
        connect(list, &QListWidget::currentRowChanged, this, [this](int row) {
            if (!syncing_ && row >= 0) listClicked(row);
        });
        connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int top) {
            if (!syncing_) listScrolled(top);
        });
    }
    for (auto* box : {txtSupportChange, txtResistanceChange, txtStopLossChange, txtSupportNew, txtResistanceNew,
                      txtStopLossNew}) {
        box->installEventFilter(this);
        connect(box, &QLineEdit::textEdited, this, [box] {
            std::string t = toCp1252(box->text());
            if (KeepOneDecimalPoint(t)) {
                box->setText(fromCp1252(t));
                box->end(false);
            }
        });
    }
}

std::vector<QListWidget*> frmSignalsEdit::lists() const {
    return {lstStock, lstQuote, lstSupport, lstResistance, lstStopLoss};
}

void frmSignalsEdit::ApplyLanguageTexts() {
    const Catalog c(main_.state().sTaal);
    framSignalsList->setTitle(text(c, T::framSignalsList));
    cmdShowOverview->setText(text(c, T::cmdShowOverview));
    cmdShowOverview->setToolTip(text(c, T::cmdShowOverviewToolTip));
    picDown->setToolTip(text(c, T::picDownToolTip));
    picUp->setToolTip(text(c, T::picUpToolTip));
    cmdDelete->setText(text(c, T::cmdDelete));
    cmdChange->setText(text(c, T::cmdChange));
    for (int k = 0; k < 6; ++k) lblTekst[static_cast<std::size_t>(k)]->setText(text(c, T::lblTekst0 + k));
    for (int k = 0; k < 6; ++k) lblHeader[static_cast<std::size_t>(k)]->setText(text(c, T::lblHeader0 + k));
    cmdClose->setText(text(c, T::cmdClose));
    framNew->setTitle(text(c, T::framNew));
    cmdAdd->setText(text(c, T::cmdAdd));
    cmdAdd->setToolTip(text(c, T::cmdAddToolTip));
    setWindowTitle(text(c, T::caption));
    lblHeader[6]->setText(text(c, T::lblHeader6));
    lblHeader[7]->setText(text(c, T::lblHeader7));
    chkCheckData->setText(text(c, T::chkCheckData));
    chkCheckData->setToolTip(text(c, T::chkCheckDataToolTip));
    cmdShowGraph->setText(text(c, T::cmdShowGraph));
    cmdShowGraph->setToolTip(text(c, T::cmdShowGraphToolTip));
    msgSelectFromList_ = c.line(T::msgSelectFromSignalsList);
    msgEmptyLevel_ = c.line(T::msgEmptyLevel);
    msgSelectFund_ = c.line(T::msgSelectFund);
    msgFileNotFound_ = c.line(T::msgFileNotFound);
    msgErrorReading_ = c.line(T::msgErrorReading);
}

void frmSignalsEdit::Form_Load() {
    ProgramState& st = main_.state();
    decimalSeparator_ = QLocale().decimalPoint().at(0).toLatin1();
    ApplyLanguageTexts();
    active_ = true;
    FillCurrentSignalList();

    std::vector<std::string> types = StockTypeList(st);
    types.insert(types.begin(), "ALL");
    cboSelectType->hide();
    cboSelectType->addItems(sortedItems(types));
    cboSelectType->show();
    cboSelectStock->addItems(sortedItems(StocksByType(st, main_.ui(), "AEX")));
    SelectedType = "AEX";
    // The second type of the sorted list (the first after "ALL" in most lists).
    cboSelectType->setCurrentIndex(std::min(1, cboSelectType->count() - 1));
    cboSelectType_Click();

    // An overview that found no list gives way to the editor.
    if (auto* overview = frmSignalsOverview::Find(main_); overview && !overview->SignalsListDefined())
        overview->close();

    drawArrow(picUp, true);
    drawArrow(picDown, false);
    ApplyWindowColors(this);
    show();
}

void frmSignalsEdit::FillCurrentSignalList() {
    for (auto* list : lists()) list->clear();
    for (auto* box : {txtSupportChange, txtResistanceChange, txtStopLossChange}) box->clear();
    const ProgramState& st = main_.state();
    for (const auto& line : ReadSignalsLines(st, main_.ui())) {
        const SignalEntry e = ParseSignalLine(line);
        Add2ListBoxes(e.stock, e.fileName, fromCp1252(SignalLevelText(e.support, decimalSeparator_)),
                      fromCp1252(SignalLevelText(e.resistance, decimalSeparator_)),
                      fromCp1252(SignalLevelText(e.stopLoss, decimalSeparator_)));
    }
}

void frmSignalsEdit::Add2ListBoxes(const std::string& name, const std::string& file, const QString& support,
                                   const QString& resistance, const QString& stopLoss) {
    const ProgramState& st = main_.state();
    const float close = static_cast<float>(Val(GetLastQuote(st, main_.ui(), file, 1)));
    lstStock->addItem(fromCp1252(name));
    lstQuote->addItem(fromCp1252(FormatGeneral(close, decimalSeparator_)));
    lstSupport->addItem(support);
    lstResistance->addItem(resistance);
    lstStopLoss->addItem(stopLoss);
}

int frmSignalsEdit::selectedRow() const { return lstStock->currentRow(); }

void frmSignalsEdit::scrollTo(int top) {
    for (auto* list : lists()) list->verticalScrollBar()->setValue(top);
}

void frmSignalsEdit::selectRow(int row) {
    if (row >= 0 && row < lstStock->count()) lstStock->setCurrentRow(row);
}

void frmSignalsEdit::listClicked(int row) {
    syncing_ = true;
    for (auto* list : lists())
        if (list->currentRow() != row && row < list->count()) list->setCurrentRow(row);
    syncing_ = false;
    if (row >= lstSupport->count()) return;
    txtSupportChange->setText(lstSupport->item(row)->text());
    txtResistanceChange->setText(lstResistance->item(row)->text());
    txtStopLossChange->setText(lstStopLoss->item(row)->text());
}

void frmSignalsEdit::listScrolled(int top) {
    syncing_ = true;
    for (auto* list : lists())
        if (list->verticalScrollBar()->value() != top) list->verticalScrollBar()->setValue(top);
    syncing_ = false;
}

void frmSignalsEdit::listChanged() { emit signalsListChanged(); }

void frmSignalsEdit::cmdAdd_Click() {
    ProgramState& st = main_.state();
    UiServices& ui = main_.ui();
    if (txtSupportNew->text().isEmpty() || txtResistanceNew->text().isEmpty() || txtStopLossNew->text().isEmpty()) {
        ui.showMessage(msgEmptyLevel_);
        return;
    }
    const std::string name = toCp1252(cboSelectStock->currentText());
    if (name.empty() || cboSelectStock->findText(cboSelectStock->currentText()) < 0) {
        ui.showMessage(msgSelectFund_);
        return;
    }
    const std::string support = toCp1252(txtSupportNew->text());
    const std::string resistance = toCp1252(txtResistanceNew->text());
    const std::string stopLoss = toCp1252(txtStopLossNew->text());
    const std::string line = AddSignal(st, ui, name, support, resistance, stopLoss);
    if (line.empty()) return;
    for (auto* box : {txtSupportNew, txtResistanceNew, txtStopLossNew, txtSupportChange, txtResistanceChange,
                      txtStopLossChange})
        box->clear();
    const SignalEntry e = ParseSignalLine(line);
    Add2ListBoxes(e.stock, e.fileName, fromCp1252(SignalLevelText(support, decimalSeparator_)),
                  fromCp1252(SignalLevelText(resistance, decimalSeparator_)),
                  fromCp1252(SignalLevelText(stopLoss, decimalSeparator_)));
    listChanged();
}

void frmSignalsEdit::cmdChange_Click() {
    const int row = selectedRow();
    if (row < 0) {
        main_.ui().showMessage(msgSelectFromList_);
        return;
    }
    const std::string name = toCp1252(lstStock->item(row)->text());
    ChangeSignal(main_.state(), main_.ui(), name, toCp1252(txtSupportChange->text()),
                 toCp1252(txtResistanceChange->text()), toCp1252(txtStopLossChange->text()));
    FillCurrentSignalList();
    listChanged();
}

void frmSignalsEdit::cmdDelete_Click() {
    const int row = selectedRow();
    if (row < 0) {
        main_.ui().showMessage(msgSelectFromList_);
        return;
    }
    const int top = lstStock->verticalScrollBar()->value();
    DeleteSignal(main_.state(), main_.ui(), row);
    FillCurrentSignalList();
    if (top > 0) scrollTo(top);
    listChanged();
}

void frmSignalsEdit::picUp_Click() {
    const int a = selectedRow();
    const int t = lstStock->verticalScrollBar()->value();
    if (a <= 0) return;
    MoveSignal(main_.state(), main_.ui(), a - 1);
    FillCurrentSignalList();
    listChanged();
    if (t > 0) scrollTo(t - 1);
    selectRow(a - 1);
}

void frmSignalsEdit::picDown_Click() {
    const int a = selectedRow();
    const int t = lstStock->verticalScrollBar()->value();
    if (a < 0 || a >= lstStock->count() - 1) return;
    MoveSignal(main_.state(), main_.ui(), a);
    FillCurrentSignalList();
    listChanged();
    if (t > 0) scrollTo(t + 1);
    selectRow(a + 1);
}

void frmSignalsEdit::cboSelectType_Click() {
    const std::string type = toCp1252(cboSelectType->currentText());
    if (type == SelectedType) return;
    SelectedType = type;
    cboSelectStock->clear();
    cboSelectStock->addItems(sortedItems(StocksByType(main_.state(), main_.ui(), type)));
}

void frmSignalsEdit::cmdShowGraph_Click() {
    if (cboSelectStock->currentText().isEmpty()) return;
    chkCheckData_Click();
    emit showRequested(cboSelectStock->currentText());
}

void frmSignalsEdit::chkCheckData_Click() { main_.state().CheckDataSelect = chkCheckData->isChecked() ? 1 : 0; }

bool frmSignalsEdit::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && event->type() == QEvent::KeyPress) {
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        if (typed.size() == 1 && typed[0].unicode() >= 32) {
            // Digits and one decimal point only; a typed "," becomes ".".
            const int key = typed[0].unicode() < 256 ? FilterNumericKey(typed[0].unicode(), true) : 0;
            if (key == 0) return true;
            if (key != typed[0].unicode()) {
                box->insert(QString(QChar(key)));
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmSignalsEdit::reject() { close(); }

void frmSignalsEdit::closeEvent(QCloseEvent* event) {
    unloaded_ = true;
    active_ = false;
    QDialog::closeEvent(event);
}

}  // namespace chartelion::gui
