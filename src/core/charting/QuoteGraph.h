#pragma once
// The quote graph: price scale and grid, the two averages, one bar or candle
// per day, the time axis and the header texts. Geometry is worked out in twips
// against a Surface; the labels around the graph are returned as updates that
// the window applies to its own controls.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/charting/Surface.h"
#include "core/charting/View.h"
#include "core/indicators/IndicatorData.h"
#include "core/shell/ProgramState.h"
#include "core/shell/UiServices.h"

namespace chartelion {

// A change to one of the window's labels; whatever is not given stays as it is.
struct LabelUpdate {
    std::optional<std::string> text;  // Windows-1252
    std::optional<int> left, top;     // twips, in the window's client area
    std::optional<bool> visible;
};

// The read-out table of the quotes in view. Column k describes quote
// TellerStart + k: row 0 the x of its centre, 1 its date as stored, 2..5 open,
// high, low and close, 6 the volume.
//
// A redraw fills a column per quote in view, thousands of them, while the
// user reads one at a time: a column keeps the drawn numbers and makes its
// texts when they are first read.
class QuoteTable {
public:
    void redim(std::int32_t lastColumn);  // columns 0..lastColumn, all empty
    // The numbers of one drawn quote; `volume` comes after open, high, low and close.
    void setQuote(std::int32_t column, float centre, const std::string& date, const std::array<float, 5>& values,
                  char decimalSeparator);
    // A cell outside the table fails as a subscript error of the routine.
    std::string& cell(int row, std::int32_t column);
    const std::string& cell(int row, std::int32_t column) const;
    std::int32_t columnCount() const { return static_cast<std::int32_t>(quotes_.size()); }

private:
    struct DrawnQuote {
        bool drawn = false;
        char separator = '.';
        float centre = 0.0f;
        std::array<float, 5> values{};
        std::string date;
    };
    std::string& text(int row, std::int32_t column) const;

    std::vector<DrawnQuote> quotes_;
    // Both sized on the first read: the texts, and a bit per row of each
    // column that says its text is there.
    mutable std::vector<std::array<std::string, 7>> texts_;
    mutable std::vector<std::uint8_t> made_;
};

// A price label as the screen shows it; printing repeats its text.
struct PriceLabel {
    std::string text;
    int width = 0, height = 0;  // twips
};

// What the quote graph remembers of its last drawing: the view, the price
// scale, the x step and the read-out table. The read-outs and the indicator
// graph work from these. Printing draws with a copy, so that the screen's
// values stay as they are.
struct QuoteChart {
    ChartView view;
    float YgridStep = 0.0f;
    std::array<float, 12> YgridValue{};
    float ScalingYQ = 0.0f;
    std::int16_t XStep = 0;
    std::int32_t QuotesScaleHeight = 0, QuotesScaleWidth = 0;
    std::int16_t NrOfSpaces = 0;
    QuoteTable quoteTable;
    std::array<PriceLabel, 12> lblYaxisNumbers;
    // The locale's decimal separator for the texts that are shown.
    char decimalSeparator = '.';
};

// Where pcbGraphQuotes and its labels stand on the window, in twips.
struct QuoteGraphLayout {
    int graphLeft = 500, graphTop = 0, graphHeight = 0;  // the picture box's outer box
    int innerWidth = 0, innerHeight = 0;                 // its drawing area
    int dateLabelTop = 0;                                // lblXaxisQ(0).Top
    // Width and height that a price label takes for a caption.
    std::function<std::pair<int, int>(const std::string&)> priceLabelSize;
};

// The label changes of one redraw of the quote graph.
struct QuoteGraphLabels {
    std::array<LabelUpdate, 12> price;  // lblYaxisNumbers(0..11)
    std::array<LabelUpdate, 5> date;    // lblXaxisQ(i) and lblXaxisI(i): text and left
    std::optional<int> arrow;           // picUpDown: 1 "UpArrow", -1 "DownArrow", 0 no picture
    LabelUpdate difference, stockName, closeStart;
};

// Horizontal distance between two quotes for a graph width: about 95 % of the
// width divided over the quotes, in whole twips.
std::int32_t QuoteStep(std::int32_t GraphWidth, std::int32_t NrOfPoints);

// The price scale: the first step s of 0.05, 0.1, 0.2, 0.5, 1, ... 100000 with
// 10 s at least the range. A range beyond the table is reported and leaves
// YgridStep as it was.
void calcYgridStep(const ProgramState& st, UiServices& ui, QuoteChart& chart);

// Scale limits on the grid: the lowest low ends up 0.2 to 1.2 steps above the
// bottom (never below 0), the highest high at least 0.2 steps below the top.
void calcGraphMin_and_Max(const ProgramState& st, UiServices& ui, QuoteChart& chart);

// Twelve grid prices into YgridValue and a grey line for each below the top.
// On the printer each line also gets its price label's text at the left.
void DrawHorGridLines(const ProgramState& st, UiServices& ui, QuoteChart& chart, int ZeroX, int ZeroY,
                      std::int32_t GraphHeight, std::int32_t GraphWidth, Surface& Destin);

// Captions and places of the price labels (label 0 is never shown).
void WriteQuotesOnYAxis(const ProgramState& st, UiServices& ui, QuoteChart& chart, const QuoteGraphLayout& layout,
                        std::array<LabelUpdate, 12>& labels);

// One series (an average, a Bollinger band, a comparison line) as connected
// segments over the view.
void DrawEvgClosed(const ProgramState& st, UiServices& ui, QuoteChart& chart, int ZeroX, int ZeroY,
                   std::int32_t GraphHeight, std::int32_t GraphWidth, const std::vector<float>& EvgPer, Colour Kleur,
                   Surface& Destin);

// Dotted time lines, then a high/low bar or a candlestick per quote; on the
// screen also fills the read-out table.
void DrawHighLowQuotes(const ProgramState& st, UiServices& ui, QuoteChart& chart, int ZeroX, int ZeroY,
                       std::int32_t GraphHeight, std::int32_t GraphWidth, Surface& Destin);

// Sets XStep and the five dates of the time axis. On the screen ZeroX is the
// graph's left on the window, the labels are returned in `labels` and the
// ticks go to the bottom (`tickBottom`, its inner height) of the quote graph
// `Destin`; on the printer the dates and ticks are drawn under ZeroY.
void WriteDateOnXaxis(const ProgramState& st, UiServices& ui, QuoteChart& chart, int ZeroX, int ZeroY,
                      std::int32_t GraphWidth, Surface& Destin, int tickBottom, std::array<LabelUpdate, 5>* labels);

// A stored date "mm/dd/yy" becomes "dd-mm-yy". False for a text shorter than
// six characters (unchanged) and for one that is not a date (reported, unchanged).
bool ConvertDateLang(const ProgramState& st, UiServices& ui, std::string& sDatum);

// The whole quote graph on the screen: clears it, fixes the view, draws grid,
// averages and bars, and returns the label changes. A view whose newest date
// cannot be placed in time (NrOfPoints 0) shows all quotes.
void MakeQuotesGraph(ProgramState& st, UiServices& ui, QuoteChart& chart, Surface& Destin,
                     const QuoteGraphLayout& layout, QuoteGraphLabels& labels);

// The Bollinger bands in red over the graph drawn last; computes them first
// when they are not done for this view.
void DrawBollingerBands(ProgramState& st, UiServices& ui, IndicatorData& ind, QuoteChart& chart, Surface& Destin,
                        std::int32_t innerWidth, std::int32_t innerHeight);

}  // namespace chartelion
