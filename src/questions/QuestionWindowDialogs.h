#pragma once
#include "core/Services.h"
#include "questions/QuestionDialogs.h"
#include <functional>

class QWidget;

// The question page's modal windows in the program: the grade dialog, the break reminder and the
// warning before a look at the learning point. What belongs to the main window (the grade table,
// the reminder, where the windows go) comes in as links, so the page does not depend on it.
class QuestionWindowDialogs : public QuestionDialogs {
public:
    struct Links {
        // Owner of the dialogs; may be empty.
        QWidget* mainWindow = nullptr;
        // Whether mark out of maximum reaches the learner's pass grade. Without it every question
        // counts as passed.
        std::function<bool(double mark, double maximum)> passes;
        // Shows the take-a-break reminder. Without it there is none.
        std::function<void()> takeABreak;
        // Places a dialog in the middle of the screen.
        std::function<void(QWidget&)> centre;
        // Places the learning-point warning over the staff room of the work area.
        std::function<void(QWidget&)> placeAccessDialog;
    };

    QuestionWindowDialogs(const Services& services, Links links);

    void showGrade(float score, int weight) override;
    void showTakeABreak() override;
    void requestLearningPoint(QuestionEngine& engine) override;

private:
    Services services_;
    Links links_;
};
