#pragma once
#include <functional>

class QuestionEngine;

// The price of looking at the learning point behind an unfinished question: each look moves the
// question's penalty one step up the table 0, 20, 40, 100 percent, after a warning the pupil may
// decline. Once the pupil has looked (until the next submission) or the top step is reached, the
// learning point opens at once.
class LearningPointAccess {
public:
    enum class Answer { Yes, No };
    // Shows the warning for a look that costs `percent` and returns the pupil's choice.
    using Warn = std::function<Answer(int percent)>;

    static void request(QuestionEngine& engine, const Warn& warn);
    // The pupil accepts the price: the look is paid for until the next submission.
    static void yesLP(QuestionEngine& engine);
    // The pupil declines: the step just taken is given back.
    static void noLP(QuestionEngine& engine);
    // What a look that brings the penalty to `step` announces. Hot-spot submissions can leave the
    // step below 0; such a look still costs nothing, as the end of the question takes nothing off.
    static int percentFor(int step);
};
