#pragma once
#include <QImage>
#include <array>

// The program's own pictures that the topic menu draws: the four check-box looks, the "go"
// button in its three looks, the two score-view icons and the title-line icons. Pictures that are
// missing stay null and the menu draws a plain stand-in.
class MenuPictures {
public:
    enum class GoLook { Normal, Pressed, Hover };

    void load();
    // Check-box picture 1-4: empty, ticked, something below ticked, ticked with items below.
    const QImage& tick(int picture) const;
    const QImage& go(GoLook look) const { return go_[static_cast<std::size_t>(look)]; }
    // Score view 1 or 2.
    const QImage& viewType(int view) const;
    // Icon 0 the course, 1-4 the subject areas, 5 a group or topic.
    const QImage& titleGraphic(int n) const;

private:
    std::array<QImage, 4> ticks_;
    std::array<QImage, 3> go_;
    std::array<QImage, 2> viewType_;
    std::array<QImage, 6> titleGraphics_;
};
