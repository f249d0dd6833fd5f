#pragma once
#include <string>

// Every message box of the program goes through a Prompter, so that tests can answer them and
// see every text shown. Texts are code-page-1252 bytes, exactly as the program tables hold them.
enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class PromptIcon { None, Information, Warning, Error, Question };
enum class PromptAnswer { Ok, Cancel, Yes, No, Retry };

class Prompter {
public:
    virtual ~Prompter() = default;
    virtual PromptAnswer ask(const std::string& text, PromptButtons buttons = PromptButtons::Ok,
                             PromptIcon icon = PromptIcon::None, const std::string& title = {}) = 0;
    void tell(const std::string& text, PromptIcon icon = PromptIcon::None) { ask(text, PromptButtons::Ok, icon); }
};
