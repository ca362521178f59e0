/*
 * Turns mouse positions in the quote graph into prices and text, moves the four trend lines, finds
 * a clicked day in the read-out table and places a dropped quote box. The functions share no
 * state: each reads the chart's scale or the table as the last drawing left them. FindQuoteColumn
 * yields the column that QuoteBoxValues then reads.
 */
#include "core/charting/Interaction.h"

#include <algorithm>
#include <cmath>

#include "core/shell/NumberText.h"
#include "core/store/Dates.h"

namespace chartelion {

std::array<TrendLine, 4> InitialTrendLines() {
    return {TrendLine{3615.0f, 2955.0f, 6870.0f, 3255.0f, false}, TrendLine{3615.0f, 3090.0f, 6900.0f, 3405.0f, false},
            TrendLine{3600.0f, 3255.0f, 6900.0f, 3570.0f, false}, TrendLine{3615.0f, 3375.0f, 6810.0f, 3675.0f, false}};
}

float PriceAtY(const QuoteChart& chart, float y) {
    // A zero ScalingYQ means no scale was set up yet, and returning GraphMin also avoids dividing
    // by zero.
    if (chart.ScalingYQ == 0.0f) return chart.view.GraphMin;
    // Example: QuotesScaleHeight 3000, ScalingYQ -10, GraphMin 50 and y 2000 give (2000 - 3000) /
    // -10 + 50 = 150.
    return (y - static_cast<float>(chart.QuotesScaleHeight)) / chart.ScalingYQ + chart.view.GraphMin;
}

std::string PriceReadOut(float price, char decimalSeparator) {
    return "<--" + FormatNumber(price, "#0.00", decimalSeparator);
}

std::string DrawingToolTip(int ActiveLine, float price1, float price2, char decimalSeparator) {
    return "Line " + std::to_string(ActiveLine + 1) + "       " + FormatNumber(price1, "#0.00", decimalSeparator) +
           "  ;     " + FormatNumber(price2, "#0.00", decimalSeparator);
}

void MoveLineEnd(TrendLine& line, bool leftDown, bool rightDown, int shift, float X, float Y) {
    if (leftDown) {
        line.X1 = X;
        // Any nonzero shift state copies the other end's height, not only Shift.
        line.Y1 = shift != 0 ? line.Y2 : Y;
    }
    if (rightDown) {
        line.X2 = X;
        line.Y2 = shift != 0 ? line.Y1 : Y;
    }
}

void SnapLineHorizontal(TrendLine& line, int shift, bool leftDown, bool rightDown) {
    // Only Shift alone passes this check; Shift with Ctrl gives 3 and returns. When both buttons
    // are down, the left end snaps.
    if (shift != mouse::ShiftKey) return;
    if (leftDown)
        line.Y1 = line.Y2;
    else if (rightDown)
        line.Y2 = line.Y1;
}

std::int32_t FindQuoteColumn(const QuoteTable& table, std::int32_t lastColumn, float X) {
    // Clamping keeps a lastColumn past the table's end from reading beyond it.
    const std::int32_t last = std::min(lastColumn, table.columnCount() - 1);
    for (std::int32_t k = 0; k <= last; ++k) {
        const std::string& centre = table.cell(0, k);
        if (centre.empty()) continue;  // a column the drawing did not reach
        // Row 0 holds each column's centre x as text. Example: centres 100, 200 and 300 with X 150
        // give column 1.
        if (static_cast<float>(Val(centre)) >= X) return k;
    }
    return -1;
}

std::string QuoteBoxValues(const ProgramState& st, UiServices& ui, const QuoteTable& table, std::int32_t column) {
    std::string text = ConvertDate(st, ui, table.cell(1, column)) + "\r\n";
    for (int row = 2; row <= 6; ++row) text += table.cell(row, column) + "\r\n";
    return text;
}

DropPoint DropPosition(DropTarget target, int targetLeft, int targetTop, int X, int Y) {
    switch (target) {
        case DropTarget::QuoteGraph:
        case DropTarget::QuoteBox:
            return {targetLeft + X, targetTop + Y};
        case DropTarget::QuoteBoxLabel:
            // The label stands 120 twips below the box's top.
            return {targetLeft + X, targetTop + Y + 120};
        case DropTarget::Window:
            break;
    }
    // A drop on the window itself already has window coordinates.
    return {X, Y};
}

std::pair<std::int16_t, std::int16_t> PointerPixel(int formLeft, int formTop, int Xoffset, int Yoffset,
                                                   float twipsPerPixelX, float twipsPerPixelY) {
    auto pixel = [](int twips, float perPixel) {
        // Example: 1500 twips at 15 twips per pixel gives pixel 100.
        return static_cast<std::int16_t>(std::nearbyint(static_cast<float>(twips) / perPixel));
    };
    return {pixel(formLeft + Xoffset, twipsPerPixelX), pixel(formTop + Yoffset, twipsPerPixelY)};
}

}  // namespace chartelion
