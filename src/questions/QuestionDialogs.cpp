/*
 * Default learning-point request: marks it viewed, shows the learning point, then closes the
 * general utilities.
 */
#include "questions/QuestionDialogs.h"
#include "questions/QuestionEngine.h"
#include "questions/QuestionRunControl.h"

void QuestionDialogs::requestLearningPoint(QuestionEngine& engine)
{
    engine.setLpViewed(true);
    engine.runControl().showLPForQ();
    engine.runControl().closeGeneralUtils();
}
