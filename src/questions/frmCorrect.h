#pragma once
#include "questions/FeedbackWindow.h"

// The feedback window for right answers. Enter typed in the window leaves it open; Continue closes it.
class frmCorrect : public FeedbackWindow {
public:
    static constexpr Design kDesign{158, 0x8FCF97, false};
    explicit frmCorrect(const Services& services, QWidget* owner = nullptr) : FeedbackWindow(services, kDesign, owner) {}
};
