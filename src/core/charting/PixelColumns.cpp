#include "core/charting/PixelColumns.h"

#include <algorithm>
#include <array>
#include <limits>
#include <cmath>

namespace chartelion {

std::int64_t PixelColumnOf(float x, double columnsPerTwip) {
    return static_cast<std::int64_t>(std::floor(static_cast<double>(x) * columnsPerTwip));
}

ColumnPolyline::ColumnPolyline(Surface& surface, const Pen& pen, double columnsPerTwip)
    : surface_(surface), pen_(pen), columnsPerTwip_(columnsPerTwip) {}

void ColumnPolyline::drawTo(const Point& p) {
    if (started_) surface_.line(from_.x, from_.y, p.x, p.y, pen_);
    from_ = p;
    started_ = true;
}

void ColumnPolyline::moveTo(float x, float y) {
    finish();
    started_ = false;
    lineTo(x, y);
}

void ColumnPolyline::lineTo(float x, float y) {
    if (columnsPerTwip_ <= 0.0) {
        drawTo(Point{x, y});
        return;
    }
    const std::int64_t column = PixelColumnOf(x, columnsPerTwip_);
    if (count_ > 0 && column != column_) drawColumn();
    if (count_ == 0) {
        column_ = column;
        first_ = highest_ = lowest_ = Point{x, y};
    }
    last_ = Point{x, y};
    if (y < highest_.y) highest_ = last_;
    if (y > lowest_.y) lowest_ = last_;
    ++count_;
}

void ColumnPolyline::drawColumn() {
    if (count_ == 0) return;
    drawTo(first_);
    if (count_ > 2 && highest_.y != lowest_.y) {
        // Within one pixel column the pieces between the first, highest, lowest
        // and last points fill the column from the highest to the lowest: one
        // upright piece, clear of the pixel edges, draws that sharply and fast.
        const auto x = static_cast<float>((static_cast<double>(column_) + 0.375) / columnsPerTwip_);
        surface_.line(x, highest_.y, x, lowest_.y, pen_);
        from_ = last_;
    } else if (count_ > 1) {
        drawTo(last_);
    }
    count_ = 0;
}

void ColumnPolyline::finish() { drawColumn(); }

ColumnBars::ColumnBars(Surface& surface, float base, double columnsPerTwip)
    : surface_(surface), base_(base), columnsPerTwip_(columnsPerTwip) {}

void ColumnBars::add(float x, float end, const Pen& pen) {
    if (columnsPerTwip_ <= 0.0) {
        draw(Bar{x, end, pen});
        return;
    }
    const std::int64_t column = PixelColumnOf(x, columnsPerTwip_);
    if (!bars_.empty() && column != column_) finish();
    column_ = column;
    bars_.push_back(Bar{x, end, pen});
}

void ColumnBars::finish() {
    // From the last bar back, how far the later bars of each width reach up
    // (least y) and down (greatest y).
    constexpr int kWidest = 8;
    std::array<float, kWidest + 1> up, down;
    up.fill(std::numeric_limits<float>::infinity());
    down.fill(-std::numeric_limits<float>::infinity());
    kept_.assign(bars_.size(), 1);
    for (std::size_t k = bars_.size(); k-- > 0;) {
        const Bar& b = bars_[k];
        const int width = std::max(1, b.pen.width);
        // A bar of no length marks one point, which a bar across it need not cover.
        if (width > kWidest || b.pen.style != LineStyle::Solid || b.end == base_) continue;
        bool covered = false;
        for (int w = width; w <= kWidest && !covered; ++w) covered = b.end < base_ ? up[w] <= b.end : down[w] >= b.end;
        if (covered) kept_[k] = 0;
        auto& reach = b.end < base_ ? up[width] : down[width];
        reach = b.end < base_ ? std::min(reach, b.end) : std::max(reach, b.end);
    }
    for (std::size_t k = 0; k < bars_.size(); ++k)
        if (kept_[k]) draw(bars_[k]);
    bars_.clear();
}

}  // namespace chartelion
