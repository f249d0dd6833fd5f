#include "platform/ManualScheduler.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

TEST(ManualScheduler, FiresDueTimersInTimeOrder)
{
    ManualScheduler s;
    std::string fired;
    s.start(30, false, [&] { fired += "a"; });
    const auto every = s.start(20, true, [&] { fired += "r"; });
    s.start(0, false, [&] { fired += "0"; });
    EXPECT_EQ(s.advance(65), 5); // 0 at 0, r at 20, a at 30, r at 40, r at 60
    EXPECT_EQ(fired, "0rarr");
    EXPECT_EQ(s.tick(), 65u);
    s.stop(every);
    EXPECT_EQ(s.advance(100), 0);
    EXPECT_FALSE(s.isActive(every));
}

TEST(ManualScheduler, ATimerMayStopItselfOrStartAnother)
{
    ManualScheduler s;
    int count = 0;
    Scheduler::TimerId id = 0;
    id = s.start(10, true, [&] {
        if (++count == 3)
            s.stop(id);
    });
    bool chained = false;
    s.start(5, false, [&] { s.start(5, false, [&] { chained = true; }); });
    s.advance(100);
    EXPECT_EQ(count, 3);
    EXPECT_TRUE(chained);
    EXPECT_EQ(s.pendingCount(), 0);
}

// A timer's action may run a nested event loop (a window shown modally) in which the clock is
// moved on again: when the outer advance carries on, time must not go back.
TEST(ManualScheduler, AnAdvanceInsideATimerNeverTurnsTheClockBack)
{
    ManualScheduler s;
    std::vector<std::uint32_t> seen;
    s.start(10, false, [&] { s.advance(1000); });
    s.start(500, true, [&] { seen.push_back(s.tick()); });
    s.advance(20);
    EXPECT_EQ(s.tick(), 1010u);
    s.advance(500);
    EXPECT_EQ(s.tick(), 1510u);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen, (std::vector<std::uint32_t>{500, 1000, 1500}));
}
