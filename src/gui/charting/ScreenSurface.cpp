#include "gui/charting/ScreenSurface.h"

#include <QFontMetricsF>
#include <QPixmap>
#include <algorithm>
#include <cmath>

#include "gui/charting/PictureBox.h"
#include "gui/shell/Cp1252.h"
#include "gui/shell/Twips.h"

namespace chartelion::gui {

QColor toQColor(Colour c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

PainterSurface::PainterSurface(QPainter& painter, double unitsPerTwip, double unitsPerPenWidth, bool printer)
    : painter_(painter), unit_(unitsPerTwip), penUnit_(unitsPerPenWidth), printer_(printer) {}

void PainterSurface::line(float x1, float y1, float x2, float y2, const Pen& pen) {
    QPen p(toQColor(pen.colour));
    p.setWidthF(std::max(1, pen.width) * penUnit_);
    p.setStyle(pen.style == LineStyle::Dot ? Qt::DotLine : Qt::SolidLine);
    p.setCapStyle(Qt::FlatCap);
    const QPointF a(x1 * unit_, y1 * unit_), b(x2 * unit_, y2 * unit_);
    // Grid, bars and candles stay crisp; only slanted lines are smoothed.
    painter_.setRenderHint(QPainter::Antialiasing, x1 != x2 && y1 != y2);
    if (a == b) {
        // A line of no length still marks its point, as a bar of zero height does.
        p.setCapStyle(Qt::SquareCap);
        painter_.setPen(p);
        painter_.drawPoint(a);
        return;
    }
    painter_.setPen(p);
    painter_.drawLine(a, b);
}

void PainterSurface::fillRect(float x1, float y1, float x2, float y2, Colour colour) {
    // Both corners belong to the box: a box of zero height is still one line thick.
    const double left = std::min(x1, x2) * unit_, right = std::max(x1, x2) * unit_;
    const double top = std::min(y1, y2) * unit_, bottom = std::max(y1, y2) * unit_;
    painter_.setRenderHint(QPainter::Antialiasing, false);
    const double l = std::round(left), t = std::round(top);
    painter_.fillRect(QRectF(l, t, std::round(right) - l + penUnit_, std::round(bottom) - t + penUnit_),
                      toQColor(colour));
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
}

ScreenSurface::~ScreenSurface() {
    ownPainter.end();
    box_->pictureChanged();
}

void ScreenSurface::clear() {
    const QPixmap& pm = box_->picture();
    ownPainter.setCompositionMode(QPainter::CompositionMode_Source);
    ownPainter.fillRect(QRectF(QPointF(0, 0), pm.deviceIndependentSize()), box_->backColor());
    ownPainter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

}  // namespace chartelion::gui
