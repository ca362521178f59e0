/*
 * Writes the stock list, the portfolio or the graphs to a PDF file without the user seeing any
 * window. Each entry point creates a headless application, builds the input the print windows
 * would build, and hands the core print job to RunPdfJob. RunPdfJob puts a high-resolution PDF
 * printer and a PrinterSurface in place. It returns exit code 1 with a message when the surface
 * does not start or the job reports failure, and an empty outcome otherwise. The graphs job first
 * lays out a main window off screen and loads the stock into it.
 */
#include "gui/printing/PdfPrinting.h"

#include <QApplication>
#include <QPrinter>
#include <functional>

#include "core/charting/GraphsPrint.h"
#include "core/portfolio/PortfolioPrint.h"
#include "core/shell/Catalog.h"
#include "core/shell/CatalogLines.h"
#include "core/stocklist/StockListPrint.h"
#include "gui/charting/PrinterSurface.h"
#include "gui/charting/RenderPicture.h"
#include "gui/printing/frmPrintGraphs.h"
#include "gui/kit/HeadlessApplication.h"
#include "gui/kit/Twips.h"
#include "gui/shell/frmMainChartelion.h"

namespace chartelion::gui {

namespace {

// Runs `job` on a PDF printer writing `outFile`; the job ends or abandons the document.
PrintOutcome RunPdfJob(const std::string& outFile, const std::function<bool(PrinterSurface&)>& job) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromLocal8Bit(outFile.c_str()));
    PrinterSurface surface(printer);
    // A surface that does not start means the file could not be opened for writing. The job is
    // then never run.
    if (!surface.started()) return {1, "Cannot write " + outFile};
    // The job's own result decides the outcome. The portfolio job reports whether its document
    // could be ended.
    if (!job(surface)) return {1, "Not printed: " + outFile};
    return {};
}

}  // namespace

PrintOutcome PrintStockListToPdf(const ProgramState& st, UiServices& ui, const std::string& outFile) {
    // The application is held in app until the function returns, so it outlives the job run inside
    // RunPdfJob.
    const auto app = HeadlessApplication();
    return RunPdfJob(outFile, [&](PrinterSurface& s) {
        return PrintStockList(s, st, ui, TodayMediumDate(), s.pageWidth());
    });
}

PrintOutcome PrintPortfolioToPdf(const ProgramState& st, UiServices& ui, const std::string& outFile) {
    // This check runs before any application is created. An empty portfolio gives exit code 1 with
    // the catalog's nothing-to-print line in the state's language.
    if (!PortfolioHasData(st)) return {1, Catalog(st.sTaal).line(txt::portfolio::msgNothingToPrint)};
    const auto app = HeadlessApplication();
    const PortfolioValuation valuation = CalcAllInfo(st, ui);
    PortfolioPrintInput in;
    in.valuation = &valuation;
    // The totals use the separator already in `in`, so the separator must be set before this line
    // if it is to be anything other than its default.
    in.totals = TotalsTexts(valuation, in.sep);
    in.dutch = st.isDutch();
    in.printedOn = TodayMediumDate();
    in.quotesPer = QuotesPerText(st, ui);
    return RunPdfJob(outFile, [&](PrinterSurface& s) {
        PrintPortfolio(s, in);
        return s.endDocument();
    });
}

PrintOutcome PrintGraphsToPdf(ProgramState& st, UiServices& ui, const GraphsPdfRequest& request) {
    const auto app = HeadlessApplication();
    frmMainChartelion w(st, ui, /*showSplash=*/false);
    w.ApplyLanguageTexts();
    // A loading failure is passed on with the loader's own exit code and message.
    if (const RenderOutcome loaded = LoadWindowOffScreen(w, st, request.fileName, request.end); loaded.exitCode != 0)
        return {loaded.exitCode, loaded.message};
    // The window gets its saved size, is shown, and the events are processed. Only then does
    // ResizeWindow receive the real pixel size, converted back to twips.
    w.resize(twipsToPx(st.WindowWidth), twipsToPx(st.WindowHeight));
    w.show();
    QApplication::processEvents();
    w.ResizeWindow(pxToTwips(w.width()), pxToTwips(w.height()));
    if (st.NrOfRecords > 1) w.ShowLoadedStock(0);
    QApplication::processEvents();
    // Printability is checked only after loading, since it depends on the stock just loaded.
    if (!GraphsPrintable(st)) return {1, "No graph to print for " + request.fileName};

    frmPrintGraphs window(w);
    GraphsPrintInput in = window.printInput();
    // The request's nine flags replace items 0 to 8 of the window's default ticks.
    for (std::size_t i = 0; i < request.indicators.size(); ++i) in.items[i] = request.indicators[i];
    const QuoteChart& chart = w.quoteChart();
    return RunPdfJob(request.outFile, [&](PrinterSurface& s) { return PrintGraphs(s, st, ui, chart, in); });
}

}  // namespace chartelion::gui
