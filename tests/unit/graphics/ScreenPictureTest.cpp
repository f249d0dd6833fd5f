/*
 * Tests screenPicture, which turns a paletted picture into a 32-bit one for the screen and can
 * treat one palette entry as see-through. Results are painted over a grey window the way a paint
 * event draws them, so transparency is judged by what shows behind. Pictures without a palette
 * pass through unchanged.
 */
#include "platform/graphics/ScreenPicture.h"
#include <QPainter>
#include <gtest/gtest.h>

namespace {
// A 4 x 1 picture with indexes 0..3 over a three-colour palette: index 3 lies past the palette.
QImage paletted()
{
    QImage picture(4, 1, QImage::Format_Indexed8);
    // The palette has only three entries, so the pixel with index 3 has no colour.
    picture.setColorTable({qRgb(255, 0, 0), qRgb(0, 128, 0), qRgb(10, 20, 30)});
    uchar* row = picture.scanLine(0);
    for (int x = 0; x < 4; ++x)
        row[x] = static_cast<uchar>(x);
    return picture;
}

// `picture` painted over a grey window, as a paint event draws it.
QImage paintedOverGrey(const QImage& picture)
{
    QImage window(picture.size(), QImage::Format_ARGB32_Premultiplied);
    window.fill(qRgb(128, 128, 128));
    QPainter painter(&window);
    painter.drawImage(0, 0, picture);
    painter.end();
    return window;
}
} // namespace

TEST(ScreenPicture, OpaquePictureTakesThePaletteColoursAndBlackPastThePalette)
{
    const QImage out = screenPicture(paletted());
    EXPECT_EQ(out.format(), QImage::Format_RGB32);
    EXPECT_EQ(out.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(out.pixel(1, 0), qRgb(0, 128, 0));
    EXPECT_EQ(out.pixel(2, 0), qRgb(10, 20, 30));
    // Without a see-through entry, an index past the palette becomes opaque black.
    EXPECT_EQ(out.pixel(3, 0), qRgb(0, 0, 0));
    // Keeping the first three pixels puts every index inside the palette.
    const QImage inPalette = paletted().copy(0, 0, 3, 1);
    EXPECT_EQ(paintedOverGrey(screenPicture(inPalette)), paintedOverGrey(inPalette)) << "painted as the 8-bit picture is";
}

TEST(ScreenPicture, SeeThroughEntryAndIndexesPastThePaletteShowTheWindowBehind)
{
    // Entry 1 (green) is made see-through, and in this form index 3, past the palette, also lets
    // the window show.
    const QImage out = screenPicture(paletted(), 1);
    const QImage painted = paintedOverGrey(out);
    EXPECT_EQ(painted.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(painted.pixel(1, 0), qRgb(128, 128, 128));
    EXPECT_EQ(painted.pixel(2, 0), qRgb(10, 20, 30));
    EXPECT_EQ(painted.pixel(3, 0), qRgb(128, 128, 128));
}

TEST(ScreenPicture, PicturesWithoutAPaletteComeBackAsTheyAre)
{
    QImage colour(2, 2, QImage::Format_RGB32);
    colour.fill(qRgb(1, 2, 3));
    EXPECT_EQ(screenPicture(colour), colour);
    EXPECT_EQ(screenPicture(colour).format(), QImage::Format_RGB32);
    // A null picture stays null rather than failing.
    EXPECT_TRUE(screenPicture(QImage()).isNull());
}
