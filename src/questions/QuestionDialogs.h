#pragma once

class QuestionEngine;

// The modal windows the question page opens at the end of a question and from its learn icon.
// The defaults show nothing: no grade dialog (the pupil does not go on to the option's other
// question), no break reminder, and the learning point opens at once without the penalty warning.
class QuestionDialogs {
public:
    virtual ~QuestionDialogs() = default;
    // The grade dialog after a question outside exam mode. Sets session().anotherQuestion when
    // the pupil chooses to go on with the option's other question.
    virtual void showGrade(float score, int weight) { (void)score, (void)weight; }
    virtual void showTakeABreak() {}
    // The pupil asked for the learning point behind an unfinished question.
    virtual void requestLearningPoint(QuestionEngine& engine);
};
