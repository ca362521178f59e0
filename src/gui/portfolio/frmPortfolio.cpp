/*
 * Shows the portfolio as a non-modal overview. The valuation from chartelion::CalcAllInfo is kept
 * in valuation_. FillFields writes kRows of its entries, starting at the scroll bar's value, into
 * a fixed grid of read-only boxes, then writes the totals. Recalculate rebuilds everything and
 * returns to the top whenever the portfolio, stock list or quotes change. Add and Change open
 * modal windows.
 */
#include "gui/portfolio/frmPortfolio.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <filesystem>

#include "core/charting/HelpTopics.h"
#include "core/portfolio/PortfolioPrint.h"
#include "core/shell/Catalog.h"
#include "core/shell/CatalogLines.h"
#include "core/stocklist/StockListPrint.h"
#include "gui/charting/PrinterSurface.h"
#include "gui/printing/PrinterChoice.h"
#include "core/shell/ErrorReport.h"
#include "core/store/FileRoutines.h"
#include "gui/portfolio/frmChangePortfolio.h"
#include "gui/portfolio/frmPortfolioAdd.h"
#include "gui/kit/Cp1252.h"
#include "gui/kit/NamedChild.h"
#include "gui/kit/Twips.h"
#include "gui/kit/WindowColors.h"
#include "gui/kit/ProgramEvents.h"

namespace chartelion::gui {

namespace t = txt::portfolio;

namespace {

// Object-name prefixes of the six data columns, in the order FillFields writes them: amount,
// investment, income, quote, total, return.
constexpr std::array<const char*, 6> kColumnNames = {"txtAmount", "txtInvest", "txtIncome",
                                                     "txtQuotes", "txtTotal",  "txtReturn"};
// At 15 twips per pixel, each row box is 18 pixels high.
constexpr int kRowHeightTwips = 270;

// Text colours line edits and WindowText colours labels, so one call serves both a return box and
// a total label.
void setRed(QWidget* w, bool red) {
    QPalette palette = w->palette();
    const QColor colour = red ? QColor(255, 0, 0) : QColor(0, 0, 0);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::WindowText, colour);
    w->setPalette(palette);
}

}  // namespace

frmPortfolio::frmPortfolio(const WindowContext& ctx) : ProgramWindow(ctx, "frmPortfolio") {
    setModal(false);
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    createControls();
    setHelpTopic(topic::Portfolio, cmdGen[4]);
    makeCloseButton(cmdGen[2]);
    listenToProgramEvents();
    Form_Load();
}

// A rename in the stock list reaches the file and the quote files; a changed
// quote file changes a holding's value: the overview shows them at once.
void frmPortfolio::listenToProgramEvents() {
    // Each of the three signals recalculates everything and scrolls back to the first entry.
    connect(&events(), &ProgramEvents::portfolioChanged, this, &frmPortfolio::Recalculate);
    connect(&events(), &ProgramEvents::stockListChanged, this, &frmPortfolio::Recalculate);
    connect(&events(), &ProgramEvents::quotesChanged, this, &frmPortfolio::Recalculate);
}

void frmPortfolio::createControls() {
    famStocks = makeNamed<QGroupBox>(this, "famStocks");
    famData = makeNamed<QGroupBox>(this, "famData");
    auto* stocks = new QGridLayout(famStocks);
    stocks->setVerticalSpacing(0);
    auto rowBox = [](QWidget* parent, const QString& name, int widthTwips, bool right) {
        auto* box = makeNamed<QLineEdit>(parent, name);
        // Shown values, not boxes to type in: no frame, no field colour, no
        // caret, and Tab passes them by. Their text can still be selected.
        box->setReadOnly(true);
        box->setFrame(false);
        box->setFocusPolicy(Qt::ClickFocus);
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, Qt::transparent);
        box->setPalette(palette);
        // Example: a 1300-twip note box is 1300/15 = 86.67 pixels, rounded to 87.
        box->setFixedSize(twipsToPx(widthTwips), twipsToPx(kRowHeightTwips));
        if (right) box->setAlignment(Qt::AlignRight);
        return box;
    };
    for (int i = 0; i < kRows; ++i) {
        const auto k = static_cast<std::size_t>(i);
        txtNote[k] = rowBox(famStocks, QString("txtNote_%1").arg(i), 1300, false);
        txtStock[k] = rowBox(famStocks, QString("txtStock_%1").arg(i), 3000, false);
        stocks->addWidget(txtNote[k], i + 1, 0);
        stocks->addWidget(txtStock[k], i + 1, 1);
    }
    VScroll1 = makeNamed<QScrollBar>(this, "VScroll1");
    VScroll1->setOrientation(Qt::Vertical);
    VScroll1->setMinimum(0);
    // The range stays 0..0 until CalcAllInfo sets the maximum. The value is the index of the first
    // entry shown, and a page is kRows entries.
    VScroll1->setMaximum(0);
    VScroll1->setPageStep(kRows);
    connect(VScroll1, &QScrollBar::valueChanged, this, &frmPortfolio::VScroll1_Change);

    auto* data = new QHBoxLayout(famData);
    for (int c = 0; c < ColumnCount; ++c) {
        const auto column = static_cast<std::size_t>(c);
        // Each column holds its header above kRows boxes with no spacing, so rows line up across
        // columns.
        auto* picture = makeNamed<QWidget>(famData, QString("picColumn_%1").arg(c));
        auto* rows = new QVBoxLayout(picture);
        rows->setSpacing(0);
        rows->setContentsMargins(0, 0, 0, 0);
        lblHeader[column] = makeNamed<QLabel>(picture, QString("lblHeader_%1").arg(c));
        lblHeader[column]->setAlignment(Qt::AlignRight);
        rows->addWidget(lblHeader[column]);
        for (int i = 0; i < kRows; ++i) {
            txtData[column][static_cast<std::size_t>(i)] =
                rowBox(picture, QString("%1_%2").arg(kColumnNames[column]).arg(i), 1100, true);
            rows->addWidget(txtData[column][static_cast<std::size_t>(i)]);
        }
        data->addWidget(picture);
    }

    auto* totals = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        lblTotalLabel[static_cast<std::size_t>(i)] = makeNamed<QLabel>(this, QString("lblTotalLabel_%1").arg(i));
        lblTotals[static_cast<std::size_t>(i)] = makeNamed<QLabel>(this, QString("lblTotals_%1").arg(i));
        lblTotals[static_cast<std::size_t>(i)]->setAlignment(Qt::AlignRight);
    }
    // Investment and income on the left, return and value on the right.
    const std::array<std::pair<int, int>, 4> places = {{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
    // lblTotals holds investment, income, value and return at 0 to 3 (see showTotals), but the
    // labels are numbered differently. For example, p = 1 puts lblTotalLabel_3 beside lblTotals_1,
    // income, in row 1, columns 0 and 1.
    const std::array<int, 4> labelOf = {0, 3, 1, 2};
    const std::array<int, 4> valueOf = {0, 1, 3, 2};
    for (std::size_t p = 0; p < places.size(); ++p) {
        totals->addWidget(lblTotalLabel[static_cast<std::size_t>(labelOf[p])], places[p].first, places[p].second * 2);
        totals->addWidget(lblTotals[static_cast<std::size_t>(valueOf[p])], places[p].first, places[p].second * 2 + 1);
    }
    lblQuoteDat = makeNamed<QLabel>(this, "lblQuoteDat");
    lblDate = makeNamed<QLabel>(this, "lblDate");
    for (QLabel* small : {lblQuoteDat, lblDate}) {
        QFont f = small->font();
        f.setPointSizeF(f.pointSizeF() * 0.85);
        small->setFont(f);
    }

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lblQuoteDat);
    buttons->addWidget(lblDate);
    buttons->addStretch();
    for (int i = 0; i < 5; ++i) {
        auto* b = makeNamed<QPushButton>(this, QString("cmdGen_%1").arg(i));
        b->setAutoDefault(false);
        // Close (2) and Help (4) are wired in the constructor by makeCloseButton and setHelpTopic.
        if (i != 2 && i != 4) connect(b, &QPushButton::clicked, this, [this, i] { cmdGen_Click(i); });
        cmdGen[static_cast<std::size_t>(i)] = b;
    }
    for (int i : {0, 1, 3, 4, 2}) buttons->addWidget(cmdGen[static_cast<std::size_t>(i)]);
    // Printing waits for the program's printer service.

    auto* top = new QHBoxLayout;
    top->addWidget(famStocks);
    top->addWidget(VScroll1);
    top->addWidget(famData);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addLayout(totals);
    all->addLayout(buttons);
    // The rows are a fixed grid: a larger window would only spread them apart.
    all->setSizeConstraint(QLayout::SetFixedSize);
}

void frmPortfolio::Form_Load() {
    ProgramState& st = state();
    UiServices& ui = this->ui();
    applyNamedTexts(t::byName);
    {
        BusyPointer busy(ui);
        // This path is used only to remove a portfolio file that holds no data.
        const std::string path = st.Pad + kPortfolioFileName;
        if (PortfolioHasData(st)) {
            CalcAllInfo();
            FillFields(0);
        } else {
            if (FileExists(path)) {
                std::error_code ec;
                // The error_code overload does not throw; a failed removal is ignored and the
                // message still shows.
                std::filesystem::remove(path, ec);
            }
            ui.showMessage(textBytes(t::msgNoPortfolio));
            // With no data there is nothing to change: the Change button is hidden and the scroll
            // bar has no range.
            cmdGen[1]->hide();
            VScroll1->setMaximum(0);
        }
    }
    ApplyWindowColors(this);
}

void frmPortfolio::CalcAllInfo() {
    valuation_ = chartelion::CalcAllInfo(state(), ui());
    // FillFields treats iMaxNr as the index of the last entry; below 0 there is nothing to change.
    cmdGen[1]->setVisible(valuation_.iMaxNr >= 0);
    VScroll1->setMaximum(PortfolioScrollMaximum(valuation_.iMaxNr));
}

char frmPortfolio::decimalSeparator() const {
    return QLocale().decimalPoint() == QStringLiteral(",") ? ',' : '.';
}

void frmPortfolio::emptyRow(int row) {
    const auto k = static_cast<std::size_t>(row);
    txtNote[k]->clear();
    txtStock[k]->clear();
    for (auto& column : txtData) column[k]->clear();
    // The return box goes back to black, so an emptied row keeps no red.
    setRed(txtData[Return][k], false);
}

void frmPortfolio::FillFields(int first) {
    const char sep = decimalSeparator();
    // Last row to fill, counted from 0. Example: iMaxNr 14, first 10 and kRows of at least 5 give
    // last = 4, so rows 0 to 4 show entries 10 to 14 and later rows are emptied. With iMaxNr -1,
    // every row is emptied.
    const int last = std::min(valuation_.iMaxNr - first, kRows - 1);
    for (int row = 0; row < kRows; ++row) {
        if (row > last) {
            emptyRow(row);
            continue;
        }
        const auto k = static_cast<std::size_t>(row);
        const auto i = static_cast<std::size_t>(first + row);
        const PortfolioRowTexts r = FillFieldsRow(valuation_, i, sep);
        txtNote[k]->setText(fromCp1252(r.note));
        txtStock[k]->setText(fromCp1252(r.name));
        const std::array<const std::string*, ColumnCount> values = {&r.amount, &r.investment, &r.income,
                                                                    &r.quote,  &r.total,      &r.returnText};
        for (std::size_t c = 0; c < values.size(); ++c) txtData[c][k]->setText(fromCp1252(*values[c]));
        setRed(txtData[Return][k], r.returnRed);
        // lblDate is set only when a shown entry is a stock, rewritten with the same text for each
        // stock row; otherwise it keeps its earlier text.
        if (valuation_.entries[i].isStock())
            lblDate->setText(fromCp1252(QuotesPerText(state(), ui())));
    }
    // Totals depend only on valuation_, not on first, so they are the same at every scroll
    // position.
    showTotals();
}

void frmPortfolio::showTotals() {
    const PortfolioTotalsTexts totals = TotalsTexts(valuation_, decimalSeparator());
    lblTotals[0]->setText(fromCp1252(totals.investment));
    lblTotals[1]->setText(fromCp1252(totals.income));
    lblTotals[2]->setText(fromCp1252(totals.value));
    lblTotals[3]->setText(fromCp1252(totals.returnText));
    setRed(lblTotals[3], totals.returnRed);
}

void frmPortfolio::Recalculate() {
    // Once closing has begun, program events no longer touch the window.
    if (isClosing()) return;
    BusyPointer busy(ui());
    CalcAllInfo();
    FillFields(0);
    // If the scroll bar was not at 0, this also fires VScroll1_Change, which fills the rows from 0
    // again.
    VScroll1->setValue(0);
}

void frmPortfolio::VScroll1_Change(int value) { FillFields(value); }

void frmPortfolio::cmdGen_Click(int index) {
    switch (index) {
    case 0: {
        // The change window's saves come back through portfolioChanged, which calls Recalculate.
        frmPortfolioAdd add(context(), this);
        add.exec();
        break;
    }
    case 1: {
        frmChangePortfolio change(context(), this);
        change.exec();
        break;
    }
    case 3:
        PrintPortfolioOverview();
        break;
    default:
        break;  // Close and Help are wired where they are made
    }
}

void frmPortfolio::PrintPortfolioOverview() {
    // Both the saved portfolio and the loaded entries must have data before a printer is asked
    // for.
    if (PortfolioHasData(state()) && !valuation_.entries.empty())
        printOnChosenPrinter();
    else
        ui().showMessage(textBytes(t::msgNothingToPrint));
    // Focus returns to Close whether or not anything was printed.
    cmdGen[2]->setFocus();
}

void frmPortfolio::printOnChosenPrinter() {
    ProgramState& st = state();
    QPrinter printer(QPrinter::HighResolution);
    // When ChoosePrinter returns false, nothing is printed.
    if (!ChoosePrinter(this, printer, QString::fromStdString(ui().documentsFolder()), "Chartelion Portfolio.pdf"))
        return;
    PortfolioPrintInput in;
    in.valuation = &valuation_;
    in.sep = decimalSeparator();
    in.totals = TotalsTexts(valuation_, in.sep);
    in.dutch = st.isDutch();
    in.printedOn = TodayMediumDate();
    in.quotesPer = QuotesPerText(st, ui());
    // The page break of the printout is measured for A4, whatever paper the printer had.
    PrinterSurface surface(printer, PrinterSurface::Paper::A4);
    if (!surface.started()) {
        // A surface that does not start gets the stock-list printout's failure message, in the
        // current language.
        ui().showMessage(Catalog(st.sTaal).line(txt::printStockList::msgPrintFailed));
        return;
    }
    const BusyPointer busy(ui());
    PrintPortfolio(surface, in);
    surface.endDocument();
}

void frmPortfolio::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_PageDown:
        // Setting the value fires valueChanged, which refills the rows. PortfolioPageDown also
        // gets the maximum; PortfolioPageUp gets only the current value.
        VScroll1->setValue(PortfolioPageDown(VScroll1->value(), VScroll1->maximum()));
        break;
    case Qt::Key_PageUp:
        VScroll1->setValue(PortfolioPageUp(VScroll1->value()));
        break;
    default:
        // Other keys, such as Escape, go to the base window, which closes through done().
        ProgramWindow::keyPressEvent(event);
    }
}

}  // namespace chartelion::gui
