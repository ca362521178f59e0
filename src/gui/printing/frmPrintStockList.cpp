/*
 * A modal window with its text, the print note and the Print and Cancel buttons. Print asks for a
 * printer, prints the whole stock list with today's date on a PrinterSurface, reports where a PDF
 * file went, and closes. Cancelling the print dialog keeps the window open.
 */
#include "gui/printing/frmPrintStockList.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/shell/Catalog.h"
#include "core/shell/CatalogLines.h"
#include "core/stocklist/StockListPrint.h"
#include "gui/charting/PrinterSurface.h"
#include "gui/printing/PrinterChoice.h"
#include "gui/kit/Cp1252.h"
#include "gui/kit/NamedChild.h"
#include "gui/kit/Twips.h"
#include "gui/kit/WindowColors.h"

namespace chartelion::gui {

namespace tl = txt::printStockList;

frmPrintStockList::frmPrintStockList(const WindowContext& ctx) : ProgramWindow(ctx, "frmPrintStockList") {
    setModal(true);
    auto* lblTekst = makeNamed<QLabel>(this, "lblTekst");
    const PrintWindowEnd end = MakePrintWindowEnd(this, "cmdCancel", dutch());
    // Print is the default, so Enter prints.
    end.print->setDefault(true);
    auto* all = new QVBoxLayout(this);
    all->setSizeConstraint(QLayout::SetFixedSize);
    all->addWidget(lblTekst);
    all->addWidget(end.note);
    all->addSpacing(twipsToPx(200));
    all->addLayout(end.buttons);
    connect(end.print, &QPushButton::clicked, this, &frmPrintStockList::cmdPrint_Click);
    // Nothing is printed before Print, so Cancel has no job to abandon.
    makeCloseButton(end.cancel);
    ApplyWindowColors(this);
    applyNamedTexts(tl::byName);
}

void frmPrintStockList::cmdPrint_Click() {
    ProgramState& st = state();
    QPrinter printer(QPrinter::HighResolution);
    if (!ChoosePrinter(this, printer, QString::fromStdString(ui().documentsFolder()),
                       "Chartelion Stocklist.pdf"))
        return;
    // started and printed are kept apart. A surface that fails to start gives the failure message,
    // while a started job that returns false shows nothing and the window still closes.
    bool printed = false;
    bool started = false;
    {
        PrinterSurface surface(printer);
        started = surface.started();
        if (started) {
            BusyPointer busy(ui());
            // The page width comes from the surface, so the columns are laid out for the paper
            // chosen in the dialog.
            printed = PrintStockList(surface, st, ui(), TodayMediumDate(), surface.pageWidth());
        }
    }
    if (!started) ui().showMessage(textBytes(tl::msgPrintFailed));
    if (printed) TellWherePdfWent(printer, dutch(), ui());
    accept();
}

}  // namespace chartelion::gui
