/*
 * Edits the stock list in one of two modes fixed at construction. With editData false it changes
 * or deletes a stock's category, name and second field; with editData true it changes or deletes
 * lines of the chosen stock's quote file. Both modes pick a stock from cboStockList, filled from
 * StockList.clx and sorted. stockLines_ is kept in that same order, so a combo index is also an
 * index into it. A pick fills the boxes of the current mode. Change and Delete pass the boxes to
 * ChangeStockListEntry or ChangeQuoteLine, then refill and announce the change through the program
 * events. Changes announced by other windows refill the lists, while announcing_ keeps the window
 * from reacting to its own announcements.
 */
#include "gui/stocklist/frmEditStockList.h"

#include <QComboBox>
#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/shell/CatalogLines.h"
#include "core/store/FileRoutines.h"
#include "core/stocklist/StockListEdit.h"
#include "core/store/StockList.h"
#include "gui/kit/Cp1252.h"
#include "gui/kit/InputBoxes.h"
#include "gui/kit/NamedChild.h"
#include "gui/kit/Twips.h"
#include "gui/kit/WindowColors.h"

namespace chartelion::gui {

namespace t = txt::editStockList;

namespace {
// Added to the category list as an extra entry; cboType_Change compares the shown text against it.
const QString kNewCategory = "A new category";
const QString kClose = "&Close";
}  // namespace

frmEditStockList::frmEditStockList(const WindowContext& ctx, bool editData)
    : ProgramWindow(ctx, "frmEditStockList"), editData_(editData) {
    // Non-modal, so the window stays open beside others and follows their changes through
    // listenToOtherWindows.
    setModal(false);
    setMinimumWidth(twipsToPx(6200));
    createControls();
    ApplyLanguageTexts();
    // Types are needed only in stock mode. They are filled before FillStockList because
    // cboStockList_Click looks up the stock's type in cboType.
    if (!editData_) FillTypes();
    FillStockList(0);
    ApplyWindowColors(this);
    listenToOtherWindows();
}

void frmEditStockList::createControls() {
    cboStockList = makeNamed<QComboBox>(this, "cboStockList");
    // FillStockList blocks this signal while it refills and then calls the handler itself once.
    connect(cboStockList, &QComboBox::currentIndexChanged, this, &frmEditStockList::cboStockList_Click);
    txtSearch = makeNamed<QLineEdit>(this, "txtSearch");
    cmdSearch = makeNamed<QPushButton>(this, "cmdSearch");
    connect(cmdSearch, &QPushButton::clicked, this, &frmEditStockList::cmdSearch_Click);
    // Enter in the search box searches.
    connect(txtSearch, &QLineEdit::returnPressed, this, &frmEditStockList::cmdSearch_Click);

    for (int i = 0; i < 4; ++i) lblTekst[static_cast<std::size_t>(i)] = makeNamed<QLabel>(this, QString("lblTekst_%1").arg(i));
    cboType = makeNamed<QComboBox>(this, "cboType");
    cboType->setEditable(true);
    // Editable so a new category name can be typed; NoInsert keeps Enter from adding the typed
    // text to the list.
    cboType->setInsertPolicy(QComboBox::NoInsert);
    connect(cboType, &QComboBox::editTextChanged, this, &frmEditStockList::cboType_Change);
    for (int i = 1; i < 3; ++i) {
        txtNew[static_cast<std::size_t>(i)] = makeNamed<QLineEdit>(this, QString("txtNew_%1").arg(i));
        MakeFreeTextBox(txtNew[static_cast<std::size_t>(i)]);
    }

    cboQuotes = makeNamed<QComboBox>(this, "cboQuotes");
    connect(cboQuotes, &QComboBox::currentIndexChanged, this, &frmEditStockList::cboQuotes_Click);
    // Labels 0 to 5 head the six quote boxes and label 6 stands before cboQuotes.
    for (int i = 0; i < 7; ++i) lblQuote[static_cast<std::size_t>(i)] = makeNamed<QLabel>(this, QString("lblQuote_%1").arg(i));
    for (int i = 0; i < 6; ++i) {
        auto* box = makeNamed<QLineEdit>(this, QString("txtQuote_%1").arg(i));
        txtQuote[static_cast<std::size_t>(i)] = box;
        // Box 0 holds the date as free text; boxes 1 to 5 take numbers.
        if (i > 0)
            MakeNumberBox(box);
        else
            MakeFreeTextBox(box);
    }
    for (int i = 0; i < 3; ++i) {
        auto* button = makeNamed<QPushButton>(this, QString("cmdChangeCancel_%1").arg(i));
        button->setAutoDefault(false);
        cmdChangeCancel[static_cast<std::size_t>(i)] = button;
        // Button 1 only closes; buttons 0 and 2 are Change and Delete, told apart in
        // cmdChangeCancel_Click.
        if (i == 1)
            makeCloseButton(button);
        else
            connect(button, &QPushButton::clicked, this, [this, i] { cmdChangeCancel_Click(i); });
    }

    auto* search = new QHBoxLayout;
    search->addWidget(cboStockList, 1);
    search->addWidget(txtSearch);
    search->addWidget(cmdSearch);
    auto* stock = new QGridLayout;
    stock->addWidget(lblTekst[0], 0, 0);
    stock->addWidget(cboType, 0, 1);
    stock->addWidget(lblTekst[1], 1, 0);
    stock->addWidget(txtNew[1], 1, 1);
    stock->addWidget(lblTekst[2], 2, 0);
    stock->addWidget(txtNew[2], 2, 1);
    stock->addWidget(lblTekst[3], 2, 2);
    auto* quotes = new QGridLayout;
    quotes->addWidget(lblQuote[6], 0, 0);
    quotes->addWidget(cboQuotes, 0, 1, 1, 5);
    for (int i = 0; i < 6; ++i) {
        quotes->addWidget(lblQuote[static_cast<std::size_t>(i)], 1, i);
        quotes->addWidget(txtQuote[static_cast<std::size_t>(i)], 2, i);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // The row reads Change, Delete, Close.
    for (int i : {0, 2, 1}) buttons->addWidget(cmdChangeCancel[static_cast<std::size_t>(i)]);
    auto* all = new QVBoxLayout(this);
    all->addLayout(search);
    all->addLayout(stock);
    all->addLayout(quotes);
    all->addLayout(buttons);

    // Each mode shows only its own controls.
    for (QWidget* w : {static_cast<QWidget*>(cboType), static_cast<QWidget*>(txtNew[1]),
                       static_cast<QWidget*>(txtNew[2])})
        w->setVisible(!editData_);
    for (QLabel* l : lblTekst) l->setVisible(!editData_);
    cboQuotes->setVisible(editData_);
    for (QLabel* l : lblQuote) l->setVisible(editData_);
    for (QLineEdit* box : txtQuote) box->setVisible(editData_);
    if (editData_) {
        QWidget::setTabOrder(cboQuotes, txtQuote[0]);
        for (std::size_t i = 1; i < txtQuote.size(); ++i) QWidget::setTabOrder(txtQuote[i - 1], txtQuote[i]);
    } else {
        QWidget::setTabOrder(cboType, txtNew[1]);
        QWidget::setTabOrder(txtNew[1], txtNew[2]);
    }
}

void frmEditStockList::ApplyLanguageTexts() {
    applyNamedTexts(t::byName);
    // The catalogue's "mm-dd-yy" is not the form the quote files and the date message use.
    lblQuote[0]->setText(pick("mm/dd/yy", "mm/dd/jj"));
    // The title depends on the mode chosen at construction.
    setWindowTitle(text(editData_ ? t::captionData : t::captionStockList));
}

void frmEditStockList::FillTypes() {
    cboType->clear();
    GetStockTypes(state(), ui());
    QStringList types;
    for (const auto& type : StockTypeList(state())) types << fromCp1252(type);
    types << kNewCategory;
    // kNewCategory is sorted in among the real categories, case-insensitively, rather than placed
    // at one end.
    types.sort(Qt::CaseInsensitive);
    cboType->addItems(types);
}

void frmEditStockList::FillStockList(int select) {
    stockLines_ = FillComboBox(state(), ui(), "StockList.clx");
    // The list is sorted as it is shown; Change and Delete work on the entry's text.
    std::stable_sort(stockLines_.begin(), stockLines_.end());
    // Without the blocker, clear and addItem would call cboStockList_Click on a half-filled combo.
    const QSignalBlocker quiet(cboStockList);
    cboStockList->clear();
    for (const auto& line : stockLines_) cboStockList->addItem(fromCp1252(line));
    const int count = cboStockList->count();
    // An empty list leaves the boxes and buttons as they were.
    if (count == 0) return;
    // The index is clamped: with 5 entries and select 5, for example after deleting the last
    // entry, entry 4 is chosen.
    cboStockList->setCurrentIndex(select < count ? select : count - 1);
    cboStockList_Click();
}

void frmEditStockList::cboStockList_Click() {
    const int at = cboStockList->currentIndex();
    if (at < 0 || at >= static_cast<int>(stockLines_.size())) return;
    auto fields = SplitFields(stockLines_[static_cast<std::size_t>(at)]);
    // Padding to four fields lets a short line give empty boxes instead of an out-of-range read;
    // "Type,Name" leaves fields 2 and 3 empty.
    fields.resize(std::max<std::size_t>(fields.size(), 4));
    if (!editData_) {
        // A type not in the list gives index -1 and no match is shown.
        cboType->setCurrentIndex(cboType->findText(fromCp1252(fields[0]), Qt::MatchExactly));
        txtNew[1]->setText(fromCp1252(fields[1]));
        txtNew[2]->setText(fromCp1252(fields[2]));
        return;
    }
    // The fourth field names the quote file whose lines data mode edits.
    quoteFileName_ = fields[3];
    quoteLines_ = FillQuotesList(state(), ui(), quoteFileName_);
    const QSignalBlocker quiet(cboQuotes);
    cboQuotes->clear();
    for (const auto& line : quoteLines_) cboQuotes->addItem(fromCp1252(line));
    // The last line of the file is chosen first.
    cboQuotes->setCurrentIndex(cboQuotes->count() - 1);
    cboQuotes_Click();
    // Change and Delete are disabled when the quote file gives no lines.
    cmdChangeCancel[0]->setEnabled(!quoteLines_.empty());
    cmdChangeCancel[2]->setEnabled(!quoteLines_.empty());
}

void frmEditStockList::cboQuotes_Click() {
    for (QLineEdit* box : txtQuote) box->clear();
    const int at = cboQuotes->currentIndex();
    // Index 0, the file's first line, is never loaded, so the boxes stay cleared when it is
    // chosen.
    if (at <= 0 || at >= static_cast<int>(quoteLines_.size())) return;
    const auto fields = SplitFields(quoteLines_[static_cast<std::size_t>(at)]);
    // A line with fewer fields than boxes leaves the remaining boxes empty; extra fields are
    // ignored.
    for (std::size_t i = 0; i < txtQuote.size() && i < fields.size(); ++i) txtQuote[i]->setText(fromCp1252(fields[i]));
}

void frmEditStockList::cboType_Change() {
    cboType->setToolTip(cboType->currentText() == kNewCategory ? "Type a new name to create a new category" : "");
}

void frmEditStockList::cmdSearch_Click() {
    std::vector<std::string> entries;
    for (int i = 0; i < cboStockList->count(); ++i) entries.push_back(toCp1252(cboStockList->itemText(i)));
    // The combo's current texts are searched, and searchPosition_ is carried from one search to
    // the next.
    const int found = SearchStockList(ui(), Catalog(state().sTaal), entries, toCp1252(txtSearch->text()), searchPosition_);
    // A negative result leaves the selection unchanged.
    if (found >= 0) cboStockList->setCurrentIndex(found);
}

void frmEditStockList::cmdChangeCancel_Click(int index) {
    // Index 2 is Delete and index 0 is Change; button 1 is the close button and never gets here.
    if (editData_)
        changeQuote(index == 2);
    else
        changeStock(index == 2);
}

void frmEditStockList::changeQuote(bool isDelete) {
    const int at = cboQuotes->currentIndex();
    QuoteBoxes boxes;
    for (std::size_t i = 0; i < boxes.size(); ++i) boxes[i] = toCp1252(txtQuote[i]->text());
    // ChangeQuoteLine may name a box to focus. Focus moves even when the change fails, so the user
    // lands on the box to correct.
    int focusBox = -1;
    const bool done = ChangeQuoteLine(state(), ui(), Catalog(state().sTaal), quoteFileName_, quoteLines_, at, boxes,
                                      isDelete, focusBox);
    if (focusBox >= 0) txtQuote[static_cast<std::size_t>(focusBox)]->setFocus();
    if (!done) return;
    cmdChangeCancel[1]->setText(kClose);
    // The file is read again, so the boxes show what was actually written.
    FillQuotes(at);
    cmdChangeCancel[1]->setFocus();
    // announcing_ makes quotesChangedElsewhere ignore this window's own announcement while it is
    // delivered.
    announcing_ = true;
    emit events().quotesChanged(fromCp1252(quoteFileName_));
    announcing_ = false;
}

// The entry at `select` when it still exists, else the one before it.
void frmEditStockList::FillQuotes(int select) {
    quoteLines_ = FillQuotesList(state(), ui(), quoteFileName_);
    {
        const QSignalBlocker quiet(cboQuotes);
        cboQuotes->clear();
        for (const auto& line : quoteLines_) cboQuotes->addItem(fromCp1252(line));
        const int count = cboQuotes->count();
        // For example, after deleting the last of 5 lines, 4 remain and select 4 becomes 3. With
        // only 2 lines, select 2 becomes 1. With 1 line, index 0 is chosen and the boxes stay
        // empty.
        cboQuotes->setCurrentIndex(select < count ? select : (count > 2 ? select - 1 : count - 1));
    }
    // Called after the blocker's scope ends, so the boxes are filled once for the final selection.
    cboQuotes_Click();
}

void frmEditStockList::changeStock(bool isDelete) {
    const int at = cboStockList->currentIndex();
    if (at < 0 || at >= static_cast<int>(stockLines_.size())) return;
    const std::string oldLine = stockLines_[static_cast<std::size_t>(at)];
    const auto fields = SplitFields(oldLine);
    // The old name, field 1 of the line, is used for the rename announcement.
    const QString oldName = fields.size() > 1 ? fromCp1252(fields[1]) : QString();
    // Only the announced name has commas turned into periods; ChangeStockListEntry receives the
    // text as typed.
    const QString newName = QString(txtNew[1]->text()).replace(',', '.');
    const bool done = ChangeStockListEntry(state(), ui(), Catalog(state().sTaal), oldLine, toCp1252(cboType->currentText()),
                                           toCp1252(txtNew[1]->text()), toCp1252(txtNew[2]->text()), isDelete);
    // "No" or a refused entry leaves the list as it was, and what was typed stays to be mended.
    if (!done && !listChangedOnDisk()) return;
    cmdChangeCancel[1]->setText(kClose);
    // Types are refilled before the list, since a change may have created a new category that
    // cboStockList_Click must find.
    FillTypes();
    // The same position is kept; after a delete it shows the next entry, or the last one when the
    // end was deleted.
    FillStockList(at);
    cmdChangeCancel[1]->setFocus();
    announcing_ = true;
    // A delete is announced with empty names, a change with the old and new names, so listeners
    // can follow a rename.
    if (isDelete)
        emit events().stockListChanged({}, {});
    else
        emit events().stockListChanged(oldName, newName);
    announcing_ = false;
}

// The list as it is shown against the file, for a change that wrote part of its files.
bool frmEditStockList::listChangedOnDisk() const {
    std::vector<std::string> lines = FillComboBox(state(), ui(), "StockList.clx");
    // Sorted the same way as FillStockList, so the two lists compare entry by entry.
    std::stable_sort(lines.begin(), lines.end());
    return lines != stockLines_;
}

void frmEditStockList::listenToOtherWindows() {
    // The signal's names are not used; the whole list is reloaded.
    connect(&events(), &ProgramEvents::stockListChanged, this, [this] { stockListChangedElsewhere(); });
    connect(&events(), &ProgramEvents::quotesChanged, this,
            [this](const QString& fileName) { quotesChangedElsewhere(fileName); });
}

// Another window added, renamed or removed a stock: the list shows it at once,
// and the stock being edited stays chosen while it is there.
void frmEditStockList::stockListChangedElsewhere() {
    // This window's own changes have already been refilled by changeStock.
    if (announcing_) return;
    const int at = cboStockList->currentIndex();
    // The chosen line's text is kept because sorting after the change can move it to another
    // index.
    const std::string chosen = at >= 0 && at < static_cast<int>(stockLines_.size())
                                   ? stockLines_[static_cast<std::size_t>(at)]
                                   : std::string{};
    if (!editData_) FillTypes();
    std::vector<std::string> sorted = FillComboBox(state(), ui(), "StockList.clx");
    std::stable_sort(sorted.begin(), sorted.end());
    const auto found = std::find(sorted.begin(), sorted.end(), chosen);
    // If the line is gone, renamed or deleted, the same index is used, clamped by FillStockList;
    // an index of -1 becomes 0.
    FillStockList(found != sorted.end() ? static_cast<int>(found - sorted.begin()) : std::max(at, 0));
}

void frmEditStockList::quotesChangedElsewhere(const QString& fileName) {
    // Only data mode with a loaded quote file has quote lines to refresh.
    if (announcing_ || !editData_ || quoteFileName_.empty()) return;
    // An empty file name stands for any file; otherwise only the file shown here is reloaded.
    if (!fileName.isEmpty() && fileName != fromCp1252(quoteFileName_)) return;
    // FillQuotes keeps the current line, or moves to the one before it if that line is gone.
    FillQuotes(cboQuotes->currentIndex());
}

// This resets the flag that openEditor set when it created the window.
void frmEditStockList::closing() { state().EditData = false; }

}  // namespace chartelion::gui
