#include "gui/printing/frmPrintStockList.h"

#include <QLabel>
#include <QPrinter>
#include <QPushButton>

#include "core/shell/Catalog.h"
#include "core/shell/CatalogLines.h"
#include "core/stocklist/StockListPrint.h"
#include "gui/charting/PrinterSurface.h"
#include "gui/printing/PrinterChoice.h"
#include "gui/kit/Cp1252.h"
#include "gui/kit/NamedChild.h"
#include "gui/kit/WindowColors.h"
#include "gui/shell/frmMainChartelion.h"

namespace chartelion::gui {

namespace tl = txt::printStockList;

frmPrintStockList::frmPrintStockList(frmMainChartelion& main) : QDialog(&main), main_(main) {
    setObjectName("frmPrintStockList");
    setModal(true);
    setFixedSize(330, 150);
    lblTekst = makeNamed<QLabel>(this, "lblTekst");
    lblTekst->setGeometry(24, 16, 280, 20);
    lblNote = makeNamed<QLabel>(this, "lblNote");
    lblNote->setGeometry(24, 48, 280, 20);
    cmdPrint = makeNamed<QPushButton>(this, "cmdPrint");
    cmdPrint->setGeometry(40, 96, 110, 30);
    cmdPrint->setDefault(true);
    cmdCancel = makeNamed<QPushButton>(this, "cmdCancel");
    cmdCancel->setGeometry(180, 96, 110, 30);
    connect(cmdPrint, &QPushButton::clicked, this, &frmPrintStockList::cmdPrint_Click);
    // Nothing is printed before Print, so Cancel has no job to abandon.
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    ApplyWindowColors(this);
    ApplyLanguageTexts();
}

void frmPrintStockList::ApplyLanguageTexts() {
    const Catalog cat(main_.state().sTaal);
    auto text = [&cat](int line) { return fromCp1252(cat.line(line)); };
    cmdCancel->setText(text(tl::cmdCancel));
    cmdPrint->setText(text(tl::cmdPrint));
    lblTekst->setText(text(tl::lblTekst));
    lblNote->setText(text(tl::lblNote));
    setWindowTitle(text(tl::caption));
}

void frmPrintStockList::cmdPrint_Click() {
    ProgramState& st = main_.state();
    QPrinter printer(QPrinter::HighResolution);
    if (!ChoosePrinter(this, printer, QString::fromStdString(main_.ui().documentsFolder()),
                       "Chartelion Stocklist.pdf"))
        return;
    {
        PrinterSurface surface(printer);
        if (!surface.started()) {
            main_.ui().showMessage(Catalog(st.sTaal).line(tl::msgPrintFailed));
        } else {
            BusyPointer busy(main_.ui());
            PrintStockList(surface, st, main_.ui(), TodayMediumDate(), surface.pageWidth());
        }
    }
    accept();
}

}  // namespace chartelion::gui
