#include "gui/printing/PrinterChoice.h"

#include <QDir>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace chartelion::gui {

namespace {

PrinterChoiceAnswer& answerForTests() {
    static PrinterChoiceAnswer answer;
    return answer;
}

}  // namespace

void SetPrinterChoiceAnswer(PrinterChoiceAnswer answer) { answerForTests() = std::move(answer); }

bool ChoosePrinter(QWidget* owner, QPrinter& printer, const QString& documentsFolder, const QString& pdfName) {
    if (answerForTests()) return answerForTests()(printer);
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (!defaultPrinter.isNull()) {
        printer.setPrinterName(defaultPrinter.printerName());
    } else {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QDir(documentsFolder.isEmpty() ? QDir::homePath() : documentsFolder)
                                      .filePath(pdfName));
    }
    QPrintDialog dialog(&printer, owner);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace chartelion::gui
