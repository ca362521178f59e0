/*
 * Helpers shared by the print windows: the note before Print, the centred Print and Cancel row,
 * choosing the printer through the platform's print dialog, and the message naming the PDF file
 * written. A callback kept in a function-local static can answer in place of the dialog.
 */
#include "gui/printing/PrinterChoice.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

#include "core/shell/UiServices.h"
#include "gui/kit/Cp1252.h"
#include "gui/kit/NamedChild.h"

namespace chartelion::gui {

namespace {

// The callback is empty until SetPrinterChoiceAnswer sets it, and then stays for the rest of the
// process.
PrinterChoiceAnswer& answerForTests() {
    static PrinterChoiceAnswer answer;
    return answer;
}

}  // namespace

QString PrintDialogNote(bool dutch) {
    return dutch ? QString("Opmerking:  hierna kiest u de printer, of een PDF-bestand.")
                 : QString("Note:  next you choose the printer, or a PDF file.");
}

PrintWindowEnd MakePrintWindowEnd(QWidget* window, const char* cancelName, bool dutch) {
    // makeNamed parents the widgets to window. The row layout has no parent until the caller adds
    // it to a layout.
    PrintWindowEnd end{makeNamed<QLabel>(window, "lblNote"), makeNamed<QPushButton>(window, "cmdPrint"),
                       makeNamed<QPushButton>(window, cancelName), new QHBoxLayout};
    end.note->setWordWrap(true);
    end.note->setText(PrintDialogNote(dutch));
    // A stretch on each side centres the two buttons.
    end.buttons->addStretch();
    end.buttons->addWidget(end.print);
    end.buttons->addWidget(end.cancel);
    end.buttons->addStretch();
    return end;
}

void TellWherePdfWent(const QPrinter& printer, bool dutch, UiServices& ui) {
    // Only a PDF job with a file name gets a message. Jobs sent to a printer pass silently.
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty()) return;
    const QString path = QDir::toNativeSeparators(printer.outputFileName());
    const QString text = dutch ? QString("Het PDF-bestand is opgeslagen als %1").arg(path)
                               : QString("The PDF file was saved as %1").arg(path);
    ui.showMessage(toCp1252(text));
}

void SetPrinterChoiceAnswer(PrinterChoiceAnswer answer) { answerForTests() = std::move(answer); }

bool ChoosePrinter(QWidget* owner, QPrinter& printer, const QString& documentsFolder, const QString& pdfName) {
    // A set test answer replaces the dialog entirely, and its result is the result of this call.
    if (answerForTests()) return answerForTests()(printer);
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (!defaultPrinter.isNull()) {
        printer.setPrinterName(defaultPrinter.printerName());
    } else {
        // Without a default printer, the dialog opens on the PDF file in the documents folder, or
        // in the home folder when that folder name is empty.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QDir(documentsFolder.isEmpty() ? QDir::homePath() : documentsFolder)
                                      .filePath(pdfName));
    }
    QPrintDialog dialog(&printer, owner);
    // The dialog offers printing to a file even when a printer is preset.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace chartelion::gui
