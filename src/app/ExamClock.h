#pragma once
#include "platform/Scheduler.h"
#include <functional>

// The exam's count-down. It keeps session().examSecondsLeft, takes a second off it every second
// and has the desk show it. When the time is up it closes every window the pupil is reading and
// ends the exam only once each of those windows has returned from its own loop: nothing is
// deleted under a loop that is still running, and an answer being marked at that moment is
// marked and booked before the exam-over window shows.
class ExamClock {
public:
    static constexpr int kExamSeconds = 2700;
    // How often a time-out waiting for windows to unwind looks again.
    static constexpr int kUnwindPollMs = 50;

    struct Hooks {
        std::function<void(int seconds)> show;  // the desk shows these seconds; -1 takes the clock away
        std::function<void()> closeWindows;     // the time is up: close every window the pupil is reading
        std::function<bool()> windowsOpen;      // a window has not yet returned from its own loop
        std::function<void()> examOver;         // the exam-over window, then back to the topic menu
    };

    ExamClock(Scheduler& scheduler, Hooks hooks);
    ~ExamClock();
    ExamClock(const ExamClock&) = delete;
    ExamClock& operator=(const ExamClock&) = delete;

    // Counts down from `seconds`: 2700 for a new exam, the saved seconds for a resumed one. A
    // resumed exam with no time left ends as soon as the run has settled.
    void start(int seconds);
    // No exam: the count-down stops, the clock leaves the desk (-1) and a time-out that has not
    // ended its exam yet is dropped.
    void stop();
    bool running() const { return tickTimer_ != 0; }
    // The time is up and the exam is waiting for the windows to unwind before it ends.
    bool endPending() const { return endTimer_ != 0; }

private:
    Scheduler& scheduler_;
    Hooks hooks_;
    Scheduler::TimerId tickTimer_ = 0;
    Scheduler::TimerId endTimer_ = 0;

    void tick();
    void timeUp(bool mayEndNow);
    void endWhenUnwound();
    void stopTimer(Scheduler::TimerId& id);
};
