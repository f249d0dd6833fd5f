#pragma once
#include "questions/QuestionIcons.h"

class QuestionEngine;

// The mouse on the question page, in surface pixels: pressing and releasing the three icons, and
// clicks that select a field, page back and forth, submit, or take the action icon's way on.
class QuestionPointer {
public:
    // Clicks this soon after an engine run are taken for the tail of the click that started it.
    static constexpr unsigned kClickGuardMs = 250;

    explicit QuestionPointer(QuestionEngine& engine);

    void mouseDown(int x, int y, bool leftButton);
    // The button goes up: a pressed icon shows its normal look again, and the click is handled.
    void mouseUp(int x, int y, bool leftButton);
    // The pointer timer: a held icon shows its pressed look only while the pointer is on it.
    void moveOut(int x, int y);

    QuestionIcons::Icon pressedIcon() const { return pressed_; }

private:
    QuestionEngine& engine_;
    QuestionIcons::Icon pressed_ = QuestionIcons::Icon::None;
    bool pressedShowing_ = false;

    void click(int x, int y, QuestionIcons::Icon wasPressed);
    void showPressed(bool pressed);
};
