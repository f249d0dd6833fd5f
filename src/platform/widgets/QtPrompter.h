#pragma once
#include "platform/Prompter.h"

class QWidget;

// Message boxes on screen, parented to the main window once it exists.
class QtPrompter : public Prompter {
public:
    void setParentWindow(QWidget* parent) { parent_ = parent; }
    void setDefaultTitle(const std::string& title) { defaultTitle_ = title; }
    PromptAnswer ask(const std::string& text, PromptButtons buttons, PromptIcon icon, const std::string& title) override;

private:
    QWidget* parent_ = nullptr;
    std::string defaultTitle_;
};
