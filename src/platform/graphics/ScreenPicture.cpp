/*
 * Converts 8-bit pictures to 32-bit pixels through a 256-entry colour table built once per
 * picture, so each pixel costs one table lookup. screenColours builds the table, screenFormat
 * picks a format that can hold its alpha, and toScreenRow applies it row by row. screenPicture
 * chains the three.
 */
#include "platform/graphics/ScreenPicture.h"

ScreenColours screenColours(const QRgb* palette, std::size_t paletteSize, int seeThroughIndex)
{
    const bool seeThrough = seeThroughIndex >= 0;
    ScreenColours colours;
    colours.fill(seeThrough ? qRgba(0, 0, 0, 0) : qRgb(0, 0, 0));
    for (std::size_t index = 0; index < colours.size() && index < paletteSize; ++index)
        colours[index] = palette[index] | 0xff000000u;
    // An index of 256 or more changes no entry; it only makes the indexes past the palette
    // transparent.
    if (seeThrough && seeThroughIndex < 256)
        colours[static_cast<std::size_t>(seeThroughIndex)] = qRgba(0, 0, 0, 0);
    return colours;
}

QImage::Format screenFormat(int seeThroughIndex)
{
    // Every pixel is either opaque or fully transparent, for which premultiplied colour is the
    // same as plain colour, and premultiplied is what the painter draws without converting.
    return seeThroughIndex >= 0 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
}

void toScreenRow(const uchar* indexes, QRgb* out, int width, const ScreenColours& colours)
{
    int x = 0;
    // Four pixels per pass, then single pixels for the last one to three. A width of 10 takes two
    // passes and then two single pixels.
    for (; x + 4 <= width; x += 4) {
        out[x] = colours[indexes[x]];
        out[x + 1] = colours[indexes[x + 1]];
        out[x + 2] = colours[indexes[x + 2]];
        out[x + 3] = colours[indexes[x + 3]];
    }
    for (; x < width; ++x)
        out[x] = colours[indexes[x]];
}

QImage screenPicture(const QImage& picture, int seeThroughIndex)
{
    if (picture.isNull() || picture.format() != QImage::Format_Indexed8)
        return picture;
    QImage out(picture.size(), screenFormat(seeThroughIndex));
    const QList<QRgb> palette = picture.colorTable();
    const ScreenColours colours =
        screenColours(palette.constData(), static_cast<std::size_t>(palette.size()), seeThroughIndex);
    for (int y = 0; y < picture.height(); ++y)
        toScreenRow(picture.constScanLine(y), reinterpret_cast<QRgb*>(out.scanLine(y)), picture.width(), colours);
    return out;
}
