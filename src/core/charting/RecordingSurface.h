#pragma once
// A surface that keeps every call, so tests can look at what a chart routine
// drew, and benchmarks can time the routines without a device.

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "core/charting/Surface.h"

namespace chartelion {

struct DrawCall {
    enum class Kind { Clear, Line, FillRect, Circle, Font, Text, NewPage, EndDocument, AbandonDocument };
    Kind kind = Kind::Line;
    float x1 = 0.0f, y1 = 0.0f, x2 = 0.0f, y2 = 0.0f;  // circle: centre and (radius, 0); text: position
    Pen pen;                                         // lines and circles
    Colour colour = kBlack;                          // fills and texts
    std::string text;
    FontSpec font;
};

class RecordingSurface : public Surface {
public:
    // Texts are measured as charWidth per character and textHeight per line.
    explicit RecordingSurface(bool printer = false, float charWidth = 100.0f, float textHeight = 200.0f)
        : printer_(printer), charWidth_(charWidth), textHeight_(textHeight) {}

    bool isPrinter() const override { return printer_; }
    void clear() override;
    void line(float x1, float y1, float x2, float y2, const Pen& pen) override;
    void fillRect(float x1, float y1, float x2, float y2, Colour colour) override;
    void circle(float x, float y, float radius, const Pen& pen) override;
    void setFont(const FontSpec& font) override;
    void text(float x, float y, const std::string& text, Colour colour) override;
    float textWidth(const std::string& text) override;
    float textHeight(const std::string& text) override;
    void newPage() override;
    bool endDocument() override;
    void abandonDocument() override;

    // A redraw of a long history records tens of thousands of calls. A deque
    // grows in small blocks that the allocator reuses; one array would be
    // moved on every doubling and, being megabytes large, be handed back to
    // the system and faulted in again page by page on every redraw.
    std::deque<DrawCall> calls;

    // The calls of one kind, in drawing order.
    std::vector<DrawCall> of(DrawCall::Kind kind) const;
    std::size_t count(DrawCall::Kind kind) const;

private:
    bool printer_;
    float charWidth_;
    float textHeight_;
    FontSpec font_;
};

}  // namespace chartelion
