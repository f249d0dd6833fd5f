#include "platform/QtScheduler.h"
#include "platform/audio/AudioOutputFactory.h"
#include "unit/audio/EndRecorder.h"
#include "unit/audio/WavBytes.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

// Speech through SDL on a real, clocked sound sink (scripts/with-null-sink.sh provides one). Run by
// `./test.sh --with-audio-sink` only: it plays sound in real time.
//
// The checks are about behaviour a pupil hears, not speed: the device is used, a whole file plays
// (its end does not come before its length has passed, nor long after), a stop ends it at once,
// and two files in a row both play.

using Reason = AudioOutput::EndReason;

namespace {

constexpr int kRate = 22050;
constexpr int kHalfSecondMs = 500;
const std::string halfSecond = wavbytes::simpleWav(1, kRate, 16, kRate / 2);

// Runs the event loop until `count` ends have arrived or `limitMs` has passed.
void waitForEnds(const EndRecorder& ends, std::size_t count, int limitMs)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (ends.count() >= count)
            loop.quit();
    });
    poll.start(5);
    QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
    loop.exec();
}

struct NullSinkFixture : ::testing::Test {
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "audio_sink_test";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
    }

    QtScheduler scheduler;
    AudioSetup setup = makeAudioOutput("real", scheduler);
    EndRecorder ends;

    void SetUp() override
    {
        ASSERT_TRUE(setup.error.empty()) << setup.error << " (run under scripts/with-null-sink.sh)";
        ASSERT_TRUE(setup.output->usingDevice());
        ends.attach(*setup.output);
    }
};

} // namespace

TEST_F(NullSinkFixture, AWholeFilePlaysToItsEnd)
{
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(setup.output->playData(halfSecond));
    waitForEnds(ends, 1, 4000);
    ASSERT_EQ(ends.count(), 1u);
    EXPECT_EQ(ends.lastReason(), Reason::Ended);
    EXPECT_TRUE(setup.output->usingDevice()) << "a device that ends on time is kept";
    // Not cut short, and not held up to the guard's late limit either.
    EXPECT_GE(clock.elapsed(), kHalfSecondMs - 20);
    EXPECT_LT(clock.elapsed(), kHalfSecondMs + GuardedAudioOutput::lateLimitMs);
}

TEST_F(NullSinkFixture, StopEndsThePlayAtOnce)
{
    ASSERT_TRUE(setup.output->playData(halfSecond));
    QEventLoop loop;
    QTimer::singleShot(100, &loop, &QEventLoop::quit);
    loop.exec();
    QElapsedTimer clock;
    clock.start();
    setup.output->stop();
    waitForEnds(ends, 1, 2000);
    ASSERT_EQ(ends.count(), 1u);
    EXPECT_EQ(ends.lastReason(), Reason::Stopped);
    EXPECT_LT(clock.elapsed(), kHalfSecondMs) << "the rest of the file was not waited for";
}

TEST_F(NullSinkFixture, TwoFilesInARowBothPlay)
{
    ASSERT_TRUE(setup.output->playData(halfSecond));
    waitForEnds(ends, 1, 4000);
    ASSERT_TRUE(setup.output->playData(halfSecond));
    waitForEnds(ends, 2, 4000);
    ASSERT_EQ(ends.count(), 2u);
    EXPECT_EQ(ends.ends[0].reason, Reason::Ended);
    EXPECT_EQ(ends.ends[1].reason, Reason::Ended);
    EXPECT_NE(ends.ends[0].id, ends.ends[1].id);
}
