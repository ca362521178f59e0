/*
 * Draws one indicator graph on a Surface, screen or printer. DrawPrintIndicator finds the
 * indicator's row and computes its data when not yet done. It asks the row's scale routine for the
 * zero line, scaling and up to five labels, then draws the scale and time lines followed by either
 * a line or bars. DrawIndicatorScaleLines runs before DrawIndicatorGraph because it stores
 * chart.XStep, which the line routine steps by. An optional IndicatorScreen receives label texts,
 * visibility and tops; printing passes none. Each routine catches RoutineError and reports it
 * under its own routine name.
 */
#include "core/charting/IndicatorGraph.h"

#include <cmath>
#include <exception>

#include "core/charting/ChartSupport.h"
#include "core/charting/PixelColumns.h"
#include "core/indicators/IndicatorSupport.h"
#include "core/shell/ErrorReport.h"
#include "core/shell/NumberText.h"
#include "core/store/FileRoutines.h"

namespace chartelion {

using namespace indicators_detail;
using namespace chart_detail;

namespace {

constexpr Colour kScaleGrey = RGB(100, 100, 100);
constexpr Colour kMacdScale = RGB(0, 80, 80);
constexpr Colour kDottedGrey = RGB(80, 80, 80);

// rounded() works in double; a float converts to it exactly, so this is the
// same rounding without a silent promotion.
int roundedTwips(float v) { return rounded(static_cast<double>(v)); }

}  // namespace

// ---- scale lines ------------------------------------------------------------------

void DrawIndicatorScaleLines(const ProgramState& st, UiServices& ui, const IndicatorData& ind, QuoteChart& chart,
                             int ZeroX, int ZeroY, std::int32_t GraphWidth, std::int32_t GraphHeight, float ScalingYI,
                             const std::string& IndicType, Surface& Destin, const std::array<float, 5>& Y_values,
                             IndicatorScreen* screen) {
    // Nothing is drawn while st.Fout is set.
    if (st.Fout) return;
    try {
        // An unknown tag gives no row: the lines are then bounded by the graph box, and no dotted
        // level is drawn.
        const IndicatorRow* row = FindIndicatorByTag(IndicType);
        const bool middleZero = row && row->zeroInMiddle;
        const float zero = static_cast<float>(ZeroY);
        auto placeLabel = [&](int k, float y) {
            // Labels sit 80 twips above their line, moved by graphTop into the screen's
            // coordinates.
            if (screen)
                screen->value[static_cast<std::size_t>(k)].top =
                    roundedTwips(y + static_cast<float>(screen->graphTop) - 80.0f);
        };
        // With the zero line in the middle the lines are kept inside the box
        // itself: on the screen the picture box, 0 to its height; on paper
        // the box around the zero line, wherever the page has it.
        float boxTop = 0.0f, boxBottom = static_cast<float>(GraphHeight);
        // On paper ZeroY is the zero line in the middle: ZeroY 5000 with height 1800 gives a box
        // from 4100 to 5900.
        if (middleZero && Destin.isPrinter()) {
            boxBottom = static_cast<float>(rounded(ZeroY + GraphHeight / 2.0));
            boxTop = boxBottom - static_cast<float>(GraphHeight);
        }
        for (int k = 0; k < 5; ++k) {
            // A line outside the box is skipped and, on the screen, its label is hidden.
            const float y = ScalingYI * Y_values[static_cast<std::size_t>(k)] + zero;
            const bool outside = middleZero ? (y > boxBottom || y < boxTop)
                                      : (y > zero || y < static_cast<float>(ZeroY - GraphHeight));
            if (outside) {
                if (screen) screen->value[static_cast<std::size_t>(k)].visible = false;
                continue;
            }
            Destin.line(static_cast<float>(ZeroX), y, static_cast<float>(ZeroX + GraphWidth), y,
                        Pen{middleZero ? kMacdScale : kScaleGrey, 1, LineStyle::Solid});
            placeLabel(k, y);
        }

        const Pen dotted{kDottedGrey, 1, LineStyle::Dot};
        std::optional<float> middle;
        // The dotted level is placed like a value: its distance above the scale minimum, times
        // ScalingYI, from ZeroY. Label slot 2 moves to it.
        if (row && row->dottedLevel) middle = zero + (*row->dottedLevel - ScaleMinimum(*row, ind)) * ScalingYI;
        if (middle) {
            Destin.line(static_cast<float>(ZeroX), *middle, static_cast<float>(ZeroX + GraphWidth), *middle, dotted);
            placeLabel(2, *middle);
        }

        const ChartView& v = chart.view;
        if (v.NrOfPoints != 0) {
            // XStep is stored here for DrawIndicatorGraph, which steps by it.
            const std::int32_t dx = QuoteStep(GraphWidth, v.NrOfPoints);
            chart.XStep = static_cast<std::int16_t>(dx);
            // spaces is at least 1 so the loop advances, and a time line is drawn every spaces
            // quotes. Example: dx 30 and spaces 5 put lines at ZeroX + 150, ZeroX + 300, and so
            // on, until the right edge ends the loop.
            const std::int32_t spaces = chart.NrOfSpaces == 0 ? 1 : chart.NrOfSpaces;
            std::int32_t c = st.NrOfRecords + 3 * spaces - v.TellerStart;
            if (c < 0) c = 0;
            // Middle-zero graphs have ZeroY in the middle, so their time lines start half a height
            // below it.
            const std::int32_t bottom = middleZero ? rounded(ZeroY + GraphHeight / 2.0) : ZeroY;
            std::int64_t x = ZeroX;
            for (std::int64_t j = 0; j <= c; j += spaces) {
                x += static_cast<std::int64_t>(dx) * spaces;
                if (x >= ZeroX + GraphWidth) break;
                Destin.line(static_cast<float>(x), static_cast<float>(bottom), static_cast<float>(x),
                            static_cast<float>(bottom - GraphHeight), dotted);
            }
        }
    } catch (const RoutineError& e) {
        ReportRoutineError(st, ui, "frmMainChartelion.DrawIndicatorScaleLines", e.number, e.description);
    }
}

// ---- the indicator line --------------------------------------------------------------

void DrawIndicatorGraph(const ProgramState& st, UiServices& ui, const IndicatorData& ind, const QuoteChart& chart,
                        int ZeroX, int ZeroY, std::int32_t /*GraphWidth*/, std::int32_t /*GraphHeight*/,
                        float MinValue, float ScalingYI, const std::vector<float>& Indicator,
                        const std::string& IndType, Surface& Destin) {
    // positie and i live outside the try so the report can show how far the drawing got.
    int positie = 5;
    std::int32_t i = 0;
    const std::int32_t start = chart.view.TellerStart;
    try {
        const float zero = static_cast<float>(ZeroY);
        auto yOf = [&](const std::vector<float>& series, float factor, std::int32_t k) {
            // A value equal to MinValue lies on ZeroY.
            return zero + (factor * get(series, k) - MinValue) * ScalingYI;
        };
        auto drawLine = [&](const std::vector<float>& series, float factor, const Pen& pen) {
            // A series that ends before the view starts carries its last value.
            i = start;
            const std::int32_t first =
                start < static_cast<std::int32_t>(series.size()) ? start : static_cast<std::int32_t>(series.size()) - 1;
            float x = static_cast<float>(ZeroX);
            ColumnPolyline line(Destin, pen, Destin.pixelColumnsPerTwip());
            line.moveTo(x, yOf(series, factor, first));
            for (i = start + 1; i <= st.NrOfRecords; ++i) {
                // x advances by the XStep that DrawIndicatorScaleLines stored.
                x += static_cast<float>(chart.XStep);
                line.lineTo(x, yOf(series, factor, i));
            }
            line.finish();
        };
        positie = 10;
        // Paper always gets width 1; the screen uses st.iIlijn when it is positive.
        const int width = Destin.isPrinter() ? 1 : (st.iIlijn > 0 ? st.iIlijn : 1);
        positie = 20;
        drawLine(Indicator, 1.0f, Pen{st.KleurIlijn, width, LineStyle::Solid});
        positie = 21;
        if (const IndicatorRow* row = FindIndicatorByTag(IndType)) {
            positie = 30;
            // Guides without a series are skipped. Each other guide is read from ind through its
            // member pointer, multiplied by its factor and drawn in its own colour, and positie
            // rises by 10 for each.
            for (const GuideLine& guide : row->guides) {
                if (!guide.values) continue;
                drawLine(ind.*guide.values, guide.factor, Pen{guide.colour, 1, LineStyle::Solid});
                positie += 10;
            }
        }
        positie = 50;
    } catch (const RoutineError& e) {
        ReportRoutineError(st, ui, "frmMainChartelion.DrawIndicatorGraph", e.number, e.description,
                           {{"Positie", std::to_string(positie)},
                            {"i", std::to_string(i)},
                            {"ZeroY", std::to_string(ZeroY)},
                            {"TellerStart", std::to_string(start)},
                            {"ubound(Indicator)", std::to_string(static_cast<std::int64_t>(Indicator.size()) - 1)},
                            {"MinValue", FormatGeneral(MinValue)},
                            {"ScalingYI", FormatGeneral(ScalingYI)}});
    }
}

// ---- bars ------------------------------------------------------------------------

void DrawIndicatorHistogram(ProgramState& st, UiServices& ui, const IndicatorData& ind, const QuoteChart& chart,
                            int ZeroX, int ZeroY, std::int32_t GraphWidth, std::int32_t GraphHeight, float ScalingYI,
                            const std::vector<float>& series, const std::string& tag, Surface& Destin) {
    const ChartView& v = chart.view;
    // Two or fewer records, an error state or an empty view draw nothing.
    if (st.NrOfRecords <= 2 || st.Fout || v.NrOfPoints == 0) return;
    try {
        const std::int32_t dx = QuoteStep(GraphWidth, v.NrOfPoints);
        // Widths outside 1 to 5 are reset to 1 in st itself, so the reset stays for later calls.
        if (st.iVolWidth < 1 || st.iVolWidth > 5) st.iVolWidth = 1;
        if (st.iMacdWidth < 1 || st.iMacdWidth > 5) st.iMacdWidth = 1;
        const float zero = static_cast<float>(ZeroY);
        float x = static_cast<float>(ZeroX);

        const IndicatorRow* row = FindIndicatorByTag(tag);
        // Every row that is not volume bars, unknown tags included, takes the coloured-bar path.
        if (!row || row->drawing != IndicatorDrawing::VolumeBars) {
            // With MacdColors, a bar with a larger y than the one before is red and one with a
            // smaller y is green. Otherwise all bars are blue, and a bar equal to the one before
            // is blue either way.
            const Colour up = st.MacdColors ? kGreen : kBlue;
            const Colour down = st.MacdColors ? kRed : kBlue;
            // Index 0 gives the first bar of the view something to compare with.
            float previous = static_cast<float>(roundedTwips(ScalingYI * get(series, 0) + zero));
            ColumnBars bars(Destin, zero, Destin.pixelColumnsPerTwip());
            // This bar and the view's first bar both stand at ZeroX, since x moves only inside the
            // loop.
            bars.add(x, previous, Pen{kBlue, 1, LineStyle::Solid});
            for (std::int32_t i = v.TellerStart; i <= st.NrOfRecords; ++i) {
                const float y = static_cast<float>(roundedTwips(ScalingYI * get(series, i) + zero));
                const Colour c = y > previous ? down : (y < previous ? up : kBlue);
                bars.add(x, y, Pen{c, st.iMacdWidth, LineStyle::Solid});
                previous = y;
                x += static_cast<float>(dx);
            }
            return;
        }

        // The average goes through each pixel column before the column's bars, as
        // each piece of it goes before its quote's bar.
        ColumnPolyline average(Destin, Pen{kBlue, 1, LineStyle::Solid}, Destin.pixelColumnsPerTwip());
        ColumnBars bars(Destin, zero, Destin.pixelColumnsPerTwip());
        average.moveTo(x, zero + get(ind.AvgVolume, v.TellerStart) * ScalingYI);
        const float top = static_cast<float>(ZeroY - GraphHeight);
        for (std::int32_t i = v.TellerStart; i <= st.NrOfRecords; ++i) {
            const float ay = static_cast<float>(roundedTwips(zero + get(ind.AvgVolume, i) * ScalingYI));
            average.lineTo(x, ay);
            // Index 0 has no previous day to compare with, so it gets no bar; the average still
            // gets its point.
            if (i > 0) {
                float y = static_cast<float>(roundedTwips(ScalingYI * get(series, i) + zero));
                if (y < top) y = top;  // the scale stops short of the largest volumes
                Colour c = kBlack;
                // Green when the day's low is above the previous day's high, red when its high is
                // below the previous day's low, black otherwise.
                if (get(st.QuoteLow, i) > get(st.QuoteHigh, i - 1))
                    c = kGreen;
                else if (get(st.QuoteHigh, i) < get(st.QuoteLow, i - 1))
                    c = kRed;
                bars.add(x, y, Pen{c, st.iVolWidth, LineStyle::Solid});
            }
            x += static_cast<float>(dx);
        }
        average.finish();
        bars.finish();
    } catch (const RoutineError& e) {
        ReportRoutineError(st, ui, "frmMainChartelion.DrawIndicatorHistogram", e.number, e.description);
    }
}

// ---- scale set-up -------------------------------------------------------------------

namespace {

// The comparison stock of the cboRS entry, read as the relative strength
// reads it. The stock itself needs no reading: it is refused before its
// quotes are looked at.
RsComparison readComparison(ProgramState& st, UiServices& ui, const std::string& rsItem) {
    // StockList.clx in st.Pad names the comparison file of the chosen entry. Its quotes are read
    // only when there is a name and it is not the stock's own file; otherwise text is left as
    // RsComparison has it.
    const std::string stockList = ReadFileFromDisk(st, ui, st.Pad + "StockList.clx");
    RsComparison c;
    c.fileName = RsComparisonFileName(stockList, rsItem);
    if (!c.fileName.empty() && c.fileName != st.FileNameQuotes)
        c.text = ReadFileFromDisk(st, ui, st.QuotesS + c.fileName);
    return c;
}

void computeWhenNotDone(const IndicatorRow& row, ProgramState& st, UiServices& ui, IndicatorData& ind,
                        std::int32_t& TellerStart, IndicatorScreen* screen) {
    // A row whose data is done needs nothing. run.comparison points at a local that lives until
    // compute returns, and a relative-strength result is handed to the screen when there is one.
    if (IndicatorDone(row, st)) return;
    IndicatorRun run(st, ui, ind, TellerStart);
    RsComparison comparison;
    if (row.needsComparison) {
        comparison = readComparison(st, ui, screen ? screen->rsItem : std::string());
        run.comparison = &comparison;
    }
    row.compute(run);
    if (screen && run.rs) screen->rs = run.rs;
}

}  // namespace

void DrawPrintIndicator(ProgramState& st, UiServices& ui, IndicatorData& ind, QuoteChart& chart, int Index, int ZeroX,
                        int ZeroY, std::int32_t GraphWidth, std::int32_t GraphHeight, Surface& Destin,
                        IndicatorScreen* screen) {
    try {
        // An unknown index draws nothing.
        const IndicatorRow* row = FindIndicator(Index);
        if (!row) return;
        computeWhenNotDone(*row, st, ui, ind, chart.view.TellerStart, screen);

        const IndicatorScale sc = row->scale(*row, ScaleInput{ind, ZeroY, GraphHeight, chart.decimalSeparator});
        // Without a range nothing is drawn: busy is cleared and the screen is asked to show its
        // message.
        if (!sc.hasRange) {
            ui.setBusy(false);
            if (screen) screen->showMessage = true;
            return;
        }
        if (screen) {
            for (std::size_t k = 0; k < 5; ++k) {
                // Labels with text are set and shown, the others hidden. DrawIndicatorScaleLines
                // may then hide a label whose line falls outside the box.
                if (sc.label[k]) screen->value[k].text = *sc.label[k];
                screen->value[k].visible = sc.label[k].has_value();
            }
        }

        const std::string tag = row->tag;
        const std::vector<float>& series = row->drawn(st, ind);
        // sc.y0, the scale's zero line, is passed as ZeroY to every drawing routine.
        DrawIndicatorScaleLines(st, ui, ind, chart, ZeroX, sc.y0, GraphWidth, GraphHeight, sc.ScalingYI, tag, Destin,
                                sc.Y, screen);
        // Line rows get a line; every other drawing kind goes to the histogram routine.
        if (row->drawing == IndicatorDrawing::Line)
            DrawIndicatorGraph(st, ui, ind, chart, ZeroX, sc.y0, GraphWidth, GraphHeight, sc.m, sc.ScalingYI, series,
                               tag, Destin);
        else
            DrawIndicatorHistogram(st, ui, ind, chart, ZeroX, sc.y0, GraphWidth, GraphHeight, sc.ScalingYI, series,
                                   tag, Destin);
        ui.setBusy(false);
    } catch (const RoutineError& e) {
        ReportRoutineError(st, ui, "frmMainChartelion.DrawPrintIndicator", e.number, e.description);
    } catch (const std::exception& e) {
        // Other exceptions are reported as kOverflow with their own text.
        ReportRoutineError(st, ui, "frmMainChartelion.DrawPrintIndicator", kOverflow, e.what());
    }
}

}  // namespace chartelion
