#pragma once
// Chart surfaces on Qt devices. PainterSurface maps twips onto any QPainter
// (the printer surface builds on it with the printer's resolution);
// ScreenSurface paints into a PictureBox's kept pixmap at 15 twips per
// logical pixel, so the drawing is sharp at the screen's device pixel ratio.

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QList>
#include <QPainter>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <vector>

#include "core/charting/Surface.h"

namespace chartelion::gui {

class PictureBox;

QColor toQColor(Colour c);

class PainterSurface : public Surface {
public:
    // `unitsPerTwip`: painter units per twip; `unitsPerPenWidth`: painter
    // units of a line width of 1 (a screen pixel, a printer dot).
    PainterSurface(QPainter& painter, double unitsPerTwip, double unitsPerPenWidth, bool printer);

    bool isPrinter() const override { return printer_; }
    void line(float x1, float y1, float x2, float y2, const Pen& pen) override;
    void fillRect(float x1, float y1, float x2, float y2, Colour colour) override;
    void circle(float x, float y, float radius, const Pen& pen) override;
    void setFont(const FontSpec& font) override;
    void text(float x, float y, const std::string& text, Colour colour) override;
    float textWidth(const std::string& text) override;
    float textHeight(const std::string& text) override;

protected:
    // The painter pens and device points of the calls, shared with the screen's batching.
    QPen painterPen(const Pen& pen, Qt::PenCapStyle cap) const;
    QPointF toDevice(float x, float y) const { return QPointF(x * unit_, y * unit_); }
    // fillRect without touching the painter's antialiasing, which the caller has
    // turned off, and the box it fills in painter units.
    void fillAliasedBox(float x1, float y1, float x2, float y2, Colour colour);
    QRectF aliasedBox(float x1, float y1, float x2, float y2) const;

    QPainter& painter_;

private:
    double unit_;
    double penUnit_;
    bool printer_;
};

namespace detail {
// Lets ScreenSurface own the painter that its PainterSurface part draws with.
struct OwnedPainter {
    QPainter ownPainter;
};
}  // namespace detail

// A redraw sends tens of thousands of calls, mostly one pen after another
// (an average, an indicator line) and boxes of pixels (candles, wicks, bars),
// fifteen quotes to a pixel column in a long view. The screen keeps the calls
// in order and paints them when anything else comes (a circle, a text, the
// end) or when enough have gathered:
// - the thin lines of one pen and smoothing go in one call, and a line in a
//   call is drawn as it is on its own;
// - a box that a later box covers completely is not painted at all, since
//   every pixel of it would be painted over.
// The picture is the one the calls would paint one at a time.
class ScreenSurface : private detail::OwnedPainter, public PainterSurface {
public:
    explicit ScreenSurface(PictureBox* box);
    ~ScreenSurface() override;  // shows what was drawn
    ScreenSurface(const ScreenSurface&) = delete;
    ScreenSurface& operator=(const ScreenSurface&) = delete;

    double pixelColumnsPerTwip() const override { return columnsPerTwip_; }
    void clear() override;
    void line(float x1, float y1, float x2, float y2, const Pen& pen) override;
    void fillRect(float x1, float y1, float x2, float y2, Colour colour) override;
    void circle(float x, float y, float radius, const Pen& pen) override;
    void text(float x, float y, const std::string& text, Colour colour) override;

private:
    // One step of the picture still to be painted.
    struct Step {
        enum class Kind { Lines, Points, Box } kind = Kind::Lines;
        Pen pen;             // lines and points
        bool smooth = false;
        int run = 0;         // which way crisp lines run, see runOf
        int first = 0, count = 0;  // in lines_ or points_
        QRect box;
        Colour colour = 0;   // boxes
        bool covered = false;  // painted over completely by a later box
    };

    bool fillAsBar(float x1, float y1, float x2, float y2, const Pen& pen);
    void addBox(const QRect& box, Colour colour);
    void paintSteps();
    void setSmooth(bool smooth);
    // The painter compares pens by their shared data first: handing it the
    // same QPen again for a pen it had before is cheap, a new QPen is not.
    const QPen& cachedPen(const Pen& pen, Qt::PenCapStyle cap);

    struct CachedPen {
        Pen pen;
        Qt::PenCapStyle cap;
        QPen painterPen;
    };
    std::vector<CachedPen> pens_;

    PictureBox* box_;
    std::vector<Step> steps_;
    bool lastStepOpen_ = false;  // the last step may take further lines or points
    QList<QLineF> lines_;
    QList<QPointF> points_;
    // The painter's antialiasing as this surface last set it (unknown at first).
    int smooth_ = -1;
    // Twips land on device pixels without a further transformation (no HiDPI scaling).
    bool plainDevice_ = false;
    double columnsPerTwip_ = 0.0;
};

}  // namespace chartelion::gui
