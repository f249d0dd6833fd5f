/*
 * Tests SpriteDrawer and SpriteMask, which draw 8-bit sprites onto a Surface. SpriteMask splits a
 * sprite into a mask, white where a pixel is see-through and black elsewhere, and a picture that
 * is black under the see-through pixels. SpriteDrawer combines these with the surface. See-through
 * pixels are chosen by palette index (10 here unless setPixelColours says otherwise), never by
 * colour. Drawing first wipes the sprite's box back to the background unless asked to keep it.
 * Pictures that are not 8-bit are refused with a prompter message. restoreBand and restoreSquare
 * copy background back over fixed screen regions.
 */
#include "BmpBuilder.h"
#include "platform/graphics/BmpReader.h"
#include "platform/graphics/SpriteDrawer.h"
#include "platform/graphics/SpriteMask.h"
#include "platform/graphics/Surface.h"
#include "support/ScriptedPrompter.h"
#include <gtest/gtest.h>

namespace {
// Surface::pixel returns 0xRRGGBB. Colours handed to Surface use the reversed byte order, which is
// why the back colour 0x00FFFF reads back as 0xFFFF00.
constexpr std::uint32_t kRedPixel = 0xFF0000;    // as QRgb without alpha

// 3 x 1: opaque red (index 1), transparent (index 10), opaque blue (index 2).
QImage sprite(std::vector<std::uint32_t> indices = {1, 10, 2})
{
    const int width = static_cast<int>(indices.size());
    BmpBuilder b = BmpBuilder::indexed(width, 1, std::move(indices));
    // Palette entries are written as 0xRRGGBB, the same order pixel() returns.
    b.palette[1] = 0xFF0000;
    b.palette[2] = 0x0000FF;
    b.palette[10] = 0xFF00FF;
    // Entry 24 is filled so the mask test can show that an index other than 10 stays visible.
    b.palette[24] = 0x00FF00;
    return *BmpReader::read(b.build());
}

struct SpriteFixture : ::testing::Test {
    ScriptedPrompter prompter;
    SpriteMask mask;
    SpriteDrawer sprites{prompter, mask};
    Surface surface{5, 3, 0x00FFFF};   // yellow back colour
};
} // namespace

TEST_F(SpriteFixture, MaskIsWhiteWhereTransparentAndThePictureBlackThere)
{
    // The four pixels are red, see-through, entry 24 (green) and blue.
    ASSERT_TRUE(mask.makeTheMask(sprite({1, 10, 24, 2}), 0xFFFFFF));
    EXPECT_EQ(mask.mask().pixel(0, 0) & 0xFFFFFFu, 0u);
    EXPECT_EQ(mask.mask().pixel(1, 0) & 0xFFFFFFu, 0xFFFFFFu);
    EXPECT_EQ(mask.mask().pixel(2, 0) & 0xFFFFFFu, 0u) << "entry 24 is an ordinary colour";
    EXPECT_EQ(mask.mask().pixel(3, 0) & 0xFFFFFFu, 0u);
    EXPECT_EQ(mask.picture().pixel(0, 0) & 0xFFFFFFu, kRedPixel);
    EXPECT_EQ(mask.picture().pixel(1, 0) & 0xFFFFFFu, 0u);
    EXPECT_EQ(mask.picture().pixel(2, 0) & 0xFFFFFFu, 0x00FF00u);
    // checkIsTransparent takes the picture and a pixel position; (1, 0) holds index 10.
    EXPECT_TRUE(mask.checkIsTransparent(sprite(), 1, 0));
    EXPECT_FALSE(mask.checkIsTransparent(sprite(), 0, 0));
}

TEST_F(SpriteFixture, TransparencyFollowsThePaletteIndexNotTheColour)
{
    // Index 3 carries the same colour as the see-through entry 10 but is a visible pixel.
    BmpBuilder b = BmpBuilder::indexed(2, 1, {3, 10});
    b.palette[3] = 0xFF00FF;
    b.palette[10] = 0xFF00FF;
    sprites.drawSprite(surface, *BmpReader::read(b.build()), 0, 0, 1);
    EXPECT_EQ(surface.pixel(0, 0), 0xFF00FFu);
    // Index 10 lets the yellow back colour show, even though its colour equals that of the drawn
    // index 3.
    EXPECT_EQ(surface.pixel(1, 0), 0xFFFF00u);
}

TEST_F(SpriteFixture, PixelColoursChooseTheTransparentEntries)
{
    // After this call index 1 is see-through and index 10 is not; the last expectation shows that
    // index 2 stays visible.
    mask.setPixelColours(1, 2);
    sprites.drawSprite(surface, sprite(), 0, 0, 1);
    EXPECT_EQ(surface.pixel(0, 0), 0xFFFF00u) << "index 1 is now see-through";
    EXPECT_EQ(surface.pixel(1, 0), 0xFF00FFu) << "index 10 is now visible";
    EXPECT_EQ(surface.pixel(2, 0), 0x0000FFu) << "the second number does not make index 2 see-through";
}

TEST_F(SpriteFixture, DrawSpriteShowsWhatWasBehindOnlyWhenKeepingTheBackground)
{
    // Both corners of fillBox are inclusive, so this paints over every pixel the sprites below
    // touch.
    surface.fillBox(0, 0, 4, 2, 0x000000);   // something drawn over the background
    // The trailing true keeps what is on the surface behind the sprite instead of wiping its box
    // first.
    sprites.drawSprite(surface, sprite(), 1, 1, 0xFFFFFF, true);
    EXPECT_EQ(surface.pixel(1, 1), kRedPixel);
    EXPECT_EQ(surface.pixel(2, 1), 0u) << "kept: the black drawing shows through";
    EXPECT_EQ(surface.pixel(3, 1), 0x0000FFu);

    // Without the flag, the sprite's 3 x 1 box at (1, 0) is first wiped to the yellow back colour,
    // and only the see-through pixel reveals that wipe.
    sprites.drawSprite(surface, sprite(), 1, 0, 0xFFFFFF);
    EXPECT_EQ(surface.pixel(2, 0), 0xFFFF00u) << "wiped: the background shows through";
    EXPECT_EQ(surface.pixel(0, 0), 0u) << "outside the sprite nothing is wiped";
    EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(SpriteFixture, APictureThatIsNotEightBitIsRefusedWithItsMessage)
{
    BmpBuilder b;
    b.width = 2;
    b.height = 1;
    b.bitsPerPixel = 24;
    b.pixels = {0x010203, 0x040506};
    const QImage trueColour = *BmpReader::read(b.build());
    surface.fillBox(0, 0, 4, 2, 0x000000);
    // drawSprite reports the refusal and leaves the surface alone; prepareSprite reports again, so
    // the same message appears twice.
    sprites.drawSprite(surface, trueColour, 0, 0, 0xFFFFFF);
    EXPECT_FALSE(sprites.prepareSprite(trueColour));
    ASSERT_EQ(prompter.shown.size(), 2u);
    EXPECT_EQ(prompter.shown[0], "Can't bltblt this picture");
    EXPECT_EQ(prompter.shown[1], "Can't bltblt this picture");
    EXPECT_EQ(surface.pixel(0, 0), 0u) << "nothing drawn, nothing wiped";
}

TEST_F(SpriteFixture, AnEmptyPictureDrawsNothingAndSaysNothing)
{
    surface.fillBox(0, 0, 4, 2, 0x000000);
    // An empty picture is neither drawn nor reported, and prepareSprite counts it as ready.
    sprites.drawSprite(surface, QImage(), 0, 0, 1);
    EXPECT_TRUE(sprites.prepareSprite(QImage()));
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_EQ(surface.pixel(0, 0), 0u);
}

TEST_F(SpriteFixture, SpritesLargerThanTheSharedMaskAreCut)
{
    // Made in memory: no picture file of that width is read (the reader keeps to the mask's size).
    QImage wide(SpriteMask::kWidth + 5, 1, QImage::Format_Indexed8);
    // Reuses the test palette so that index 1 is red.
    wide.setColorTable(sprite().colorTable());
    wide.fill(1);
    Surface big(SpriteMask::kWidth + 5, 1, 0x00FFFF);
    sprites.drawSprite(big, wide, 0, 0, 1);
    EXPECT_EQ(big.pixel(SpriteMask::kWidth - 1, 0), kRedPixel);
    // Columns up to kWidth - 1 are drawn; the five past the mask width keep the back colour.
    EXPECT_EQ(big.pixel(SpriteMask::kWidth, 0), 0xFFFF00u);
}

TEST_F(SpriteFixture, NothingIsDrawnOrWipedOutsideTheSpritesArea)
{
    surface.fillBox(0, 0, 4, 2, 0x000000);
    // Red, see-through, blue at (1, 1), kept to the two columns from x = 2.
    sprites.drawSprite(surface, sprite(), 1, 1, 1, false, QRect(2, 0, 2, 3));
    // The area starts at x = 2, so the sprite's first column, at x = 1, is cut off along with its
    // wipe.
    EXPECT_EQ(surface.pixel(1, 1) & 0xFFFFFF, 0u) << "left of the area: neither wiped nor drawn";
    EXPECT_EQ(surface.pixel(2, 1) & 0xFFFFFF, 0xFFFF00u) << "see-through: the wipe shows";
    EXPECT_EQ(surface.pixel(3, 1) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(surface.pixel(2, 0) & 0xFFFFFF, 0u) << "inside the area, outside the sprite";
    // At x = 4 the sprite lies right of an area ending at x = 3.
    sprites.drawSprite(surface, sprite(), 4, 1, 1, false, QRect(0, 0, 4, 3));
    EXPECT_EQ(surface.pixel(4, 1) & 0xFFFFFF, 0u) << "a sprite wholly outside its area draws nothing";
}

TEST(RestoreTest, KeyPointBandStopsAboveTheTutorBoxAndWholeWipeSparesThePanel)
{
    ScriptedPrompter prompter;
    SpriteMask mask;
    SpriteDrawer sprites(prompter, mask);
    // The surface spans columns 0 to 260 and rows 0 to 320, and the inclusive fillBox below
    // blackens all of it.
    Surface surface(261, 321, 0xFFFFFF);
    QImage background(261, 321, QImage::Format_RGB32);
    background.fill(qRgb(0, 0, 255));
    surface.setBackground(background);
    surface.fillBox(0, 0, 260, 320, 0x000000);

    // From (10, 50) the band runs to the right edge and down to row 229.
    sprites.restoreBand(surface, surface.background(), 10, 50);
    EXPECT_EQ(surface.pixel(9, 100), 0u) << "left of the band";
    EXPECT_EQ(surface.pixel(10, 50), 0x0000FFu);
    EXPECT_EQ(surface.pixel(260, 229), 0x0000FFu);
    EXPECT_EQ(surface.pixel(100, 230), 0u) << "the tutor box is below row 229";
    EXPECT_EQ(surface.pixel(100, 49), 0u);

    surface.fillBox(0, 0, 260, 320, 0x000000);
    // With the final flag the whole surface is restored except a bottom-right panel starting at
    // (231, 248).
    sprites.restoreBand(surface, surface.background(), 0, 0, true);
    EXPECT_EQ(surface.pixel(230, 320), 0x0000FFu);
    EXPECT_EQ(surface.pixel(260, 247), 0x0000FFu);
    EXPECT_EQ(surface.pixel(231, 248), 0u) << "panel corner untouched";
    EXPECT_EQ(surface.pixel(260, 320), 0u);
}

TEST(RestoreTest, SquareComesFromTheBackgroundOrFromTheGivenPicture)
{
    ScriptedPrompter prompter;
    SpriteMask mask;
    SpriteDrawer sprites(prompter, mask);
    Surface surface(10, 10, 0x00FF00);
    surface.fillBox(0, 0, 9, 9, 0x000000);
    QImage tile(3, 5, QImage::Format_RGB32);
    tile.fill(qRgb(255, 0, 0));
    // Without the flag the square comes from the surface background, here the plain back colour.
    // Its side is the tile's width, 3, so it covers (2, 2) to (4, 4).
    sprites.restoreSquare(surface, tile, 2, 2);
    EXPECT_EQ(surface.pixel(2, 2), 0x00FF00u);
    EXPECT_EQ(surface.pixel(4, 4), 0x00FF00u);
    EXPECT_EQ(surface.pixel(5, 4), 0u) << "side = the picture's width";
    EXPECT_EQ(surface.pixel(4, 5), 0u);
    // With true the tile's own pixels are copied; a side of 3 from (6, 6) reaches (8, 8).
    sprites.restoreSquare(surface, tile, 6, 6, true);
    EXPECT_EQ(surface.pixel(6, 6), 0xFF0000u);
    EXPECT_EQ(surface.pixel(8, 8), 0xFF0000u);
    EXPECT_EQ(surface.pixel(9, 9), 0u);
}
