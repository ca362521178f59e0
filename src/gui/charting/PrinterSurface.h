#pragma once
// The printer as a chart surface: twips from the top-left corner of the
// printable area, scaled to the printer's resolution. The job starts when
// the surface is made and ends in endDocument or abandonDocument; a surface
// that goes away with its job still open abandons it, so a failed job never
// merges into the next one.
//
// A job to a PDF file is written under a temporary name beside the file and
// takes the file's name only when it ended well: an abandoned or failed job
// leaves no file and keeps an older one of that name.

#include <QPrinter>
#include <QString>

#include "gui/charting/ScreenSurface.h"

namespace chartelion::gui {

// The families that stand in for the fonts the printouts ask for: a
// monospaced one for "Courier New" (the portfolio lines up decimal points
// with it), a sans one for "Arial"; other names are left to the system.
QString InstalledFontFamily(const std::string& name);

class PrinterSurface : private detail::OwnedPainter, public PainterSurface {
public:
    enum class Paper { AsSet, A4 };
    explicit PrinterSurface(QPrinter& printer, Paper paper = Paper::AsSet);
    ~PrinterSurface() override;  // abandons a job still open
    PrinterSurface(const PrinterSurface&) = delete;
    PrinterSurface& operator=(const PrinterSurface&) = delete;

    // False when the printer could not start the job; nothing is printed then.
    bool started() const { return state_ == State::Open; }
    // The printable area in twips.
    float pageWidth() const;
    float pageHeight() const;

    void setFont(const FontSpec& font) override;
    void newPage() override;
    bool endDocument() override;
    void abandonDocument() override;

private:
    enum class State { Failed, Open, Ended, Abandoned };
    // A PDF job's file takes the chosen name (`keep`) or goes; false when it is not there.
    bool finishPdf(bool keep);
    QPrinter& printer_;
    QString pdfTarget_;  // the file chosen for a PDF job; empty for a printer
    QString pdfPart_;    // where that job is written until it ends well
    State state_ = State::Failed;
};

}  // namespace chartelion::gui
