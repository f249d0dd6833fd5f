#include "questions/QuestionWindowDialogs.h"
#include "platform/ModalHost.h"
#include "questions/LearningPointAccess.h"
#include "questions/frmAccessLPForQuestion.h"
#include "questions/frmGoodGrade.h"

QuestionWindowDialogs::QuestionWindowDialogs(const Services& services, Links links)
    : services_(services), links_(std::move(links))
{
}

void QuestionWindowDialogs::showGrade(float score, int weight)
{
    const bool passed = !links_.passes || links_.passes(score, weight);
    frmGoodGrade dialog(links_.mainWindow, services_, !passed);
    if (links_.centre)
        links_.centre(dialog);
    services_.modalHost->runModal(dialog);
}

void QuestionWindowDialogs::showTakeABreak()
{
    if (links_.takeABreak)
        links_.takeABreak();
}

void QuestionWindowDialogs::requestLearningPoint(QuestionEngine& engine)
{
    LearningPointAccess::request(engine, [this](int percent) {
        frmAccessLPForQuestion dialog(links_.mainWindow, services_);
        dialog.setMark(percent);
        if (links_.placeAccessDialog)
            links_.placeAccessDialog(dialog);
        services_.modalHost->runModal(dialog);
        // Closing the window by its frame is taken as No: the pupil has not seen the learning
        // point, so the look must not cost anything.
        return dialog.yesChosen() ? LearningPointAccess::Answer::Yes : LearningPointAccess::Answer::No;
    });
}
