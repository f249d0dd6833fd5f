#include "platform/graphics/ScreenPicture.h"
#include <array>

QImage screenPicture(const QImage& picture, int seeThroughIndex)
{
    if (picture.isNull() || picture.format() != QImage::Format_Indexed8)
        return picture;
    const bool seeThrough = seeThroughIndex >= 0;
    // Every pixel is either opaque or fully transparent, for which premultiplied colour is the
    // same as plain colour, and premultiplied is what the painter draws without converting.
    QImage out(picture.size(), seeThrough ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    std::array<QRgb, 256> colours;
    colours.fill(seeThrough ? qRgba(0, 0, 0, 0) : qRgb(0, 0, 0));
    const QList<QRgb> palette = picture.colorTable();
    for (int index = 0; index < 256 && index < palette.size(); ++index)
        colours[static_cast<size_t>(index)] = palette[index] | 0xff000000u;
    if (seeThrough && seeThroughIndex < 256)
        colours[static_cast<size_t>(seeThroughIndex)] = qRgba(0, 0, 0, 0);
    const int width = picture.width();
    for (int y = 0; y < picture.height(); ++y) {
        const uchar* in = picture.constScanLine(y);
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = colours[in[x]];
    }
    return out;
}
