/*
 * Checks how DisplayText maps the program's byte codes to Unicode in both glyph modes. A
 * parameterised table drives glyph() one byte at a time. Each row expects a single UTF-16 unit and
 * a flag saying whether the byte is drawn as an italic algebra letter. A second test feeds whole
 * byte strings through toUnicode. Formula mode turns a run of high bytes into capital letters,
 * while Text mode keeps their text symbols, so the same byte gives different results in the two
 * modes.
 */
#include "platform/graphics/DisplayText.h"
#include <gtest/gtest.h>

// One table row: the input byte, the mode it is read in, the single UTF-16 unit expected back, and
// whether glyph() must flag it as an algebra letter.
struct GlyphCase {
    unsigned char byte;
    GlyphMode mode;
    char16_t expected;
    bool italic;
};

class DisplayTextTest : public ::testing::TestWithParam<GlyphCase> {};

TEST_P(DisplayTextTest, MapsTheProgramsOwnCodes)
{
    const GlyphCase c = GetParam();
    const DisplayGlyph g = DisplayText::glyph(c.byte, c.mode);
    // Every byte in the table maps to exactly one unit, and checking the size first keeps at(0)
    // off an empty result. The byte is streamed so that a failure names its row.
    ASSERT_EQ(g.text.size(), 1) << int(c.byte);
    EXPECT_EQ(g.text.at(0).unicode(), c.expected) << int(c.byte);
    // Only the formula letters expect true. The same bytes read in Text mode, and formula symbols
    // such as 164, expect false.
    EXPECT_EQ(g.algebraLetter, c.italic) << int(c.byte);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, DisplayTextTest,
    ::testing::Values(GlyphCase{134, GlyphMode::Text, 0x2070, false},   // superscript 0
                      GlyphCase{135, GlyphMode::Text, 0x00B9, false},   // superscript 1
                      GlyphCase{136, GlyphMode::Text, 0x00B2, false},   // superscript 2
                      GlyphCase{137, GlyphMode::Text, 0x00B3, false},
                      GlyphCase{141, GlyphMode::Text, 0x2077, false},   // undefined in the code page
                      GlyphCase{143, GlyphMode::Text, 0x2079, false},   // superscript 9
                      GlyphCase{187, GlyphMode::Text, 0x207B, false},   // superscript minus
                      GlyphCase{190, GlyphMode::Text, 0x2009, false},   // exponent gap
                      GlyphCase{192, GlyphMode::Text, 0x2044, false},   // fraction separator
                      GlyphCase{126, GlyphMode::Text, 0x2264, false},   // <=
                      GlyphCase{128, GlyphMode::Text, 0x2265, false},   // >=
                      GlyphCase{129, GlyphMode::Text, 0x221D, false},   // proportional
                      GlyphCase{131, GlyphMode::Text, 0x2248, false},   // approximately
                      GlyphCase{178, GlyphMode::Formula, 0x221A, false}, // radical
                      GlyphCase{147, GlyphMode::Formula, u'A', true},
                      GlyphCase{163, GlyphMode::Formula, u'Q', true},
                      GlyphCase{165, GlyphMode::Formula, u'R', true},
                      GlyphCase{173, GlyphMode::Formula, u'Z', true},
                      GlyphCase{164, GlyphMode::Formula, 0x00A4, false}, // never a letter
                      GlyphCase{163, GlyphMode::Text, 0x00A3, false},    // the pound sign in text
                      GlyphCase{147, GlyphMode::Text, 0x201C, false},    // a curly quote in text
                      GlyphCase{215, GlyphMode::Text, 0x00D7, false},
                      GlyphCase{'x', GlyphMode::Formula, u'x', false}));

TEST(DisplayTextStringTest, ConvertsAWholeNumberText)
{
    // 1.5, gap, "-", 0 and 3 as the calculator shows a negative exponent.
    EXPECT_EQ(DisplayText::toUnicode("1.5\xBE-03"), QString::fromUtf8("1.5\u2009-03"));
    // Without a mode argument toUnicode reads Text mode, so 0x88 (136) becomes the superscript 2
    // of the table.
    EXPECT_EQ(DisplayText::toUnicode("cm\x88"), QString::fromUtf8("cm\u00B2"));
    // In Formula mode a byte outside the letter run, here 0xDA, comes back as the character with
    // the same value, while 0x88 still becomes superscript 2.
    EXPECT_EQ(DisplayText::toUnicode("\xDA\x88", GlyphMode::Formula), QString::fromUtf8("\u00DA\u00B2"));
    // Letters count up from 147 = A, so 0x99 (153) is A + 6 = G and 0x9A is H. The ASCII '+'
    // passes through unchanged.
    EXPECT_EQ(DisplayText::toUnicode("\x99+\x9A", GlyphMode::Formula), QStringLiteral("G+H"));
}
