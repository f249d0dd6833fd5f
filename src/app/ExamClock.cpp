#include "app/ExamClock.h"
#include "core/SessionState.h"
#include <algorithm>

ExamClock::ExamClock(Scheduler& scheduler, Hooks hooks) : scheduler_(scheduler), hooks_(std::move(hooks)) {}

ExamClock::~ExamClock()
{
    stopTimer(tickTimer_);
    stopTimer(endTimer_);
}

void ExamClock::stopTimer(Scheduler::TimerId& id)
{
    if (id)
        scheduler_.stop(id);
    id = 0;
}

void ExamClock::start(int seconds)
{
    stopTimer(tickTimer_);
    stopTimer(endTimer_);
    SessionState& st = session();
    st.examSecondsLeft = static_cast<std::int16_t>(std::clamp(seconds, 0, kExamSeconds));
    hooks_.show(st.examSecondsLeft);
    if (st.examSecondsLeft == 0) {
        // Called from inside a run step: the exam ends once that step is over.
        timeUp(false);
        return;
    }
    tickTimer_ = scheduler_.start(1000, true, [this] { tick(); });
}

void ExamClock::stop()
{
    stopTimer(tickTimer_);
    stopTimer(endTimer_);
    session().examSecondsLeft = -1;
    hooks_.show(-1);
}

void ExamClock::tick()
{
    SessionState& st = session();
    if (st.examSecondsLeft == -1)
        return;
    st.examSecondsLeft = static_cast<std::int16_t>(std::max(0, st.examSecondsLeft - 1));
    hooks_.show(st.examSecondsLeft);
    if (st.examSecondsLeft == 0)
        timeUp(true);
}

// The clock stays at 0 until the exam ends; meanwhile the question shows no more feedback windows
// (examTimeUp). A tick comes from the main loop unless a window's loop is running.
void ExamClock::timeUp(bool mayEndNow)
{
    stopTimer(tickTimer_);
    hooks_.closeWindows();
    if (mayEndNow && !hooks_.windowsOpen()) {
        hooks_.examOver();
        return;
    }
    endWhenUnwound();
}

void ExamClock::endWhenUnwound()
{
    if (endTimer_)
        return;
    endTimer_ = scheduler_.start(kUnwindPollMs, true, [this] {
        if (hooks_.windowsOpen())
            return;
        stopTimer(endTimer_);
        hooks_.examOver();
    });
}
