#include "questions/FeedbackWindows.h"
#include "core/ExamTimeUp.h"
#include "core/SessionState.h"
#include "questions/frmCorrect.h"
#include "questions/frmPleaseNote.h"
#include "questions/frmWrong.h"

FeedbackWindows::FeedbackWindows(const Services& services, QWidget* owner, PlacementSource placement)
    : services_(services)
    , owner_(owner)
    , placement_(std::move(placement))
{
}

FeedbackWindows::~FeedbackWindows()
{
    // Later, not now: the question window may go while one of them still runs its loop.
    for (FeedbackWindow* window : {static_cast<FeedbackWindow*>(correct_.data()), static_cast<FeedbackWindow*>(wrong_.data())})
        if (window) {
            window->close();
            window->deleteLater();
        }
}

frmCorrect& FeedbackWindows::correctWindow()
{
    if (!correct_)
        correct_ = new frmCorrect(services_, owner_);
    return *correct_;
}

frmWrong& FeedbackWindows::wrongWindow()
{
    if (!wrong_)
        wrong_ = new frmWrong(services_, owner_);
    return *wrong_;
}

void FeedbackWindows::showResult(Kind kind, const std::string& text, int blockBottom)
{
    SessionState& s = session();
    if (examTimeUp())
        return; // the exam is ending: the marking goes on without windows to read
    const FeedbackPlacement placement = placement_ ? placement_() : FeedbackPlacement{};
    s.feedbackMessage = text;
    s.feedbackAsker = placement.asker;
    switch (kind) {
    case Kind::Correct:
        place(correctWindow(), placement, text, blockBottom);
        break;
    case Kind::Wrong:
        place(wrongWindow(), placement, text, blockBottom);
        break;
    case Kind::Note: {
        frmPleaseNote note(services_, owner_);
        place(note, placement, text, blockBottom);
        break;
    }
    }
}

void FeedbackWindows::place(FeedbackWindow& window, const FeedbackPlacement& placement, const std::string& text,
                            int blockBottom)
{
    if (screenArea_)
        window.setScreenArea(*screenArea_);
    // Sized before it is placed, so that the screen-edge rules see the window as it will be.
    window.prepare(text);
    if (placement.docked)
        window.move(placement.mainWindow.x() + placement.workArea.x() + placement.questionLeft,
                    placement.mainWindow.y() + placement.workArea.y() + blockBottom + kDockedDrop);
    else
        window.move(placement.floatingWindow.x(), placement.floatingWindow.y() + blockBottom + kFloatingDrop);
    window.checkY(placement);
    window.showPrepared();
}
