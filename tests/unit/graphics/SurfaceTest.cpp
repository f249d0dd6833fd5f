/*
 * Tests Surface, the drawing target the program paints on. It covers raster-op block transfers
 * with clipping, restoring the background, boxes, circles, arcs, and text drawn with ProgramFonts
 * in both glyph modes. It also covers the colour conversion in VbColour and the faces ProgramFonts
 * picks. Colours passed to Surface are read by vbColour with red in the low byte, while pixel()
 * returns 0xRRGGBB without alpha, so 0x0000FF reads back as 0xFF0000. A Surface made without a
 * colour starts white, and the text tests count any other pixel as ink.
 */
#include "platform/graphics/ProgramFonts.h"
#include "platform/graphics/Surface.h"
#include "platform/graphics/VbColour.h"
#include <QFontInfo>
#include <QImage>
#include <gtest/gtest.h>

namespace {
// Builds a one-row RGB32 image to serve as a block-transfer source.
QImage oneRow(std::initializer_list<QRgb> colours)
{
    QImage image(static_cast<int>(colours.size()), 1, QImage::Format_RGB32);
    int x = 0;
    for (QRgb c : colours)
        image.setPixel(x++, 0, c);
    return image;
}

// Uses a Copy transfer so that the surface holds exactly the two given colours.
Surface twoPixels(QRgb left, QRgb right)
{
    Surface s(2, 1);
    s.bitBlt(0, 0, 2, 1, oneRow({left, right}), 0, 0, RasterOp::Copy);
    return s;
}
} // namespace

TEST(VbColourTest, RedSitsInTheLowByteAndBlueInTheHigh)
{
    EXPECT_EQ(vbColour(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(vbColour(0xFF0000), QColor(0, 0, 255));
    // 0x408080 splits into red 0x80 (low byte), green 0x80 and blue 0x40 (high byte).
    EXPECT_EQ(vbColour(0x408080), QColor(0x80, 0x80, 0x40));
    EXPECT_EQ(toVbColour(QColor(0x12, 0x34, 0x56)), 0x563412u);
}

struct RasterCase {
    RasterOp op;
    QRgb destination;
    QRgb source;
    QRgb expected;
};

class RasterOpTest : public ::testing::TestWithParam<RasterCase> {};

TEST_P(RasterOpTest, CombinesEachChannelBitwise)
{
    const RasterCase c = GetParam();
    Surface s = twoPixels(c.destination, 0x123456);
    s.bitBlt(0, 0, 1, 1, oneRow({c.source}), 0, 0, c.op);
    // The expectation is cut to 24 bits because pixel() drops alpha.
    EXPECT_EQ(s.pixel(0, 0), c.expected & 0xFFFFFFu);
    EXPECT_EQ(s.pixel(1, 0), 0x123456u) << "the pixel outside the block is untouched";
}

TEST_P(RasterOpTest, WideBlocksCombineEveryPixelUpToTheirEnd)
{
    // Eleven pixels: rows are combined several pixels at a time with a remainder.
    const RasterCase c = GetParam();
    // Forcing full alpha makes the stored pixels compare equal to the plain 0xRRGGBB values.
    auto filledRow = [](int width, QRgb colour) {
        QImage row(width, 1, QImage::Format_RGB32);
        row.fill(colour | 0xFF000000u);
        return row;
    };
    Surface s(13, 1);
    s.bitBlt(0, 0, 13, 1, filledRow(13, c.destination), 0, 0, RasterOp::Copy);
    // Eleven pixels from x = 1 leave x = 0 and x = 12 as untouched sentinels.
    s.bitBlt(1, 0, 11, 1, filledRow(11, c.source), 0, 0, c.op);
    EXPECT_EQ(s.pixel(0, 0), c.destination) << "before the block";
    for (int x = 1; x <= 11; ++x)
        EXPECT_EQ(s.pixel(x, 0), c.expected & 0xFFFFFFu) << "pixel " << x;
    EXPECT_EQ(s.pixel(12, 0), c.destination) << "after the block";
}

INSTANTIATE_TEST_SUITE_P(Ops, RasterOpTest,
                         ::testing::Values(RasterCase{RasterOp::Copy, 0xF0F0F0, 0x0A0B0C, 0x0A0B0C},
                                           RasterCase{RasterOp::And, 0xF0F0F0, 0x3C3C3C, 0x303030},
                                           RasterCase{RasterOp::And, 0xABCDEF, 0xFFFFFF, 0xABCDEF},
                                           RasterCase{RasterOp::And, 0xABCDEF, 0x000000, 0x000000},
                                           RasterCase{RasterOp::Or, 0x000000, 0x0A0B0C, 0x0A0B0C},
                                           RasterCase{RasterOp::Or, 0xF00000, 0x0F00FF, 0xFF00FF}));

TEST(SurfaceTest, BlockTransferIsClippedAtEveryEdge)
{
    Surface s(3, 3, 0x000000);
    QImage source(3, 3, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            source.setPixel(x, y, qRgb(10 * x, 10 * y, 1));
    // Starts above and left of the surface and reaches past the source's right edge.
    s.bitBlt(-1, -1, 5, 5, source, 0, 0, RasterOp::Copy);
    // A 5 x 5 block placed at (-1, -1) puts source pixel (1, 1) on surface (0, 0), which is
    // qRgb(10, 10, 1).
    EXPECT_EQ(s.pixel(0, 0), static_cast<QRgb>(qRgb(10, 10, 1)) & 0xFFFFFFu);
    EXPECT_EQ(s.pixel(1, 1), static_cast<QRgb>(qRgb(20, 20, 1)) & 0xFFFFFFu);
    // Surface (2, 2) would need source (3, 3), which lies outside the 3 x 3 source.
    EXPECT_EQ(s.pixel(2, 2), 0u) << "past the source nothing is copied";
}

TEST(SurfaceTest, WipeAndRestoreRectBringBackTheBackgroundPicture)
{
    Surface s(4, 2, 0x00FF00);
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(qRgb(1, 2, 3));
    s.setBackground(picture);
    // The inclusive corners (0, 0) to (3, 1) cover the whole 4 x 2 surface in red.
    s.fillBox(0, 0, 3, 1, 0x0000FF);
    // Width 2 and height 1 restore (1, 0) and (2, 0). Column 2 lies outside the 2 x 2 background
    // picture, so it gets the back colour.
    s.restoreRect(1, 0, 2, 1);
    EXPECT_EQ(s.pixel(0, 0), 0xFF0000u);
    EXPECT_EQ(s.pixel(1, 0), 0x010203u) << "background picture";
    EXPECT_EQ(s.pixel(2, 0), 0x00FF00u) << "beyond the picture the back colour";
    EXPECT_EQ(s.pixel(1, 1), 0xFF0000u);
    // wipe restores the whole surface: the picture where it reaches, the back colour elsewhere.
    s.wipe();
    EXPECT_EQ(s.pixel(3, 1), 0x00FF00u);
    EXPECT_EQ(s.pixel(0, 1), 0x010203u);
}

TEST(ProgramFontsTest, DesignSizesBecomeThePixelSizesOfThePages)
{
    // Both pairs equal the design size times 4/3: 8.25 gives 11 and 12 gives 16.
    EXPECT_EQ(ProgramFonts::pixelSize(8.25), 11);
    EXPECT_EQ(ProgramFonts::pixelSize(12), 16);
    EXPECT_EQ(ProgramFonts::familyFor("Arial"), ProgramFonts::headingFamily());
    EXPECT_EQ(ProgramFonts::familyFor("MS Sans Serif"), ProgramFonts::headingFamily());
    EXPECT_EQ(ProgramFonts::familyFor("Ziduza8"), ProgramFonts::bodyFamily());
    EXPECT_TRUE(ProgramFonts::load()) << "the Debian font files are missing";
    EXPECT_EQ(ProgramFonts::font(FontChoice{}).pixelSize(), 11);
}

TEST(ProgramFontsTest, EveryFaceIsDrawnFromItsOwnFontFile)
{
    ASSERT_TRUE(ProgramFonts::load()) << "the Debian font files are missing";
    // A face Qt had to make up (a slanted or emboldened regular) would name the regular style.
    const struct {
        FontChoice choice;
        const char* family;
        const char* style;
    } faces[] = {
        {{"Ziduza8", 8.25, false, false}, "DejaVu Sans", "Book"},
        {{"Ziduza8", 8.25, true, false}, "DejaVu Sans", "Bold"},
        {{"Ziduza8", 8.25, false, true}, "DejaVu Sans", "Oblique"},
        {{"Ziduza8", 8.25, true, true}, "DejaVu Sans", "Bold Oblique"},
        {{"Arial", 14, false, false}, "Liberation Sans", "Regular"},
        {{"Arial", 14, true, false}, "Liberation Sans", "Bold"},
        {{"MS Sans Serif", 8.25, false, true}, "Liberation Sans", "Italic"},
        {{"MS Sans Serif", 8.25, true, true}, "Liberation Sans", "Bold Italic"},
    };
    for (const auto& face : faces) {
        // QFontInfo reports the face actually matched, so a style Qt had to synthesise shows a
        // different style name.
        const QFontInfo info(ProgramFonts::font(face.choice));
        EXPECT_EQ(info.family(), QString::fromLatin1(face.family)) << face.choice.name;
        EXPECT_EQ(info.styleName(), QString::fromLatin1(face.style))
            << face.choice.name << (face.choice.bold ? " bold" : "") << (face.choice.italic ? " italic" : "");
    }
}

TEST(SurfaceTest, PrintAdvancesByTheMeasuredWidthAndDrawsInTheForeColour)
{
    Surface s(200, 30);
    s.moveTo(5, 3);
    s.setForeColour(0x0000FF);
    // Byte 0x86 (134) is superscript 0 in Text mode, so a non-ASCII glyph is measured too.
    const std::string text = "Hello 3\x86";
    const int width = s.textWidth(text);
    int sum = 0;
    for (char c : text)
        sum += s.charWidth(static_cast<unsigned char>(c));
    // textWidth equals the sum of the per-byte widths, so no spacing is added between bytes.
    EXPECT_EQ(width, sum);
    s.print(text);
    // print advances x by the measured width and leaves y where it was.
    EXPECT_EQ(s.currentX(), 5 + width);
    EXPECT_EQ(s.currentY(), 3);
    int red = 0;
    int other = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 200; ++x) {
            const QRgb p = s.pixel(x, y);
            // 0xFF0000 is the fore colour 0x0000FF as pixel() reports it.
            if (p == 0xFF0000u)
                ++red;
            else if (p != 0xFFFFFFu)
                ++other;
            if (p != 0xFFFFFFu) {
                EXPECT_GE(x, 5);
                EXPECT_LT(x, 5 + width);
                // Ink may fall below the current y but never above it, so y marks the top of the
                // text.
                EXPECT_GE(y, 3);
            }
        }
    EXPECT_GT(red, 20);
    EXPECT_EQ(other, 0) << "text is drawn without smoothing";
}

TEST(SurfaceTest, BoldAndHeadingFontsAreWider)
{
    Surface s(10, 10);
    const int plain = s.textWidth("Wide words");
    s.setBold(true);
    EXPECT_GT(s.textWidth("Wide words"), plain);
    s.setFont(FontChoice{"Arial", 12, true});
    EXPECT_GT(s.textWidth("Wide words"), plain);
    EXPECT_GE(s.textHeight(), 16);
}

TEST(SurfaceTest, TextIsClippedToTheClipRectangle)
{
    Surface s(100, 20);
    // The clip is 10 pixels wide, and eight M's are far wider.
    s.setClip(QRect(0, 0, 10, 20));
    s.moveTo(0, 2);
    s.print("MMMMMMMM");
    // The clip is lifted before reading pixels back.
    s.clearClip();
    for (int y = 0; y < 20; ++y)
        for (int x = 10; x < 100; ++x)
            ASSERT_EQ(s.pixel(x, y), 0xFFFFFFu) << x << "," << y;
    bool inked = false;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 10; ++x)
            inked = inked || s.pixel(x, y) != 0xFFFFFFu;
    EXPECT_TRUE(inked);
}

TEST(SurfaceTest, FormulaLettersAreDrawnAsItalicCapitals)
{
    Surface s(10, 10);
    const std::string letterQ = "\xA3";
    // In Text mode 0xA3 is the pound sign, which has a non-zero width.
    const int asPound = s.textWidth(letterQ);
    s.setGlyphMode(GlyphMode::Formula);
    const int asLetter = s.textWidth(letterQ);
    // Formula letters are drawn in italic, so the plain Q must be measured with italic on for the
    // widths to match.
    s.setItalic(true);
    EXPECT_EQ(asLetter, s.textWidth("Q"));
    EXPECT_NE(asPound, 0);
}

TEST(SurfaceTest, BoxesIncludeBothCorners)
{
    Surface s(6, 6);
    // Both corners are inclusive, so (3, 2) is filled and (4, 2) is not.
    s.fillBox(1, 1, 3, 2, 0x000000);
    EXPECT_EQ(s.pixel(1, 1), 0u);
    EXPECT_EQ(s.pixel(3, 2), 0u);
    EXPECT_EQ(s.pixel(4, 2), 0xFFFFFFu);
    EXPECT_EQ(s.pixel(3, 3), 0xFFFFFFu);
    // box draws only the outline, leaving the inside, such as (2, 4), white.
    s.box(0, 0, 5, 5, 0x0000FF);
    EXPECT_EQ(s.pixel(0, 0), 0xFF0000u);
    EXPECT_EQ(s.pixel(5, 5), 0xFF0000u);
    EXPECT_EQ(s.pixel(5, 0), 0xFF0000u);
    EXPECT_EQ(s.pixel(2, 4), 0xFFFFFFu);
}

TEST(SurfaceTest, CircleAndArcDrawOnTheirRadius)
{
    Surface s(41, 41);
    s.circle(20, 20, 10, 0x000000);
    EXPECT_EQ(s.pixel(30, 20), 0u);
    EXPECT_EQ(s.pixel(20, 10), 0u);
    EXPECT_EQ(s.pixel(20, 20), 0xFFFFFFu);
    Surface a(41, 41);
    // The upper half only: from three o'clock anticlockwise to nine o'clock.
    a.arc(20, 20, 10, 0.0, 3.14159265, 0x000000);
    // Angles are in radians, anticlockwise from three o'clock, with y growing downward, so the top
    // of the arc is (20, 10).
    EXPECT_EQ(a.pixel(20, 10), 0u);
    EXPECT_EQ(a.pixel(20, 30), 0xFFFFFFu);
}
