#pragma once
// What the chart routines draw on: the screen's picture boxes, the printer,
// or a recorder in tests. Everything is given in twips with y growing
// downwards; each surface maps twips to its own device.

#include <cstdint>
#include <string>

namespace chartelion {

// 0x00BBGGRR, as the settings file stores colours.
using Colour = std::int32_t;

constexpr Colour RGB(int red, int green, int blue) { return red | (green << 8) | (blue << 16); }
constexpr int RedOf(Colour c) { return c & 0xFF; }
constexpr int GreenOf(Colour c) { return (c >> 8) & 0xFF; }
constexpr int BlueOf(Colour c) { return (c >> 16) & 0xFF; }

inline constexpr Colour kRed = RGB(255, 0, 0);
inline constexpr Colour kGreen = RGB(0, 255, 0);
inline constexpr Colour kBlue = RGB(0, 0, 255);
inline constexpr Colour kBlack = RGB(0, 0, 0);

enum class LineStyle { Solid, Dot };

struct Pen {
    Colour colour = kBlack;
    int width = 1;  // in device pixels: screen pixels on the screen, printer dots on paper
    LineStyle style = LineStyle::Solid;
};

struct FontSpec {
    std::string name = "Arial";
    float size = 8.0f;  // points
    bool bold = false;
};

class Surface {
public:
    virtual ~Surface() = default;

    // The routines leave the screen's labels and read-out table alone on the
    // printer, and print texts there instead.
    virtual bool isPrinter() const { return false; }

    // Device pixel columns per twip on a screen, where the chart routines draw
    // only what a pixel column can show of the quotes that fall into it; 0
    // where every quote is drawn (paper, recordings).
    virtual double pixelColumnsPerTwip() const { return 0.0; }

    // Clears the drawing to the background (a no-op on paper).
    virtual void clear() {}

    virtual void line(float x1, float y1, float x2, float y2, const Pen& pen) = 0;
    // Filled box between two corners, edges included, so a box of zero height is a line.
    virtual void fillRect(float x1, float y1, float x2, float y2, Colour colour) = 0;
    virtual void circle(float x, float y, float radius, const Pen& pen) = 0;

    virtual void setFont(const FontSpec& font) = 0;
    // Text (Windows-1252 bytes) with its top-left corner at (x, y).
    virtual void text(float x, float y, const std::string& text, Colour colour = kBlack) = 0;
    virtual float textWidth(const std::string& text) = 0;
    virtual float textHeight(const std::string& text) = 0;

    virtual void newPage() {}

    // The colour that frames and ticks use where the routines say "foreground".
    virtual Colour foreColour() const { return kBlack; }

    // A print job ends in exactly one of these two. endDocument sends the
    // pages to the printer (false when the device failed, and then nothing
    // counts as printed); abandonDocument discards what was drawn.
    virtual bool endDocument() { return true; }
    virtual void abandonDocument() {}

    // The printer's print position: printing a text there moves the position
    // to the left margin of the next line, one line of the current font down.
    void setPrintPosition(float x, float y) {
        printX_ = x;
        printY_ = y;
    }
    float printX() const { return printX_; }
    float printY() const { return printY_; }
    void printText(const std::string& line, Colour colour = kBlack) {
        text(printX_, printY_, line, colour);
        printY_ += textHeight(line);
        printX_ = 0.0f;
    }

private:
    float printX_ = 0.0f;
    float printY_ = 0.0f;
};

}  // namespace chartelion
