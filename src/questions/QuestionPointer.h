#pragma once
#include "questions/AnswerEntry.h"
#include "questions/FieldCopy.h"
#include "questions/QuestionIcons.h"
#include <memory>
#include <string>

class QuestionEngine;

// The mouse on the question page, in surface pixels: what a button press picks up (a field's
// value, an item, a word tile, a framed hot spot) or holds down (the three icons), the right
// button's context menu, clicks that select a field, page back and forth, submit or take the
// action icon's way on, double-clicks that copy, and drops.
class QuestionPointer {
public:
    // Clicks this soon after an engine run are taken for the tail of the click that started it.
    static constexpr unsigned kClickGuardMs = 250;
    // Help topics of the right button's menu.
    static constexpr int kKeyStepFieldHelp = 250;
    static constexpr int kItemHelp = 252;
    static constexpr int kBackHelp = 228;
    static constexpr int kForwardHelp = 229;

    // Without an entry the pointer keeps one of its own.
    explicit QuestionPointer(QuestionEngine& engine, AnswerEntry* entry = nullptr);

    // `leftButton` false: the right button.
    void mouseDown(int x, int y, bool leftButton);
    // The button goes up: a pressed icon shows its normal look again, the payload is dropped, and
    // the click is handled.
    void mouseUp(int x, int y, bool leftButton);
    // The pointer timer: a held icon shows its pressed look only while the pointer is on it.
    void moveOut(int x, int y);
    void doubleClick(int x, int y);
    void drop(int x, int y);
    // What a left press on an item, a word tile or a framed hot spot (0-based) picks up, for the
    // keyboard that has no pointer to press with.
    void pickUpItem(int item);
    void pickUpTile(int tile);
    void pickUpHotSpot(int k);

    QuestionIcons::Icon pressedIcon() const { return pressed_; }
    // The unit whose drag icon a drag from the page shows; empty for the picture-card icon.
    const std::string& dragUnitCode() const { return dragUnitCode_; }
    // The last context menu was opened on the forward icon (it offers "Return to menu" only).
    bool menuOnForward() const { return menuOnForward_; }
    AnswerEntry& entry() { return *entry_; }

private:
    QuestionEngine& engine_;
    std::unique_ptr<AnswerEntry> ownEntry_;
    AnswerEntry* entry_;
    QuestionIcons::Icon pressed_ = QuestionIcons::Icon::None;
    bool pressedShowing_ = false;
    std::string dragUnitCode_;
    bool menuOnForward_ = false;

    bool downOnField(int x, int y, bool leftButton);
    bool downOnHotSpot(int x, int y, bool leftButton);
    bool pickUp(int x, int y);
    void carry(const FieldCopy::PickedUp& picked);
    void downOnIcon(int x, int y, bool leftButton);
    int actionHelpTopic();
    void openMenu(int helpTopic, bool editEntries);
    void click(int x, int y, QuestionIcons::Icon wasPressed);
    void showPressed(bool pressed);
};
