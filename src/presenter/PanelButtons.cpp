/*
 * Keeps four panel buttons at fixed places, each with three sprite pictures, an enabled flag and a
 * hit area. Mouse handling runs press, then any number of pointerAt calls, then release. pressed_
 * and pressedLook_ carry the held button and whether it now shows pressed, and each step redraws
 * only that button.
 */
#include "presenter/PanelButtons.h"
#include "platform/graphics/ProgramImages.h"
#include "platform/graphics/SpriteDrawer.h"
#include "platform/graphics/Surface.h"

// Each entry gives the normal, off and pressed picture names, then x, y and a default width and
// height that stay the hit area if the normal picture cannot be loaded; every button starts
// disabled.
PanelButtons::PanelButtons()
    : buttons_{{{"lpForward.bmp", "lpForwardOff.bmp", "moveInIcon.bmp", 238, 248, 20, 17, {}, {}, {}, false},
                {"lpBackward.bmp", "lpBackwardOff.bmp", "backwardIn.bmp", 238, 230, 20, 17, {}, {}, {}, false},
                {"lpKeySteps.bmp", "lpKeyStepsOff.bmp", "keyStepIn.bmp", 236, 266, 22, 24, {}, {}, {}, false},
                {"lpDoQuestion.bmp", "lpDoQuestionOff.bmp", "doQIn.bmp", 233, 292, 26, 27, {}, {}, {}, false}}}
{
}

void PanelButtons::loadPictures(SpriteDrawer& sprites)
{
    for (Entry& e : buttons_) {
        e.normal = ProgramImages::load(e.normalName);
        e.off = ProgramImages::load(e.offName);
        e.in = ProgramImages::load(e.pressedName);
        for (const QImage* picture : {&e.normal, &e.off, &e.in})
            sprites.prepareSprite(*picture);
        // Only a loaded normal picture replaces the default size, so the hit area follows that
        // picture's real width and height.
        if (!e.normal.isNull()) {
            e.width = e.normal.width();
            e.height = e.normal.height();
        }
    }
}

QRect PanelButtons::area(Button b) const
{
    const Entry& e = buttons_[b];
    return {e.x, e.y, e.width, e.height};
}

std::optional<PanelButtons::Button> PanelButtons::at(int x, int y) const
{
    for (int b = 0; b < kCount; ++b)
        if (area(static_cast<Button>(b)).contains(x, y))
            return static_cast<Button>(b);
    return std::nullopt;
}

void PanelButtons::drawOne(Surface& surface, SpriteDrawer& sprites, Button b, bool pressedLook) const
{
    const Entry& e = buttons_[b];
    // The pressed picture wins over the enabled state; a button that is not pressed and is
    // disabled shows its off picture.
    const QImage& picture = pressedLook ? e.in : (e.enabled ? e.normal : e.off);
    if (!picture.isNull())
        sprites.drawSprite(surface, picture, e.x, e.y, 1);
}

void PanelButtons::draw(Surface& surface, SpriteDrawer& sprites) const
{
    for (int b = 0; b < kCount; ++b) {
        const auto button = static_cast<Button>(b);
        drawOne(surface, sprites, button, pressed_ == button && pressedLook_);
    }
}

bool PanelButtons::press(Surface& surface, SpriteDrawer& sprites, int x, int y)
{
    const auto button = at(x, y);
    if (!button || !enabled(*button))
        return false;
    pressed_ = button;
    pressedLook_ = true;
    drawOne(surface, sprites, *button, true);
    return true;
}

bool PanelButtons::pointerAt(Surface& surface, SpriteDrawer& sprites, int x, int y)
{
    if (!pressed_)
        return false;
    const bool inside = area(*pressed_).contains(x, y);
    // Redraws only when the pointer crosses the button's edge, so moves that stay inside or
    // outside draw nothing; the result says whether a redraw happened.
    if (inside == pressedLook_)
        return false;
    pressedLook_ = inside;
    drawOne(surface, sprites, *pressed_, inside);
    return true;
}

std::optional<PanelButtons::Button> PanelButtons::release(Surface& surface, SpriteDrawer& sprites)
{
    const auto button = pressed_;
    pressed_.reset();
    pressedLook_ = false;
    if (button)
        drawOne(surface, sprites, *button, false);
    return button;
}
