/*
 * Keeps a drawing image and a same-size background image, with text drawn through Qt and blocks
 * combined pixel by pixel. QPainter-based drawing honours the optional clip; bitBlt forces every
 * pixel it writes opaque, and wipes are bitBlt copies from the background at the same coordinates.
 * Text widths come from tables measured once per font and glyph mode and shared by all surfaces;
 * print draws each byte through ShapedGlyphs and advances by those widths, so printed text and
 * textWidth always agree. Colours arrive as &HBBGGRR and go through vbRgb or vbColour.
 */
#include "platform/graphics/Surface.h"
#include <deque>
#include "platform/graphics/ProgramFonts.h"
#include "platform/graphics/ShapedGlyphs.h"
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace {
// ORed into every pixel bitBlt writes, so the image stays opaque whatever alpha the source has.
constexpr QRgb kOpaque = 0xFF000000u;

// Combines one row of pixels, four at a time where it can: the tutor's sprites and the page's
// wipes make this the busiest loop of a learning point.
void combineRow(const QRgb* from, QRgb* to, int count, RasterOp op)
{
    using Four = std::uint32_t __attribute__((vector_size(16)));
    const Four opaque = {kOpaque, kOpaque, kOpaque, kOpaque};
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        Four s;
        Four d;
        // memcpy makes no assumption about the rows' alignment.
        std::memcpy(&s, from + i, sizeof s);
        std::memcpy(&d, to + i, sizeof d);
        switch (op) {
        case RasterOp::Copy: d = s | opaque; break;
        case RasterOp::And: d = (d & s) | opaque; break;
        case RasterOp::Or: d = (d | s) | opaque; break;
        }
        std::memcpy(to + i, &d, sizeof d);
    }
    // The leftover pixels: a count of 10 does 8 in the loop above and 2 here.
    for (; i < count; ++i) {
        switch (op) {
        case RasterOp::Copy: to[i] = from[i] | kOpaque; break;
        case RasterOp::And: to[i] = (to[i] & from[i]) | kOpaque; break;
        case RasterOp::Or: to[i] = (to[i] | from[i]) | kOpaque; break;
        }
    }
}

QPen penFor(std::uint32_t colour, int width)
{
    QPen pen(vbColour(colour));
    // Widths of zero or less become 1.
    pen.setWidth(std::max(1, width));
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}
} // namespace

Surface::Surface(int width, int height, std::uint32_t backColour)
    : image_(std::max(0, width), std::max(0, height), QImage::Format_RGB32)
    , background_(std::max(0, width), std::max(0, height), QImage::Format_RGB32)
    , backColour_(backColour)
{
    // Negative sizes become 0, giving null images that every blit then skips.
    background_.fill(vbRgb(backColour_));
    image_.fill(vbRgb(backColour_));
}

QRgb Surface::pixel(int x, int y) const
{
    if (!image_.valid(x, y))
        return 0;
    // The alpha byte is dropped, so the result is plain 0x00RRGGBB.
    return image_.pixel(x, y) & 0x00FFFFFFu;
}

void Surface::setBackground(const QImage& picture)
{
    // Reset first so a smaller picture does not leave parts of the previous one.
    background_.fill(vbRgb(backColour_));
    if (picture.isNull())
        return;
    QPainter painter(&background_);
    painter.drawImage(0, 0, picture);
}

void Surface::clearBackground()
{
    background_.fill(vbRgb(backColour_));
}

void Surface::setBackColour(std::uint32_t bbggrr)
{
    // Only stored: it shows at the next setBackground or clearBackground.
    backColour_ = bbggrr;
}

void Surface::wipe()
{
    image_ = background_.copy();
}

void Surface::restoreRect(int x, int y, int width, int height)
{
    bitBlt(x, y, width, height, background_, x, y, RasterOp::Copy);
}

void Surface::bitBlt(int dx, int dy, int w, int h, const QImage& source, int sx, int sy, RasterOp op)
{
    if (source.isNull() || w <= 0 || h <= 0)
        return;
    // Other formats, such as Indexed8 pictures, are converted so each row can be read as QRgb
    // words.
    const QImage src = source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32 ||
            source.format() == QImage::Format_ARGB32_Premultiplied
        ? source
        : source.convertToFormat(QImage::Format_RGB32);
    // Clip the block against the source first, then against the surface, keeping both corners in step.
    int left = 0;
    int top = 0;
    int right = w;
    int bottom = h;
    // Example: sx 0, dx -5, w 20, a 20-wide source and a 10-wide surface give left 5, right 15:
    // source columns 5 to 14 land on surface columns 0 to 9.
    left = std::max({left, -sx, -dx});
    top = std::max({top, -sy, -dy});
    right = std::min({right, src.width() - sx, image_.width() - dx});
    bottom = std::min({bottom, src.height() - sy, image_.height() - dy});
    if (left >= right || top >= bottom)
        return;
    const auto* in = reinterpret_cast<const QRgb*>(src.constBits());
    // Strides in pixels, from bytesPerLine, since a row can be padded.
    const qsizetype inStride = src.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    auto* outBase = reinterpret_cast<QRgb*>(image_.bits());
    const qsizetype outStride = image_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    const int count = right - left;
    for (int row = top; row < bottom; ++row)
        combineRow(in + (sy + row) * inStride + sx + left, outBase + (dy + row) * outStride + dx + left, count, op);
}

// Character widths per font and glyph mode, measured once for the whole program: pages switch
// fonts for every heading and bold run, and measuring 256 characters through the font engine
// each time dominated drawing a page.
const std::array<int, 256>& Surface::widthTable() const
{
    // Fast path: the same font and mode as the last call on this surface.
    if (widths_.valid && widths_.font == font_ && widths_.mode == glyphMode_)
        return widths_.widths;
    static std::deque<WidthTable> measured; // a deque keeps its elements in place as it grows
    for (const WidthTable& table : measured) {
        if (table.font == font_ && table.mode == glyphMode_) {
            // Copied whole so the cached ascent comes along with the widths.
            widths_ = table;
            return widths_.widths;
        }
    }
    WidthTable table;
    const QFontMetrics plain(ProgramFonts::font(font_));
    const QFontMetrics letters(ProgramFonts::font(font_, true));
    for (int byte = 0; byte < 256; ++byte) {
        const DisplayGlyph g = DisplayText::glyph(static_cast<unsigned char>(byte), glyphMode_);
        // Algebra letters are measured in the face ProgramFonts gives for them, the face
        // ShapedGlyphs draws them in.
        table.widths[static_cast<size_t>(byte)] = (g.algebraLetter ? letters : plain).horizontalAdvance(g.text);
    }
    table.ascent = plain.ascent();
    table.font = font_;
    table.mode = glyphMode_;
    table.valid = true;
    measured.push_back(table);
    widths_ = table;
    return widths_.widths;
}

int Surface::charWidth(unsigned char byte) const
{
    return widthTable()[byte];
}

int Surface::textWidth(std::string_view bytes) const
{
    const auto& table = widthTable();
    int width = 0;
    // Bytes at or above 128 index 128 to 255 through the unsigned cast.
    for (char c : bytes)
        width += table[static_cast<unsigned char>(c)];
    return width;
}

int Surface::textHeight() const
{
    return QFontMetrics(ProgramFonts::font(font_)).height();
}

void Surface::print(std::string_view bytes)
{
    if (bytes.empty())
        return;
    const auto& table = widthTable();
    // widthTable() has just filled widths_, so its ascent belongs to the current font.
    const int baseline = currentY_ + widths_.ascent;
    ShapedGlyphs& glyphs = ShapedGlyphs::of(font_, glyphMode_);
    QPainter painter(&image_);
    if (clip_)
        painter.setClipRect(*clip_);
    painter.setPen(vbColour(foreColour_));
    int x = currentX_;
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        glyphs.draw(painter, byte, x, baseline);
        // Advancing by the table, not the glyph run: bytes with widths 7 and 8 move currentX by
        // exactly 15.
        x += table[byte];
    }
    currentX_ = x;
}

void Surface::line(int x1, int y1, int x2, int y2, std::uint32_t colour, int penWidth)
{
    QPainter painter(&image_);
    if (clip_)
        painter.setClipRect(*clip_);
    painter.setPen(penFor(colour, penWidth));
    painter.drawLine(x1, y1, x2, y2);
}

void Surface::box(int x1, int y1, int x2, int y2, std::uint32_t colour)
{
    QPainter painter(&image_);
    if (clip_)
        painter.setClipRect(*clip_);
    QPen pen(vbColour(colour));
    // Width 0 is Qt's one-pixel cosmetic pen.
    pen.setWidth(0);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const QRect r = QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized();
    // The rectangle includes both corners, so corners (10,10) and (20,20) give width 11, and
    // drawRect(10, 10, 10, 10) outlines pixels 10 to 20.
    painter.drawRect(r.x(), r.y(), r.width() - 1, r.height() - 1);
}

void Surface::fillBox(int x1, int y1, int x2, int y2, std::uint32_t colour)
{
    QPainter painter(&image_);
    if (clip_)
        painter.setClipRect(*clip_);
    // Both corners are filled: (10,10) to (20,20) fills 11 x 11 pixels.
    painter.fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized(), vbColour(colour));
}

void Surface::circle(int cx, int cy, int radius, std::uint32_t colour, int penWidth)
{
    QPainter painter(&image_);
    if (clip_)
        painter.setClipRect(*clip_);
    painter.setPen(penFor(colour, penWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPoint(cx, cy), radius, radius);
}

void Surface::arc(int cx, int cy, int radius, double startAngle, double endAngle, std::uint32_t colour,
                  int penWidth)
{
    double span = endAngle - startAngle;
    // A negative span wraps: start 3π/2 and end π/2 give π, going anticlockwise through three
    // o'clock.
    if (span < 0)
        span += 2 * std::numbers::pi;
    const auto sixteenths = [](double radians) {
        // Qt measures arcs in sixteenths of a degree: π/2 becomes 1440.
        return static_cast<int>(std::lround(radians * 180.0 / std::numbers::pi * 16.0));
    };
    QPainter painter(&image_);
    if (clip_)
        painter.setClipRect(*clip_);
    painter.setPen(penFor(colour, penWidth));
    painter.drawArc(QRect(cx - radius, cy - radius, 2 * radius, 2 * radius), sixteenths(startAngle),
                    sixteenths(span));
}

void Surface::setPixel(int x, int y, std::uint32_t colour)
{
    // Pixels outside the image or the clip are ignored.
    if (image_.valid(x, y) && (!clip_ || clip_->contains(x, y)))
        image_.setPixel(x, y, vbRgb(colour) | kOpaque);
}
