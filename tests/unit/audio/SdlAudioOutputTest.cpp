/*
 * Tests SdlAudioOutput against a fake queue device whose queue the test empties by hand. playData
 * converts the WAV to the device's format, queues all of it at once and unpauses the device. The
 * output then polls the queue through the ManualScheduler. Once the queue is empty, it waits one
 * device buffer before reporting Ended, and a lost device ends the play as Failed. Stopping clears
 * the queue and pauses the device, and the Stopped notification comes later from the scheduler.
 */
#include "EndRecorder.h"
#include "WavBytes.h"
#include "platform/ManualScheduler.h"
#include "platform/audio/SdlAudioOutput.h"
#include <gtest/gtest.h>
#include <memory>

using wavbytes::simpleWav;
using Reason = AudioOutput::EndReason;

namespace {

// A queue device whose queue the test drains by hand.
class FakeQueueDevice : public AudioQueueDevice {
public:
    // 441 frames at 22050 Hz is 20 ms, the bufferMs the next tests expect.
    Format deviceFormat{22050, 2, 441}; // a 20 ms device buffer
    std::string queued;
    bool paused = true;
    bool isLost = false;
    int clears = 0;

    Format format() const override { return deviceFormat; }
    bool queue(std::string_view samples) override
    {
        // Samples only accumulate, so the queue reads as full until the test clears it, which
        // stands for the device having played them.
        queued += samples;
        return true;
    }
    std::size_t queuedBytes() const override { return queued.size(); }
    void clear() override
    {
        queued.clear();
        ++clears;
    }
    void setPaused(bool value) override { paused = value; }
    bool lost() const override { return isLost; }
};

struct QueueOutput : ::testing::Test {
    ManualScheduler clock;
    FakeQueueDevice* device = nullptr;
    std::unique_ptr<SdlAudioOutput> output;
    EndRecorder recorder;

    void SetUp() override
    {
        auto fake = std::make_unique<FakeQueueDevice>();
        device = fake.get();
        output = std::make_unique<SdlAudioOutput>(clock, std::move(fake));
        recorder.attach(*output);
    }
};

// 100 ms of 8-bit mono at the device's rate.
const std::string shortSpeech = simpleWav(1, 22050, 8, 2205);

} // namespace

TEST_F(QueueOutput, QueuesTheWholeSoundInTheDeviceFormatAndStartsTheDevice)
{
    ASSERT_TRUE(output->playData(shortSpeech));
    // 2205 mono frames widened to 16-bit stereo: 2205 × 2 × 2 = 8820 bytes.
    EXPECT_EQ(device->queued.size(), 2205u * 2 /*channels*/ * 2 /*bytes*/);
    EXPECT_FALSE(device->paused);
    EXPECT_TRUE(output->isPlaying());
}

TEST_F(QueueOutput, EndsOneDeviceBufferAfterTheQueueRunsDry)
{
    EXPECT_EQ(output->bufferMs(), 20);
    ASSERT_TRUE(output->playData(shortSpeech));
    // 500 ms is well past the 100 ms sound, yet no end comes while samples remain queued.
    clock.advance(500); // the device has not taken the samples yet
    EXPECT_EQ(recorder.count(), 0u);
    device->queued.clear();
    // The end is due at pollIntervalMs plus the 20 ms buffer after the queue empties, so the last
    // buffer can finish sounding.
    clock.advance(SdlAudioOutput::pollIntervalMs); // the poll sees the empty queue
    EXPECT_EQ(recorder.count(), 0u);               // the last buffer is still sounding
    clock.advance(output->bufferMs() - 1);
    EXPECT_EQ(recorder.count(), 0u);
    clock.advance(1);
    ASSERT_EQ(recorder.count(), 1u);
    EXPECT_EQ(recorder.lastReason(), Reason::Ended);
    EXPECT_EQ(recorder.ends[0].id, output->lastPlayId());
    EXPECT_FALSE(output->isPlaying());
    // Once the play ends, polling stops and nothing stays scheduled.
    EXPECT_EQ(clock.pendingCount(), 0); // no poll left running
}

TEST_F(QueueOutput, LostDeviceEndsThePlayAsFailed)
{
    ASSERT_TRUE(output->playData(shortSpeech));
    device->isLost = true;
    // The first poll sees the lost device and reports Failed; after that, playData refuses new
    // plays.
    clock.advance(SdlAudioOutput::pollIntervalMs);
    ASSERT_EQ(recorder.count(), 1u);
    EXPECT_EQ(recorder.lastReason(), Reason::Failed);
    EXPECT_FALSE(output->playData(shortSpeech));
}

TEST_F(QueueOutput, StopSilencesAtOnceAndNotifiesOnceLater)
{
    ASSERT_TRUE(output->playData(shortSpeech));
    output->stop();
    // The queue is emptied and the device paused inside stop, but the notification is deferred.
    EXPECT_TRUE(device->queued.empty());
    EXPECT_TRUE(device->paused);
    EXPECT_EQ(recorder.count(), 0u);
    clock.advance(1000);
    ASSERT_EQ(recorder.count(), 1u);
    EXPECT_EQ(recorder.lastReason(), Reason::Stopped);
}

TEST_F(QueueOutput, NextPlayReplacesWhatIsQueued)
{
    ASSERT_TRUE(output->playData(simpleWav(1, 22050, 8, 22050)));
    ASSERT_TRUE(output->playData(shortSpeech));
    // Only the second sound's 8820 bytes remain, so the one-second sound's queued samples were
    // cleared before the new ones were added.
    EXPECT_EQ(device->queued.size(), 2205u * 4);
    device->queued.clear();
    // 100 ms covers the poll and the buffer wait, giving Stopped for the first play and then Ended
    // for the second.
    clock.advance(100);
    ASSERT_EQ(recorder.count(), 2u);
    EXPECT_EQ(recorder.ends[0].reason, Reason::Stopped);
    EXPECT_EQ(recorder.ends[1].reason, Reason::Ended);
}

TEST_F(QueueOutput, UnplayableFileQueuesNothing)
{
    // A bare "RIFF" header is rejected with nothing queued, no play started and no notification.
    EXPECT_FALSE(output->playData("RIFF"));
    EXPECT_TRUE(device->queued.empty());
    EXPECT_FALSE(output->isPlaying());
    clock.advance(100);
    EXPECT_EQ(recorder.count(), 0u);
}
