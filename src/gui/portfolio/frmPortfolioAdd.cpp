/*
 * Lets the user add a stock holding or an account to the portfolio. The constructor builds the
 * form and fills the stock combo with every stock-list name, sorted without regard to case. When
 * Add is pressed, the typed fields go to AddPortfolioEntry. The editingName_ flag keeps the
 * combo's own text changes, such as cutting a name to 25 characters or writing back a corrected
 * name, from running the name checks again. After a successful add, the boxes clear, Cancel
 * becomes Close and a portfolio change is emitted.
 */
#include "gui/portfolio/frmPortfolioAdd.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/charting/HelpTopics.h"
#include "core/portfolio/PortfolioEdit.h"
#include "core/shell/CatalogLines.h"
#include "core/shell/TextUtil.h"
#include "core/store/StockList.h"
#include "gui/kit/Cp1252.h"
#include "gui/kit/NamedChild.h"
#include "gui/kit/Twips.h"
#include "gui/kit/WindowColors.h"
#include "gui/kit/InputBoxes.h"
#include "gui/kit/ProgramEvents.h"

namespace chartelion::gui {

namespace t = txt::portfolioAdd;

namespace {
// The longest name the combo keeps. A longer typed name is cut to this many characters and a
// message is shown.
constexpr int kMaxNameLength = 25;
}

frmPortfolioAdd::frmPortfolioAdd(const WindowContext& ctx, QWidget* owner)
    : ProgramWindow(ctx, "frmPortfolioAdd", owner) {
    setModal(true);
    // The fixed size is given in twips and converted to pixels.
    setFixedSize(twipsToPx(5925), twipsToPx(3420));
    createControls();
    applyNamedTexts(t::byName);
    setHelpTopic(topic::Portfolio, cmdHelp);
    std::vector<std::string> names = StocksByType(state(), ui(), "ALL");
    // The sort compares lower-case copies and is stable, so names that differ only in case, such
    // as "abc" and "ABC", keep the order the stock list gave them.
    std::stable_sort(names.begin(), names.end(),
                     [](const std::string& a, const std::string& b) { return LowerCase(a) < LowerCase(b); });
    for (const auto& name : names) cboSelectStock->addItem(fromCp1252(name));
    // No item is selected and the edit text is empty, so no stock is chosen until the user picks
    // or types one. Clearing the text fires the name check with an empty name, which passes.
    cboSelectStock->setCurrentIndex(-1);
    cboSelectStock->setEditText({});
    ApplyWindowColors(this);
}

void frmPortfolioAdd::createControls() {
    chkBox = makeNamed<QCheckBox>(this, "chkBox");
    QFont bold = chkBox->font();
    bold.setBold(true);
    chkBox->setFont(bold);
    // A ticked box means an account. cmdAdd_Click reads the same tick into the account field.
    connect(chkBox, &QCheckBox::toggled, this, &frmPortfolioAdd::chkBox_Click);

    cboSelectStock = makeNamed<QComboBox>(this, "cboSelectStock");
    cboSelectStock->setEditable(true);
    // Typed names are not added to the drop-down list. cmdAdd_Click still reads them from the edit
    // text.
    cboSelectStock->setInsertPolicy(QComboBox::NoInsert);
    connect(cboSelectStock, &QComboBox::editTextChanged, this, &frmPortfolioAdd::cboSelectStock_Change);
    std::array<QLabel*, 3> lblSelectStock{};
    for (int i = 0; i < 3; ++i)
        lblSelectStock[static_cast<std::size_t>(i)] = makeNamed<QLabel>(this, QString("lblSelectStock_%1").arg(i));

    auto* lblNote = makeNamed<QLabel>(this, "lblNote");
    auto* lblQuantity = makeNamed<QLabel>(this, "lblQuantity");
    lblInvestment = makeNamed<QLabel>(this, "lblInvestment");
    lblIncome = makeNamed<QLabel>(this, "lblIncome");
    txtNote = makeNamed<QLineEdit>(this, "txtNote");
    txtQuantity = makeNamed<QLineEdit>(this, "txtQuantity");
    txtInvestment = makeNamed<QLineEdit>(this, "txtInvestment");
    txtIncome = makeNamed<QLineEdit>(this, "txtIncome");
    // Only these three number boxes get the focus-out filter that turns an empty box into 0.
    for (QLineEdit* box : {txtQuantity, txtInvestment, txtIncome}) {
        MakeNumberBox(box);
        box->installEventFilter(this);
    }

    cmdAdd = makeNamed<QPushButton>(this, "cmdAdd");
    cmdCancel = makeNamed<QPushButton>(this, "cmdCancel");
    cmdHelp = makeNamed<QPushButton>(this, "cmdHelp");
    // No button becomes the default when it takes focus, so Enter does not press whichever button
    // last had focus.
    for (QPushButton* b : {cmdAdd, cmdCancel, cmdHelp}) b->setAutoDefault(false);
    connect(cmdAdd, &QPushButton::clicked, this, &frmPortfolioAdd::cmdAdd_Click);
    makeCloseButton(cmdCancel);

    auto* grid = new QGridLayout;
    grid->addWidget(lblSelectStock[0], 0, 0);
    grid->addWidget(lblSelectStock[1], 1, 0);
    grid->addWidget(lblSelectStock[2], 2, 0);
    // The combo spans rows 1 and 2, beside the second and third lines of the select label, and
    // sits at the top of that span.
    grid->addWidget(cboSelectStock, 1, 1, 2, 1, Qt::AlignTop);
    grid->addWidget(chkBox, 0, 1);
    // The note, quantity, investment and income rows fill grid rows 3 to 6, with labels on the
    // left and boxes on the right.
    const std::array<std::pair<QLabel*, QLineEdit*>, 4> rows = {
        {{lblNote, txtNote}, {lblQuantity, txtQuantity}, {lblInvestment, txtInvestment}, {lblIncome, txtIncome}}};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        grid->addWidget(rows[r].first, static_cast<int>(r) + 3, 0);
        grid->addWidget(rows[r].second, static_cast<int>(r) + 3, 1);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {cmdAdd, cmdCancel, cmdHelp}) buttons->addWidget(b);
    auto* all = new QVBoxLayout(this);
    all->addLayout(grid);
    all->addStretch();
    all->addLayout(buttons);
}

// For an account, the investment and income rows are hidden and only the note and quantity remain.
// cmdAdd_Click still reads the hidden boxes.
void frmPortfolioAdd::chkBox_Click() {
    const bool stock = !chkBox->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{lblInvestment, txtInvestment, lblIncome, txtIncome})
        w->setVisible(stock);
}

void frmPortfolioAdd::cboSelectStock_Change() {
    // This is set while the code itself rewrites the combo text, so that rewrite is not checked
    // again.
    if (editingName_) return;
    const QString name = cboSelectStock->currentText();
    // For example, a 30-character name shows the message and keeps its first 25 characters. The
    // setEditText call fires this slot again, and the flag makes that call return at once.
    if (name.size() > kMaxNameLength) {
        ui().showMessage(textBytes(t::msgMax25Characters));
        editingName_ = true;
        cboSelectStock->setEditText(name.left(kMaxNameLength));
        editingName_ = false;
    }
    // A slash or semicolon is only warned about. The text stays as typed.
    if (name.contains('/') || name.contains(';')) ui().showMessage(textBytes(t::msgNoSlashOrSemicolon));
}

bool frmPortfolioAdd::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    // An emptied quantity, investment or income box reads "0" once focus leaves it. Every event
    // still goes on to the base filter.
    if (box && event->type() == QEvent::FocusOut && box->text().isEmpty()) box->setText("0");
    return ProgramWindow::eventFilter(watched, event);
}

void frmPortfolioAdd::cmdAdd_Click() {
    PortfolioAddFields f;
    f.note = toCp1252(txtNote->text());
    f.name = toCp1252(cboSelectStock->currentText());
    f.amount = toCp1252(txtQuantity->text());
    f.investment = toCp1252(txtInvestment->text());
    f.income = toCp1252(txtIncome->text());
    f.account = chkBox->isChecked();
    const int index = cboSelectStock->currentIndex();
    // This counts as a choice from the list only when the selected item's text still equals the
    // edit text. Picking an item and then changing one letter makes it a typed name.
    const bool fromList = index >= 0 && cboSelectStock->itemText(index) == cboSelectStock->currentText();

    CheckResult check;
    // AddPortfolioEntry may correct the fields in f and fills check. The outcome decides what
    // happens to the window.
    const AddOutcome outcome =
        AddPortfolioEntry(state(), ui(), Catalog(state().sTaal), f, fromList, TodaySerial(), &check);
    // The checks' corrections show in the boxes.
    txtNote->setText(fromCp1252(f.note));
    // Writing back the corrected name must not run the length and character checks again.
    editingName_ = true;
    cboSelectStock->setEditText(fromCp1252(f.name));
    editingName_ = false;
    txtIncome->setText(fromCp1252(f.income));
    txtInvestment->setText(fromCp1252(f.investment));

    // On invalid input, focus goes to the box that check.focus names and nothing is cleared.
    if (outcome == AddOutcome::Invalid) {
        const std::array<std::pair<PortfolioBox, QWidget*>, 5> boxes = {{{PortfolioBox::Note, txtNote},
                                                                         {PortfolioBox::Name, cboSelectStock},
                                                                         {PortfolioBox::Amount, txtQuantity},
                                                                         {PortfolioBox::Investment, txtInvestment},
                                                                         {PortfolioBox::Income, txtIncome}}};
        for (const auto& [box, widget] : boxes)
            if (box == check.focus) widget->setFocus();
        return;
    }
    // Any outcome other than Added or Invalid leaves the window unchanged.
    if (outcome != AddOutcome::Added) return;
    // Once an entry is in, there is nothing left to cancel, so the button reads Close.
    cmdCancel->setText("&Close");
    // The chosen name stays in the combo, while the other boxes clear for the next entry.
    for (QLineEdit* box : {txtNote, txtQuantity, txtInvestment, txtIncome}) box->clear();
    cmdCancel->setFocus();
    // Open windows that follow the portfolio re-read it on this signal.
    emit events().portfolioChanged();
}

}  // namespace chartelion::gui
