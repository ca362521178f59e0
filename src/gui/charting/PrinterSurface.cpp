#include "gui/charting/PrinterSurface.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPageSize>
#include <algorithm>
#include <cstdio>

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
        const QFileInfo target(pdfTarget_);
        pdfPart_ = target.absolutePath() + "/." + target.fileName() + ".printing";
        QFile::remove(pdfPart_);
        printer_.setOutputFileName(pdfPart_);
    }
    state_ = ownPainter.begin(&printer_) ? State::Open : State::Failed;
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

bool PrinterSurface::finishPdf(bool keep) {
    if (pdfPart_.isEmpty()) return true;
    // The printer names the chosen file again, for a next job with it.
    printer_.setOutputFileName(pdfTarget_);
    // rename() replaces an older file of that name in one step.
    const bool moved = keep && std::rename(QFile::encodeName(pdfPart_).constData(),
                                           QFile::encodeName(pdfTarget_).constData()) == 0;
    if (!moved) QFile::remove(pdfPart_);
    return moved;
}

void PrinterSurface::abandonDocument() {
    if (state_ != State::Open) return;
    printer_.abort();
    ownPainter.end();
    state_ = State::Abandoned;
    finishPdf(false);
}

}  // namespace chartelion::gui
