/*
 * Picks the question page's action look from the run situation, testing conditions in a fixed
 * priority, and maps each look to its normal and pressed picture names. isLast is called only on
 * the branches that need it, and a missing callback counts as not last.
 */
#include "questions/ActionIcon.h"

ActionLook chooseActionLook(const ActionSituation& s)
{
    const auto last = [&] { return s.isLast && s.isLast(); };
    // The floating copy only ever offers Learn, which stays greyed until the question is done.
    if (s.floating)
        return s.done ? ActionLook::Learn : ActionLook::LearnGrey;
    if (s.runMode == 1) {
        if (s.done)
            return last() ? ActionLook::Menu : ActionLook::Learn;
        return last() ? ActionLook::MenuGrey : ActionLook::LearnGrey;
    }
    // In testing, in exam and outside a run, a finished question offers Menu when it is last and
    // Next otherwise. An unfinished exam question gives MenuGrey when last and NextGrey otherwise.
    if (s.done)
        return last() ? ActionLook::Menu : ActionLook::Next;
    if (s.learningPointShowing)
        return ActionLook::LearnGrey;
    if (s.runMode == 2)
        return ActionLook::Learn;
    if (s.runMode == 3)
        return last() ? ActionLook::MenuGrey : ActionLook::NextGrey;
    // Outside a run nothing follows from an unfinished question.
    return ActionLook::LearnGrey;
}

bool isActive(ActionLook look)
{
    return look == ActionLook::Learn || look == ActionLook::Next || look == ActionLook::Menu;
}

std::string actionPicture(ActionLook look)
{
    switch (look) {
    case ActionLook::Learn: return "qLearn";
    case ActionLook::LearnGrey: return "qLearnOff";
    case ActionLook::Next: return "qNext";
    case ActionLook::NextGrey: return "qNextOff";
    case ActionLook::Menu: return "qMenu";
    case ActionLook::MenuGrey: return "qMenuOff";
    }
    return "qLearnOff";
}

std::string pressedActionPicture(ActionLook look)
{
    switch (look) {
    case ActionLook::Menu:
    case ActionLook::MenuGrey: return "qMenuIn";
    case ActionLook::Next:
    case ActionLook::NextGrey: return "qNextIn";
    default: return "qLearnIn";
    }
}
