#pragma once
#include "questions/FeedbackWindow.h"

// The feedback window for wrong answers; Enter closes it as Continue does.
class frmWrong : public FeedbackWindow {
public:
    static constexpr Design kDesign{159, 0xAFAFFF, true};
    explicit frmWrong(const Services& services, QWidget* owner = nullptr) : FeedbackWindow(services, kDesign, owner) {}
};
