/*
 * Draws the question page's back, forward and action icons and finds which icon lies under a
 * pointer position. The public draw calls turn a look into a picture stem. draw() looks up the
 * icon's fixed rectangle, wipes it and draws the picture there. picture() reads each stem's bitmap
 * once into pictures_ and serves it from there afterwards. Hit testing and rectangles are static,
 * so they need no instance.
 */
#include "questions/QuestionIcons.h"
#include "platform/graphics/ProgramImages.h"
#include "platform/graphics/SpriteDrawer.h"
#include "platform/graphics/Surface.h"

namespace {
// For a base of "qBack": Active gives "qBack", Grey "qBackOff" and Pressed "qBackIn"; Submit
// ignores the base and gives "qSubmit".
std::string pageStem(const char* base, QuestionIcons::PageLook look)
{
    switch (look) {
    case QuestionIcons::PageLook::Active: return base;
    case QuestionIcons::PageLook::Grey: return std::string(base) + "Off";
    case QuestionIcons::PageLook::Pressed: return std::string(base) + "In";
    case QuestionIcons::PageLook::Submit: return "qSubmit";
    }
    return base;
}
} // namespace

QuestionIcons::QuestionIcons(SpriteDrawer& sprites)
    : sprites_(sprites)
{
}

// The icons are tested back, forward, action; edges are inclusive, so (238, 251) is Back and (238,
// 268), between back and forward, is None.
QuestionIcons::Icon QuestionIcons::iconAt(int x, int y)
{
    if (kBackRect.contains(x, y))
        return Icon::Back;
    if (kForwardRect.contains(x, y))
        return Icon::Forward;
    if (kActionRect.contains(x, y))
        return Icon::Action;
    return Icon::None;
}

const QuestionLayout::Rect& QuestionIcons::rectOf(Icon icon)
{
    // Icon::None gets a default rectangle held in a static, so every case returns a reference that
    // outlives the call.
    static constexpr QuestionLayout::Rect none{};
    switch (icon) {
    case Icon::Back: return kBackRect;
    case Icon::Forward: return kForwardRect;
    case Icon::Action: return kActionRect;
    case Icon::None: break;
    }
    return none;
}

const QImage& QuestionIcons::picture(const std::string& stem)
{
    auto found = pictures_.find(stem);
    // Whatever load() returns is kept under the stem, so each stem is read from disk at most once
    // per QuestionIcons.
    if (found == pictures_.end())
        found = pictures_.emplace(stem, ProgramImages::load(stem + ".bmp")).first;
    return found->second;
}

void QuestionIcons::draw(Surface& surface, Icon icon, const std::string& stem)
{
    // The rectangle's bounds are inclusive, hence the +1: the back icon's wipe is 257 - 238 + 1 =
    // 20 pixels wide and 267 - 251 + 1 = 17 high.
    const QuestionLayout::Rect& r = rectOf(icon);
    // The icon's place is wiped first, so that one look never shows through another.
    surface.restoreRect(r.left, r.top, r.right - r.left + 1, r.bottom - r.top + 1);
    sprites_.drawSprite(surface, picture(stem), r.left, r.top, 0, true);
}

void QuestionIcons::drawBack(Surface& surface, PageLook look) { draw(surface, Icon::Back, pageStem("qBack", look)); }

void QuestionIcons::drawForward(Surface& surface, PageLook look)
{
    draw(surface, Icon::Forward, pageStem("qForward", look));
}

void QuestionIcons::drawAction(Surface& surface, ActionLook look, bool pressed)
{
    // The action icon's stem depends on both its look and whether it is held down.
    draw(surface, Icon::Action, pressed ? pressedActionPicture(look) : actionPicture(look));
}
