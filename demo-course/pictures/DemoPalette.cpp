#include "pictures/DemoPalette.h"

namespace demo_media {

namespace {

Palette buildPalette() {
    Palette p{};
    const QRgb fixed[] = {
        // The sixteen basic colours, with magenta parked on the transparent entry 10.
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
        0x808080, 0xFF0000, 0xFF00FF, 0xFFFF00, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFFFFFF,
        // Cartoon inks.
        0x2A2230, 0xFFE2C4, 0xF2C29A, 0xD89A70, 0x96643F, 0x6E4628, 0x332828, 0xBEBEC6,
        0xC86E32, 0x3C6EC8, 0x2A50A0, 0x46A050, 0x2D733C, 0x8A55B4, 0x603A86, 0xF59632,
        0xCD6E1E, 0xFAF5E1, 0xD7CDB4, 0xDCAF6E, 0xB4824B, 0x82552D, 0xFCFAF0, 0xBED7F0,
        0xF0A0A0, 0xAACD96, 0x6E965F, 0x4678C8, 0x82AAEB, 0xC8C8CD, 0x8C8C96, 0xF58C28,
        0x373C4B, 0xF0C83C, 0xC8D2DC, 0x788291, 0xBE3232, 0xFAAAAA, 0xC8E6FA, 0xEBEBEB,
    };
    int i = 0;
    for (QRgb c : fixed) p[i++] = 0xFF000000u | c;
    // A 5 x 8 x 5 colour cube fills the rest, for anti-aliased edges and the odd shade.
    static const int rb[5] = {0, 64, 128, 191, 255};
    static const int g[8] = {0, 36, 73, 109, 146, 182, 219, 255};
    for (int r = 0; r < 5; ++r)
        for (int gg = 0; gg < 8; ++gg)
            for (int b = 0; b < 5; ++b) {
                QRgb c = qRgb(rb[r], g[gg], rb[b]);
                if (c == kTransparentRgb) c = qRgb(232, 0, 232);  // keep magenta unique
                if (i < 256) p[i++] = c;
            }
    return p;
}

}  // namespace

const Palette& demoPalette() {
    static const Palette palette = buildPalette();
    return palette;
}

QColor ink(Ink entry) { return QColor::fromRgb(demoPalette()[entry]); }

QColor ink(Ink entry, int alpha) {
    QColor c = ink(entry);
    c.setAlpha(alpha);
    return c;
}

}  // namespace demo_media
