#pragma once
// Chart surfaces on Qt devices. PainterSurface maps twips onto any QPainter
// (the printer surface builds on it with the printer's resolution);
// ScreenSurface paints into a PictureBox's kept pixmap at 15 twips per
// logical pixel, so the drawing is sharp at the screen's device pixel ratio.

#include <QColor>
#include <QFont>
#include <QPainter>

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

class ScreenSurface : private detail::OwnedPainter, public PainterSurface {
public:
    explicit ScreenSurface(PictureBox* box);
    ~ScreenSurface() override;  // shows what was drawn
    ScreenSurface(const ScreenSurface&) = delete;
    ScreenSurface& operator=(const ScreenSurface&) = delete;

    void clear() override;

private:
    PictureBox* box_;
};

}  // namespace chartelion::gui
