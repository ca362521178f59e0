#pragma once
// The platform's print dialog, preset to the system's default printer, where
// the user picks a printer or a PDF file. Without any printer installed the
// dialog opens on a PDF file in the documents folder, so printing never
// pretends to reach a printer that is not there.

#include <QString>
#include <functional>

class QHBoxLayout;
class QLabel;
class QPrinter;
class QPushButton;
class QWidget;

namespace chartelion {
class UiServices;
}

namespace chartelion::gui {

// `pdfName`: the file name offered for a PDF ("Chartelion Stocklist.pdf"),
// in `documentsFolder`. False when the user cancelled.
bool ChoosePrinter(QWidget* owner, QPrinter& printer, const QString& documentsFolder, const QString& pdfName);

// What the print windows say before Print: the dialog that follows.
QString PrintDialogNote(bool dutch);

// How a print window ends: that note, then Print and the Cancel button
// (named `cancelName`) centred in a row below it.
struct PrintWindowEnd {
    QLabel* note;
    QPushButton* print;
    QPushButton* cancel;
    QHBoxLayout* buttons;
};
PrintWindowEnd MakePrintWindowEnd(QWidget* window, const char* cancelName, bool dutch);

// The word after a finished job: where the PDF file went. Nothing is said
// when the job went to a printer.
void TellWherePdfWent(const QPrinter& printer, bool dutch, UiServices& ui);

// Tests answer the dialog instead of the user: the answer sets up the
// printer (a PDF file of the test's own) and says whether to print.
using PrinterChoiceAnswer = std::function<bool(QPrinter&)>;
void SetPrinterChoiceAnswer(PrinterChoiceAnswer answer);

}  // namespace chartelion::gui
