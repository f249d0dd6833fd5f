#pragma once
#include "questions/QuestionRunControl.h"

class frmBackground;

// The question page's view of the main window: the run control, the learning point behind the
// question and the utility windows.
class MainWindowQuestionLinks : public QuestionRunControl {
public:
    void setMainWindow(frmBackground* window) { window_ = window; }

    void executeProgram(const std::string& from) override;
    void closeGeneralUtils() override;
    void showLPForQ() override;
    bool learningPointShowing() const override;
    bool utilityOpen(int utility) const override;
    void openUtility(int utility) override;
    void focusUtility(int utility, bool takeBack) override;

private:
    frmBackground* window_ = nullptr;
};
