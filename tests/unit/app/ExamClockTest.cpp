#include "app/ExamClock.h"
#include "core/ExamTimeUp.h"
#include "core/SessionState.h"
#include "platform/ManualScheduler.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

// The clock with its hooks recorded: what the desk showed, how often windows were closed and the
// exam ended, and whether a window is still in its loop (set by the test).
class ExamClockTest : public ::testing::Test {
protected:
    ManualScheduler scheduler;
    std::vector<int> shown;
    int closed = 0;
    int ended = 0;
    bool windowsOpen = false;
    ExamClock clock{scheduler, hooks()};

    void SetUp() override { resetSession(); }
    void TearDown() override { resetSession(); }

    ExamClock::Hooks hooks()
    {
        ExamClock::Hooks h;
        h.show = [this](int seconds) { shown.push_back(seconds); };
        h.closeWindows = [this] { ++closed; };
        h.windowsOpen = [this] { return windowsOpen; };
        h.examOver = [this] {
            ++ended;
            // As the main window does: back to the topic menu, which takes the clock away.
            clock.stop();
        };
        return h;
    }
    int lastShown() const { return shown.empty() ? -2 : shown.back(); }
};

TEST_F(ExamClockTest, CountsDownOnTheDeskAndEndsOnceAtZero)
{
    clock.start(3);
    EXPECT_EQ(session().examSecondsLeft, 3);
    EXPECT_EQ(lastShown(), 3);
    scheduler.advance(2000);
    EXPECT_EQ(session().examSecondsLeft, 1);
    EXPECT_EQ(lastShown(), 1);
    EXPECT_EQ(ended, 0);
    scheduler.advance(1000);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(session().examSecondsLeft, -1);
    EXPECT_EQ(lastShown(), -1);
    scheduler.advance(10000);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(clock.running());
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

// A window still in its loop when the time is up is closed, and the exam ends only after it has
// returned: meanwhile the clock stays at 0, which stops any more feedback windows.
TEST_F(ExamClockTest, TimeUpUnderAWindowEndsTheExamOnceTheWindowHasUnwound)
{
    clock.start(1);
    windowsOpen = true;
    scheduler.advance(1000);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(clock.endPending());
    EXPECT_EQ(session().examSecondsLeft, 0);
    EXPECT_TRUE(examTimeUp());
    scheduler.advance(5 * ExamClock::kUnwindPollMs);
    EXPECT_EQ(ended, 0) << "still under the window";
    EXPECT_EQ(session().examSecondsLeft, 0) << "the clock does not go below 0";

    windowsOpen = false;
    scheduler.advance(ExamClock::kUnwindPollMs);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(clock.endPending());
    scheduler.advance(10000);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(closed, 1);
}

// The exam ended another way (the pupil went back to the menu, or opened another learner file)
// before the windows unwound: the old time-out never ends anything.
TEST_F(ExamClockTest, StoppingDropsATimeOutStillWaiting)
{
    clock.start(1);
    windowsOpen = true;
    scheduler.advance(1000);
    ASSERT_TRUE(clock.endPending());
    clock.stop();
    windowsOpen = false;
    scheduler.advance(10000);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(session().examSecondsLeft, -1);
    EXPECT_EQ(lastShown(), -1);
}

// Starting again (another exam, or a resumed one) replaces the count-down: one tick a second.
TEST_F(ExamClockTest, StartingAgainKeepsOneCountDown)
{
    clock.start(100);
    scheduler.advance(5000);
    clock.start(50);
    scheduler.advance(3000);
    EXPECT_EQ(session().examSecondsLeft, 47);
    EXPECT_EQ(lastShown(), 47);
}

// Seconds saved in a learner file: within the exam's time they run on from there; more than the
// exam's time is the whole exam; none left ends the exam once the run has settled, never inside
// the run step that resumed it.
TEST_F(ExamClockTest, ResumedSecondsAreKeptWithinTheExamsTime)
{
    struct Case {
        int saved;
        int shownAtStart;
        bool endsAtOnce;
    };
    const Case cases[] = {
        {2700, 2700, false}, {1234, 1234, false}, {2, 2, false},
        {9999, 2700, false}, {0, 0, true},        {-1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        shown.clear();
        ended = 0;
        clock.start(c.saved);
        EXPECT_EQ(session().examSecondsLeft, c.shownAtStart);
        EXPECT_EQ(lastShown(), c.shownAtStart);
        EXPECT_EQ(ended, 0) << "nothing ends inside the resuming step";
        scheduler.advance(ExamClock::kUnwindPollMs);
        EXPECT_EQ(ended, c.endsAtOnce ? 1 : 0);
        if (!c.endsAtOnce) {
            scheduler.advance(1000);
            EXPECT_EQ(session().examSecondsLeft, c.shownAtStart - 1);
        }
        clock.stop();
    }
}

} // namespace
