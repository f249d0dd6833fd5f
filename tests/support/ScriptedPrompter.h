#pragma once
#include "platform/Prompter.h"
#include <deque>
#include <string>
#include <vector>

// Answers message boxes from a queue and remembers every text shown. With the queue empty it
// gives the first button's answer (OK, Yes or Retry... except that Retry would loop for ever, so
// a Retry/Cancel box is answered Cancel).
class ScriptedPrompter : public Prompter {
public:
    PromptAnswer ask(const std::string& text, PromptButtons buttons, PromptIcon icon, const std::string& title) override;
    void queue(PromptAnswer answer) { answers_.push_back(answer); }

    std::vector<std::string> shown;
    std::vector<PromptButtons> buttonsShown;
    std::vector<PromptIcon> iconsShown;

private:
    std::deque<PromptAnswer> answers_;
};
