#include "questions/QuestionPointer.h"
#include "core/SessionState.h"
#include "platform/Scheduler.h"
#include "platform/graphics/Surface.h"
#include "questions/QuestionEngine.h"
#include "questions/QuestionRunControl.h"

QuestionPointer::QuestionPointer(QuestionEngine& engine)
    : engine_(engine)
{
}

void QuestionPointer::mouseDown(int x, int y, bool leftButton)
{
    if (!leftButton || engine_.engineBusy())
        return;
    const QuestionIcons::Icon icon = QuestionIcons::iconAt(x, y);
    bool mayPress = false;
    switch (icon) {
    case QuestionIcons::Icon::Action:
        mayPress = engine_.questionDone() ||
                   (session().runMode == 2 && !engine_.runControl().learningPointShowing());
        break;
    case QuestionIcons::Icon::Back:
        mayPress = engine_.pages().currentPage() > 1;
        break;
    case QuestionIcons::Icon::Forward:
        mayPress = engine_.submitReady() || !engine_.onLastPage();
        break;
    case QuestionIcons::Icon::None:
        break;
    }
    if (!mayPress)
        return;
    pressed_ = icon;
    showPressed(true);
}

void QuestionPointer::moveOut(int x, int y)
{
    if (pressed_ == QuestionIcons::Icon::None)
        return;
    const bool inside = QuestionIcons::rectOf(pressed_).contains(x, y);
    if (inside != pressedShowing_)
        showPressed(inside);
}

void QuestionPointer::mouseUp(int x, int y, bool leftButton)
{
    const QuestionIcons::Icon wasPressed = pressed_;
    if (pressed_ != QuestionIcons::Icon::None)
        showPressed(false);
    pressed_ = QuestionIcons::Icon::None;
    session().dragFlags = 0;
    session().dragValue.clear();
    if (leftButton)
        click(x, y, wasPressed);
}

void QuestionPointer::showPressed(bool pressed)
{
    pressedShowing_ = pressed;
    Surface& s = engine_.surface();
    switch (pressed_) {
    case QuestionIcons::Icon::Action:
        engine_.drawActionIcon(pressed);
        break;
    case QuestionIcons::Icon::Back:
    case QuestionIcons::Icon::Forward:
        if (pressed) {
            QuestionIcons& icons = engine_.icons();
            if (pressed_ == QuestionIcons::Icon::Back)
                icons.drawBack(s, QuestionIcons::PageLook::Pressed);
            else
                icons.drawForward(s, QuestionIcons::PageLook::Pressed);
        } else {
            engine_.drawPageIcons();
        }
        break;
    case QuestionIcons::Icon::None:
        break;
    }
}

void QuestionPointer::click(int x, int y, QuestionIcons::Icon wasPressed)
{
    if (engine_.engineBusy())
        return;
    const Scheduler* clock = engine_.services().scheduler;
    if (clock && clock->tick() - engine_.lastRunEnd() < kClickGuardMs)
        return;

    const AnswerBlock& block = engine_.block();
    if (const int n = engine_.layout().fieldAt(x, y, block.firstField, engine_.layout().fieldCount());
        n != 0 && engine_.onLastPage()) {
        if (n != engine_.currentField() || !engine_.fieldMarkerShown())
            engine_.selectField(n);
        return;
    }
    if (const int k = engine_.hotSpotAt(x, y); k >= 0) {
        engine_.clickHotSpot(k);
        return;
    }
    switch (QuestionIcons::iconAt(x, y)) {
    case QuestionIcons::Icon::Forward:
        if (engine_.submitReady() && engine_.onLastPage())
            engine_.submit();
        else
            engine_.showNextPage();
        break;
    case QuestionIcons::Icon::Back:
        engine_.showPreviousPage();
        break;
    case QuestionIcons::Icon::Action:
        if (wasPressed == QuestionIcons::Icon::Action)
            engine_.actionIconClicked();
        break;
    case QuestionIcons::Icon::None:
        break;
    }
}
