#pragma once
// Working with the quote graph by mouse: the price of a mouse position, the
// quote box's read-out of a clicked day, the four trend lines and where a
// dragged quote box lands. Coordinates are twips in the graph's drawing area.

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "core/charting/QuoteGraph.h"
#include "core/shell/ProgramState.h"
#include "core/shell/UiServices.h"

namespace chartelion {

// Mouse buttons and shift-state keys as the handlers receive them.
namespace mouse {
inline constexpr int Left = 1;
inline constexpr int Right = 2;
inline constexpr int ShiftKey = 1;
inline constexpr int CtrlKey = 2;
inline constexpr int AltKey = 4;
}  // namespace mouse

// One trend line: its two end points in the quote graph's coordinates.
struct TrendLine {
    float X1 = 0.0f, Y1 = 0.0f, X2 = 0.0f, Y2 = 0.0f;
    bool Visible = false;
};

// Lijn(0..3) as the window starts: hidden, at their design places.
std::array<TrendLine, 4> InitialTrendLines();

// The price at height y of the quote graph shown last:
// (y - QuotesScaleHeight) / ScalingYQ + GraphMin. Before anything was drawn
// (no scale yet) it is GraphMin.
float PriceAtY(const QuoteChart& chart, float y);

// "<--" and the price formatted "#0.00" with the given decimal separator.
std::string PriceReadOut(float price, char decimalSeparator);

// The quote graph's tool tip while a line is drawn: "Line " n, seven spaces,
// the price of the first end, two spaces, ";", five spaces, the second's.
std::string DrawingToolTip(int ActiveLine, float price1, float price2, char decimalSeparator);

// What a mouse move does to the active line in drawing mode: with the left
// button held the first end follows the mouse, with the right button the
// second; with any shift-state key down the moved end keeps the other end's
// height, so the line stays horizontal.
void MoveLineEnd(TrendLine& line, bool leftDown, bool rightDown, int shift, float X, float Y);

// Pressing Shift (and nothing else) while dragging: the dragged end jumps to
// the other end's height.
void SnapLineHorizontal(TrendLine& line, int shift, bool leftDown, bool rightDown);

// The first column k (0 .. lastColumn) of the read-out table whose centre x
// is at least X; -1 when X lies right of the last quote.
std::int32_t FindQuoteColumn(const QuoteTable& table, std::int32_t lastColumn, float X);

// The quote box's values of a table column: the date converted with
// ConvertDate, then open, high, low, close and volume, each line ending in
// CR LF.
std::string QuoteBoxValues(const ProgramState& st, UiServices& ui, const QuoteTable& table, std::int32_t column);

// Where a dropped quote box goes: its new top-left corner in the window.
enum class DropTarget { QuoteGraph, QuoteBox, QuoteBoxLabel, Window };
struct DropPoint {
    int left, top;
};
// X, Y: the drop point in the target's own coordinates; targetLeft/Top: the
// target's place in the window (the quote box's own place for the box and its
// label).
DropPoint DropPosition(DropTarget target, int targetLeft, int targetTop, int X, int Y);

// The screen pixel that PosMuis puts the pointer on: a point given in twips
// relative to the window's outer top-left corner, each coordinate rounded to
// a 16-bit integer.
std::pair<std::int16_t, std::int16_t> PointerPixel(int formLeft, int formTop, int Xoffset, int Yoffset,
                                                   float twipsPerPixelX, float twipsPerPixelY);

}  // namespace chartelion
