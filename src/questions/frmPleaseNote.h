#pragma once
#include "questions/FeedbackWindow.h"

// The window for the notes about the form of an answer; Enter closes it as Continue does.
class frmPleaseNote : public FeedbackWindow {
public:
    static constexpr Design kDesign{160, 0x80FFFF, true};
    explicit frmPleaseNote(const Services& services, QWidget* owner = nullptr) : FeedbackWindow(services, kDesign, owner) {}
};
