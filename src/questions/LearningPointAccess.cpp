#include "questions/LearningPointAccess.h"
#include "core/SessionState.h"
#include "questions/QuestionEngine.h"
#include "questions/QuestionRunControl.h"

namespace {
constexpr int kTopStep = static_cast<int>(QuestionEngine::kPenaltyTable.size()) - 1;
} // namespace

int LearningPointAccess::percentFor(int step)
{
    if (step <= 0)
        return 0;
    return QuestionEngine::kPenaltyTable[static_cast<std::size_t>(step < kTopStep ? step : kTopStep)];
}

void LearningPointAccess::request(QuestionEngine& engine, const Warn& warn)
{
    // An exam shows no way into the learning points, whatever reaches this point.
    if (session().runMode == 3 || engine.questionDone())
        return;
    if (engine.lpViewed()) {
        engine.runControl().showLPForQ();
        return;
    }
    const int old = engine.penaltyStep();
    if (old >= kTopStep) {
        // The question already scores nothing: there is nothing left to warn about.
        engine.runControl().showLPForQ();
        return;
    }
    engine.setPenaltyStep(old + 1);
    if (warn && warn(percentFor(old + 1)) == Answer::Yes)
        yesLP(engine);
    else
        noLP(engine);
}

void LearningPointAccess::yesLP(QuestionEngine& engine)
{
    engine.setLpViewed(true);
    engine.runControl().showLPForQ();
    engine.runControl().closeGeneralUtils();
}

void LearningPointAccess::noLP(QuestionEngine& engine)
{
    if (!engine.lpViewed())
        engine.setPenaltyStep(engine.penaltyStep() - 1);
}
