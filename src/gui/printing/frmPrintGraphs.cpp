#include "gui/printing/frmPrintGraphs.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>

#include "core/shell/Catalog.h"
#include "core/shell/CatalogLines.h"
#include "gui/charting/ChartInteraction.h"
#include "gui/charting/PrinterSurface.h"
#include "gui/printing/PrinterChoice.h"
#include "gui/kit/Cp1252.h"
#include "gui/kit/NamedChild.h"
#include "gui/kit/WindowColors.h"
#include "gui/shell/frmMainChartelion.h"

namespace chartelion::gui {

namespace tl = txt::printGraphs;

namespace {

constexpr std::array<int, 4> kTickedAtStart = {9, 4, 2, 1};

}  // namespace

frmPrintGraphs::frmPrintGraphs(frmMainChartelion& main) : QDialog(&main), main_(main) {
    setObjectName("frmPrintGraphs");
    setModal(true);
    setFixedSize(360, 330);
    lblSelectItems2Print = makeNamed<QLabel>(this, "lblSelectItems2Print");
    lblSelectItems2Print->setGeometry(20, 12, 320, 20);
    // Quotes first, then the indicators in the order of the main window's buttons.
    for (int i = 0; i < kPrintItems; ++i) {
        QCheckBox* box = makeNamed<QCheckBox>(this, QString("chkItem2Print_%1").arg(i));
        const int row = i == kQuotesItem ? 0 : i + 1;
        box->setGeometry(30, 38 + row * 22, 150, 20);
        connect(box, &QCheckBox::clicked, this, [this, i] { chkItem2Print_Click(i); });
        chkItem2Print[static_cast<std::size_t>(i)] = box;
    }
    for (int i : kTickedAtStart) chkItem2Print[static_cast<std::size_t>(i)]->setChecked(true);
    cmdSelectAll = makeNamed<QPushButton>(this, "cmdSelectAll");
    cmdSelectAll->setGeometry(200, 40, 140, 28);
    cmdSelectAll->setDefault(true);
    cmdDeselectAll = makeNamed<QPushButton>(this, "cmdDeselectAll");
    cmdDeselectAll->setGeometry(200, 76, 140, 28);
    lblNote = makeNamed<QLabel>(this, "lblNote");
    lblNote->setGeometry(20, 264, 320, 20);
    cmdPrint = makeNamed<QPushButton>(this, "cmdPrint");
    cmdPrint->setGeometry(60, 290, 110, 30);
    cmdCancelButton = makeNamed<QPushButton>(this, "cmdCancelButton");
    cmdCancelButton->setGeometry(190, 290, 110, 30);
    connect(cmdSelectAll, &QPushButton::clicked, this, &frmPrintGraphs::cmdSelectAll_Click);
    connect(cmdDeselectAll, &QPushButton::clicked, this, &frmPrintGraphs::cmdDeselectAll_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmPrintGraphs::cmdPrint_Click);
    // No job runs before Print, so Cancel has none to abandon.
    connect(cmdCancelButton, &QPushButton::clicked, this, &QDialog::reject);
    ApplyWindowColors(this);
    ApplyLanguageTexts();
}

void frmPrintGraphs::ApplyLanguageTexts() {
    const Catalog cat(main_.state().sTaal);
    auto text = [&cat](int line) { return fromCp1252(cat.line(line)); };
    const auto captions = PrintItemCaptions(cat);
    for (int i = 0; i < kPrintItems; ++i)
        chkItem2Print[static_cast<std::size_t>(i)]->setText(fromCp1252(captions[static_cast<std::size_t>(i)]));
    cmdDeselectAll->setText(text(tl::cmdDeselectAll));
    cmdSelectAll->setText(text(tl::cmdSelectAll));
    cmdCancelButton->setText(text(tl::cmdCancelButton));
    cmdPrint->setText(text(tl::cmdPrint));
    lblNote->setText(text(tl::lblNote));
    lblSelectItems2Print->setText(text(tl::lblSelectItems2Print));
    setWindowTitle(text(tl::caption));
}

void frmPrintGraphs::chkItem2Print_Click(int index) {
    if (index == kQuotesItem) chkItem2Print[kQuotesItem]->setChecked(true);
}

void frmPrintGraphs::cmdSelectAll_Click() {
    for (QCheckBox* box : chkItem2Print) box->setChecked(true);
    cmdPrint->setFocus();
}

void frmPrintGraphs::cmdDeselectAll_Click() {
    for (QCheckBox* box : chkItem2Print) box->setChecked(false);
    chkItem2Print[kQuotesItem]->setChecked(true);
}

GraphsPrintInput frmPrintGraphs::printInput() const {
    GraphsPrintInput in;
    for (int i = 0; i < kPrintItems; ++i)
        in.items[static_cast<std::size_t>(i)] = chkItem2Print[static_cast<std::size_t>(i)]->isChecked();
    in.items[kQuotesItem] = true;
    in.captions = PrintItemCaptions(Catalog(main_.state().sTaal));
    in.stockName = main_.stockNameShown();
    const QuoteGraphLayout layout = main_.quoteGraphLayout();
    in.screenInnerWidth = layout.innerWidth;
    in.screenInnerHeight = layout.innerHeight;
    in.trendLines = main_.interaction().Lijn;
    for (std::size_t k = 0; k < in.trendLineChecked.size(); ++k) {
        const QAction* item = main_.menuItem(QString("mnuDrawLine_%1").arg(k));
        in.trendLineChecked[k] = item && item->isChecked();
    }
    return in;
}

void frmPrintGraphs::cmdPrint_Click() {
    ProgramState& st = main_.state();
    if (!GraphsPrintable(st)) {
        main_.ui().showMessage(st.lang("There is no graph of a stock to print.", "Er is geen koersgrafiek om af te drukken."));
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    if (!ChoosePrinter(this, printer, QString::fromStdString(main_.ui().documentsFolder()), "Chartelion Graphs.pdf"))
        return;
    {
        PrinterSurface surface(printer);
        if (!surface.started()) {
            main_.ui().showMessage(st.lang("The graphs could not be printed.", "De grafieken konden niet worden afgedrukt."));
        } else {
            BusyPointer busy(main_.ui());
            if (!PrintGraphs(surface, st, main_.ui(), main_.quoteChart(), printInput()))
                main_.ui().showMessage(
                    st.lang("The graphs could not be printed.", "De grafieken konden niet worden afgedrukt."));
        }
    }
    accept();
}

}  // namespace chartelion::gui
