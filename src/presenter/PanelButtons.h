#pragma once
#include <QImage>
#include <QRect>
#include <array>
#include <optional>

class SpriteDrawer;
class Surface;

// The four buttons at the lower right of a learning-point page, drawn as sprites from the
// program's own pictures (normal, off and pressed looks), with their enabled flags and the pressed
// look while the mouse button is held on one.
class PanelButtons {
public:
    enum Button { Forward, Backward, KeySteps, DoQuestion };
    static constexpr int kCount = 4;

    PanelButtons();

    // Reads the twelve pictures from the program's pictures; missing ones draw nothing, and the
    // buttons keep their usual size as hit areas.
    void loadPictures(SpriteDrawer& sprites);

    bool enabled(Button b) const { return buttons_[b].enabled; }
    void setEnabled(Button b, bool on) { buttons_[b].enabled = on; }
    QRect area(Button b) const;
    // The button whose hit area holds the point.
    std::optional<Button> at(int x, int y) const;

    void draw(Surface& surface, SpriteDrawer& sprites) const;

    // Pressed look. press remembers an enabled button under the point and shows it pressed;
    // pointerAt shows the pressed look inside its area and the normal one outside, only when the
    // look changes; release puts the normal picture back and forgets the button.
    bool press(Surface& surface, SpriteDrawer& sprites, int x, int y);
    bool pointerAt(Surface& surface, SpriteDrawer& sprites, int x, int y);
    std::optional<Button> release(Surface& surface, SpriteDrawer& sprites);
    std::optional<Button> pressed() const { return pressed_; }

private:
    struct Entry {
        const char* normalName;
        const char* offName;
        const char* pressedName;
        int x, y, width, height;
        QImage normal, off, in;
        bool enabled = false;
    };
    std::array<Entry, kCount> buttons_;
    std::optional<Button> pressed_;
    bool pressedLook_ = false;

    void drawOne(Surface& surface, SpriteDrawer& sprites, Button b, bool pressedLook) const;
};
