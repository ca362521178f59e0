#include "gui/charting/PrinterSurface.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPageSize>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "core/store/FileRoutines.h"

namespace chartelion::gui {

namespace {

QString firstInstalled(const QStringList& wanted, QFontDatabase::SystemFont fallback) {
    const QStringList families = QFontDatabase::families();
    for (const QString& f : wanted)
        if (families.contains(f, Qt::CaseInsensitive)) return f;
    return QFontDatabase::systemFont(fallback).family();
}

double printerUnitsPerTwip(const QPrinter& printer) { return printer.resolution() / 1440.0; }

// A line of width 1 is one dot of a 600 dpi printer, and never less than a
// device dot: thin enough for the graphs, and still seen on paper and in a PDF.
double printerPenUnit(const QPrinter& printer) { return std::max(1.0, printer.resolution() / 600.0); }

}  // namespace

QString InstalledFontFamily(const std::string& name) {
    const QString n = QString::fromStdString(name);
    if (n.compare("Courier New", Qt::CaseInsensitive) == 0)
        return firstInstalled({"Courier New", "DejaVu Sans Mono", "Liberation Mono"}, QFontDatabase::FixedFont);
    if (n.compare("Arial", Qt::CaseInsensitive) == 0)
        return firstInstalled({"Arial", "DejaVu Sans", "Liberation Sans"}, QFontDatabase::GeneralFont);
    return n;
}

PrinterSurface::PrinterSurface(QPrinter& printer, Paper paper)
    : PainterSurface(ownPainter, printerUnitsPerTwip(printer), printerPenUnit(printer), true), printer_(printer) {
    if (paper == Paper::A4) printer_.setPageSize(QPageSize(QPageSize::A4));
    if (printer_.outputFormat() == QPrinter::PdfFormat && !printer_.outputFileName().isEmpty()) {
        pdfTarget_ = printer_.outputFileName();
        // The printer opens its file by name: it writes into a folder of our
        // own, where no one can plant a link, next to the target.
        const QFileInfo target(pdfTarget_);
        QByteArray folder = QFile::encodeName(target.absolutePath() + "/.printing-XXXXXX");
        if (::mkdtemp(folder.data())) {
            pdfPart_ = QFile::decodeName(folder) + "/part.pdf";
            printer_.setOutputFileName(pdfPart_);
        }
    }
    const bool placed = pdfTarget_.isEmpty() || !pdfPart_.isEmpty();
    state_ = placed && ownPainter.begin(&printer_) ? State::Open : State::Failed;
    if (state_ == State::Failed) finishPdf(false);
    if (state_ == State::Open) setFont({});
}

float PrinterSurface::pageWidth() const {
    return static_cast<float>(printer_.width() * 1440.0 / printer_.resolution());
}

float PrinterSurface::pageHeight() const {
    return static_cast<float>(printer_.height() * 1440.0 / printer_.resolution());
}

PrinterSurface::~PrinterSurface() {
    if (state_ == State::Open) abandonDocument();
}

void PrinterSurface::setFont(const FontSpec& font) {
    FontSpec installed = font;
    installed.name = InstalledFontFamily(font.name).toStdString();
    PainterSurface::setFont(installed);
}

void PrinterSurface::newPage() {
    if (state_ == State::Open && !printer_.newPage()) abandonDocument();
}

bool PrinterSurface::endDocument() {
    if (state_ != State::Open) return false;
    const bool ended = ownPainter.end() && printer_.printerState() != QPrinter::Error;
    state_ = ended ? State::Ended : State::Abandoned;
    return finishPdf(ended) && ended;
}

namespace {

// A PDF ends with its end-of-file mark; a write that failed on the way (a
// full disk, a file-size limit) leaves it without.
bool isCompletePdf(const std::string& bytes) {
    const auto mark = bytes.rfind("%%EOF");
    return mark != std::string::npos && bytes.find_first_not_of("\r\n \t", mark + 5) == std::string::npos;
}

}  // namespace

bool PrinterSurface::finishPdf(bool keep) {
    if (pdfTarget_.isEmpty()) return true;
    // The printer names the chosen file again, for a next job with it.
    printer_.setOutputFileName(pdfTarget_);
    if (pdfPart_.isEmpty()) return false;
    const std::string part = QFile::encodeName(pdfPart_).toStdString();
    std::string bytes;
    int error = 0;
    // The old file stays until the new one is whole, and only a regular file is replaced.
    const bool written = keep && ReadRawFile(part, bytes) && isCompletePdf(bytes) &&
                         WriteOutputFile(QFile::encodeName(pdfTarget_).toStdString(), bytes, error);
    std::remove(part.c_str());
    ::rmdir(QFile::encodeName(QFileInfo(pdfPart_).absolutePath()).constData());
    pdfPart_.clear();
    return written;
}

void PrinterSurface::abandonDocument() {
    if (state_ != State::Open) return;
    printer_.abort();
    ownPainter.end();
    state_ = State::Abandoned;
    finishPdf(false);
}

}  // namespace chartelion::gui
