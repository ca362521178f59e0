/*
 * Collects a new stock's name, a second field, a quote file name and a category, and hands them to
 * AddStockToList. Every edit runs through Text_Change and then updateAddButton. Add is enabled
 * only when the first three boxes are filled and a category is either picked in cboIndexType or
 * typed in Text[3]; choosing one way clears the other. Typing in Text[1] rewrites Text[2] as that
 * text plus ".prn". After a successful add the window announces the stock-list change, refills the
 * categories with the chosen one kept, and turns Cancel into Close so the next stock can follow.
 */
#include "gui/stocklist/frmAddStock2List.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/shell/CatalogLines.h"
#include "core/stocklist/StockListEdit.h"
#include "core/store/StockList.h"
#include "gui/kit/Cp1252.h"
#include "gui/kit/InputBoxes.h"
#include "gui/kit/NamedChild.h"
#include "gui/kit/Twips.h"
#include "gui/kit/WindowColors.h"

namespace chartelion::gui {

namespace t = txt::addStock2List;

frmAddStock2List::frmAddStock2List(const WindowContext& ctx) : ProgramWindow(ctx, "frmAddStock2List") {
    setModal(true);
    setMinimumSize(twipsToPx(5400), twipsToPx(3600));
    createControls();
    ApplyLanguageTexts();
    ApplyWindowColors(this);
    // Set after ApplyWindowColors, so the input boxes stay white whatever the window colours are.
    for (QLineEdit* box : Text) box->setStyleSheet("background-color: white;");
    FillCategories();
    // Every box is empty and no category is chosen here, so Add starts disabled.
    updateAddButton();
}

void frmAddStock2List::createControls() {
    std::array<QLabel*, 4> lblText{};
    for (int i = 0; i < 4; ++i) {
        const auto at = static_cast<std::size_t>(i);
        Text[at] = makeNamed<QLineEdit>(this, QString("Text_%1").arg(i));
        lblText[at] = makeNamed<QLabel>(this, QString("lblText_%1").arg(i));
        MakeFreeTextBox(Text[at]);
        Text[at]->installEventFilter(this);
        // The index is captured by value so one slot serves all four boxes. A setText inside
        // Text_Change re-enters it through this signal for the box that was set.
        connect(Text[at], &QLineEdit::textChanged, this, [this, i] { Text_Change(i); });
    }
    auto* lblFileName = makeNamed<QLabel>(this, "lblFileName");
    frmStockType = makeNamed<QGroupBox>(this, "frmStockType");
    cboIndexType = makeNamed<QComboBox>(frmStockType, "cboIndexType");
    // This also fires while FillCategories clears and resets the list; filling_ keeps those calls
    // from clearing a typed category.
    connect(cboIndexType, &QComboBox::currentIndexChanged, this, &frmAddStock2List::cboIndexType_Click);
    cmdAdd = makeNamed<QPushButton>(this, "cmdAdd");
    cmdCancel = makeNamed<QPushButton>(this, "cmdCancel");
    cmdAdd->setAutoDefault(false);
    connect(cmdAdd, &QPushButton::clicked, this, &frmAddStock2List::cmdAdd_Click);
    makeCloseButton(cmdCancel);

    // Label and box indices differ: lblText[2] labels Text[0], lblText[3] labels Text[1], and
    // lblText[0] and lblText[1] sit in the category group.
    auto* fields = new QGridLayout;
    fields->addWidget(lblText[2], 0, 0);
    fields->addWidget(Text[0], 0, 1);
    fields->addWidget(lblText[3], 1, 0);
    fields->addWidget(Text[1], 1, 1);
    fields->addWidget(lblFileName, 2, 0);
    fields->addWidget(Text[2], 2, 1);
    auto* category = new QGridLayout(frmStockType);
    category->addWidget(lblText[0], 0, 0);
    category->addWidget(cboIndexType, 0, 1);
    category->addWidget(lblText[1], 1, 0);
    category->addWidget(Text[3], 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdAdd);
    buttons->addWidget(cmdCancel);
    auto* all = new QVBoxLayout(this);
    all->addLayout(fields);
    all->addWidget(frmStockType);
    all->addLayout(buttons);
}

void frmAddStock2List::ApplyLanguageTexts() {
    applyNamedTexts(t::byName);
    // Hints, not values: an untouched box is empty and keeps Add disabled.
    Text[0]->setPlaceholderText(text(t::text0Initial));
    Text[1]->setPlaceholderText(text(t::text1Initial));
    Text[2]->setPlaceholderText(text(t::text2Initial));
    // The placeholders must already be set: each box is made wide enough for its hint plus a
    // 300-twip margin.
    for (QLineEdit* box : Text)
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(box->placeholderText()) + twipsToPx(300));
}

void frmAddStock2List::FillCategories() {
    filling_ = true;
    cboIndexType->clear();
    for (const auto& type : StockTypeList(state())) cboIndexType->addItem(fromCp1252(type));
    // No category is preselected, so the user must pick one or type one.
    cboIndexType->setCurrentIndex(-1);
    filling_ = false;
}

bool frmAddStock2List::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    // After the click that gave the focus, or the click would drop the selection.
    if (box && event->type() == QEvent::FocusIn) QTimer::singleShot(0, box, [box] { box->selectAll(); });
    return ProgramWindow::eventFilter(watched, event);
}

void frmAddStock2List::Text_Change(int index) {
    if (index == 0 && Text[0]->text().size() > static_cast<qsizetype>(kMaxStockNameLength)) {
        ui().showMessage(textBytes(t::msgMax25Characters));
        // The truncating setText re-enters Text_Change(0) with the length at the limit, so the
        // message shows only once per overlong entry.
        Text[0]->setText(Text[0]->text().left(static_cast<qsizetype>(kMaxStockNameLength)));
    } else if (index == 1) {
        // For example, typing "ABC" gives "ABC.prn". A hand edit of Text[2] is overwritten at the
        // next change of Text[1].
        Text[2]->setText(Text[1]->text() + ".prn");
    } else if (index == 3 && !Text[3]->text().isEmpty()) {
        // Setting the index to -1 fires cboIndexType_Click, which leaves Text[3] alone because no
        // item is chosen.
        cboIndexType->setCurrentIndex(-1);
    }
    updateAddButton();
}

void frmAddStock2List::cboIndexType_Click() {
    if (!filling_ && cboIndexType->currentIndex() >= 0) Text[3]->clear();
    updateAddButton();
}

void frmAddStock2List::updateAddButton() {
    const bool category = !Text[3]->text().isEmpty() || cboIndexType->currentIndex() >= 0;
    cmdAdd->setEnabled(!Text[0]->text().isEmpty() && !Text[1]->text().isEmpty() && !Text[2]->text().isEmpty() &&
                       category);
}

void frmAddStock2List::cmdAdd_Click() {
    // With no category picked, the combo part is an empty string and only the typed category in
    // Text[3] is passed.
    const NewStockInput in{toCp1252(Text[0]->text()), toCp1252(Text[1]->text()), toCp1252(Text[2]->text()),
                           cboIndexType->currentIndex() >= 0 ? toCp1252(cboIndexType->currentText()) : std::string{},
                           toCp1252(Text[3]->text())};
    // A refused stock returns with everything still as typed, so it can be mended.
    if (!AddStockToList(state(), ui(), Catalog(state().sTaal), in)) return;
    // Empty old and new names announce an addition rather than a rename; other windows refill
    // their stock lists from this.
    emit events().stockListChanged({}, {});
    // The chosen category is kept through the refill, so that the next stock may use it.
    const QString chosen = cboIndexType->currentText();
    // The refill may now contain a category that was just typed in Text[3].
    FillCategories();
    // Reselecting fires cboIndexType_Click with filling_ false, which clears Text[3] when a listed
    // category is found.
    cboIndexType->setCurrentIndex(cboIndexType->findText(chosen));
    // This literal text does not come from the catalogue.
    cmdCancel->setText("&Close");
    cmdCancel->setFocus();
}

}  // namespace chartelion::gui
