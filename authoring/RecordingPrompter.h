#pragma once
#include "platform/Prompter.h"
#include <string>
#include <vector>

// Message boxes of the program's code run by the course tool are written down, not shown: OK,
// or Cancel where Retry would ask for ever, and No where a question would wait for a person.
class RecordingPrompter : public Prompter {
public:
    std::vector<std::string>& shown;
    explicit RecordingPrompter(std::vector<std::string>& out) : shown(out) {}
    PromptAnswer ask(const std::string& text, PromptButtons buttons, PromptIcon, const std::string&) override
    {
        shown.push_back(text);
        switch (buttons) {
        case PromptButtons::RetryCancel:
        case PromptButtons::OkCancel:
            return PromptAnswer::Cancel;
        case PromptButtons::YesNo:
        case PromptButtons::YesNoCancel:
            return PromptAnswer::No;
        default:
            return PromptAnswer::Ok;
        }
    }
};
