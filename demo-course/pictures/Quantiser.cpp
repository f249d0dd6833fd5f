/*
 * Maps drawn ARGB pictures to indices of the demo palette, one pixel at a time. quantise converts
 * the picture to ARGB32 and sorts each pixel by alpha. Low-alpha sprite pixels become the
 * transparent index, and partly transparent non-sprite pixels are first blended onto white. Every
 * other colour goes to nearestOpaque, which searches every palette entry except the transparent
 * one and memoises the answer per colour in cache_. The cache lasts as long as the Quantiser, so
 * reusing one instance across pictures skips repeated searches.
 */
#include "pictures/Quantiser.h"

#include <limits>

namespace demo_media {

Quantiser::Quantiser() { cache_.reserve(4096); }

std::uint8_t Quantiser::nearestOpaque(QRgb colour) {
    // Forcing full alpha lets colours that differ only in alpha share one cache entry and one
    // search.
    const QRgb key = colour | 0xFF000000u;
    if (auto it = cache_.constFind(key); it != cache_.constEnd()) return *it;
    const Palette& pal = demoPalette();
    int best = 0;
    long bestDistance = std::numeric_limits<long>::max();
    for (int i = 0; i < 256; ++i) {
        if (i == kTransparentIndex) continue;
        // Weighted so that greens (to which the eye is most sensitive) count most.
        const long dr = qRed(pal[i]) - qRed(key);
        const long dg = qGreen(pal[i]) - qGreen(key);
        const long db = qBlue(pal[i]) - qBlue(key);
        // Example: an entry off by 10 in red alone scores 300, by 10 in green alone 400, by 10 in
        // blue alone 200.
        const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        // The strict comparison keeps the lowest index when two entries tie.
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
            if (d == 0) break;
        }
    }
    cache_.insert(key, static_cast<std::uint8_t>(best));
    return static_cast<std::uint8_t>(best);
}

IndexedImage Quantiser::quantise(const QImage& drawn, bool sprite) {
    // The conversion guarantees 32-bit QRgb scanlines for the cast below.
    const QImage src = drawn.convertToFormat(QImage::Format_ARGB32);
    IndexedImage out;
    out.width = src.width();
    out.height = src.height();
    out.palette = demoPalette();
    out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        for (int x = 0; x < out.width; ++x) {
            const QRgb c = line[x];
            std::uint8_t idx;
            // Alpha 127 or less is transparent; 128 and above counts as drawn.
            if (sprite && qAlpha(c) < 128) {
                idx = kTransparentIndex;
            } else if (!sprite && qAlpha(c) < 255) {
                // Soft edges of pictures without transparency are blended onto white.
                const int a = qAlpha(c);
                // Integer blend toward white, e.g. a=128, v=0 gives 127*255/255 = 127, a mid grey.
                const auto blend = [a](int v) { return (v * a + 255 * (255 - a)) / 255; };
                idx = nearestOpaque(qRgb(blend(qRed(c)), blend(qGreen(c)), blend(qBlue(c))));
            } else {
                // Sprite pixels with alpha of 128 or more keep their colour as is; their partial
                // alpha is not blended.
                idx = nearestOpaque(c);
            }
            out.pixels[static_cast<std::size_t>(y) * out.width + x] = idx;
        }
    }
    return out;
}

}  // namespace demo_media
