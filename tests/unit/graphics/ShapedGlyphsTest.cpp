#include "platform/graphics/ProgramFonts.h"
#include "platform/graphics/ShapedGlyphs.h"
#include <QPainter>
#include <gtest/gtest.h>

// Kept glyphs must look exactly like text drawn through the font engine each time: every byte, in
// the page fonts (plain, bold, italic, large) and both glyph modes, with algebra letters in italic.
TEST(ShapedGlyphs, DrawExactlyWhatDrawTextDraws)
{
    ProgramFonts::load();
    FontChoice bold;
    bold.bold = true;
    FontChoice italic;
    italic.italic = true;
    FontChoice heading{"Arial", 12, true};
    FontChoice large{"Ziduza8", 24};
    for (const FontChoice& font : {FontChoice{}, bold, italic, heading, large}) {
        for (const GlyphMode mode : {GlyphMode::Text, GlyphMode::Formula}) {
            QImage expected(48, 48, QImage::Format_RGB32);
            QImage drawn(48, 48, QImage::Format_RGB32);
            for (int byte = 0; byte < 256; ++byte) {
                expected.fill(Qt::white);
                drawn.fill(Qt::white);
                const DisplayGlyph glyph = DisplayText::glyph(static_cast<unsigned char>(byte), mode);
                {
                    QPainter painter(&expected);
                    painter.setPen(QColor(0x20, 0x40, 0x80));
                    painter.setFont(ProgramFonts::font(font, glyph.algebraLetter));
                    painter.drawText(7, 30, glyph.text);
                }
                {
                    QPainter painter(&drawn);
                    painter.setPen(QColor(0x20, 0x40, 0x80));
                    ShapedGlyphs::of(font, mode).draw(painter, static_cast<unsigned char>(byte), 7, 30);
                }
                ASSERT_TRUE(drawn == expected) << "byte " << byte << " in " << font.name << " " << font.size
                                               << (mode == GlyphMode::Formula ? " (formula)" : "");
            }
        }
    }
}
