/*
 * Records every drawing call as a DrawCall appended to the calls deque, in call order, so tests
 * can filter the recording with of and count afterwards. Drawing methods only fill the DrawCall
 * fields their kind uses and leave the rest at their defaults. setFont both remembers the font and
 * records it, and text stamps each text call with the font set last, so a text's font can be read
 * without scanning back. Text is measured from the fixed sizes given at construction, never from a
 * real font, and endDocument always reports success.
 */
#include "core/charting/RecordingSurface.h"

#include <utility>

namespace chartelion {

void RecordingSurface::clear() {
    DrawCall c;
    c.kind = DrawCall::Kind::Clear;
    calls.push_back(std::move(c));
}

void RecordingSurface::line(float x1, float y1, float x2, float y2, const Pen& pen) {
    DrawCall c;
    c.kind = DrawCall::Kind::Line;
    c.x1 = x1;
    c.y1 = y1;
    c.x2 = x2;
    c.y2 = y2;
    c.pen = pen;
    // The pen's colour is also copied into colour, so a filter on colour works the same for lines,
    // fills and texts.
    c.colour = pen.colour;
    calls.push_back(std::move(c));
}

void RecordingSurface::fillRect(float x1, float y1, float x2, float y2, Colour colour) {
    DrawCall c;
    c.kind = DrawCall::Kind::FillRect;
    c.x1 = x1;
    c.y1 = y1;
    c.x2 = x2;
    c.y2 = y2;
    c.colour = colour;
    calls.push_back(std::move(c));
}

void RecordingSurface::circle(float x, float y, float radius, const Pen& pen) {
    DrawCall c;
    c.kind = DrawCall::Kind::Circle;
    c.x1 = x;
    c.y1 = y;
    // The radius goes into x2, and y2 stays 0.
    c.x2 = radius;
    c.pen = pen;
    c.colour = pen.colour;
    calls.push_back(std::move(c));
}

void RecordingSurface::setFont(const FontSpec& font) {
    font_ = font;
    DrawCall c;
    c.kind = DrawCall::Kind::Font;
    c.font = font;
    calls.push_back(std::move(c));
}

void RecordingSurface::text(float x, float y, const std::string& text, Colour colour) {
    DrawCall c;
    c.kind = DrawCall::Kind::Text;
    c.x1 = x;
    c.y1 = y;
    c.text = text;
    c.colour = colour;
    // font_ is the font of the last setFont call, or the FontSpec default before any.
    c.font = font_;
    calls.push_back(std::move(c));
}

// Counts bytes, not glyphs: with the default 100 per character, "abc" measures 300.
float RecordingSurface::textWidth(const std::string& text) { return charWidth_ * static_cast<float>(text.size()); }

float RecordingSurface::textHeight(const std::string&) { return textHeight_; }

void RecordingSurface::newPage() {
    DrawCall c;
    c.kind = DrawCall::Kind::NewPage;
    calls.push_back(std::move(c));
}

bool RecordingSurface::endDocument() {
    DrawCall c;
    c.kind = DrawCall::Kind::EndDocument;
    calls.push_back(std::move(c));
    return true;
}

void RecordingSurface::abandonDocument() {
    DrawCall c;
    c.kind = DrawCall::Kind::AbandonDocument;
    calls.push_back(std::move(c));
}

// Each call scans the whole recording and copies the matching entries, so a call costs time in
// proportion to the number of calls recorded.
std::vector<DrawCall> RecordingSurface::of(DrawCall::Kind kind) const {
    std::vector<DrawCall> out;
    for (const auto& c : calls)
        if (c.kind == kind) out.push_back(c);
    return out;
}

std::size_t RecordingSurface::count(DrawCall::Kind kind) const {
    std::size_t n = 0;
    for (const auto& c : calls)
        if (c.kind == kind) ++n;
    return n;
}

}  // namespace chartelion
