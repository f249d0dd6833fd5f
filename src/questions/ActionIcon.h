#pragma once
#include <functional>
#include <string>

// The question page's action icon in its looks: what the pupil may do next from a question.
enum class ActionLook { Learn, LearnGrey, Next, NextGrey, Menu, MenuGrey };

struct ActionSituation {
    bool floating = false;           // the question is the copy in the floating window
    int runMode = 0;                 // 1 training, 2 testing, 3 exam
    bool done = false;               // the question has ended
    bool learningPointShowing = false;
    // Whether nothing follows in the run; asked only where the look depends on it.
    std::function<bool()> isLast;
};

ActionLook chooseActionLook(const ActionSituation& situation);

// Whether the look offers something to click (the greyed looks do not).
bool isActive(ActionLook look);

// The picture of a look ("qLearn", "qLearnOff", ...), and of its pressed form.
std::string actionPicture(ActionLook look);
std::string pressedActionPicture(ActionLook look);
