#pragma once
#include "platform/graphics/DisplayText.h"
#include "platform/graphics/FontChoice.h"
#include "platform/graphics/RasterOp.h"
#include "platform/graphics/VbColour.h"
#include <QImage>
#include <QRect>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// A drawing surface that keeps its image: everything drawn stays until it is drawn over, and
// the window showing it only copies the image to the screen. Like the picture boxes of the
// original design it has a background picture (what wipes restore), a current position that text
// drawing advances, a font and a fore colour. Coordinates are pixels of the 1997 design.
class Surface {
public:
    Surface(int width, int height, std::uint32_t backColour = VbColours::white);

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    const QImage& image() const { return image_; }
    QRgb pixel(int x, int y) const;

    // --- Background: what wipes restore ---
    // The picture is laid at the top-left over the back colour; the surface is not redrawn.
    void setBackground(const QImage& picture);
    void clearBackground();
    const QImage& background() const { return background_; }
    void setBackColour(std::uint32_t bbggrr);
    std::uint32_t backColour() const { return backColour_; }
    // Copies the whole background over the surface.
    void wipe();
    // Copies the background over one rectangle.
    void restoreRect(int x, int y, int width, int height);

    // --- Block transfer ---
    // Combines a w x h block of `source` at (sx, sy) into the surface at (dx, dy). Parts outside
    // either image are left alone.
    void bitBlt(int dx, int dy, int w, int h, const QImage& source, int sx, int sy, RasterOp op);

    // --- Position, font, colour ---
    int currentX() const { return currentX_; }
    int currentY() const { return currentY_; }
    void setCurrentX(int x) { currentX_ = x; }
    void setCurrentY(int y) { currentY_ = y; }
    void moveTo(int x, int y) { currentX_ = x; currentY_ = y; }
    const FontChoice& font() const { return font_; }
    void setFont(const FontChoice& font) { font_ = font; }
    void setFontName(const std::string& name) { font_.name = name; }
    void setFontSize(double size) { font_.size = size; }
    void setBold(bool on) { font_.bold = on; }
    void setItalic(bool on) { font_.italic = on; }
    void setUnderline(bool on) { font_.underline = on; }
    std::uint32_t foreColour() const { return foreColour_; }
    void setForeColour(std::uint32_t bbggrr) { foreColour_ = bbggrr; }
    GlyphMode glyphMode() const { return glyphMode_; }
    void setGlyphMode(GlyphMode mode) { glyphMode_ = mode; }

    // --- Text ---
    // Draws the bytes with the top of the text at the current position and moves currentX past
    // them by exactly textWidth(bytes).
    void print(std::string_view bytes);
    int textWidth(std::string_view bytes) const;
    int charWidth(unsigned char byte) const;
    // Height of a line of the current font in pixels (the font's own height, not the line advance).
    int textHeight() const;
    // Text and lines are clipped to this rectangle until it is cleared.
    void setClip(const QRect& clip) { clip_ = clip; }
    void clearClip() { clip_.reset(); }

    // --- Shapes (colours as &HBBGGRR) ---
    void line(int x1, int y1, int x2, int y2, std::uint32_t colour, int penWidth = 1);
    // Outline of the box with the two corners, both included.
    void box(int x1, int y1, int x2, int y2, std::uint32_t colour);
    void fillBox(int x1, int y1, int x2, int y2, std::uint32_t colour);
    void circle(int cx, int cy, int radius, std::uint32_t colour, int penWidth = 1);
    // Angles in radians, anticlockwise from three o'clock, as the scripts give them.
    void arc(int cx, int cy, int radius, double startAngle, double endAngle, std::uint32_t colour,
             int penWidth = 1);
    void setPixel(int x, int y, std::uint32_t colour);

private:
    QImage image_;
    QImage background_;       // always the size of the surface
    std::uint32_t backColour_;
    int currentX_ = 0;
    int currentY_ = 0;
    FontChoice font_;
    std::uint32_t foreColour_ = VbColours::black;
    GlyphMode glyphMode_ = GlyphMode::Text;
    std::optional<QRect> clip_;

    struct WidthTable {
        FontChoice font;
        GlyphMode mode = GlyphMode::Text;
        std::array<int, 256> widths{};
        int ascent = 0;   // of the plain face: where print puts the baseline
        bool valid = false;
    };
    mutable WidthTable widths_;
    const std::array<int, 256>& widthTable() const;
};
