/*
 * Prints the quote graph and the ticked indicator graphs, in twips, at fixed places on the page.
 * PrintGraphs draws on its own copies of the state and the chart. It draws the quote graph with
 * averages, grid, trend lines, frame, dates and stock name, then loops over the ticked indicators
 * and opens a second page after four. voortgang records the last step reached and goes into the
 * report when an exception abandons the document.
 */
#include "core/charting/GraphsPrint.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "core/charting/IndicatorGraph.h"
#include "core/indicators/MovingAverages.h"
#include "core/shell/CatalogLines.h"
#include "core/shell/ErrorReport.h"

namespace chartelion {

namespace {

// Layout in twips: the quote graph's bottom is TopMargin + 4200 = 5000 and its top 1000. Each
// indicator graph's bottom lies 2500 below the last, leaving 700 between an 1800-high graph and
// the one above.
constexpr int LeftMargin = 1250;
constexpr int TopMargin = 800;
constexpr int GraphWidth = 9000;
constexpr int QuoteGraphHeight = 4000;
constexpr int IndicatorGraphHeight = 1800;
constexpr int GraphGap = 700;
constexpr int GraphsOnFirstPage = 4;
constexpr float HeadingSize = 15.0f;
constexpr float TextSize = 8.3f;

// Index 0 and the quotes item take their captions from the catalogue in PrintItemCaptions.
const char* const kIndicatorCaptions[] = {"", "MACD", "RSI", "A/D", "OBV", "ADX", "SRC", "Stoch. Ind.", "Wm%R"};

float F(int v) { return static_cast<float>(v); }

void SetFont(Surface& s, float size) { s.setFont({"Courier New", size, false}); }

void PrintHeading(Surface& s) {
    SetFont(s, HeadingSize);
    s.text(4900.0f, F(TopMargin - 500), "Chartelion");
    SetFont(s, TextSize);
}

constexpr float CaptionX = 5500.0f;
constexpr float CaptionGap = 200.0f;  // between a moved caption and the stock name

// The name ends at the graph's right edge.
float StockNameLeft(Surface& s, const std::string& name) { return F(LeftMargin + GraphWidth) - s.textWidth(name); }

void PrintStockName(Surface& s, const std::string& name, int top) { s.text(StockNameLeft(s, name), F(top), name); }

// The first caption of a later page stands on the stock name's line: a caption
// that would run into the name moves left, towards the graph's left edge.
float CaptionLeft(Surface& s, const std::string& caption, const std::string& nameOnItsLine) {
    // Example: a name starting at 9000 and a caption 4000 wide leave room 4800, less than 5500, so
    // the caption starts at 4800. It never goes left of the graph's left edge.
    if (nameOnItsLine.empty()) return CaptionX;
    const float room = StockNameLeft(s, nameOnItsLine) - CaptionGap - s.textWidth(caption);
    return std::max(F(LeftMargin), std::min(CaptionX, room));
}

// A new page with its heading; the graphs start again at the top margin.
void PrintPageHeader(Surface& s, int& ZeroY, const std::string& stockName) {
    // The stock name goes at y 1300, the same height as the first caption's ZeroY + 500, which is
    // why that caption passes through CaptionLeft.
    s.newPage();
    ZeroY = TopMargin;
    PrintHeading(s);
    PrintStockName(s, stockName, TopMargin + 500);
}

void DrawGraphFrame(Surface& s, int ZeroX, int ZeroY, int GraphHeight) {
    const Pen pen{s.foreColour(), 1, LineStyle::Solid};
    const float left = F(ZeroX), right = F(ZeroX + GraphWidth), bottom = F(ZeroY), top = F(ZeroY - GraphHeight);
    s.line(left, bottom, left, top, pen);
    s.line(left, bottom, right, bottom, pen);
    s.line(right, top, right, bottom, pen);
    s.line(right, top, left, top, pen);
}

void DrawTrendLines(Surface& s, const GraphsPrintInput& in) {
    const Pen pen{s.foreColour(), 1, LineStyle::Solid};
    for (std::size_t k = 0; k < in.trendLines.size(); ++k) {
        // A line hidden by scrolling has the coordinates of an earlier view.
        if (!in.trendLineChecked[k] || !in.trendLines[k].Visible) continue;
        const TrendLine l = ScaleTrendLine(in.trendLines[k], in.screenInnerWidth, in.screenInnerHeight);
        s.line(l.X1, l.Y1, l.X2, l.Y2, pen);
    }
}

}  // namespace

std::array<std::string, kPrintItems> PrintItemCaptions(const Catalog& cat) {
    std::array<std::string, kPrintItems> captions;
    for (int i = 1; i < kQuotesItem; ++i) captions[static_cast<std::size_t>(i)] = kIndicatorCaptions[i];
    captions[0] = cat.line(txt::printGraphs::chkItem2Print0);
    captions[kQuotesItem] = cat.line(txt::printGraphs::chkItem2Print9);
    return captions;
}

bool GraphsPrintable(const ProgramState& st) { return !st.Compare && !st.Fout && !st.Datum.empty(); }

// Maps the screen's inner quote area onto the 9000 by 4000 printed graph whose top is at 1000.
// With a screen 4500 wide, X 2250 prints at 1250 + 4500 = 5750. Y 0 lands on the top and Y equal
// to the screen height on the bottom at 5000. Zero or negative sizes count as 1.
TrendLine ScaleTrendLine(const TrendLine& screen, int screenInnerWidth, int screenInnerHeight) {
    const float w = F(screenInnerWidth > 0 ? screenInnerWidth : 1);
    const float h = F(screenInnerHeight > 0 ? screenInnerHeight : 1);
    auto x = [&](float X) { return std::nearbyint(F(LeftMargin) + X * F(GraphWidth) / w); };
    const int ZeroY = TopMargin + 4200;
    auto y = [&](float Y) { return std::nearbyint(F(ZeroY) + Y * F(QuoteGraphHeight) / h - F(QuoteGraphHeight)); };
    TrendLine out = screen;
    out.X1 = x(screen.X1);
    out.Y1 = y(screen.Y1);
    out.X2 = x(screen.X2);
    out.Y2 = y(screen.Y2);
    return out;
}

bool PrintGraphs(Surface& s, ProgramState st, UiServices& ui, QuoteChart chart, const GraphsPrintInput& in) {
    std::string voortgang = "Print 1";
    IndicatorData ind;
    // Applied to the copy st, so the screen's state keeps its indicator flags.
    SetIndicatorsFalse(st);
    try {
        const int ZeroX = LeftMargin;
        int ZeroY = TopMargin + 4200;
        PrintHeading(s);
        // The averages of the view as the screen computes them, also when the
        // screen has drawn nothing yet: a stock of a few quotes has none to borrow.
        calcEVGfunc(st, ui, st.QuoteClose, st.EvgPeriod1, chart.view.TellerStart, st.NrOfRecords, st.varEVG1);
        calcEVGfunc(st, ui, st.QuoteClose, st.EvgPeriod2, chart.view.TellerStart, st.NrOfRecords, st.varEVG2);
        DrawHighLowQuotes(st, ui, chart, ZeroX, ZeroY, QuoteGraphHeight, GraphWidth, s);
        DrawHorGridLines(st, ui, chart, ZeroX, ZeroY, QuoteGraphHeight, GraphWidth, s);
        DrawEvgClosed(st, ui, chart, ZeroX, ZeroY, QuoteGraphHeight, GraphWidth, st.varEVG1, kBlack, s);
        DrawEvgClosed(st, ui, chart, ZeroX, ZeroY, QuoteGraphHeight, GraphWidth, st.varEVG2, kBlack, s);
        voortgang = "Print 2";
        DrawTrendLines(s, in);
        voortgang = "Print 3";
        DrawGraphFrame(s, ZeroX, ZeroY, QuoteGraphHeight);
        voortgang = "Print TrekGrafiekKader done";
        WriteDateOnXaxis(st, ui, chart, ZeroX, ZeroY, GraphWidth, s, 0, nullptr);
        voortgang = "Print frmMainChartelion.WriteDateOnXaxis done.";
        PrintStockName(s, in.stockName, TopMargin);

        voortgang = "Print voor de i-loop";
        // j counts the graphs placed on the page. At 5 a new page begins and j becomes -1, so that
        // page's first caption is placed beside the stock name. With at most nine indicators j
        // never reaches 5 again.
        int j = 1;
        for (int i = 0; i < kQuotesItem; ++i) {
            if (!in.items[static_cast<std::size_t>(i)]) continue;
            if (j == GraphsOnFirstPage + 1) {
                PrintPageHeader(s, ZeroY, in.stockName);
                j = -1;
            }
            const std::string& caption = in.captions[static_cast<std::size_t>(i)];
            // The caption sits at ZeroY + 500, 200 above the frame drawn next, whose top is the
            // new ZeroY minus 1800.
            s.text(CaptionLeft(s, caption, j == -1 ? in.stockName : std::string{}), F(ZeroY + 500), caption);
            ZeroY += IndicatorGraphHeight + GraphGap;
            DrawGraphFrame(s, ZeroX, ZeroY, IndicatorGraphHeight);
            WriteDateOnXaxis(st, ui, chart, ZeroX, ZeroY, GraphWidth, s, 0, nullptr);
            // Passing no IndicatorScreen keeps the screen's labels untouched.
            DrawPrintIndicator(st, ui, ind, chart, i, ZeroX, ZeroY, GraphWidth, IndicatorGraphHeight, s, nullptr);
            ++j;
        }
        voortgang = "i-loop done. ";
        // The result of ending the document is the result of the job.
        return s.endDocument();
    } catch (const std::exception& e) {
        // The job is abandoned before the report.
        s.abandonDocument();
        ReportRoutineError(st, ui, "frmPrintGraphs.cmdPrint_Click", 0, e.what(), {{"strVoortgang", voortgang}});
        return false;
    }
}

}  // namespace chartelion
