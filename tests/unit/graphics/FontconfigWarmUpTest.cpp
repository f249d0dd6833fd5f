#include "platform/graphics/FontconfigWarmUp.h"
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <sched.h>

namespace {
// Runs `test` on a thread limited to the first `count` processors the process may use.
template <typename Test>
void onProcessors(int count, Test test)
{
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    cpu_set_t limited;
    CPU_ZERO(&limited);
    for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < count; ++cpu)
        if (CPU_ISSET(cpu, &all)) {
            CPU_SET(cpu, &limited);
            ++taken;
        }
    ASSERT_EQ(sched_setaffinity(0, sizeof limited, &limited), 0);
    test();
    ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
}
} // namespace

// The warm-up starts beside the program where there is a second processor, on the same one
// where there is not; either way fontconfig is ready once it has been waited for, and a second
// warm-up while one runs adds nothing.
TEST(FontconfigWarmUp, StartsBesideTheProgramWhereItCanAndIsReadyOnceWaitedFor)
{
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    if (CPU_COUNT(&all) >= 2) {
        onProcessors(2, [] {
            const FontconfigWarmUp warmUp;
            EXPECT_TRUE(warmUp.startedElsewhere());
            const FontconfigWarmUp second;
            EXPECT_FALSE(second.startedElsewhere()) << "no second thread";
            FontconfigWarmUp::waitForAny();
        });
    }
    onProcessors(1, [] {
        const FontconfigWarmUp warmUp;
        EXPECT_FALSE(warmUp.startedElsewhere());
        FontconfigWarmUp::waitForAny();
        EXPECT_NE(FcConfigGetCurrent(), nullptr);
    });
}
