#pragma once
// A long view puts many quotes into one pixel column of the screen, and a
// column can show no more of them than its extremes. Drawing only what a
// column shows saves the screen tens of thousands of line pieces shorter than
// a pixel. Paper has dots to spare and is given every quote.

#include <cstdint>
#include <vector>

#include "core/charting/Surface.h"

namespace chartelion {

// The pixel column of a position in twips, for a surface's columns per twip (> 0).
std::int64_t PixelColumnOf(float x, double columnsPerTwip);

// A line through a row of points. Where more than two points fall into one
// pixel column, the column shows only the line into its first point and an
// upright line from its highest to its lowest point, which covers its last
// point; columns of one or two points keep their lines as they are. With no
// columns per twip (paper, recordings) every piece is drawn.
class ColumnPolyline {
public:
    ColumnPolyline(Surface& surface, const Pen& pen, double columnsPerTwip);
    ~ColumnPolyline() { finish(); }
    ColumnPolyline(const ColumnPolyline&) = delete;
    ColumnPolyline& operator=(const ColumnPolyline&) = delete;

    // The next point, joined to the one before it.
    void lineTo(float x, float y);
    // The next point, not joined to the one before it.
    void moveTo(float x, float y);
    // Draws what is still held back; the destructor does it too.
    void finish();

private:
    struct Point {
        float x = 0.0f, y = 0.0f;
        };
    void drawTo(const Point& p);
    void drawColumn();

    Surface& surface_;
    Pen pen_;
    double columnsPerTwip_;
    bool started_ = false;  // from_ is a point to draw from
    Point from_;
    // The column being gathered: its number and its points so far.
    std::int64_t column_ = 0;
    int count_ = 0;
    Point first_, highest_, lowest_, last_;  // highest: least y
};

// Bars standing on a base line, one for each quote. Where several fall into
// one pixel column, a bar that a later one of the column paints over (the
// same way from the base, at least as far, at least as wide) is left out; the
// others are drawn in their order. With no columns per twip every bar is drawn.
class ColumnBars {
public:
    ColumnBars(Surface& surface, float base, double columnsPerTwip);
    ~ColumnBars() { finish(); }
    ColumnBars(const ColumnBars&) = delete;
    ColumnBars& operator=(const ColumnBars&) = delete;

    // A bar from the base line to `end` at x: a line of that pen.
    void add(float x, float end, const Pen& pen);
    void finish();

private:
    struct Bar {
        float x, end;
        Pen pen;
    };
    void draw(const Bar& bar) { surface_.line(bar.x, base_, bar.x, bar.end, bar.pen); }

    Surface& surface_;
    float base_;
    double columnsPerTwip_;
    std::int64_t column_ = 0;
    std::vector<Bar> bars_;  // of the column being gathered
    std::vector<char> kept_;
};

}  // namespace chartelion
