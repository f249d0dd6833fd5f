#pragma once
#include "questions/ActionIcon.h"
#include "questions/QuestionLayout.h"
#include <QImage>
#include <map>
#include <string>

class Surface;
class SpriteDrawer;

// The three icons in the question page's lower right corner: page back, page forward (or submit)
// and the action icon. Their pictures are the program's own ("qBack.bmp", ...), read once; a
// missing picture leaves its place empty but the icon still answers clicks at its design place.
class QuestionIcons {
public:
    enum class Icon { None, Back, Forward, Action };
    enum class PageLook { Active, Grey, Pressed, Submit };

    static constexpr QuestionLayout::Rect kBackRect{238, 251, 257, 267};
    static constexpr QuestionLayout::Rect kForwardRect{238, 269, 257, 285};
    static constexpr QuestionLayout::Rect kActionRect{232, 291, 258, 318};

    explicit QuestionIcons(SpriteDrawer& sprites);

    static Icon iconAt(int x, int y);
    static const QuestionLayout::Rect& rectOf(Icon icon);

    void drawBack(Surface& surface, PageLook look);
    void drawForward(Surface& surface, PageLook look);
    void drawAction(Surface& surface, ActionLook look, bool pressed = false);

private:
    SpriteDrawer& sprites_;
    std::map<std::string, QImage> pictures_;

    const QImage& picture(const std::string& stem);
    void draw(Surface& surface, Icon icon, const std::string& stem);
};
