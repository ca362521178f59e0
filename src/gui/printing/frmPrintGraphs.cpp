/*
 * Shows ten checkboxes, the quotes and nine indicator graphs, with the defaults ticked. On Print
 * it asks ChoosePrinter for a printer and passes printInput() to PrintGraphs on a PrinterSurface.
 * printInput() is the main window's current view plus this window's ticks and captions. The quotes
 * box cannot end up unticked: its click re-ticks it, Deselect All re-ticks it, and printInput sets
 * it anyway. A cancelled print dialog leaves the window open, while any attempt that follows it
 * closes the window.
 */
#include "gui/printing/frmPrintGraphs.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/shell/Catalog.h"
#include "core/shell/CatalogLines.h"
#include "gui/charting/PrinterSurface.h"
#include "gui/printing/PrinterChoice.h"
#include "gui/kit/Cp1252.h"
#include "gui/kit/NamedChild.h"
#include "gui/kit/Twips.h"
#include "gui/kit/WindowColors.h"

namespace chartelion::gui {

namespace tl = txt::printGraphs;

namespace {

// These item indices are ticked when the window opens.
constexpr std::array<int, 4> kTickedAtStart = {9, 4, 2, 1};

}  // namespace

frmPrintGraphs::frmPrintGraphs(const WindowContext& ctx, ShownGraphs shown)
    : ProgramWindow(ctx, "frmPrintGraphs"), shown_(std::move(shown)) {
    setModal(true);
    auto* lblSelectItems2Print = makeNamed<QLabel>(this, "lblSelectItems2Print");
    auto* items = new QVBoxLayout;
    // Quotes first, then the indicators in the order of the main window's buttons.
    for (int i : {kQuotesItem, 0, 1, 2, 3, 4, 5, 6, 7, 8}) {
        QCheckBox* box = makeNamed<QCheckBox>(this, QString("chkItem2Print_%1").arg(i));
        // This follows clicked rather than toggled, so the Select All and Deselect All calls to
        // setChecked do not reach the handler.
        connect(box, &QCheckBox::clicked, this, [this, i] { chkItem2Print_Click(i); });
        chkItem2Print[static_cast<std::size_t>(i)] = box;
        items->addWidget(box);
        // Extra space sets the quotes box apart from the indicator boxes below it.
        if (i == kQuotesItem) items->addSpacing(twipsToPx(200));
    }
    for (int i : kTickedAtStart) chkItem2Print[static_cast<std::size_t>(i)]->setChecked(true);
    auto* cmdSelectAll = makeNamed<QPushButton>(this, "cmdSelectAll");
    // Select All is the default, so Enter ticks every box.
    cmdSelectAll->setDefault(true);
    auto* cmdDeselectAll = makeNamed<QPushButton>(this, "cmdDeselectAll");
    auto* selection = new QVBoxLayout;
    selection->addWidget(cmdSelectAll);
    selection->addWidget(cmdDeselectAll);
    selection->addStretch();
    auto* choice = new QHBoxLayout;
    choice->addSpacing(twipsToPx(150));
    choice->addLayout(items, 1);
    choice->addLayout(selection);
    const PrintWindowEnd end = MakePrintWindowEnd(this, "cmdCancelButton", dutch());
    cmdPrint = end.print;
    auto* all = new QVBoxLayout(this);
    all->setSizeConstraint(QLayout::SetFixedSize);
    all->addWidget(lblSelectItems2Print);
    all->addLayout(choice);
    all->addWidget(end.note);
    all->addLayout(end.buttons);
    connect(cmdSelectAll, &QPushButton::clicked, this, &frmPrintGraphs::cmdSelectAll_Click);
    connect(cmdDeselectAll, &QPushButton::clicked, this, &frmPrintGraphs::cmdDeselectAll_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmPrintGraphs::cmdPrint_Click);
    // No job runs before Print, so Cancel has none to abandon.
    makeCloseButton(end.cancel);
    ApplyWindowColors(this);
    ApplyLanguageTexts();
}

void frmPrintGraphs::ApplyLanguageTexts() {
    applyNamedTexts(tl::byName);
    const auto captions = PrintItemCaptions(Catalog(state().sTaal));
    // The captions come from the catalog of the state's language. printInput passes the same
    // captions to the print job.
    for (int i = 0; i < kPrintItems; ++i)
        chkItem2Print[static_cast<std::size_t>(i)]->setText(fromCp1252(captions[static_cast<std::size_t>(i)]));
}

void frmPrintGraphs::chkItem2Print_Click(int index) {
    // A click that unticks the quotes box is undone at once.
    if (index == kQuotesItem) chkItem2Print[kQuotesItem]->setChecked(true);
}

void frmPrintGraphs::cmdSelectAll_Click() {
    for (QCheckBox* box : chkItem2Print) box->setChecked(true);
    // Focus moves to Print, so the next Enter prints.
    cmdPrint->setFocus();
}

void frmPrintGraphs::cmdDeselectAll_Click() {
    for (QCheckBox* box : chkItem2Print) box->setChecked(false);
    chkItem2Print[kQuotesItem]->setChecked(true);
}

GraphsPrintInput frmPrintGraphs::printInput() const {
    // view() runs now, so the name, size and trend lines are those the main window shows at this
    // moment.
    GraphsPrintInput in = shown_.view();
    for (int i = 0; i < kPrintItems; ++i)
        in.items[static_cast<std::size_t>(i)] = chkItem2Print[static_cast<std::size_t>(i)]->isChecked();
    in.items[kQuotesItem] = true;
    in.captions = PrintItemCaptions(Catalog(state().sTaal));
    return in;
}

void frmPrintGraphs::cmdPrint_Click() {
    ProgramState& st = state();
    // This check runs before the dialog, so the user is not asked for a printer when there is
    // nothing to print.
    if (!GraphsPrintable(st)) {
        ui().showMessage(st.lang("There is no graph of a stock to print.", "Er is geen koersgrafiek om af te drukken."));
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    if (!ChoosePrinter(this, printer, QString::fromStdString(ui().documentsFolder()), "Chartelion Graphs.pdf"))
        return;
    bool printed = false;
    {
        // The surface lives only in this block, so it is gone before the result is reported.
        PrinterSurface surface(printer);
        if (surface.started()) {
            // The busy pointer shows only while the job runs.
            BusyPointer busy(ui());
            printed = PrintGraphs(surface, st, ui(), shown_.chart(), printInput());
        }
    }
    if (printed)
        TellWherePdfWent(printer, dutch(), ui());
    else
        ui().showMessage(st.lang("The graphs could not be printed.", "De grafieken konden niet worden afgedrukt."));
    // The window closes after success and after failure alike.
    accept();
}

}  // namespace chartelion::gui
