#pragma once
#include "platform/graphics/DisplayText.h"
#include "platform/graphics/FontChoice.h"
#include <QGlyphRun>
#include <QList>
#include <array>

class QPainter;

// The 256 course bytes of one font and glyph mode as Qt lays them out, each shaped the first time
// it is drawn and kept for the rest of the program. Text is drawn a character at a time at the
// widths of the program's own table, and shaping every character again through the font engine
// was most of the cost of drawing a page.
class ShapedGlyphs {
public:
    // The glyphs of a font and glyph mode: one object per pair for the whole program.
    static ShapedGlyphs& of(const FontChoice& font, GlyphMode mode);

    // Draws the byte's character with the left end of its baseline at (x, baseline), exactly as
    // QPainter::drawText with the byte's display text in the font (or its italic face for an
    // algebra letter) draws it.
    void draw(QPainter& painter, unsigned char byte, int x, int baseline);

private:
    struct Glyph {
        bool shaped = false;
        qreal ascent = 0;
        QList<QGlyphRun> runs;
    };

    ShapedGlyphs(const FontChoice& font, GlyphMode mode) : font_(font), mode_(mode) {}

    FontChoice font_;
    GlyphMode mode_;
    std::array<Glyph, 256> glyphs_{};
};
