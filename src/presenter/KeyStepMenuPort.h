#pragma once
#include <string>

// The key-step pop-up menu as the learning point fills and shows it. Choosing an entry comes back
// to the window's changeKeyPoint or jump.
class KeyStepMenuPort {
public:
    virtual ~KeyStepMenuPort() = default;
    virtual void resetKeyStep() = 0;
    // kind: 1 summary step, 2 key point naming a key step, 3 See Also reference.
    virtual void addKeyStep(const std::string& text, int kind) = 0;
    virtual void setCurrentLearningPoint(int keyPoint) = 0;
    virtual void showForm() = 0;
};
