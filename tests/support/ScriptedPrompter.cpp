/*
 * Records each text, button set and icon shown, ignores the title, and answers from the queue in
 * order; once the queue is empty the answer depends on the buttons alone.
 */
#include "support/ScriptedPrompter.h"

PromptAnswer ScriptedPrompter::ask(const std::string& text, PromptButtons buttons, PromptIcon icon, const std::string&)
{
    shown.push_back(text);
    buttonsShown.push_back(buttons);
    iconsShown.push_back(icon);
    if (!answers_.empty()) {
        const PromptAnswer a = answers_.front();
        answers_.pop_front();
        return a;
    }
    switch (buttons) {
    case PromptButtons::Ok: return PromptAnswer::Ok;
    case PromptButtons::OkCancel: return PromptAnswer::Ok;
    case PromptButtons::YesNo:
    case PromptButtons::YesNoCancel: return PromptAnswer::Yes;
    case PromptButtons::RetryCancel: return PromptAnswer::Cancel;
    }
    // Reached only for a buttons value outside the listed cases.
    return PromptAnswer::Ok;
}
