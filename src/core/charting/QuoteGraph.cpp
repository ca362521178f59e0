/*
 * Draws the quote graph onto a Surface and keeps in QuoteChart what later readers of the drawing
 * need. MakeQuotesGraph runs the steps in a fixed order. The view gets its price extremes,
 * calcYgridStep picks a grid step from their range, and calcGraphMin_and_Max moves the limits onto
 * that step. The grid lines and price labels follow, then the two averages through DrawEvgClosed,
 * then the bars or candles, the header texts and the dates. Each step catches its own RoutineError
 * and reports it, so a failure in one does not stop the next. On the screen, quotes that share a
 * pixel column are merged by QuoteColumn, and QuoteTable keeps every drawn quote's numbers and
 * makes its read-out texts only when they are first read.
 */
#include "core/charting/QuoteGraph.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "core/charting/ChartSupport.h"
#include "core/charting/PixelColumns.h"
#include "core/indicators/IndicatorSupport.h"
#include "core/indicators/MovingAverages.h"
#include "core/shell/Catalog.h"
#include "core/shell/CatalogLines.h"
#include "core/shell/ErrorReport.h"
#include "core/shell/NumberText.h"
#include "core/store/Dates.h"

namespace chartelion {

using namespace indicators_detail;
using namespace chart_detail;

namespace {

// Greys for the price grid lines, the dotted time lines and the screen's date ticks.
constexpr Colour kGridGrey = RGB(100, 100, 100);
constexpr Colour kTimeLineGrey = RGB(80, 80, 80);
constexpr Colour kTickGrey = RGB(140, 140, 140);

// Price to y of section "price to y": the grid uses 1 for a flat range, the
// lines and bars -1.
float priceScale(std::int32_t GraphHeight, const ChartView& v, float flat) {
    // Screen y grows downward, so a negative scale puts higher prices higher up; e.g. GraphHeight
    // 3000 over a range of 50 gives -60 twips per unit, and a flat range returns `flat` instead of
    // dividing by zero.
    const float range = v.GraphMax - v.GraphMin;
    return range == 0.0f ? flat : -static_cast<float>(GraphHeight) / range;
}

// Dotted vertical time lines about every fifteenth of the view, from x0 on.
void drawTimeLines(Surface& Destin, std::int32_t x0, std::int32_t xEnd, std::int32_t bottom, std::int32_t height,
                   std::int32_t dx, std::int32_t spaces, std::int32_t c) {
    const Pen dotted{kTimeLineGrey, 1, LineStyle::Dot};
    // x is advanced before each line, so the first line stands dx * spaces right of x0, not at x0;
    // with dx 40 and spaces 10 the lines fall at x0 + 400, x0 + 800 and so on until xEnd. The
    // 64-bit sum keeps the growing x from wrapping.
    std::int64_t x = x0;
    for (std::int64_t j = 0; j <= c; j += spaces) {
        x += static_cast<std::int64_t>(dx) * spaces;
        if (x >= xEnd) break;
        Destin.line(static_cast<float>(x), static_cast<float>(bottom), static_cast<float>(x),
                    static_cast<float>(bottom - height), dotted);
    }
}

std::int16_t spacesFor(std::int32_t NrOfPoints) {
    // E.g. 300 points give a line every 20 quotes; the result is at least 1, so the time-line
    // loops always advance.
    const int n = rounded(static_cast<double>(NrOfPoints) / 15.0);
    return static_cast<std::int16_t>(n < 1 ? 1 : n);
}

// One quote's prices where they are drawn: x and the y of each price.
struct DrawnPrices {
    float x, open, high, low, close;
    bool hasRange;  // high differs from low
};

// Draws one quote at its own x; q holds screen y values, not prices.
void drawQuote(Surface& Destin, const DrawnPrices& q, bool candles, float w, std::int32_t dx) {
    const Pen black{kBlack, 1, LineStyle::Solid};
    const float x = q.x;
    // Bar: a vertical line from low to high and a close tick 0.7 dx long to its right.
    if (!candles) {
        Destin.line(x, q.close, x + 0.7f * static_cast<float>(dx), q.close, black);
        Destin.line(x, q.low, x, q.high, black);
        return;
    }
    // A larger y is lower on the screen, so a close drawn below the open is a falling day and gets
    // a red body; the wick is drawn in two pieces that leave the body uncovered.
    if (q.close > q.open) {
        Destin.fillRect(x - w, q.close, x + w, q.open, kRed);
        // hasRange compares prices, so a quote whose high equals its low gets no wick at all.
        if (q.hasRange) {
            Destin.line(x, q.low, x, q.close, black);
            Destin.line(x, q.open, x, q.high, black);
        }
    } else if (q.close < q.open) {
        Destin.fillRect(x - w, q.open, x + w, q.close, kGreen);
        if (q.hasRange) {
            Destin.line(x, q.low, x, q.open, black);
            Destin.line(x, q.close, x, q.high, black);
        }
    } else {
        // Open equal to close: a flat black body of zero height and one wick line over the whole
        // range.
        Destin.fillRect(x - w, q.close, x + w, q.close, kBlack);
        Destin.line(x, q.low, x, q.high, black);
    }
}

// The quotes that fall into one pixel column of the screen, drawn as the
// column can show them: a candle or bar from the first open to the last
// close, its wick over the extremes of all, its body over every body. It
// stands within the column, clear of the pixel edges, where wick and body
// fall into the same pixels and the wick is filled as a box.
class QuoteColumn {
public:
    // The pixel column of the quotes held; it means something only while the column is not empty.
    std::int64_t number = 0;

    explicit QuoteColumn(double columnsPerTwip) : columnsPerTwip_(columnsPerTwip) {}

    bool empty() const { return count_ == 0; }

    // Callers must draw the held quotes before adding one from another column, because add itself
    // never checks `column`.
    void add(std::int64_t column, const DrawnPrices& q) {
        // The first quote seeds the extremes, so values from the previous column cannot leak into
        // the min and max below.
        if (count_ == 0) {
            number = column;
            first_ = q;
            top_ = std::min(q.high, q.low);
            bottom_ = std::max(q.high, q.low);
            bodyTop_ = std::min(q.open, q.close);
            bodyBottom_ = std::max(q.open, q.close);
            hasRange_ = false;
        }
        last_ = q;
        // top_ is the smallest y, which is the highest price on the screen; bottom_ is the lowest
        // price.
        top_ = std::min({top_, q.high, q.low});
        bottom_ = std::max({bottom_, q.high, q.low});
        bodyTop_ = std::min({bodyTop_, q.open, q.close});
        bodyBottom_ = std::max({bodyBottom_, q.open, q.close});
        hasRange_ = hasRange_ || q.hasRange;
        ++count_;
    }

    // A single quote is drawn exactly as drawQuote would draw it at its own x; several are drawn
    // as one at columnX().
    void draw(Surface& Destin, bool candles, float w, std::int32_t dx) {
        if (count_ == 1) {
            drawQuote(Destin, first_, candles, w, dx);
        } else if (candles) {
            drawCandle(Destin, w);
        } else {
            const Pen black{kBlack, 1, LineStyle::Solid};
            const float x = columnX();
            Destin.line(x, last_.close, x + 0.7f * static_cast<float>(dx), last_.close, black);
            Destin.line(x, bottom_, x, top_, black);
        }
        // Emptying the column makes the next add start a fresh one.
        count_ = 0;
    }

private:
    // Puts the merged shape 0.375 into its pixel column, converted back to twips; e.g. with 15
    // twips per pixel, column 100 is drawn at 100.375 * 15 = 1505.6 twips.
    float columnX() const { return static_cast<float>((static_cast<double>(number) + 0.375) / columnsPerTwip_); }

    void drawCandle(Surface& Destin, float w) const {
        const Pen black{kBlack, 1, LineStyle::Solid};
        const float x = columnX();
        // Down (the close lower, so further down the screen) is red, as for one quote.
        const Colour body = last_.close > first_.open ? kRed : (last_.close < first_.open ? kGreen : kBlack);
        Destin.fillRect(x - w, bodyTop_, x + w, bodyBottom_, body);
        // The body spans every body in the column; the wicks stretch from it to the extremes, and
        // only when some merged quote had a range.
        if (!hasRange_) return;
        Destin.line(x, bottom_, x, bodyBottom_, black);
        Destin.line(x, bodyTop_, x, top_, black);
    }

    double columnsPerTwip_;
    // Quotes added since the last draw.
    int count_ = 0;
    // first_ gives the open and last_ the close of the merged candle or bar.
    DrawnPrices first_{}, last_{};
    float top_ = 0.0f, bottom_ = 0.0f, bodyTop_ = 0.0f, bodyBottom_ = 0.0f;
    bool hasRange_ = false;
};

}  // namespace

// ---- QuoteTable ---------------------------------------------------------------

void QuoteTable::redim(std::int32_t lastColumn) {
    // lastColumn + 1 empty columns; a negative lastColumn leaves the table empty. Dropping the
    // text cache makes text() size it again on the next read.
    quotes_.assign(lastColumn >= 0 ? static_cast<std::size_t>(lastColumn) + 1 : 0u, {});
    texts_.clear();
    made_.clear();
}

void QuoteTable::setQuote(std::int32_t column, float centre, const std::string& date,
                          const std::array<float, 5>& values, char decimalSeparator) {
    // A column outside the table ends in failSubscript before anything is written.
    if (column < 0 || column >= columnCount()) failSubscript();
    const auto k = static_cast<std::size_t>(column);
    DrawnQuote& q = quotes_[k];
    q.drawn = true;
    q.separator = decimalSeparator;
    q.centre = centre;
    q.values = values;
    q.date = date;
    // While a cache exists, clearing this column's bits makes the next read format the new numbers
    // instead of returning the old texts; with no cache there is nothing to clear.
    if (!made_.empty()) made_[k] = 0;
}

namespace {

// Row 0 is the centre x, row 1 the stored date, rows 2 to 5 the prices as "#.00#", and row 6 the
// volume from values[4].
std::string quoteText(int row, float centre, const std::string& date, const std::array<float, 5>& values,
                      char sep) {
    if (row == 0) return FormatGeneral(centre);
    if (row == 1) return date;
    const float v = values[static_cast<std::size_t>(row - 2)];
    if (row < 6) return FormatNumber(v, "#.00#", sep);
    // Volumes below 100000 are shown whole, larger ones in exponent form.
    return v < 100000.0f ? FormatNumber(v, "#", sep) : FormatNumber(v, "#.0000E+#", sep);
}

}  // namespace

// Both cell overloads come here. The returned string lives in the cache, so an edit to it holds
// until setQuote or redim discards that column's texts.
std::string& QuoteTable::text(int row, std::int32_t column) const {
    if (row < 0 || row > 6 || column < 0 || column >= columnCount()) failSubscript();
    // The first read after redim sizes the cache for every column at once.
    if (texts_.empty()) {
        texts_.resize(quotes_.size());
        made_.assign(quotes_.size(), 0);
    }
    const auto k = static_cast<std::size_t>(column);
    const auto r = static_cast<std::size_t>(row);
    // Seven rows fit in the eight bits of one byte, one bit per row.
    const auto bit = static_cast<std::uint8_t>(1u << r);
    if (!(made_[k] & bit)) {
        made_[k] = static_cast<std::uint8_t>(made_[k] | bit);
        const DrawnQuote& q = quotes_[k];
        // A column that no setQuote filled reads as an empty string.
        texts_[k][r] = q.drawn ? quoteText(row, q.centre, q.date, q.values, q.separator) : std::string();
    }
    return texts_[k][r];
}

std::string& QuoteTable::cell(int row, std::int32_t column) { return text(row, column); }

const std::string& QuoteTable::cell(int row, std::int32_t column) const { return text(row, column); }

// ---- scale --------------------------------------------------------------------

std::int32_t QuoteStep(std::int32_t GraphWidth, std::int32_t NrOfPoints) {
    // Rounded down in effect: the 0.50001 keeps the last quote inside 95 % of the width.
    return rounded(0.95 * GraphWidth / NrOfPoints - 0.50001);
}

// Takes the first step whose ten multiples cover the range; e.g. a range of 37 skips 2 (20 < 37)
// and takes 5 (50 >= 37), and a range of 0 takes 0.05.
void calcYgridStep(const ProgramState& st, UiServices& ui, QuoteChart& chart) {
    // 1000 is followed by 5000, not 2000: the table is the program's own.
    static constexpr float kSteps[18] = {0.05f, 0.1f,  0.2f,   0.5f,   1.0f,    2.0f,     5.0f,    10.0f,    20.0f,
                                         50.0f, 100.0f, 200.0f, 500.0f, 1000.0f, 5000.0f, 10000.0f, 50000.0f, 100000.0f};
    const float range = chart.view.GraphMax - chart.view.GraphMin;
    for (float s : kSteps) {
        if (10.0f * s >= range) {
            chart.YgridStep = s;
            return;
        }
    }
    // Only a range above ten times the last step reaches here; YgridStep keeps its old value.
    ReportRoutineError(st, ui, "frmMainChartelion.calcYgridStep", kSubscript, "Subscript out of range");
}

// Both limits become multiples of the step counted up from 0.
void calcGraphMin_and_Max(const ProgramState& st, UiServices& ui, QuoteChart& chart) {
    try {
        const float s = chart.YgridStep;
        // A step that is zero, negative or NaN would never let climb reach its target, so it is
        // reported as an overflow.
        if (!(s > 0.0f)) throw RoutineError{kOverflow, "Overflow"};
        // Repeated single-precision addition, as the scale has always been found.
        auto climb = [s](float from, float target) {
            float v = from;
            while (v < target) {
                const float next = v + s;
                // A step too small to change v at this size would loop forever, so it is reported
                // instead.
                if (next == v) throw RoutineError{kOverflow, "Overflow"};
                v = next;
            }
            return v;
        };
        // E.g. with step 5, GraphMin 37 and GraphMax 82: the first climb stops at 40 (target 36),
        // newMin is 35, and the second climbs from 35 past 83 to 85.
        const float b = climb(0.0f, chart.view.GraphMin - 0.2f * s);
        float newMin = b - s;
        // When GraphMin - 0.2 s is 0 or less, climb returns 0 and newMin would be -s, so the scale
        // starts at 0 instead.
        if (newMin < 0.0f) newMin = 0.0f;
        // Starting from newMin keeps the top on the same grid as the bottom.
        const float newMax = climb(newMin, chart.view.GraphMax + 0.2f * s);
        chart.view.GraphMin = newMin;
        chart.view.GraphMax = newMax;
    } catch (const RoutineError& e) {
        ReportRoutineError(st, ui, "frmMainChartelion.calcGraphMin_and_Max", e.number, e.description);
    }
}

void DrawHorGridLines(const ProgramState& st, UiServices& ui, QuoteChart& chart, int ZeroX, int ZeroY,
                      std::int32_t GraphHeight, std::int32_t GraphWidth, Surface& Destin) {
    try {
        const float scale = priceScale(GraphHeight, chart.view, 1.0f);
        const Pen grid{kGridGrey, 1, LineStyle::Solid};
        // A price text equal to the one printed below it says nothing new.
        const std::string* printedBelow = nullptr;
        // All twelve grid prices are stored even when their lines fall above the graph, because
        // WriteQuotesOnYAxis positions its labels from YgridValue.
        for (int i = 0; i < 12; ++i) {
            const float step = chart.YgridStep * static_cast<float>(i);
            chart.YgridValue[static_cast<std::size_t>(i)] = step + chart.view.GraphMin;
            const float y = static_cast<float>(ZeroY) + step * scale;
            // A line exactly at the top edge, or above it, is not drawn.
            if (y > static_cast<float>(ZeroY - GraphHeight)) {
                Destin.line(static_cast<float>(ZeroX), y, static_cast<float>(ZeroX + GraphWidth), y, grid);
                if (Destin.isPrinter()) {
                    const PriceLabel& label = chart.lblYaxisNumbers[static_cast<std::size_t>(i)];
                    // The texts come from lblYaxisNumbers as filled by an earlier
                    // WriteQuotesOnYAxis, because MakeQuotesGraph runs this function before it; an
                    // empty text is always passed on.
                    if (label.text.empty() || !printedBelow || *printedBelow != label.text)
                        Destin.text(static_cast<float>(ZeroX - label.width - 150),
                                    y - static_cast<float>(label.height) / 2.0f, label.text, Destin.foreColour());
                    // The comparison is with the line just below, whether or not that label was
                    // printed.
                    printedBelow = &label.text;
                }
            }
        }
    } catch (const RoutineError& e) {
        ReportRoutineError(st, ui, "frmMainChartelion.DrawHorGridLines", e.number, e.description);
    } catch (const std::exception& e) {
        ReportRoutineError(st, ui, "frmMainChartelion.DrawHorGridLines", kOverflow, e.what());
    }
}

void WriteQuotesOnYAxis(const ProgramState& st, UiServices& ui, QuoteChart& chart, const QuoteGraphLayout& layout,
                        std::array<LabelUpdate, 12>& labels) {
    try {
        // Everything is hidden first; label 0 stays hidden because the loop starts at 1.
        for (auto& l : labels) l.visible = false;
        const float range = chart.view.GraphMax - chart.view.GraphMin;
        const float factor = range == 0.0f ? -1.0f : -static_cast<float>(layout.graphHeight) / range;
        for (int i = 1; i < 12; ++i) {
            const auto k = static_cast<std::size_t>(i);
            const float v = chart.YgridValue[k];
            // E.g. a grid value of 40 gives "40." here and is then formatted again as "40".
            std::string caption = FormatNumber(v, "######0.##", chart.decimalSeparator);
            // Whole numbers show no separator.
            if (!caption.empty() && (caption.back() == '.' || caption.back() == ','))
                caption = FormatNumber(v, "######0", chart.decimalSeparator);
            const auto size = layout.priceLabelSize ? layout.priceLabelSize(caption) : std::pair<int, int>{0, 0};
            // Centres the label on its grid line. With graphTop 0, graphHeight 3000, a value 10
            // above GraphMin at -60 twips per unit and a label 200 high, top is 3000 - 600 - 100 =
            // 2300.
            const float top = static_cast<float>(layout.graphTop + layout.graphHeight) +
                              (v - chart.view.GraphMin) * factor - static_cast<float>(size.second) / 2.0f;
            labels[k].text = caption;
            labels[k].top = rounded(static_cast<double>(top));  // exact: float to double
            labels[k].left = layout.graphLeft - size.first - 40;
            // A label whose top would not fall below the graph's top stays hidden, but its text
            // and place are still set.
            labels[k].visible = top > static_cast<float>(layout.graphTop);
            // Kept for the printer, where DrawHorGridLines prints these texts beside the grid
            // lines.
            chart.lblYaxisNumbers[k] = {caption, size.first, size.second};
        }
    } catch (const std::exception& e) {
        ReportRoutineError(st, ui, "frmMainChartelion.WriteQuotesOnYAxis", kOverflow, e.what());
    }
}

void DrawEvgClosed(const ProgramState& st, UiServices& ui, QuoteChart& chart, int ZeroX, int ZeroY,
                   std::int32_t GraphHeight, std::int32_t GraphWidth, const std::vector<float>& EvgPer, Colour Kleur,
                   Surface& Destin) {
    // positie and i mark how far the drawing got, and both go into the error report.
    int positie = 10;
    std::int32_t i = 0;
    const ChartView& v = chart.view;
    try {
        // An empty view is spaced at half of 95 % of the width per quote.
        const std::int32_t dx =
            v.NrOfPoints == 0 ? rounded(0.95 * GraphWidth / 2.0) : QuoteStep(GraphWidth, v.NrOfPoints);
        const float scale = priceScale(GraphHeight, v, -1.0f);
        auto yOf = [&](float p) {
            // Rounds each point to whole twips.
            return static_cast<float>(std::nearbyint(static_cast<float>(ZeroY) + (p - v.GraphMin) * scale));
        };
        positie = 50;
        // In comparison mode this series also draws the time lines, starting from x 0, and records
        // their spacing.
        if (st.Compare) {
            std::int16_t spaces = spacesFor(v.NrOfPoints);
            // E.g. 150 points give spaces 10; with fewer than 130 records every quote gets its own
            // line.
            if (st.NrOfRecords < 13 * spaces) spaces = 1;
            chart.NrOfSpaces = spaces;
            drawTimeLines(Destin, 0, ZeroX + GraphWidth, ZeroY, GraphHeight, dx, spaces,
                          st.NrOfRecords + 3 * spaces - v.TellerStart);
        }
        const bool printer = Destin.isPrinter();
        // On the screen the pen takes the width from iEVGdikte when it is positive; printing
        // always uses width 1.
        const Pen pen{Kleur, printer ? 1 : (st.iEVGdikte > 0 ? st.iEVGdikte : 1), LineStyle::Solid};
        positie = 70;
        i = v.TellerStart;
        float x = static_cast<float>(ZeroX);
        // The printer passes 0 as pixel columns per twip; on the screen the polyline is given the
        // surface's pixel columns.
        ColumnPolyline line(Destin, pen, printer ? 0.0 : Destin.pixelColumnsPerTwip());
        line.moveTo(x, yOf(get(EvgPer, i)));
        positie = 100;
        // Quote TellerStart sits at ZeroX and each later one dx further right, up to the last
        // record.
        for (i = v.TellerStart + 1; i <= st.NrOfRecords; ++i) {
            x += static_cast<float>(dx);
            const float y = yOf(get(EvgPer, i));
            // Paper has no clipping of its own: only segments ending inside the graph are drawn.
            if (!printer || (y > static_cast<float>(ZeroY - GraphHeight) && y < static_cast<float>(ZeroY)))
                line.lineTo(x, y);
            else
                line.moveTo(x, y);
        }
        // Draws whatever the polyline still holds.
        line.finish();
        positie = 120;
    } catch (const RoutineError& e) {
        ReportRoutineError(st, ui, "frmMainChartelion.DrawEvgClosed", e.number, e.description,
                           {{"Positie", std::to_string(positie)},
                            {"NrOfRecords", std::to_string(st.NrOfRecords)},
                            {"TellerStart", std::to_string(v.TellerStart)},
                            {"i", std::to_string(i)}});
    }
}

void DrawHighLowQuotes(const ProgramState& st, UiServices& ui, QuoteChart& chart, int ZeroX, int ZeroY,
                       std::int32_t GraphHeight, std::int32_t GraphWidth, Surface& Destin) {
    const ChartView& v = chart.view;
    try {
        // With NrOfPoints 0 one step is the whole 95 % of the width, not half of it as in
        // DrawEvgClosed and WriteDateOnXaxis.
        const std::int32_t dx =
            v.NrOfPoints == 0 ? rounded(0.95 * GraphWidth - 0.50001) : QuoteStep(GraphWidth, v.NrOfPoints);

        // Time lines first, so that the bars cover them.
        const std::int16_t spaces = spacesFor(v.NrOfPoints);
        chart.NrOfSpaces = spaces;
        // The time lines run over the records in view plus three more spacings, and never a
        // negative count.
        std::int32_t c = st.NrOfRecords + 3 * spaces - v.TellerStart;
        if (c < 0) c = 0;
        drawTimeLines(Destin, ZeroX, ZeroX + GraphWidth, ZeroY, GraphHeight, dx, spaces, c);

        const bool screen = !Destin.isPrinter();
        // Columns 0..NrOfPoints; quote i goes into column i - TellerStart.
        if (screen) chart.quoteTable.redim(v.NrOfPoints);
        const float scale = priceScale(GraphHeight, v, -1.0f);
        // Kept in the chart for readers of the graph after this drawing.
        chart.ScalingYQ = scale;
        auto yOf = [&](float p) { return static_cast<float>(ZeroY) + (p - v.GraphMin) * scale; };
        // Half the body width, so a body is 0.4 dx wide.
        const float w = 0.2f * static_cast<float>(dx);
        const double columnsPerTwip = Destin.pixelColumnsPerTwip();
        QuoteColumn column(columnsPerTwip);

        for (std::int32_t i = v.TellerStart; i <= st.NrOfRecords; ++i) {
            const float open = get(st.QuoteOpen, i), high = get(st.QuoteHigh, i), low = get(st.QuoteLow, i),
                        close = get(st.QuoteClose, i);
            const float x = static_cast<float>(ZeroX + (i - v.TellerStart) * dx);
            const DrawnPrices q{x, yOf(open), yOf(high), yOf(low), yOf(close), high != low};
            // No pixel columns (0 or less) means each quote is drawn on its own.
            if (columnsPerTwip <= 0.0) {
                drawQuote(Destin, q, st.bCandleSticks, w, dx);
            } else {
                // Quotes close together, e.g. dx 12 twips at 15 twips per pixel, often share one
                // column and are merged into one shape.
                const std::int64_t at = PixelColumnOf(x, columnsPerTwip);
                // Entering a new column draws the held one first, so quotes are drawn from left to
                // right.
                if (!column.empty() && at != column.number) column.draw(Destin, st.bCandleSticks, w, dx);
                column.add(at, q);
            }
            // The table gets the prices, not the screen y, with x at the middle of the quote's
            // step.
            if (screen)
                chart.quoteTable.setQuote(i - v.TellerStart, x + 0.5f * static_cast<float>(dx), get(st.Datum, i),
                                          {open, high, low, close, get(st.QuoteVolume, i)}, chart.decimalSeparator);
        }
        // The last column is still held after the loop and is drawn here.
        if (!column.empty()) column.draw(Destin, st.bCandleSticks, w, dx);
    } catch (const RoutineError& e) {
        ReportRoutineError(st, ui, "frmMainChartelion.DrawHighLowQuotes", e.number, e.description);
    }
}

bool ConvertDateLang(const ProgramState& st, UiServices& ui, std::string& sDatum) {
    // Too short to hold two separators and three parts; the text stays as it is and nothing is
    // reported.
    if (sDatum.size() < 6) return false;
    std::string text;
    // Double quotes are dropped from the text being split; on failure sDatum keeps them.
    for (char ch : sDatum)
        if (ch != '"') text += ch;
    // Two separators, the second far enough in to leave room for month and day.
    auto splitAt = [&text](char sep) -> std::optional<std::array<std::string, 3>> {
        const auto first = text.find(sep);
        if (first == std::string::npos) return std::nullopt;
        const auto second = text.find(sep, first + 1);
        // The second separator must stand at index 3 or later; e.g. "1/2/03" passes with it at 3,
        // "1//03" fails with it at 2.
        if (second == std::string::npos || second + 1 < 4) return std::nullopt;
        // A third separator, if any, ends the year part.
        auto third = text.find(sep, second + 1);
        return std::array<std::string, 3>{text.substr(0, first), text.substr(first + 1, second - first - 1),
                                          text.substr(second + 1, third == std::string::npos ? std::string::npos
                                                                                           : third - second - 1)};
    };
    auto parts = splitAt('/');
    // Dashes are tried only when slashes do not give a date.
    if (!parts) parts = splitAt('-');
    if (!parts) {
        ReportRoutineError(st, ui, "frmMainChartelion.ConvertDateLang", err::DateConversion,
                           Catalog(st.sTaal).line(txt::main::msgDateConversion),
                           {{"Datum", text}, {"Jaar", ""}, {"Maand", ""}, {"Dag", ""}});
        return false;
    }
    const auto& [month, day, year] = *parts;
    // E.g. "03/15/99" becomes "15-03-99".
    sDatum = day + "-" + month + "-" + year;
    return true;
}

void WriteDateOnXaxis(const ProgramState& st, UiServices& ui, QuoteChart& chart, int ZeroX, int ZeroY,
                      std::int32_t GraphWidth, Surface& Destin, int tickBottom, std::array<LabelUpdate, 5>* labels) {
    const ChartView& v = chart.view;
    try {
        const std::int32_t dx =
            v.NrOfPoints == 0 ? rounded(0.95 * GraphWidth / 2.0) : QuoteStep(GraphWidth, v.NrOfPoints);
        // Stored for readers of the graph, such as the read-outs and the indicator graph.
        chart.XStep = static_cast<std::int16_t>(dx);
        const double spacing = static_cast<double>(v.NrOfPoints) * dx / 4.0;
        const bool printer = Destin.isPrinter();
        for (int i = 0; i < 5; ++i) {
            // The five dates sit at quarter points ending at the newest record; e.g. 100 points
            // and 500 records give records 400, 425, 450, 475 and 500.
            std::int32_t k = st.NrOfRecords - rounded(0.00001 + static_cast<double>(v.NrOfPoints) * (4 - i) / 4.0);
            if (k < 0) k = 0;
            std::string caption = get(st.Datum, k);
            const bool converted = ConvertDateLang(st, ui, caption);
            const bool shortText = get(st.Datum, k).size() < 6;
            // The tick's x from the view's start; in the example record 400 gives 0 and record 500
            // gives 100 dx.
            const std::int32_t tickX = dx * (k + v.NrOfPoints - st.NrOfRecords);
            // Labels are spread evenly at a quarter of the view apart, starting 350 twips left of
            // ZeroX.
            const int labelX = rounded(ZeroX - 350 + spacing * i);
            if (printer) {
                Destin.text(static_cast<float>(labelX), static_cast<float>(ZeroY) + Destin.textHeight(caption) / 4.0f,
                            caption, Destin.foreColour());
                Destin.line(static_cast<float>(tickX + ZeroX), static_cast<float>(ZeroY),
                            static_cast<float>(tickX + ZeroX), static_cast<float>(ZeroY - 60),
                            Pen{Destin.foreColour(), 1, LineStyle::Solid});
            } else {
                if (labels) {
                    LabelUpdate& l = (*labels)[static_cast<std::size_t>(i)];
                    // A date that neither converted nor was short leaves the label's old text.
                    if (converted || shortText) l.text = caption;
                    l.left = labelX;
                }
                // Screen ticks are measured from the quote graph's own left, 100 twips up from its
                // bottom; printed ticks are offset by ZeroX and 60 twips high.
                Destin.line(static_cast<float>(tickX), static_cast<float>(tickBottom), static_cast<float>(tickX),
                            static_cast<float>(tickBottom - 100), Pen{kTickGrey, 1, LineStyle::Solid});
            }
        }
    } catch (const RoutineError& e) {
        ReportRoutineError(st, ui, "frmMainChartelion.WriteDateOnXaxis", e.number, e.description);
    }
}

namespace {

// The header over the graph: stock name with the last close, the last day's
// change with its arrow.
void headerLabels(const ProgramState& st, const QuoteChart& chart, QuoteGraphLabels& labels) {
    // The change is the last close minus the one before it; its sign picks the arrow.
    const std::int32_t N = st.NrOfRecords;
    const char sep = chart.decimalSeparator;
    const float previous = get(st.QuoteClose, N - 1);
    const float D = get(st.QuoteClose, N) - previous;
    std::string difference;
    if (D > 0.0f) {
        labels.arrow = 1;
        difference = "+" + FormatNumber(D, "#0.00", sep);
    } else if (D < 0.0f) {
        labels.arrow = -1;
        difference = FormatNumber(D, "#0.00", sep);
    } else {
        labels.arrow = 0;
        difference = "+/- 0.0";
    }
    // Without a previous close there is no percentage, and the whole change text is cleared rather
    // than divided by zero.
    if (previous == 0.0f)
        difference.clear();
    else
        difference += " ; " + FormatNumber(100.0f * D / previous, "#0.00", sep) + "%";
    labels.difference.text = difference;
    labels.stockName.text = st.Stock + "     Close=" + FormatGeneral(get(st.QuoteClose, N), sep);
}

}  // namespace

void MakeQuotesGraph(ProgramState& st, UiServices& ui, QuoteChart& chart, Surface& Destin,
                     const QuoteGraphLayout& layout, QuoteGraphLabels& labels) {
    // voortgang holds the last step that finished and goes into the error report.
    std::string voortgang;
    try {
        Destin.clear();
        ChartView& v = chart.view;
        // Two or fewer records leave the graph cleared with nothing drawn.
        if (st.NrOfRecords <= 2) {
            v.TellerStart = 0;
            ui.setBusy(false);
            return;
        }
        CalcMaxMinQuotes(st, ui, v, st.QuoteHigh, st.QuoteLow);
        if (v.NrOfPoints == 0) {
            // The newest date could not be placed in time, so the period means
            // nothing: show every quote rather than a view of one day drawn at
            // half the graph's width per quote.
            v.NrOfPoints = st.NrOfRecords;
            v.TellerStart = 0;
            v.GraphMax = 0.0f;
            v.GraphMin = 99999.0f;
            // The scan keeps the highest high and the lowest low over every record.
            for (std::int32_t i = 0; i <= st.NrOfRecords; ++i) {
                if (get(st.QuoteHigh, i) > v.GraphMax) v.GraphMax = st.QuoteHigh[static_cast<std::size_t>(i)];
                if (get(st.QuoteLow, i) < v.GraphMin) v.GraphMin = st.QuoteLow[static_cast<std::size_t>(i)];
            }
        }
        voortgang = "CalcMaxMinQuotes done";

        chart.QuotesScaleHeight = layout.innerHeight;
        chart.QuotesScaleWidth = layout.innerWidth;
        // The drawing area's bottom is price GraphMin, and x starts at its left edge.
        const int ZeroY = layout.innerHeight;
        const int ZeroX = 0;

        // The order matters. The grid step needs the view's range, the limits need the step, the
        // lines need both, and the labels read the YgridValue that DrawHorGridLines writes.
        calcYgridStep(st, ui, chart);
        voortgang = "calcYgridStep done";
        calcGraphMin_and_Max(st, ui, chart);
        voortgang = "calcGraphMin_and_Max done";
        DrawHorGridLines(st, ui, chart, ZeroX, ZeroY, chart.QuotesScaleHeight, chart.QuotesScaleWidth, Destin);
        voortgang = "DrawHorGridLines done";
        WriteQuotesOnYAxis(st, ui, chart, layout, labels.price);
        voortgang = "WriteQuotesOnYaxis done";

        // Each average is computed from TellerStart, then drawn before the bars, so the bars cover
        // it.
        calcEVGfunc(st, ui, st.QuoteClose, st.EvgPeriod1, v.TellerStart, st.NrOfRecords, st.varEVG1);
        voortgang = "varEVG1 done";
        DrawEvgClosed(st, ui, chart, ZeroX, ZeroY, chart.QuotesScaleHeight, chart.QuotesScaleWidth, st.varEVG1,
                      st.KleurEVG1, Destin);
        voortgang = "DrawEvgClosed1 done";
        calcEVGfunc(st, ui, st.QuoteClose, st.EvgPeriod2, v.TellerStart, st.NrOfRecords, st.varEVG2);
        voortgang = "varEVG2 done";
        DrawEvgClosed(st, ui, chart, ZeroX, ZeroY, chart.QuotesScaleHeight, chart.QuotesScaleWidth, st.varEVG2,
                      st.KleurEVG2, Destin);
        voortgang = "DrawEvgClosed2 done";

        // Also sets NrOfSpaces and ScalingYQ and refills the read-out table.
        DrawHighLowQuotes(st, ui, chart, ZeroX, ZeroY, chart.QuotesScaleHeight, chart.QuotesScaleWidth, Destin);
        voortgang = "DrawHighLowQuotes done";

        headerLabels(st, chart, labels);
        voortgang = "lblStockName.Caption done";

        const std::string first = ConvertDate(st, ui, get(st.Datum, v.TellerStart));
        voortgang = "EersteDatum1 done";
        // When the first date in view cannot be converted, the close label and the time axis are
        // left as they were.
        if (first.empty()) {
            ui.setBusy(false);
            return;
        }
        labels.closeStart.text =
            "           |" + FormatGeneral(get(st.QuoteClose, v.TellerStart), chart.decimalSeparator) + "    ";
        voortgang = "EersteDatum2 done";
        // The labels are placed on the window from graphLeft; the ticks go to the bottom of the
        // drawing area.
        WriteDateOnXaxis(st, ui, chart, layout.graphLeft, layout.dateLabelTop, chart.QuotesScaleWidth, Destin,
                         layout.innerHeight, &labels.date);
        voortgang = "WriteDateOnXaxis done";
        ui.setBusy(false);
    } catch (const RoutineError& e) {
        ReportRoutineError(st, ui, "frmMainChartelion.MakeQuotesGraph", e.number, e.description,
                           {{"strVoortgang", voortgang}});
    } catch (const std::exception& e) {
        ReportRoutineError(st, ui, "frmMainChartelion.MakeQuotesGraph", kOverflow, e.what(),
                           {{"strVoortgang", voortgang}});
    }
}

void DrawBollingerBands(ProgramState& st, UiServices& ui, IndicatorData& ind, QuoteChart& chart, Surface& Destin,
                        std::int32_t innerWidth, std::int32_t innerHeight) {
    // The bands are computed only when BollingerDone is not set; both are drawn with the scale
    // height stored by the last quote graph, from x 0.
    if (!st.BollingerDone) calcBollinger(st, ui, ind, chart.view.TellerStart);
    DrawEvgClosed(st, ui, chart, 0, innerHeight, chart.QuotesScaleHeight, innerWidth, ind.BollingerUp, kRed, Destin);
    DrawEvgClosed(st, ui, chart, 0, innerHeight, chart.QuotesScaleHeight, innerWidth, ind.BollingerDown, kRed, Destin);
}

}  // namespace chartelion
