/*
 * Edits the signals list. Each row holds a stock, its last close, and its support, resistance and
 * stop-loss levels, shown in five parallel list widgets that act as one table. The upper group
 * changes, deletes or reorders the chosen row. The lower group adds an entry for a stock picked by
 * type, or asks the main window through ProgramEvents to show that stock's graph. Each edit goes
 * through a core routine and then rereads the lines or appends the returned one before announcing
 * signalsListChanged. The flag syncing_ silences the selection and scroll handlers while the code
 * moves the lists itself, and announcing_ stops the window from refilling on its own announcement.
 */
#include "gui/signals/frmSignalsEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QPolygonF>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <algorithm>

#include "core/shell/CatalogLines.h"
#include "core/shell/NumberText.h"
#include "core/signals/SignalsList.h"
#include "core/store/FileRoutines.h"
#include "core/store/StockList.h"
#include "gui/kit/Cp1252.h"
#include "gui/kit/InputBoxes.h"
#include "gui/kit/NamedChild.h"
#include "gui/kit/OpenWindows.h"
#include "gui/kit/ProgramEvents.h"
#include "gui/kit/Twips.h"
#include "gui/kit/WindowColors.h"
#include "gui/signals/frmSignalsOverview.h"

namespace chartelion::gui {

namespace {

namespace T = txt::signalsEdit;

// A small green arrow, pointing up or down, on a clear background.
QIcon arrowIcon(QSize size, bool up, qreal pixelRatio) {
    // The pixmap is sized in device pixels but painted in logical ones; for example an 18×18 icon
    // at ratio 2 is a 36×36 pixel buffer, which keeps the arrow sharp on high-density screens.
    QPixmap picture(size * pixelRatio);
    picture.setDevicePixelRatio(pixelRatio);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::black);
    p.setBrush(QColor(0, 128, 0));
    const double w = size.width(), h = size.height();
    QPolygonF arrow;
    // Points sit 1 pixel inside the edges so the black outline is not clipped: the up arrow has
    // its tip at the top middle and its base along the bottom, and the down arrow is the reverse.
    if (up)
        arrow << QPointF(w / 2, 1) << QPointF(w - 1, h - 1) << QPointF(1, h - 1);
    else
        arrow << QPointF(1, 1) << QPointF(w - 1, 1) << QPointF(w / 2, h - 1);
    p.drawPolygon(arrow);
    return QIcon(picture);
}

// The reorder arrows are buttons for the keyboard too: Tab reaches them,
// Space presses them as any button, and so does Enter, which would otherwise
// press the window's default button and close it.
class ArrowButton : public QToolButton {
public:
    ArrowButton(const QString& objectName, QWidget* parent) : QToolButton(parent) {
        setObjectName(objectName);
        setFocusPolicy(Qt::StrongFocus);
        setAutoRaise(true);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // animateClick shows a short press and then emits clicked; returning here keeps the key
        // from reaching the dialog, where cmdClose is the default button.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            animateClick();
            return;
        }
        QToolButton::keyPressEvent(event);
    }
};

// At least `twips` wide, and wide enough for each text in the control's font.
int widthFor(const QWidget* control, int twips, const QStringList& texts, int padding) {
    // The result is the larger of the twips width and the widest text plus padding; for example,
    // if the twips come to 67 px and the widest text measures 72 px with a padding of 8, the width
    // is 80 px.
    const QFontMetrics fm(control->font());
    int px = twipsToPx(twips);
    for (const QString& t : texts) px = std::max(px, fm.horizontalAdvance(t) + padding);
    return px;
}

}  // namespace

// Controls must exist before Form_Load fills and places them; the event hub is connected last, so
// no program event refills the lists while they are still being built.
frmSignalsEdit::frmSignalsEdit(const WindowContext& ctx) : ProgramWindow(ctx, "frmSignalsEdit") {
    setModal(false);
    createControls();
    Form_Load();
    listenToProgramEvents();
}

void frmSignalsEdit::createControls() {
    framSignalsList = makeNamed<QGroupBox>(this, "framSignalsList");
    framNew = makeNamed<QGroupBox>(this, "framNew");
    // Headings 0–5 belong to the list frame: five column headings plus index 5, the label beside
    // the change boxes. Headings 6–7, the graph heading and its explanation, belong to the
    // new-entry frame, as do the six lblTekst headings.
    for (int k = 0; k < 6; ++k)
        lblHeader[static_cast<std::size_t>(k)] =
            makeNamed<QLabel>(framSignalsList, QStringLiteral("lblHeader_%1").arg(k));
    for (int k = 6; k < 8; ++k)
        lblHeader[static_cast<std::size_t>(k)] = makeNamed<QLabel>(framNew, QStringLiteral("lblHeader_%1").arg(k));
    for (int k = 0; k < 6; ++k)
        lblTekst[static_cast<std::size_t>(k)] = makeNamed<QLabel>(framNew, QStringLiteral("lblTekst_%1").arg(k));

    // The names and the member pointers are listed in the same order, so the k-th list gets the
    // k-th name.
    const char* names[] = {"lstStock", "lstQuote", "lstSupport", "lstResistance", "lstStopLoss"};
    QListWidget** targets[] = {&lstStock, &lstQuote, &lstSupport, &lstResistance, &lstStopLoss};
    for (int k = 0; k < 5; ++k) {
        auto* list = makeNamed<QListWidget>(framSignalsList, names[k]);
        // No horizontal scroll bar is needed because placeControls widens each column to its
        // longest text.
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        *targets[k] = list;
    }
    txtSupportChange = makeNamed<QLineEdit>(framSignalsList, "txtSupportChange");
    txtResistanceChange = makeNamed<QLineEdit>(framSignalsList, "txtResistanceChange");
    txtStopLossChange = makeNamed<QLineEdit>(framSignalsList, "txtStopLossChange");
    picUp = new ArrowButton("picUp", framSignalsList);
    picDown = new ArrowButton("picDown", framSignalsList);
    cmdChange = makeNamed<QPushButton>(framSignalsList, "cmdChange");
    cmdDelete = makeNamed<QPushButton>(framSignalsList, "cmdDelete");
    cmdShowOverview = makeNamed<QPushButton>(framSignalsList, "cmdShowOverview");

    cboSelectType = makeNamed<QComboBox>(framNew, "cboSelectType");
    cboSelectStock = makeNamed<QComboBox>(framNew, "cboSelectStock");
    cboSelectStock->setEditable(true);
    // Typed text is never added as an item, so cmdAdd can reject a name that findText does not
    // find among the listed stocks.
    cboSelectStock->setInsertPolicy(QComboBox::NoInsert);
    txtSupportNew = makeNamed<QLineEdit>(framNew, "txtSupportNew");
    txtResistanceNew = makeNamed<QLineEdit>(framNew, "txtResistanceNew");
    txtStopLossNew = makeNamed<QLineEdit>(framNew, "txtStopLossNew");
    cmdAdd = makeNamed<QPushButton>(framNew, "cmdAdd");
    chkCheckData = makeNamed<QCheckBox>(framNew, "chkCheckData");
    // The box starts checked, but state().CheckDataSelect only follows it when it is clicked or
    // when a graph is shown.
    chkCheckData->setChecked(true);
    cmdShowGraph = makeNamed<QPushButton>(framNew, "cmdShowGraph");
    cmdClose = makeNamed<QPushButton>(this, "cmdClose");
    // Enter anywhere in the window presses Close; ArrowButton catches Enter itself for this
    // reason.
    cmdClose->setDefault(true);
    makeCloseButton(cmdClose);

    connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connect(cmdChange, &QPushButton::clicked, this, [this] { cmdChange_Click(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
    connect(picUp, &QToolButton::clicked, this, [this] { picUp_Click(); });
    connect(picDown, &QToolButton::clicked, this, [this] { picDown_Click(); });
    connect(cmdShowOverview, &QPushButton::clicked, this, [this] { ShowSignalsOverview(context()); });
    connect(cmdShowGraph, &QPushButton::clicked, this, [this] { cmdShowGraph_Click(); });
    connect(chkCheckData, &QCheckBox::clicked, this, [this] { chkCheckData_Click(); });
    connect(cboSelectType, &QComboBox::activated, this, [this] { cboSelectType_Click(); });
    for (auto* list : lists()) {
        // A chosen row, not a current one: Qt makes row 0 current when a list takes the focus.
        connect(list, &QListWidget::itemSelectionChanged, this, [this, list] {
            if (!syncing_) listClicked(list);
        });
        // Scrolling any one list brings the other four to the same top row through listScrolled.
        connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int top) {
            if (!syncing_) listScrolled(top);
        });
    }
    for (auto* box : {txtSupportChange, txtResistanceChange, txtStopLossChange, txtSupportNew, txtResistanceNew,
                      txtStopLossNew})
        MakeNumberBox(box, {.noSign = true, .oneDecimalPoint = true});
}

// Twips as the window was drawn, widened where a text in the current font needs more.
void frmSignalsEdit::placeControls() {
    // All sizes start from twips and are converted once; the list frame's contents start one font
    // height plus 60 twips down, below its title.
    const int gap = twipsToPx(120);
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int frameTop = QFontMetrics(framSignalsList->font()).height() + twipsToPx(60);
    const int labelHeight = twipsToPx(255);
    const int boxHeight = twipsToPx(315);
    const int buttonHeight = twipsToPx(375);

    // The current list: the change boxes over the level lists, "Change selected:" beside them, and each
    // list right under its heading.
    const std::array<int, 5> twipsWide = {2850, 1000, 1000, 1000, 1000};
    const std::array<QListWidget*, 5> columns = {lstStock, lstQuote, lstSupport, lstResistance, lstStopLoss};
    std::array<int, 5> widths{};
    for (std::size_t k = 0; k < columns.size(); ++k) {
        QStringList shown = {lblHeader[k]->text()};
        for (int row = 0; row < columns[k]->count(); ++row) shown << columns[k]->item(row)->text();
        // Each column fits its heading and every row text, plus room for its vertical scroll bar
        // and 8 pixels.
        widths[k] = widthFor(columns[k], static_cast<int>(twipsWide[k]), shown, scrollBar + 8);
    }
    const int changeLabelWidth = widthFor(lblHeader[5], 0, {lblHeader[5]->text()}, 8);
    // The change label spans from gap to the left of lstSupport less two gaps, that is widths[0] +
    // widths[1] − gap; for example, with a label text of 150 px, gap 8 and widths[1] 67, the stock
    // column must be at least 91 px.
    widths[0] = std::max(widths[0], changeLabelWidth + gap - widths[1]);
    const int changeTop = frameTop, headingTop = changeTop + boxHeight + twipsToPx(60);
    const int listTop = headingTop + labelHeight, listHeight = twipsToPx(1425);
    int x = gap;
    // Columns sit edge to edge; after the loop x is the right edge of the stop-loss list.
    for (std::size_t k = 0; k < columns.size(); ++k) {
        lblHeader[k]->setGeometry(x, headingTop, widths[k], labelHeight);
        columns[k]->setGeometry(x, listTop, widths[k], listHeight);
        x += widths[k];
    }
    lblHeader[5]->setGeometry(gap, changeTop, lstSupport->x() - 2 * gap, boxHeight);
    lblHeader[5]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Each change box takes exactly the left edge and width of the list it edits, so a value
    // appears over its own column.
    for (auto [box, list] : {std::pair{txtSupportChange, lstSupport}, std::pair{txtResistanceChange, lstResistance},
                             std::pair{txtStopLossChange, lstStopLoss}})
        box->setGeometry(list->x(), changeTop, list->width(), boxHeight);
    // The arrows sit one gap right of the lists, up near the top of the list area and down near
    // its bottom.
    const int arrowLeft = x + gap, arrow = twipsToPx(300);
    picUp->setGeometry(arrowLeft, listTop + twipsToPx(140), arrow, arrow);
    picDown->setGeometry(arrowLeft, listTop + listHeight - twipsToPx(140) - arrow, arrow, arrow);
    const int buttonsTop = listTop + listHeight + twipsToPx(60);
    const auto buttonWidth = [](QPushButton* b, int twips) { return widthFor(b, twips, {b->text()}, 16); };
    cmdChange->setGeometry(gap, buttonsTop, buttonWidth(cmdChange, 1215), buttonHeight);
    cmdDelete->setGeometry(cmdChange->geometry().right() + gap, buttonsTop, buttonWidth(cmdDelete, 1215),
                           buttonHeight);
    const int overviewWidth = buttonWidth(cmdShowOverview, 1700);
    // The list frame is at least 8400 twips wide, or wider when the arrows reach further.
    const int innerWidth = std::max(arrowLeft + arrow + gap, twipsToPx(8400));
    // QRect::right() is x + width − 1, hence the + 1 to right-align the overview button with the
    // stop-loss list.
    cmdShowOverview->setGeometry(lstStopLoss->geometry().right() + 1 - overviewWidth, buttonsTop, overviewWidth,
                                 buttonHeight);
    framSignalsList->setGeometry(gap, twipsToPx(60), innerWidth, buttonsTop + buttonHeight + gap);

    // The new entry: each box under its own heading, "New levels:" over the three level boxes.
    const int newLevelsTop = frameTop, headTop = newLevelsTop + labelHeight, boxTop = headTop + labelHeight;
    const int typeWidth = widthFor(cboSelectType, 2000, {lblTekst[0]->text()}, 8);
    cboSelectType->setGeometry(gap, boxTop, typeWidth, boxHeight);
    cboSelectStock->setGeometry(cboSelectType->geometry().right() + gap, boxTop, twipsToPx(2850), boxHeight);
    lblTekst[0]->setGeometry(cboSelectType->x(), headTop, typeWidth, labelHeight);
    lblTekst[1]->setGeometry(cboSelectStock->x(), headTop, cboSelectStock->width(), labelHeight);
    int levelLeft = cboSelectStock->geometry().right() + gap;
    // Each level box takes its heading's width, with 50 twips between boxes.
    for (auto [box, k] : {std::pair{txtSupportNew, 2}, std::pair{txtResistanceNew, 3}, std::pair{txtStopLossNew, 4}}) {
        QLabel* heading = lblTekst[static_cast<std::size_t>(k)];
        const int w = widthFor(heading, 1000, {heading->text()}, 8);
        heading->setGeometry(levelLeft, headTop, w, labelHeight);
        box->setGeometry(levelLeft, boxTop, w, boxHeight);
        levelLeft += w + twipsToPx(50);
    }
    const int levelsWidth = txtStopLossNew->geometry().right() + 1 - txtSupportNew->x();
    // The "New levels" heading covers all three level boxes, or its own text when that is wider.
    lblTekst[5]->setGeometry(txtSupportNew->x(), newLevelsTop, std::max(levelsWidth, widthFor(lblTekst[5], 0,
                             {lblTekst[5]->text()}, 8)), labelHeight);
    const int addWidth = buttonWidth(cmdAdd, 1215);
    const int addTop = boxTop + boxHeight + twipsToPx(120);
    cmdAdd->setGeometry(txtStopLossNew->geometry().right() + 1 - addWidth, addTop, addWidth, buttonHeight);

    // Showing a graph: its heading, the check box, and the button with what it does beside it.
    const int graphTop = addTop + buttonHeight + twipsToPx(60);
    lblHeader[6]->setGeometry(gap, graphTop, widthFor(lblHeader[6], 2000, {lblHeader[6]->text()}, 8), labelHeight);
    chkCheckData->setGeometry(gap, graphTop + labelHeight + twipsToPx(30),
                              std::max(twipsToPx(2500), chkCheckData->sizeHint().width()), twipsToPx(285));
    const int showTop = chkCheckData->geometry().bottom() + twipsToPx(60);
    cmdShowGraph->setGeometry(gap, showTop, buttonWidth(cmdShowGraph, 1500), buttonHeight);
    const int explainLeft = cmdShowGraph->geometry().right() + gap;
    lblHeader[7]->setGeometry(explainLeft, showTop, widthFor(lblHeader[7], 0, {lblHeader[7]->text()}, 8),
                              buttonHeight);
    // Both frames take the wider of the two contents, so their right edges line up and Close can
    // align with them.
    const int newRight = std::max({txtStopLossNew->geometry().right(), lblTekst[5]->geometry().right(),
                                   lblHeader[7]->geometry().right()}) + gap;
    const int frameWidth = std::max(innerWidth, newRight);
    framSignalsList->resize(frameWidth, framSignalsList->height());
    framNew->setGeometry(gap, framSignalsList->geometry().bottom() + gap, frameWidth, showTop + buttonHeight + gap);

    const int closeWidth = buttonWidth(cmdClose, 1215);
    cmdClose->setGeometry(framNew->geometry().right() + 1 - closeWidth, framNew->geometry().bottom() + gap,
                          closeWidth, buttonHeight);
    // The window wraps the frames and the Close button exactly and cannot be resized.
    setFixedSize(framNew->geometry().right() + 1 + gap, cmdClose->geometry().bottom() + 1 + gap);
}

std::vector<QListWidget*> frmSignalsEdit::lists() const {
    return {lstStock, lstQuote, lstSupport, lstResistance, lstStopLoss};
}

void frmSignalsEdit::Form_Load() {
    ProgramState& st = state();
    // Levels and the last close are shown with the locale's decimal character, for example ',' in
    // a Dutch locale.
    decimalSeparator_ = QLocale().decimalPoint().at(0).toLatin1();
    applyNamedTexts(T::byName);
    FillCurrentSignalList();

    std::vector<std::string> types = StockTypeList(st);
    types.insert(types.begin(), "ALL");
    cboSelectType->addItems(SortedItems(types));
    // This sets SelectedType to "AEX", so the click below fills the chooser again only if the
    // chosen type differs from "AEX".
    fillStockChooser("AEX");
    // The second type of the sorted list (the first after "ALL" in most lists).
    cboSelectType->setCurrentIndex(std::min(1, cboSelectType->count() - 1));
    cboSelectType_Click();

    // An overview that found no list gives way to the editor.
    if (auto* overview = context().windows.find<frmSignalsOverview>(); overview && !overview->SignalsListDefined())
        overview->close();

    // Placing comes after the texts and rows are filled, because column and button widths are
    // measured from them.
    placeControls();
    for (QToolButton* arrow : {picUp, picDown}) {
        // The icons are drawn after placement, so they fit the final button size less 3 pixels on
        // each side.
        const QSize inside = arrow->size() - QSize(6, 6);
        arrow->setIconSize(inside);
        arrow->setIcon(arrowIcon(inside, arrow == picUp, devicePixelRatioF()));
    }
    ApplyWindowColors(this);
}

void frmSignalsEdit::listenToProgramEvents() {
    ProgramEvents& hub = events();
    // A list changed by another window, a renamed stock or new quotes change what the lists show.
    connect(&hub, &ProgramEvents::signalsListChanged, this, [this] {
        // announcing_ is set only while this window emits, and it has already updated its own
        // lists by then.
        if (!announcing_) FillCurrentSignalList();
    });
    connect(&hub, &ProgramEvents::stockListChanged, this, [this] {
        FillCurrentSignalList();
        // Clearing SelectedType defeats the same-type check in cboSelectType_Click, so the stock
        // chooser is refilled even for the type already shown.
        SelectedType.clear();
        cboSelectType_Click();
    });
    connect(&hub, &ProgramEvents::quotesChanged, this, [this](const QString& fileName) {
        // An empty file name refills too; otherwise only quotes of a file shown here matter,
        // compared case-insensitively.
        if (fileName.isEmpty() || shownFiles_.contains(fileName, Qt::CaseInsensitive)) FillCurrentSignalList();
    });
}

void frmSignalsEdit::FillCurrentSignalList() {
    // The scroll position is read before clearing and restored after the refill, but only when it
    // was past the first row.
    const int top = lstStock->verticalScrollBar()->value();
    // Clearing fires selection changes; syncing_ keeps listClicked from reacting to them.
    syncing_ = true;
    for (auto* list : lists()) list->clear();
    syncing_ = false;
    // After a refill no row is chosen, so the boxes that edit one are emptied.
    for (auto* box : {txtSupportChange, txtResistanceChange, txtStopLossChange}) box->clear();
    shownFiles_.clear();
    for (const auto& line : ReadSignalsLines(state(), ui())) {
        const SignalEntry e = ParseSignalLine(line);
        Add2ListBoxes(e.stock, e.fileName, fromCp1252(SignalLevelText(e.support, decimalSeparator_)),
                      fromCp1252(SignalLevelText(e.resistance, decimalSeparator_)),
                      fromCp1252(SignalLevelText(e.stopLoss, decimalSeparator_)));
    }
    if (top > 0) scrollTo(top);
}

void frmSignalsEdit::Add2ListBoxes(const std::string& name, const std::string& file, const QString& support,
                                   const QString& resistance, const QString& stopLoss) {
    // shownFiles_ is what the quotesChanged handler compares against.
    shownFiles_ << fromCp1252(file);
    const float close = static_cast<float>(Val(GetLastQuote(state(), ui(), file, 1)));
    // Adding rows can fire selection and scroll signals; syncing_ keeps the lists from reacting to
    // each other meanwhile.
    syncing_ = true;
    lstStock->addItem(fromCp1252(name));
    lstQuote->addItem(fromCp1252(FormatGeneral(close, decimalSeparator_)));
    lstSupport->addItem(support);
    lstResistance->addItem(resistance);
    lstStopLoss->addItem(stopLoss);
    syncing_ = false;
}

int frmSignalsEdit::selectedRow() const {
    const QList<QListWidgetItem*> chosen = lstStock->selectedItems();
    // Only lstStock is asked; listClicked keeps the other lists on the same row. The result is −1
    // when nothing is chosen.
    return chosen.isEmpty() ? -1 : lstStock->row(chosen.first());
}

void frmSignalsEdit::scrollTo(int top) {
    for (auto* list : lists()) list->verticalScrollBar()->setValue(top);
}

void frmSignalsEdit::selectRow(int row) {
    // Rows outside the list are ignored. Selecting in lstStock fires listClicked, which moves the
    // other lists and fills the change boxes.
    if (row >= 0 && row < lstStock->count()) lstStock->setCurrentRow(row);
}

void frmSignalsEdit::listClicked(QListWidget* clicked) {
    const QList<QListWidgetItem*> chosen = clicked->selectedItems();
    const int row = chosen.isEmpty() ? -1 : clicked->row(chosen.first());
    syncing_ = true;
    for (auto* list : lists()) {
        // A list shorter than the chosen row is left alone, and row −1 clears the selection
        // everywhere.
        if (list == clicked || row >= list->count()) continue;
        if (row < 0)
            list->clearSelection();
        else
            list->setCurrentRow(row);
    }
    syncing_ = false;
    // The change boxes are filled only for a row that exists in the level lists.
    if (row < 0 || row >= lstSupport->count()) return;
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

void frmSignalsEdit::listChanged() {
    announcing_ = true;
    emit events().signalsListChanged();
    announcing_ = false;
}

// Every level must be a number; the boxes hold the locale's decimal comma as a point already.
bool frmSignalsEdit::levelsAreNumbers(const std::array<QLineEdit*, 3>& boxes) {
    // The test runs on a copy with commas turned into points, so "12,5" is checked as "12.5" while
    // the box keeps its text. The first failing box gets the message and the focus, and the others
    // are not checked.
    for (QLineEdit* box : boxes) {
        std::string level = toCp1252(box->text());
        std::replace(level.begin(), level.end(), ',', '.');
        if (!IsSignalLevel(level)) {
            ui().showMessage(textBytes(T::msgEmptyLevel));
            box->setFocus();
            return false;
        }
    }
    return true;
}

void frmSignalsEdit::cmdAdd_Click() {
    if (!levelsAreNumbers({txtSupportNew, txtResistanceNew, txtStopLossNew})) return;
    const std::string name = toCp1252(cboSelectStock->currentText());
    // Both an empty name and a typed name that is not one of the listed stocks are refused.
    if (name.empty() || cboSelectStock->findText(cboSelectStock->currentText()) < 0) {
        ui().showMessage(textBytes(T::msgSelectFund));
        return;
    }
    const std::string support = toCp1252(txtSupportNew->text());
    const std::string resistance = toCp1252(txtResistanceNew->text());
    const std::string stopLoss = toCp1252(txtStopLossNew->text());
    const std::string line = AddSignal(state(), ui(), name, support, resistance, stopLoss);
    // An empty line from AddSignal ends the click with every box and list as it was.
    if (line.empty()) return;
    // The change boxes empty with the new ones, and so does the choice they belonged to.
    for (auto* box : {txtSupportNew, txtResistanceNew, txtStopLossNew, txtSupportChange, txtResistanceChange,
                      txtStopLossChange})
        box->clear();
    // The selection goes under syncing_ so listClicked cannot refill the change boxes just
    // emptied.
    syncing_ = true;
    for (auto* list : lists()) list->clearSelection();
    syncing_ = false;
    // The new row is appended from the returned line instead of rereading the list; its levels are
    // formatted from the typed texts.
    const SignalEntry e = ParseSignalLine(line);
    Add2ListBoxes(e.stock, e.fileName, fromCp1252(SignalLevelText(support, decimalSeparator_)),
                  fromCp1252(SignalLevelText(resistance, decimalSeparator_)),
                  fromCp1252(SignalLevelText(stopLoss, decimalSeparator_)));
    listChanged();
}

void frmSignalsEdit::cmdChange_Click() {
    const int row = selectedRow();
    if (row < 0) {
        ui().showMessage(textBytes(T::msgSelectFromSignalsList));
        return;
    }
    if (!levelsAreNumbers({txtSupportChange, txtResistanceChange, txtStopLossChange})) return;
    const std::string name = toCp1252(lstStock->item(row)->text());
    // The list may have changed on disk since it was shown (a rename elsewhere); say so rather than write nothing.
    if (!SignalsListHolds(state(), ui(), name)) {
        ui().showMessage(toCp1252(pick("\"%1\" is no longer in the signals list; nothing was changed.",
                                       "\"%1\" staat niet meer in de signalenlijst; er is niets gewijzigd.")
                                      .arg(lstStock->item(row)->text())));
        FillCurrentSignalList();
        return;
    }
    const int top = lstStock->verticalScrollBar()->value();
    const bool changed = ChangeSignal(state(), ui(), name, toCp1252(txtSupportChange->text()),
                                      toCp1252(txtResistanceChange->text()), toCp1252(txtStopLossChange->text()));
    // The lists are reread whether or not the change succeeded, so they match the stored list;
    // only a success is announced.
    FillCurrentSignalList();
    if (top > 0) scrollTo(top);
    if (changed) listChanged();
}

void frmSignalsEdit::cmdDelete_Click() {
    const int row = selectedRow();
    if (row < 0) {
        ui().showMessage(textBytes(T::msgSelectFromSignalsList));
        return;
    }
    const int top = lstStock->verticalScrollBar()->value();
    // The row index is passed directly, because rows are built from ReadSignalsLines in order and
    // so match the stored lines one for one.
    const bool deleted = DeleteSignal(state(), ui(), row);
    FillCurrentSignalList();
    if (top > 0) scrollTo(top);
    if (deleted) listChanged();
}

void frmSignalsEdit::picUp_Click() {
    const int a = selectedRow();
    const int t = lstStock->verticalScrollBar()->value();
    // Nothing happens when no row is chosen or the top row is chosen.
    if (a <= 0) return;
    // Both arrows pass MoveSignal the upper row of the pair: up passes a − 1 and down passes a.
    // For example, with row 3 chosen, up passes 2 and then reselects row 2.
    MoveSignal(state(), ui(), a - 1);
    FillCurrentSignalList();
    listChanged();
    // The scroll position read before the refill moves one row with the entry, so the moved row
    // stays in view.
    if (t > 0) scrollTo(t - 1);
    selectRow(a - 1);
}

void frmSignalsEdit::picDown_Click() {
    const int a = selectedRow();
    const int t = lstStock->verticalScrollBar()->value();
    // Nothing happens when no row is chosen or the last row is chosen.
    if (a < 0 || a >= lstStock->count() - 1) return;
    MoveSignal(state(), ui(), a);
    FillCurrentSignalList();
    listChanged();
    if (t > 0) scrollTo(t + 1);
    selectRow(a + 1);
}

void frmSignalsEdit::cboSelectType_Click() {
    const std::string type = toCp1252(cboSelectType->currentText());
    // Choosing the type already shown does not rebuild the stock chooser, which keeps any typed
    // text.
    if (type == SelectedType) return;
    fillStockChooser(type);
}

void frmSignalsEdit::fillStockChooser(const std::string& type) {
    // SelectedType is recorded first, so a later click on the same type is skipped.
    SelectedType = type;
    cboSelectStock->clear();
    cboSelectStock->addItems(SortedItems(StocksByType(state(), ui(), type)));
}

void frmSignalsEdit::cmdShowGraph_Click() {
    if (cboSelectStock->currentText().isEmpty()) return;
    // The state's CheckDataSelect is brought in line with the check box before the main window is
    // asked to show the stock; the request carries the stock name, 1 or 0 for the check box, and
    // the file-not-found message text.
    chkCheckData_Click();
    events().showStock(cboSelectStock->currentText(), chkCheckData->isChecked() ? 1 : 0,
                       textBytes(T::msgFileNotFound));
}

void frmSignalsEdit::chkCheckData_Click() { state().CheckDataSelect = chkCheckData->isChecked() ? 1 : 0; }

}  // namespace chartelion::gui
