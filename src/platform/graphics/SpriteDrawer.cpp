/*
 * Draws 8-bit pictures with one see-through palette entry onto a Surface, and wipes parts of a
 * surface back to a background image. A sprite draw rebuilds the shared SpriteMask from the
 * picture, clips the sprite's rectangle to the allowed area, optionally restores the background
 * there, then ANDs the mask and ORs the colours. A picture the mask code refuses is reported
 * through the Prompter.
 */
#include "platform/graphics/SpriteDrawer.h"
#include "platform/Prompter.h"
#include "platform/graphics/SpriteMask.h"
#include "platform/graphics/Surface.h"

SpriteDrawer::SpriteDrawer(Prompter& prompter, SpriteMask& mask)
    : prompter_(prompter)
    , mask_(mask)
{
}

bool SpriteDrawer::prepareSprite(const QImage& picture)
{
    // An empty picture has nothing to mask, so it counts as prepared.
    if (picture.isNull() || picture.width() == 0)
        return true;
    if (!mask_.makeTheMask(picture, 0)) {
        prompter_.tell(kNotEightBit);
        return false;
    }
    return true;
}

void SpriteDrawer::drawSprite(Surface& surface, const QImage& picture, int x, int y, std::uint32_t value,
                              bool keepBackground, const QRect& area)
{
    if (picture.isNull() || picture.width() == 0)
        return;
    if (!mask_.makeTheMask(picture, value)) {
        prompter_.tell(kNotEightBit);
        return;
    }
    // The mask's size is the picture's size cut to 640 x 480, so a larger picture is drawn only up
    // to that.
    QRect drawn(x, y, mask_.width(), mask_.height());
    if (!area.isNull())
        drawn &= area;
    if (drawn.isEmpty())
        return;
    // Offsets into the mask when the area cuts the sprite's left or top: a sprite at y = 200 in
    // the key-point area keeps rows 200 to 229 with fromY 0.
    const int fromX = drawn.x() - x;
    const int fromY = drawn.y() - y;
    if (!keepBackground)
        surface.restoreRect(drawn.x(), drawn.y(), drawn.width(), drawn.height());
    // AND first: white mask keeps the surface, black clears it, so the OR then adds only opaque
    // colours.
    surface.bitBlt(drawn.x(), drawn.y(), drawn.width(), drawn.height(), mask_.mask(), fromX, fromY, RasterOp::And);
    surface.bitBlt(drawn.x(), drawn.y(), drawn.width(), drawn.height(), mask_.picture(), fromX, fromY, RasterOp::Or);
}

QRect SpriteDrawer::keyPointArea(const Surface& surface) { return QRect(0, 0, surface.width(), kBandLastRow + 1); }

void SpriteDrawer::restoreBand(Surface& surface, const QImage& background, int x, int y, bool whole)
{
    if (whole) {
        // For a 640 x 480 background, these two copies leave only x 610 to 639, y 248 to 479
        // untouched.
        surface.bitBlt(0, 0, background.width() - kPanelStripWidth, background.height(), background, 0, 0,
                       RasterOp::Copy);
        surface.bitBlt(0, 0, background.width(), kPanelTopRow, background, 0, 0, RasterOp::Copy);
        return;
    }
    // The band is taken from the same place of the background, so a band that starts right of the
    // left edge lines up with what it wipes.
    surface.bitBlt(x, y, background.width() - x, kBandLastRow + 1 - y, background, x, y, RasterOp::Copy);
}

void SpriteDrawer::restoreSquare(Surface& surface, const QImage& picture, int x, int y, bool fromPicture)
{
    // The square's height is the picture's width too.
    const int side = picture.width();
    if (fromPicture)
        surface.bitBlt(x, y, side, side, picture, 0, 0, RasterOp::Copy);
    else
        surface.restoreRect(x, y, side, side);
}

void SpriteDrawer::restoreRect(Surface& surface, int x, int y, int width, int height)
{
    surface.restoreRect(x, y, width, height);
}
