/*
 * Checks a timed audio output that is driven by a clock advanced by hand. Each test plays WAV
 * bytes, moves the clock in milliseconds, and reads which ends the recorder received, with their
 * play id and reason. Ends are expected only from clock advances, never from inside playData or
 * stop. Each play is expected to end exactly once, and ends arrive in the order the plays ended.
 * The last two tests install their own finished handler to show that it may start another sound or
 * destroy the output.
 */
#include "EndRecorder.h"
#include "WavBytes.h"
#include "platform/ManualScheduler.h"
#include "platform/audio/TimedAudioOutput.h"
#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>

using wavbytes::simpleWav;
using Reason = AudioOutput::EndReason;

namespace {

struct TimedOutput : ::testing::Test {
    // Declared before output because output is built from it in its initialiser, and members are
    // initialised in declaration order.
    ManualScheduler clock;
    TimedAudioOutput output{clock};
    EndRecorder recorder;
    void SetUp() override { recorder.attach(output); }
};

// Mono 8-bit, 8000 frames at 8000 Hz: 1000 ms. The quarter second is 2000 stereo 16-bit frames at
// 8000 Hz: 250 ms from 8000 sample bytes.
const std::string oneSecond = simpleWav(1, 8000, 8, 8000);
const std::string quarterSecond = simpleWav(2, 8000, 16, 2000);

} // namespace

TEST_F(TimedOutput, EndsExactlyAtTheDuration)
{
    ASSERT_TRUE(output.playData(oneSecond));
    EXPECT_TRUE(output.isPlaying());
    // 999 ms is one short of the 1000 ms length, so nothing may end yet; the next millisecond must
    // deliver exactly one end.
    clock.advance(999);
    EXPECT_EQ(recorder.count(), 0u);
    clock.advance(1);
    ASSERT_EQ(recorder.count(), 1u);
    EXPECT_EQ(recorder.ends[0].id, output.lastPlayId());
    EXPECT_EQ(recorder.lastReason(), Reason::Ended);
    EXPECT_FALSE(output.isPlaying());
    clock.advance(10000);
    EXPECT_EQ(recorder.count(), 1u);
}

TEST_F(TimedOutput, EmptySoundStillEndsLaterNotInsidePlay)
{
    ASSERT_TRUE(output.playData(simpleWav(1, 22050, 16, 0)));
    EXPECT_EQ(recorder.count(), 0u);
    // A zero-frame sound lasts 0 ms, yet its end still waits for the next clock advance, even one
    // of 0 ms.
    clock.advance(0);
    ASSERT_EQ(recorder.count(), 1u);
    EXPECT_EQ(recorder.lastReason(), Reason::Ended);
}

TEST_F(TimedOutput, StopNotifiesOnceLaterAndCancelsTheEnd)
{
    ASSERT_TRUE(output.playData(oneSecond));
    clock.advance(400);
    output.stop();
    EXPECT_FALSE(output.isPlaying());
    EXPECT_EQ(recorder.count(), 0u); // never from inside stop
    output.stop();                   // a second stop has nothing left to stop
    // The advance delivers the Stopped end of the first stop only; the later advance past the old
    // end time shows that the Ended end was cancelled.
    clock.advance(0);
    ASSERT_EQ(recorder.count(), 1u);
    EXPECT_EQ(recorder.lastReason(), Reason::Stopped);
    clock.advance(5000);
    EXPECT_EQ(recorder.count(), 1u);
}

TEST_F(TimedOutput, StopWhenIdleSaysNothing)
{
    output.stop();
    clock.advance(100);
    EXPECT_EQ(recorder.count(), 0u);
}

TEST_F(TimedOutput, PlayWhilePlayingStopsTheFirstAndKeepsOrder)
{
    ASSERT_TRUE(output.playData(oneSecond));
    const AudioOutput::PlayId first = output.lastPlayId();
    clock.advance(100);
    ASSERT_TRUE(output.playData(quarterSecond));
    const AudioOutput::PlayId second = output.lastPlayId();
    EXPECT_NE(first, second);
    // The second play began at 100 ms and lasts 250 ms, so by now both the first's Stopped end and
    // the second's Ended end have arrived, Stopped first.
    clock.advance(250);
    ASSERT_EQ(recorder.count(), 2u);
    EXPECT_EQ(recorder.ends[0].id, first);
    EXPECT_EQ(recorder.ends[0].reason, Reason::Stopped);
    EXPECT_EQ(recorder.ends[1].id, second);
    EXPECT_EQ(recorder.ends[1].reason, Reason::Ended);
}

TEST_F(TimedOutput, UnplayableFileIsRefusedAndChangesNothing)
{
    ASSERT_TRUE(output.playData(oneSecond));
    const AudioOutput::PlayId playing = output.lastPlayId();
    // A header with no playable content is refused, and the play id and the running sound are left
    // as they were.
    EXPECT_FALSE(output.playData("RIFF....WAVEjunk"));
    EXPECT_EQ(output.lastPlayId(), playing);
    EXPECT_TRUE(output.isPlaying()); // the speech already playing goes on
    clock.advance(1000);
    ASSERT_EQ(recorder.count(), 1u);
    EXPECT_EQ(recorder.lastReason(), Reason::Ended);
}

TEST_F(TimedOutput, PlaysFromDiskAndRefusesMissingFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::filesystem::path file = std::filesystem::path(dir.path().toStdString()) / "hello.wav";
    std::ofstream(file, std::ios::binary) << quarterSecond;
    EXPECT_FALSE(output.play(file.parent_path() / "missing.wav"));
    ASSERT_TRUE(output.play(file));
    clock.advance(250);
    EXPECT_EQ(recorder.count(), 1u);
}

TEST_F(TimedOutput, HandlerMayStartTheNextSound)
{
    // Replaces the fixture's handler, so it records into recorder.ends itself. On the first end it
    // starts the quarter second, which runs from 1000 ms to 1250 ms; on the second end it starts
    // nothing.
    output.setFinishedHandler([&](const AudioOutput::PlaybackEnd& end) {
        recorder.ends.push_back(end);
        if (recorder.count() == 1)
            output.playData(quarterSecond);
    });
    ASSERT_TRUE(output.playData(oneSecond));
    clock.advance(1000);
    EXPECT_TRUE(output.isPlaying());
    clock.advance(250);
    EXPECT_EQ(recorder.count(), 2u);
    EXPECT_FALSE(output.isPlaying());
}

TEST(TimedOutputLifetime, HandlerMayDestroyTheOutput)
{
    ManualScheduler clock;
    auto output = std::make_unique<TimedAudioOutput>(clock);
    int delivered = 0;
    output->setFinishedHandler([&](const AudioOutput::PlaybackEnd&) {
        ++delivered;
        // Resets the unique_ptr captured by reference, destroying the output while one of its ends
        // is being delivered.
        output.reset();
    });
    ASSERT_TRUE(output->playData(oneSecond));
    ASSERT_TRUE(output->playData(oneSecond)); // the first one's Stopped end is now pending
    output->stop();                           // and the second one's
    // Two Stopped ends are pending here. Only the first may be delivered, and no task may remain
    // on the clock once the output is gone.
    clock.advance(2000);
    EXPECT_EQ(delivered, 1);
    EXPECT_EQ(output, nullptr);
    EXPECT_EQ(clock.pendingCount(), 0);
}
