#pragma once
#include "platform/Prompter.h"

// Passes message boxes on, except while muted. A page redraw goes over text lines whose faults
// were reported when they were first drawn; the pupil should not see the same message at every
// redraw.
class MutablePrompter : public Prompter {
public:
    explicit MutablePrompter(Prompter& target) : target_(target) {}
    PromptAnswer ask(const std::string& text, PromptButtons buttons, PromptIcon icon, const std::string& title) override
    {
        return muted ? PromptAnswer::Ok : target_.ask(text, buttons, icon, title);
    }
    bool muted = false;

private:
    Prompter& target_;
};
