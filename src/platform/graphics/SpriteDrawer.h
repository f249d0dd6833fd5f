#pragma once
#include <QImage>
#include <QRect>
#include <cstdint>

class Prompter;
class SpriteMask;
class Surface;

// Drawing 256-colour pictures with a see-through background onto a surface, and wiping parts of a
// surface back to its background picture. One mask is shared by the whole program, so sprites are
// drawn one at a time and at most SpriteMask::kWidth x kHeight pixels of each are drawn.
class SpriteDrawer {
public:
    static constexpr const char* kNotEightBit = "Can't bltblt this picture";
    // The key-point area ends above the tutor box; band wipes never go below this row.
    static constexpr int kBandLastRow = 229;
    // A whole-page wipe leaves the panel buttons in the lower right corner alone.
    static constexpr int kPanelStripWidth = 30;
    static constexpr int kPanelTopRow = 248;

    SpriteDrawer(Prompter& prompter, SpriteMask& mask);

    // Checks a freshly loaded picture; a picture that is not 8-bit is reported. Empty pictures pass.
    bool prepareSprite(const QImage& picture);
    // Draws the picture's opaque pixels at (x, y). Unless keepBackground, the sprite's rectangle is
    // first wiped back to the surface's background, which erases what the sprite covered before.
    // `value` is handed to the mask code as the original callers did (see SpriteMask). Nothing is
    // drawn or wiped outside `area` (the whole surface when it is null): a sprite stays in the part
    // of the page it belongs to, whatever size its picture has.
    void drawSprite(Surface& surface, const QImage& picture, int x, int y, std::uint32_t value,
                    bool keepBackground = false, const QRect& area = QRect());
    // The part of a learning-point page that key points draw on: every row above the tutor box,
    // the rows a band wipe restores.
    static QRect keyPointArea(const Surface& surface);
    // Without `whole`: copies rows y to kBandLastRow of the background back, from x to the right
    // edge (the key-point area). With it: everything but the panel corner.
    void restoreBand(Surface& surface, const QImage& background, int x, int y, bool whole = false);
    // A square whose side is the picture's width, at (x, y): from the surface's own background, or,
    // with fromPicture, the picture itself.
    void restoreSquare(Surface& surface, const QImage& picture, int x, int y, bool fromPicture = false);
    void restoreRect(Surface& surface, int x, int y, int width, int height);

    SpriteMask& mask() { return mask_; }

private:
    Prompter& prompter_;
    SpriteMask& mask_;
};
