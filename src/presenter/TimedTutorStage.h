#pragma once
#include "platform/Scheduler.h"
#include "presenter/TutorStage.h"
#include <deque>

// A tutor stage that draws nothing but keeps the tutors' timing: each animation lasts its frame
// count times its speed on the scheduler's clock. It stands in until the drawn tutors arrive and
// serves every test that needs animations to take time.
class TimedTutorStage : public TutorStage {
public:
    explicit TimedTutorStage(Scheduler& scheduler);
    ~TimedTutorStage() override;

    void reset(int subjectArea) override;
    void setInstant(bool instant) override;
    bool queueAnimation(const std::string& name) override;
    void startQueued() override;
    bool busy() const override { return running_ || !queue_.empty(); }
    void stopAnimation() override;
    void drawTutor() override {}
    void drawStill() override {}
    void clearTutorBox() override {}
    int speaker() const override { return speaker_; }

    // Number of animations started since the last reset (tests).
    int started() const { return started_; }

private:
    Scheduler& scheduler_;
    int subjectArea_ = 1;
    bool instant_ = false;
    bool running_ = false;
    std::deque<int> queue_;   // milliseconds each queued animation lasts
    Scheduler::TimerId timer_ = 0;
    int started_ = 0;
    int speaker_ = 1;

    void stopTimer();
    void finished();
};
