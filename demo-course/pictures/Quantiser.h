#pragma once
// Turns a drawn ARGB picture into palette indices of the demo palette. Sprites: a pixel less
// than half opaque becomes the transparent index. Everything else takes the nearest opaque
// palette entry (never the transparent one), so artwork cannot become see-through by accident.

#include "pictures/IndexedImage.h"

#include <QHash>
#include <QImage>

namespace demo_media {

class Quantiser {
public:
    Quantiser();
    IndexedImage quantise(const QImage& drawn, bool sprite);
    std::uint8_t nearestOpaque(QRgb colour);

private:
    QHash<QRgb, std::uint8_t> cache_;
};

}  // namespace demo_media
