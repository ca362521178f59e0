#include "gui/charting/ScreenSurface.h"

#include <QFontMetricsF>
#include <QPixmap>
#include <algorithm>
#include <cmath>

#include "gui/charting/PictureBox.h"
#include "gui/kit/Cp1252.h"
#include "gui/kit/Twips.h"

namespace chartelion::gui {

QColor toQColor(Colour c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

PainterSurface::PainterSurface(QPainter& painter, double unitsPerTwip, double unitsPerPenWidth, bool printer)
    : painter_(painter), unit_(unitsPerTwip), penUnit_(unitsPerPenWidth), printer_(printer) {}

QPen PainterSurface::painterPen(const Pen& pen, Qt::PenCapStyle cap) const {
    QPen p(toQColor(pen.colour));
    p.setWidthF(std::max(1, pen.width) * penUnit_);
    p.setStyle(pen.style == LineStyle::Dot ? Qt::DotLine : Qt::SolidLine);
    p.setCapStyle(cap);
    return p;
}

void PainterSurface::line(float x1, float y1, float x2, float y2, const Pen& pen) {
    const QPointF a = toDevice(x1, y1), b = toDevice(x2, y2);
    // Grid, bars and candles stay crisp; only slanted lines are smoothed.
    painter_.setRenderHint(QPainter::Antialiasing, x1 != x2 && y1 != y2);
    if (a == b) {
        // A line of no length still marks its point, as a bar of zero height does.
        painter_.setPen(painterPen(pen, Qt::SquareCap));
        painter_.drawPoint(a);
        return;
    }
    painter_.setPen(painterPen(pen, Qt::FlatCap));
    painter_.drawLine(a, b);
}

void PainterSurface::fillRect(float x1, float y1, float x2, float y2, Colour colour) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
    fillAliasedBox(x1, y1, x2, y2, colour);
}

void PainterSurface::fillAliasedBox(float x1, float y1, float x2, float y2, Colour colour) {
    painter_.fillRect(aliasedBox(x1, y1, x2, y2), toQColor(colour));
}

QRectF PainterSurface::aliasedBox(float x1, float y1, float x2, float y2) const {
    // Both corners belong to the box: a box of zero height is still one line thick.
    const double left = std::min(x1, x2) * unit_, right = std::max(x1, x2) * unit_;
    const double top = std::min(y1, y2) * unit_, bottom = std::max(y1, y2) * unit_;
    const double l = std::round(left), t = std::round(top);
    return QRectF(l, t, std::round(right) - l + penUnit_, std::round(bottom) - t + penUnit_);
}

void PainterSurface::circle(float x, float y, float radius, const Pen& pen) {
    QPen p(toQColor(pen.colour));
    p.setWidthF(std::max(1, pen.width) * penUnit_);
    p.setStyle(pen.style == LineStyle::Dot ? Qt::DotLine : Qt::SolidLine);
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setPen(p);
    painter_.setBrush(Qt::NoBrush);
    painter_.drawEllipse(QPointF(x * unit_, y * unit_), radius * unit_, radius * unit_);
}

void PainterSurface::setFont(const FontSpec& font) {
    QFont f(QString::fromStdString(font.name));
    // Points are 20 twips; sized in painter units so that screen and paper agree.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size * 20.0 * unit_))));
    f.setBold(font.bold);
    painter_.setFont(f);
}

void PainterSurface::text(float x, float y, const std::string& text, Colour colour) {
    const QFontMetricsF fm(painter_.font());
    painter_.setPen(toQColor(colour));
    painter_.drawText(QPointF(x * unit_, y * unit_ + fm.ascent()), fromCp1252(text));
}

float PainterSurface::textWidth(const std::string& text) {
    const QFontMetricsF fm(painter_.font());
    return static_cast<float>(fm.horizontalAdvance(fromCp1252(text)) / unit_);
}

float PainterSurface::textHeight(const std::string&) {
    const QFontMetricsF fm(painter_.font());
    return static_cast<float>(fm.height() / unit_);
}

ScreenSurface::ScreenSurface(PictureBox* box)
    : PainterSurface(ownPainter, 1.0 / kTwipsPerPixel, 1.0, false), box_(box) {
    ownPainter.begin(&box_->picture());
    plainDevice_ = ownPainter.deviceTransform().isIdentity();
}

ScreenSurface::~ScreenSurface() {
    paintSteps();
    ownPainter.end();
    box_->pictureChanged();
}

void ScreenSurface::clear() {
    paintSteps();
    const QPixmap& pm = box_->picture();
    ownPainter.setCompositionMode(QPainter::CompositionMode_Source);
    ownPainter.fillRect(QRectF(QPointF(0, 0), pm.deviceIndependentSize()), box_->backColor());
    ownPainter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

namespace {

bool samePen(const Pen& a, const Pen& b) {
    return a.colour == b.colour && std::max(1, a.width) == std::max(1, b.width) && a.style == b.style;
}

// Qt strokes thin lines with one stroker per call, and that stroker
// remembers the way the last crisp line ran: a crisp line that runs back
// against the one before it in the same call gets half a pixel more at its
// start. Crisp lines therefore go together only when they run the same way;
// smoothed lines and points keep nothing from one to the next.
int runOf(float x1, float y1, float x2, float y2, bool smooth) {
    if (smooth) return 0;
    if (x1 == x2) return y2 > y1 ? 1 : 2;
    return x2 > x1 ? 3 : 4;
}

// Enough steps to see a box painted over by the quotes that follow it in
// its pixel column, few enough to look back over cheaply.
constexpr std::size_t kStepsKept = 512;
constexpr std::size_t kStepsLookedBack = 16;

// Beyond this many pixels a box's corners could overflow an int.
constexpr double kFar = 1.0e6;

// std::floor for the values within kFar, without a call into the maths library.
int floorOf(double v) {
    const int i = static_cast<int>(v);
    return v < static_cast<double>(i) ? i - 1 : i;
}

}  // namespace

void ScreenSurface::line(float x1, float y1, float x2, float y2, const Pen& pen) {
    if (fillAsBar(x1, y1, x2, y2, pen)) return;
    const QPointF a = toDevice(x1, y1), b = toDevice(x2, y2);
    const bool smooth = x1 != x2 && y1 != y2;
    const Step::Kind kind = a == b ? Step::Kind::Points : Step::Kind::Lines;
    const int run = kind == Step::Kind::Points ? 0 : runOf(x1, y1, x2, y2, smooth);
    const bool joins = lastStepOpen_ && steps_.back().kind == kind && steps_.back().smooth == smooth &&
                       steps_.back().run == run && samePen(steps_.back().pen, pen);
    if (!joins) {
        if (steps_.size() >= kStepsKept) paintSteps();
        Step step;
        step.kind = kind;
        step.pen = pen;
        step.smooth = smooth;
        step.run = run;
        step.first = static_cast<int>(kind == Step::Kind::Points ? points_.size() : lines_.size());
        steps_.push_back(step);
    }
    if (kind == Step::Kind::Points)
        points_.append(a);
    else
        lines_.append(QLineF(a, b));
    ++steps_.back().count;
    // Wider pens are stroked in another way, and dotted lines are few and
    // would run their dots on from one line into the next: both go one at a time.
    lastStepOpen_ = pen.style == LineStyle::Solid && pen.width <= 1;
}

// A crisp vertical line (a wick, a volume or MACD bar) covers the pixels
// whose centres lie across it within half the pen's width, the right edge
// included, and along it from the start up to the end, the end excluded: a
// thin one as Qt's line stroker steps it, a wide one as its outline is
// filled. Filling that box paints the same pixels without a pen change and at
// a fraction of the cost of stroking. Where a centre lies within 1/32 pixel of
// an edge the painter's own rounding decides, so the line is left to it; on
// the twips grid (1/15 pixel) that happens only on a whole or half pixel.
bool ScreenSurface::fillAsBar(float x1, float y1, float x2, float y2, const Pen& pen) {
    if (!plainDevice_ || pen.style != LineStyle::Solid || x1 != x2 || y1 == y2) return false;
    const QPointF a = toDevice(x1, y1), b = toDevice(x2, y2);
    if (a == b) return false;
    const double half = std::max(1, pen.width) / 2.0;
    const double left = a.x() - half, right = a.x() + half;
    const double top = std::min(a.y(), b.y()), bottom = std::max(a.y(), b.y());
    if (!(std::abs(left) < kFar && std::abs(right) < kFar && std::abs(top) < kFar && std::abs(bottom) < kFar))
        return false;
    // The pixel whose centre is nearest to each edge, and how far that centre is.
    const double edges[4] = {left - 0.5, right - 0.5, top - 0.5, bottom - 0.5};
    for (double e : edges)
        if (std::abs(e - floorOf(e + 0.5)) < 1.0 / 32.0) return false;
    // Columns c with left < c + 0.5 <= right, rows r with top <= r + 0.5 < bottom.
    const int c0 = floorOf(edges[0]) + 1, c1 = floorOf(edges[1]) + 1;
    const int r0 = floorOf(edges[2]) + 1, r1 = floorOf(edges[3]) + 1;
    if (c1 > c0 && r1 > r0) addBox(QRect(c0, r0, c1 - c0, r1 - r0), pen.colour);
    return true;
}

void ScreenSurface::fillRect(float x1, float y1, float x2, float y2, Colour colour) {
    const QRectF box = aliasedBox(x1, y1, x2, y2);
    if (std::abs(box.left()) < kFar && std::abs(box.top()) < kFar && std::abs(box.right()) < kFar &&
        std::abs(box.bottom()) < kFar) {
        // The corners are whole pixels: the painter fills the same box from either form.
        addBox(box.toRect(), colour);
        return;
    }
    paintSteps();
    setSmooth(false);
    fillAliasedBox(x1, y1, x2, y2, colour);
}

void ScreenSurface::addBox(const QRect& box, Colour colour) {
    if (steps_.size() >= kStepsKept) paintSteps();
    const std::size_t from = steps_.size() > kStepsLookedBack ? steps_.size() - kStepsLookedBack : 0;
    for (std::size_t k = from; k < steps_.size(); ++k) {
        Step& earlier = steps_[k];
        if (earlier.kind == Step::Kind::Box && box.left() <= earlier.box.left() &&
            earlier.box.right() <= box.right() && box.top() <= earlier.box.top() &&
            earlier.box.bottom() <= box.bottom())
            earlier.covered = true;
    }
    Step step;
    step.kind = Step::Kind::Box;
    step.box = box;
    step.colour = colour;
    steps_.push_back(step);
    lastStepOpen_ = false;
}

void ScreenSurface::circle(float x, float y, float radius, const Pen& pen) {
    paintSteps();
    PainterSurface::circle(x, y, radius, pen);
    smooth_ = 1;
}

void ScreenSurface::text(float x, float y, const std::string& text, Colour colour) {
    paintSteps();
    PainterSurface::text(x, y, text, colour);
}

void ScreenSurface::setSmooth(bool smooth) {
    if (smooth_ == static_cast<int>(smooth)) return;
    ownPainter.setRenderHint(QPainter::Antialiasing, smooth);
    smooth_ = smooth;
}

const QPen& ScreenSurface::cachedPen(const Pen& pen, Qt::PenCapStyle cap) {
    for (const CachedPen& c : pens_)
        if (c.cap == cap && samePen(c.pen, pen)) return c.painterPen;
    pens_.push_back({pen, cap, painterPen(pen, cap)});
    return pens_.back().painterPen;
}

void ScreenSurface::paintSteps() {
    for (const Step& step : steps_) {
        switch (step.kind) {
            case Step::Kind::Box:
                if (step.covered) break;
                setSmooth(false);
                ownPainter.fillRect(step.box, toQColor(step.colour));
                break;
            case Step::Kind::Points:
                setSmooth(step.smooth);
                ownPainter.setPen(cachedPen(step.pen, Qt::SquareCap));
                ownPainter.drawPoints(points_.constData() + step.first, step.count);
                break;
            case Step::Kind::Lines:
                setSmooth(step.smooth);
                ownPainter.setPen(cachedPen(step.pen, Qt::FlatCap));
                ownPainter.drawLines(lines_.constData() + step.first, step.count);
                break;
        }
    }
    steps_.clear();
    lines_.clear();
    points_.clear();
    lastStepOpen_ = false;
}

}  // namespace chartelion::gui
