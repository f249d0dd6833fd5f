#include "platform/graphics/ShapedGlyphs.h"
#include "platform/graphics/ProgramFonts.h"
#include <QPainter>
#include <QTextLayout>
#include <deque>

ShapedGlyphs& ShapedGlyphs::of(const FontChoice& font, GlyphMode mode)
{
    static std::deque<ShapedGlyphs> kept;   // a deque keeps its elements in place as it grows
    static ShapedGlyphs* last = nullptr;
    if (last && last->font_ == font && last->mode_ == mode)
        return *last;
    for (ShapedGlyphs& glyphs : kept) {
        if (glyphs.font_ == font && glyphs.mode_ == mode) {
            last = &glyphs;
            return glyphs;
        }
    }
    kept.push_back(ShapedGlyphs(font, mode));
    last = &kept.back();
    return *last;
}

void ShapedGlyphs::draw(QPainter& painter, unsigned char byte, int x, int baseline)
{
    Glyph& glyph = glyphs_[byte];
    if (!glyph.shaped) {
        const DisplayGlyph display = DisplayText::glyph(byte, mode_);
        // A layout hides a soft hyphen that drawText shows: that one is drawn as text every time.
        if (display.text.contains(QChar(0x00AD))) {
            painter.setFont(ProgramFonts::font(font_, display.algebraLetter));
            painter.drawText(x, baseline, display.text);
            return;
        }
        QTextLayout layout(display.text, ProgramFonts::font(font_, display.algebraLetter));
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        if (line.isValid()) {
            glyph.ascent = line.ascent();
            glyph.runs = line.glyphRuns();
        }
        glyph.shaped = true;
    }
    // The layout puts the baseline at the line's ascent below its top.
    for (const QGlyphRun& run : glyph.runs)
        painter.drawGlyphRun(QPointF(x, baseline - glyph.ascent), run);
}
