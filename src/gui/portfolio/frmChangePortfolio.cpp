/*
 * Changes or deletes one portfolio line chosen in a combo box, and offers a small calculator for
 * the number boxes. Choosing a line stores SelectedLine, EntryFile and EntryType and fills the
 * five field boxes, plus a quote box when QuoteBoxFor shows one. Change and Delete later act on
 * those stored values. A successful change or deletion rebuilds the list and emits
 * portfolioChanged. The down arrows copy a field into the calculator, and the up arrow or Ctrl+C
 * copies the result back.
 */
#include "gui/portfolio/frmChangePortfolio.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/charting/HelpTopics.h"
#include "core/portfolio/PortfolioEdit.h"
#include "core/shell/CatalogLines.h"
#include "gui/kit/Cp1252.h"
#include "gui/kit/NamedChild.h"
#include "gui/kit/Twips.h"
#include "gui/kit/WindowColors.h"
#include "gui/kit/InputBoxes.h"
#include "gui/kit/ProgramEvents.h"

namespace chartelion::gui {

namespace t = txt::changePortfolio;

namespace {
// Indexes into txtRegel. The first five are the line's fields; Quote is the extra box for today's
// quote and is not passed to BoxesOf.
enum Box { Note, Name, Amount, Investment, Income, Quote };

// The five field boxes in Box order, converted to Cp1252 for the core routines.
PortfolioChangeFields BoxesOf(const std::array<QLineEdit*, 6>& boxes) {
    return {toCp1252(boxes[Note]->text()), toCp1252(boxes[Name]->text()), toCp1252(boxes[Amount]->text()),
            toCp1252(boxes[Investment]->text()), toCp1252(boxes[Income]->text())};
}

// True for a key press of C while Control is held, whatever other modifiers are down.
bool IsCtrlC(QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    return key->key() == Qt::Key_C && (key->modifiers() & Qt::ControlModifier);
}
}  // namespace

frmChangePortfolio::frmChangePortfolio(const WindowContext& ctx, QWidget* owner)
    : ProgramWindow(ctx, "frmChangePortfolio", owner) {
    setModal(true);
    setFixedSize(twipsToPx(9150), twipsToPx(2940));
    // The controls must exist before applyNamedTexts, makeCloseButton and setHelpTopic reach them.
    // cmdAction 2 becomes the close button and cmdAction 3 the help button, so createControls
    // wires only 0 and 1.
    createControls();
    applyNamedTexts(t::byName);
    makeCloseButton(cmdAction[2]);
    setHelpTopic(topic::Portfolio, cmdAction[3]);
    // Also fills the boxes from the first line, so the window opens with an entry shown.
    FillComboBox();
    ApplyWindowColors(this);
}

void frmChangePortfolio::createControls() {
    cboPortfolio = makeNamed<QComboBox>(this, "cboPortfolio");
    // Each selection change refills the boxes; FillComboBox blocks this signal while it rebuilds
    // the list.
    connect(cboPortfolio, &QComboBox::currentIndexChanged, this, &frmChangePortfolio::cboPortfolio_Click);
    for (int i = 0; i < 8; ++i) lblText[static_cast<std::size_t>(i)] = makeNamed<QLabel>(this, QString("lblText_%1").arg(i));
    for (int i = 0; i < 6; ++i) txtRegel[static_cast<std::size_t>(i)] = makeNamed<QLineEdit>(this, QString("txtRegel_%1").arg(i));
    for (QLineEdit* box : txtRegel) box->installEventFilter(this);
    // Whatever way a number arrives, the line written keeps its seven fields.
    for (int i = Amount; i <= Quote; ++i) MakeNumberBox(txtRegel[static_cast<std::size_t>(i)]);
    // Arrow k copies field box 2+k (amount, investment or income) into txtCalc1.
    for (int k = 0; k < 3; ++k) {
        auto* down = makeNamed<QToolButton>(this, QString("pcbDown_%1").arg(k));
        down->setArrowType(Qt::DownArrow);
        connect(down, &QToolButton::clicked, this, [this, k] { pcbDown_Click(k); });
        pcbDown[static_cast<std::size_t>(k)] = down;
    }
    pcbUp = makeNamed<QToolButton>(this, "pcbUp");
    pcbUp->setArrowType(Qt::UpArrow);
    connect(pcbUp, &QToolButton::clicked, this, &frmChangePortfolio::pcbUp_Click);
    txtCalc1 = makeNamed<QLineEdit>(this, "txtCalc1");
    txtCalc2 = makeNamed<QLineEdit>(this, "txtCalc2");
    txtResult = makeNamed<QLineEdit>(this, "txtResult");
    txtResult->setReadOnly(true);
    for (QLineEdit* box : {txtCalc1, txtCalc2}) {
        MakeNumberBox(box);
        box->installEventFilter(this);
    }
    connect(txtCalc1, &QLineEdit::textChanged, this, [this] { txtCalc_Change(true); });
    connect(txtCalc2, &QLineEdit::textChanged, this, [this] { txtCalc_Change(false); });
    lblPlusMinus = makeNamed<QLabel>(this, "lblPlusMinus");
    lblPlusMinus->setText("+/-");
    lblIs = makeNamed<QLabel>(this, "lblIs");
    lblIs->setText("=");
    for (int i = 0; i < 4; ++i) {
        auto* b = makeNamed<QPushButton>(this, QString("cmdAction_%1").arg(i));
        b->setAutoDefault(false);
        if (i < 2) connect(b, &QPushButton::clicked, this, [this, i] { cmdAction_Click(i); });
        cmdAction[static_cast<std::size_t>(i)] = b;
    }

    auto* fields = new QGridLayout;
    fields->addWidget(lblText[5], 0, 0, 1, 6);
    fields->addWidget(cboPortfolio, 1, 0, 1, 6);
    fields->addWidget(lblText[7], 2, 0, 1, 6);
    for (int i = 0; i < 5; ++i) {
        fields->addWidget(lblText[static_cast<std::size_t>(i)], 4, i);
        fields->addWidget(txtRegel[static_cast<std::size_t>(i)], 5, i);
    }
    // The arrows sit in row 3 above columns 2 to 4, the boxes they copy from.
    for (int k = 0; k < 3; ++k) fields->addWidget(pcbDown[static_cast<std::size_t>(k)], 3, 2 + k, Qt::AlignCenter);
    fields->addWidget(lblText[6], 4, 5);
    fields->addWidget(txtRegel[Quote], 5, 5);
    auto* calculator = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{txtCalc1, lblPlusMinus, txtCalc2, lblIs, txtResult, pcbUp})
        calculator->addWidget(w);
    calculator->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : cmdAction) buttons->addWidget(b);
    auto* all = new QVBoxLayout(this);
    all->addLayout(fields);
    all->addLayout(calculator);
    all->addLayout(buttons);
    // The quote column stays hidden until cboPortfolio_Click finds a line that shows it.
    lblText[6]->hide();
    txtRegel[Quote]->hide();
}

char frmChangePortfolio::decimalSeparator() const {
    // The system locale's decimal point: ',' when it is a comma, '.' for any other. It is passed
    // to each core routine here that formats or reads a number.
    return QLocale().decimalPoint() == QStringLiteral(",") ? ',' : '.';
}

void frmChangePortfolio::FillComboBox() {
    // Without the blocker, clear and each addItem could fire cboPortfolio_Click; instead it runs
    // once at the end.
    const QSignalBlocker quiet(cboPortfolio);
    cboPortfolio->clear();
    for (const auto& line : PortfolioComboLines(state())) cboPortfolio->addItem(fromCp1252(line));
    // An empty list leaves index -1, so cboPortfolio_Click sees an empty line and leaves the boxes
    // empty.
    cboPortfolio->setCurrentIndex(cboPortfolio->count() > 0 ? 0 : -1);
    cboPortfolio_Click();
}

void frmChangePortfolio::cboPortfolio_Click() {
    // Boxes and calculator are cleared first, so nothing of the previous line stays when the new
    // one is empty.
    for (int i = 0; i < 5; ++i) txtRegel[static_cast<std::size_t>(i)]->clear();
    emptyCalculator();
    SelectedLine = toCp1252(cboPortfolio->currentText());
    EntryFile = EntryFileOf(SelectedLine);
    EntryType = EntryTypeOf(SelectedLine);
    if (SelectedLine.empty()) return;
    const PortfolioChangeFields f = ChangeFieldsOf(SelectedLine, decimalSeparator());
    const std::array<const std::string*, 5> values = {&f.note, &f.name, &f.amount, &f.investment, &f.income};
    for (std::size_t i = 0; i < values.size(); ++i) txtRegel[i]->setText(fromCp1252(*values[i]));

    // A line of type "S" shows no investment box or label; any other type shows them.
    const bool account = EntryType == "S";
    txtRegel[Investment]->setVisible(!account);
    lblText[3]->setVisible(!account);
    // quoteShown_ keeps QuoteBoxFor's answer for Change.
    const QuoteBoxState quote = QuoteBoxFor(state(), ui(), SelectedLine, decimalSeparator());
    quoteShown_ = quote.shown;
    txtRegel[Quote]->setText(fromCp1252(quote.text));
    txtRegel[Quote]->setVisible(quote.shown);
    lblText[6]->setVisible(quote.shown);
}

void frmChangePortfolio::cmdAction_Click(int index) {
    const bool change = index == 0;
    // On No nothing is saved, but the empty-portfolio check below still runs.
    if (ui().askYesNo(textBytes(change ? t::msgSaveChanges : t::msgDelete))) {
        const BusyPointer busy(ui());
        const Catalog texts(state().sTaal);
        // A deletion checks the boxes too, as the change does.
        const std::string newLine =
            SelectedLine.empty() ? std::string()
                                 : MakeWriteStringForPortfolio(texts, ui(), BoxesOf(txtRegel), SelectedLine);
        // Only a true result refreshes the window; a false Change leaves the boxes as typed.
        if (!newLine.empty() && (change ? Change(texts, newLine) : Delete())) {
            UpdateWindowText();
            cmdAction[2]->setFocus();
        }
    }
    // Nothing left to change: the portfolio is empty.
    if (cboPortfolio->currentIndex() < 0) reject();
}

bool frmChangePortfolio::Change(const Catalog& texts, const std::string& newLine) {
    // A quote is recorded only for a line of type "B" whose quote box is shown.
    const bool addQuote = quoteShown_ && EntryType == "B";
    const std::string quote = toCp1252(txtRegel[Quote]->text());
    // A quote that cannot be written stops the change before anything is saved.
    if (addQuote && !IsPortfolioNumber(quote)) {
        ui().showMessage(textBytes(t::msgInvalidQuote));
        txtRegel[Quote]->setFocus();
        return false;
    }
    // ChangePortfolioLine's result only decides whether the quote is added; Change returns true
    // either way, so the window refreshes.
    const bool changed = ChangePortfolioLine(state(), ui(), newLine, SelectedLine);
    // The quote goes into the entry's file, dated TodaySerial().
    if (changed && addQuote) AddQuote2File(state(), ui(), texts, EntryFile, quote, TodaySerial());
    return true;
}

bool frmChangePortfolio::Delete() {
    // Returns true without inspecting DeletePortfolioLine, so each deletion refreshes the window.
    DeletePortfolioLine(state(), ui(), SelectedLine);
    return true;
}

void frmChangePortfolio::UpdateWindowText() {
    emptyCalculator();
    FillComboBox();
    // frmPortfolio recalculates on this signal.
    emit events().portfolioChanged();
    cmdAction[2]->setText("&Close");
}

void frmChangePortfolio::emptyCalculator() {
    for (QLineEdit* box : {txtCalc1, txtCalc2, txtResult}) box->clear();
}

void frmChangePortfolio::txtCalc_Change(bool first) {
    const std::string changed = toCp1252((first ? txtCalc1 : txtCalc2)->text());
    const std::string other = toCp1252((first ? txtCalc2 : txtCalc1)->text());
    // With both boxes empty, the result is cleared rather than computed.
    if (changed.empty() && other.empty()) {
        txtResult->clear();
        return;
    }
    // The box just edited goes to CalculatorResult first and the other second. For example, typing
    // in txtCalc2 passes txtCalc2, then txtCalc1.
    txtResult->setText(fromCp1252(CalculatorResult(changed, other, decimalSeparator())));
}

void frmChangePortfolio::pcbDown_Click(int k) { txtCalc1->setText(txtRegel[static_cast<std::size_t>(2 + k)]->text()); }

void frmChangePortfolio::pcbUp_Click() {
    // CopyBackTarget picks, from the three field texts and txtCalc1, an offset from Amount, or a
    // negative number when it finds no target.
    const int target = CopyBackTarget({toCp1252(txtRegel[Amount]->text()), toCp1252(txtRegel[Investment]->text()),
                                       toCp1252(txtRegel[Income]->text())},
                                      toCp1252(txtCalc1->text()));
    if (target < 0) {
        ui().showMessage(textBytes(t::msgUseCopyButtons));
        return;
    }
    // Example: target 1 writes the result into txtRegel[3], the investment box.
    txtRegel[static_cast<std::size_t>(Amount + target)]->setText(txtResult->text());
    emptyCalculator();
}

bool frmChangePortfolio::eventFilter(QObject* watched, QEvent* event) {
    // Ctrl+C copies the calculator's result back, as the up arrow does, before
    // a text box can take it for copying text.
    if (IsCtrlC(event)) {
        pcbUp_Click();
        return true;
    }
    return ProgramWindow::eventFilter(watched, event);
}

void frmChangePortfolio::keyPressEvent(QKeyEvent* event) {
    // Ctrl+C that reaches the window itself, outside a filtered text box, does the same.
    if (IsCtrlC(event)) {
        pcbUp_Click();
        return;
    }
    ProgramWindow::keyPressEvent(event);
}

}  // namespace chartelion::gui
