/*
 * Builds, for an 8-bit picture, a black-and-white AND mask in a fixed 640 x 480 image and an RGB
 * copy of the picture with its transparent pixels black, both cut to the mask's size.
 */
#include "platform/graphics/SpriteMask.h"
#include <algorithm>

namespace {
constexpr QRgb kWhite = 0xFFFFFFFFu;
constexpr QRgb kBlack = 0xFF000000u;
}

SpriteMask::SpriteMask()
    : mask_(kWidth, kHeight, QImage::Format_RGB32)
{
    // Only the last picture's rectangle is rewritten later; the rest keeps what earlier pictures
    // left.
    mask_.fill(kBlack);
}

void SpriteMask::setPixelColours(int first, int second)
{
    transparentIndex_ = first;
    second_ = second;
}

bool SpriteMask::checkIsTransparent(const QImage& picture, int x, int y) const
{
    // Pixels outside the picture, or in a picture that is not 8-bit, count as opaque.
    if (picture.format() != QImage::Format_Indexed8 || !picture.valid(x, y))
        return false;
    return isTransparentIndex(picture.pixelIndex(x, y));
}

bool SpriteMask::makeTheMask(const QImage& picture, std::uint32_t /*value*/)
{
    if (picture.format() != QImage::Format_Indexed8)
        return false;
    const int width = std::min(picture.width(), kWidth);
    const int height = std::min(picture.height(), kHeight);
    const QList<QRgb> palette = picture.colorTable();
    // Reallocated each time, so width() and height() follow the latest picture.
    picture_ = QImage(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const uchar* in = picture.constScanLine(y);
        auto* maskRow = reinterpret_cast<QRgb*>(mask_.scanLine(y));
        auto* colourRow = reinterpret_cast<QRgb*>(picture_.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int index = in[x];
            const bool clear = isTransparentIndex(index);
            maskRow[x] = clear ? kWhite : kBlack;
            // An index past the palette is drawn black; ORing kBlack sets full alpha on every
            // colour.
            colourRow[x] = clear || index >= palette.size() ? kBlack : (palette[index] | kBlack);
        }
    }
    return true;
}
