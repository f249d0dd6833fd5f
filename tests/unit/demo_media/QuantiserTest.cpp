/*
 * Checks Quantiser's mapping of images onto demoPalette(). Palette colours must come back exactly,
 * and the magenta at kTransparentIndex must be given out only for transparency. Sprites treat
 * alpha below 128 as transparent, while other pictures never become transparent. Faint pixels of
 * non-sprite pictures must land near white.
 */
#include "pictures/Quantiser.h"

#include "support/QtTestApp.h"

#include <gtest/gtest.h>

#include <set>

using namespace demo_media;

TEST(DemoPalette, OnlyEntryTenIsTheTransparentMagenta) {
    const Palette& pal = demoPalette();
    EXPECT_EQ(pal[kTransparentIndex], kTransparentRgb);
    for (int i = 0; i < 256; ++i) {
        if (i == kTransparentIndex) continue;
        EXPECT_NE(pal[i] | 0xFF000000u, kTransparentRgb) << "entry " << i;
    }
}

TEST(Quantiser, PaletteColoursKeepTheirExactColour) {
    Quantiser q;
    const Palette& pal = demoPalette();
    // Colours, not indices, are compared, so a repeated palette colour would still pass. The
    // Outline line below also pins the index.
    for (int entry : {int(Black), int(White), int(Outline), int(Skin), int(KeyBlue), int(DisplayGreen), 100, 255})
        EXPECT_EQ(pal[q.nearestOpaque(pal[entry])], pal[entry]) << "entry " << entry;
    EXPECT_EQ(q.nearestOpaque(pal[Outline]), Outline);
}

TEST(Quantiser, MagentaArtworkNeverBecomesTransparent) {
    Quantiser q;
    EXPECT_NE(q.nearestOpaque(kTransparentRgb), kTransparentIndex);
    QImage magenta(2, 2, QImage::Format_ARGB32);
    magenta.fill(QColor(255, 0, 255));
    // Both quantise modes are checked, since magenta artwork must stay opaque whether or not the
    // picture is a sprite.
    for (bool sprite : {true, false})
        for (std::uint8_t idx : q.quantise(magenta, sprite).pixels) EXPECT_NE(idx, kTransparentIndex);
}

struct AlphaCase { int alpha; bool sprite; bool transparent; };

class QuantiserAlpha : public ::testing::TestWithParam<AlphaCase> {};

TEST_P(QuantiserAlpha, SpritesTurnMostlySeeThroughPixelsTransparent) {
    const auto [alpha, sprite, transparent] = GetParam();
    QImage img(1, 1, QImage::Format_ARGB32);
    img.fill(QColor(0, 0, 255, alpha));
    Quantiser q;
    const IndexedImage out = q.quantise(img, sprite);
    EXPECT_EQ(out.pixels[0] == kTransparentIndex, transparent);
}

// For sprites the cut lies between alpha 127 and 128. Without the sprite flag, even alpha 0 stays
// opaque.
INSTANTIATE_TEST_SUITE_P(Thresholds, QuantiserAlpha,
                         ::testing::Values(AlphaCase{0, true, true}, AlphaCase{127, true, true},
                                           AlphaCase{128, true, false}, AlphaCase{255, true, false},
                                           AlphaCase{0, false, false}, AlphaCase{60, false, false}));

TEST(Quantiser, SoftEdgesOfOpaquePicturesBlendTowardsWhite) {
    QImage img(1, 1, QImage::Format_ARGB32);
    img.fill(QColor(0, 0, 0, 10));  // almost nothing drawn on a white ground
    Quantiser q;
    // Blending black at alpha 10 over white gives 255 × 245 / 255 = 245 per channel. The bound of
    // 230 leaves room for the nearest palette entry.
    const QRgb c = demoPalette()[q.quantise(img, false).pixels[0]];
    EXPECT_GE(qRed(c), 230);
    EXPECT_GE(qGreen(c), 230);
    EXPECT_GE(qBlue(c), 230);
}
