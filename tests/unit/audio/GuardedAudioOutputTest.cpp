/*
 * Tests GuardedAudioOutput, which sends each play to a device but reports the play's end at the
 * sound's own duration. ManualScheduler time moves only when a test advances it, so every deadline
 * can be hit to the millisecond. FakeDevice lets a test deliver the device's end early, late,
 * never, or as a failure. An EndRecorder on the guard collects the notifications the guard passes
 * on. The tests fix the rules: early ends are held, ends past the late limit are cut, and in Auto
 * mode a second late end or a failure moves playback to timed for the rest of the run, while Real
 * mode keeps the device.
 */
#include "EndRecorder.h"
#include "WavBytes.h"
#include "platform/ManualScheduler.h"
#include "platform/audio/GuardedAudioOutput.h"
#include <gtest/gtest.h>
#include <memory>

using wavbytes::simpleWav;
using Reason = AudioOutput::EndReason;
using Mode = GuardedAudioOutput::Mode;

namespace {

// A sound device whose ends the test delivers by hand, standing in for the event loop: early, late,
// never, or as a failure.
class FakeDevice : public AudioOutput {
public:
    // When set, playData returns false without counting a play, like a device that cannot start.
    bool refusePlays = false;
    int plays = 0;
    int stops = 0;

    bool playData(std::string) override
    {
        if (refusePlays)
            return false;
        ++plays;
        // Each accepted play gets a new id, so an end reported for an earlier play carries an
        // older id than the current one.
        ++id_;
        playing_ = true;
        return true;
    }
    void stop() override
    {
        // A stop with nothing playing is not counted, so stops counts only real interruptions.
        if (!playing_)
            return;
        ++stops;
        playing_ = false;
    }
    bool isPlaying() const override { return playing_; }
    PlayId lastPlayId() const override { return id_; }

    // Delivers the end of the latest play (also when it was stopped: a late report).
    void end(Reason reason = Reason::Ended)
    {
        // end bypasses stop, so it never changes the stops count, and it reports even after a
        // stop, which is how tests send a late report.
        playing_ = false;
        notifyFinished({id_, reason});
    }

private:
    PlayId id_ = 0;
    bool playing_ = false;
};

// 8000 mono frames at 8000 Hz make one second, the 1000 ms the guard times each play against.
const std::string oneSecond = simpleWav(1, 8000, 8, 8000);

struct Guard : ::testing::Test {
    ManualScheduler clock;
    FakeDevice* device = nullptr;
    std::unique_ptr<GuardedAudioOutput> guard;
    EndRecorder recorder;

    // Rebuilds the guard; without a device it passes an empty pointer, so device is null. The
    // recorder is not cleared here; callers that reuse it clear it themselves.
    void make(Mode mode, bool withDevice = true)
    {
        std::unique_ptr<FakeDevice> fake;
        if (withDevice)
            fake = std::make_unique<FakeDevice>();
        // A non-owning pointer taken before ownership moves into the guard; it stays valid only
        // while guard holds the device.
        device = fake.get();
        guard = std::make_unique<GuardedAudioOutput>(clock, mode, std::move(fake));
        recorder.attach(*guard);
    }
    void SetUp() override { make(Mode::Auto); }

    // One play on the device that never reports its end.
    void lateEnd()
    {
        ASSERT_TRUE(guard->playData(oneSecond));
        // The sound's 1000 ms plus the late limit reaches the deadline at which the guard cuts the
        // play and counts a late end.
        clock.advance(1000 + GuardedAudioOutput::lateLimitMs);
    }
};

} // namespace

TEST_F(Guard, EarlyDeviceEndIsHeldUntilTheDuration)
{
    ASSERT_TRUE(guard->playData(oneSecond));
    EXPECT_EQ(device->plays, 1);
    // The device ends at 300 ms; the guard holds that end until 300 + 700 = 1000 ms.
    clock.advance(300);
    device->end();
    clock.advance(699);
    EXPECT_EQ(recorder.count(), 0u);
    EXPECT_TRUE(guard->isPlaying());
    clock.advance(1);
    ASSERT_EQ(recorder.count(), 1u);
    EXPECT_EQ(recorder.lastReason(), Reason::Ended);
    EXPECT_EQ(recorder.ends[0].id, guard->lastPlayId());
    // Ending early does not count against the device.
    EXPECT_TRUE(guard->usingDevice());
}

TEST_F(Guard, SlightlyLateDeviceEndIsTakenWhenItComes)
{
    ASSERT_TRUE(guard->playData(oneSecond));
    // 1040 ms is past the duration but before the cut at 1500 ms, shown by the next test, so the
    // guard still waits for the device.
    clock.advance(1040);
    EXPECT_EQ(recorder.count(), 0u);
    device->end();
    // advance(0) runs whatever the device's end scheduled for now before the count is read.
    clock.advance(0);
    ASSERT_EQ(recorder.count(), 1u);
    EXPECT_EQ(guard->lateEnds(), 0);
    // The guard's own timer adds no second notification after the device's end was taken.
    clock.advance(1000);
    EXPECT_EQ(recorder.count(), 1u);
}

TEST_F(Guard, DeviceThatNeverEndsIsCutAtTheDeadline)
{
    ASSERT_TRUE(guard->playData(oneSecond));
    // 1499 then 1 puts the deadline exactly 1500 ms after the play started.
    clock.advance(1499);
    EXPECT_EQ(recorder.count(), 0u);
    clock.advance(1);
    ASSERT_EQ(recorder.count(), 1u);
    EXPECT_EQ(recorder.lastReason(), Reason::Ended);
    // At the deadline the guard stops the device itself.
    EXPECT_EQ(device->stops, 1);
    EXPECT_EQ(guard->lateEnds(), 1);
    EXPECT_TRUE(guard->usingDevice()); // one late end is forgiven
    // The device's own end, arriving after all, is not a second notification.
    device->end(Reason::Stopped);
    clock.advance(1000);
    EXPECT_EQ(recorder.count(), 1u);
}

TEST_F(Guard, SecondLateEndMovesToTimedForTheRestOfTheRun)
{
    lateEnd();
    ASSERT_TRUE(guard->usingDevice());
    lateEnd();
    EXPECT_FALSE(guard->usingDevice());
    EXPECT_EQ(recorder.count(), 2u);

    // After the switch, playData still succeeds but plays stays at the 2 from the two late plays,
    // and the end comes by timer at exactly 1000 ms.
    ASSERT_TRUE(guard->playData(oneSecond));
    EXPECT_EQ(device->plays, 2);
    clock.advance(1000);
    ASSERT_EQ(recorder.count(), 3u);
    EXPECT_EQ(recorder.lastReason(), Reason::Ended);
}

TEST_F(Guard, DeviceRefusingAPlayMovesToTimedAtOnce)
{
    device->refusePlays = true;
    // A refused play still returns true and is timed from then on.
    ASSERT_TRUE(guard->playData(oneSecond)); // the pupil's program goes on, timed
    EXPECT_FALSE(guard->usingDevice());
    clock.advance(999);
    EXPECT_EQ(recorder.count(), 0u);
    clock.advance(1);
    EXPECT_EQ(recorder.count(), 1u);

    device->refusePlays = false; // even a recovered device is not tried again
    ASSERT_TRUE(guard->playData(oneSecond));
    EXPECT_EQ(device->plays, 0);
}

TEST_F(Guard, DeviceFailingPartWayKeepsTheTimingThenMovesToTimed)
{
    ASSERT_TRUE(guard->playData(oneSecond));
    clock.advance(200);
    // The failure at 200 ms is still reported as Ended at 1000 ms, and the guard then switches to
    // timed, so the next play leaves plays at 1.
    device->end(Reason::Failed);
    clock.advance(799);
    EXPECT_EQ(recorder.count(), 0u);
    clock.advance(1);
    ASSERT_EQ(recorder.count(), 1u);
    EXPECT_EQ(recorder.lastReason(), Reason::Ended);
    EXPECT_FALSE(guard->usingDevice());
    ASSERT_TRUE(guard->playData(oneSecond));
    EXPECT_EQ(device->plays, 1);
}

TEST_F(Guard, StopNotifiesExactlyOnceWhateverTheDeviceIsDoing)
{
    struct Case {
        const char* name;
        int deviceEndsAt; // -1: the device has not ended when stop comes
        int stopAt;
    };
    const Case cases[] = {
        {"while the device plays", -1, 300},
        {"while an early end is held", 200, 500},
        {"while waiting for a late device", -1, 1200},
        {"at once", -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh guard and an empty recorder; the shared clock keeps its time, so
        // the times count from each case's own play.
        make(Mode::Auto);
        recorder.ends.clear();
        ASSERT_TRUE(guard->playData(oneSecond));
        if (c.deviceEndsAt >= 0) {
            clock.advance(c.deviceEndsAt);
            device->end();
            // For the held case: the device ends at 200 ms, then 300 ms more brings the stop to
            // 500 ms.
            clock.advance(c.stopAt - c.deviceEndsAt);
        } else {
            clock.advance(c.stopAt);
        }
        guard->stop();
        EXPECT_FALSE(guard->isPlaying());
        EXPECT_EQ(recorder.count(), 0u); // later, never from inside stop
        // A second stop adds no notification.
        guard->stop();
        clock.advance(0);
        ASSERT_EQ(recorder.count(), 1u);
        EXPECT_EQ(recorder.lastReason(), Reason::Stopped);
        EXPECT_EQ(recorder.ends[0].id, guard->lastPlayId());
        // Neither the device's Stopped report nor running far past every deadline adds anything,
        // and a stop is not a late end even at 1200 ms.
        device->end(Reason::Stopped); // the device's own report of the stop
        clock.advance(5000);
        EXPECT_EQ(recorder.count(), 1u);
        EXPECT_EQ(guard->lateEnds(), 0);
    }
}

TEST_F(Guard, NewPlayStopsTheCurrentOneFirst)
{
    ASSERT_TRUE(guard->playData(oneSecond));
    const AudioOutput::PlayId first = guard->lastPlayId();
    clock.advance(100);
    // The second play at 100 ms stops the first, which is reported as Stopped. The device ends at
    // 600 ms, 500 ms into the second play, and the guard holds that end until 1100 ms.
    ASSERT_TRUE(guard->playData(oneSecond));
    EXPECT_EQ(device->stops, 1);
    clock.advance(500);
    device->end();
    clock.advance(500);
    ASSERT_EQ(recorder.count(), 2u);
    EXPECT_EQ(recorder.ends[0].id, first);
    EXPECT_EQ(recorder.ends[0].reason, Reason::Stopped);
    EXPECT_EQ(recorder.ends[1].id, guard->lastPlayId());
    EXPECT_EQ(recorder.ends[1].reason, Reason::Ended);
}

TEST_F(Guard, UnplayableFileNeverReachesTheDevice)
{
    // Bytes that are not a WAV and a 24-bit sound are both rejected before the device is touched.
    EXPECT_FALSE(guard->playData("not a sound"));
    EXPECT_FALSE(guard->playData(simpleWav(1, 8000, 24, 10)));
    EXPECT_EQ(device->plays, 0);
    EXPECT_FALSE(guard->isPlaying());
    clock.advance(1000);
    EXPECT_EQ(recorder.count(), 0u);
    EXPECT_TRUE(guard->usingDevice()); // a bad file is not the device's fault
}

TEST_F(Guard, RealModeKeepsTheDeviceAfterLateEnds)
{
    // Three late ends do not switch a Real guard to timed, and a refused play fails instead of
    // going on timed.
    make(Mode::Real);
    lateEnd();
    lateEnd();
    lateEnd();
    EXPECT_TRUE(guard->usingDevice());
    EXPECT_EQ(guard->lateEnds(), 3);
    EXPECT_EQ(recorder.count(), 3u);
    device->refusePlays = true;
    EXPECT_FALSE(guard->playData(oneSecond));
}

TEST_F(Guard, RealModeWithoutADevicePlaysNothing)
{
    // Real mode with no device refuses plays and never reports an end.
    make(Mode::Real, false);
    EXPECT_FALSE(guard->playData(oneSecond));
    clock.advance(2000);
    EXPECT_EQ(recorder.count(), 0u);
}

TEST_F(Guard, TimedWhenChosenOrWhenNoDeviceOpened)
{
    struct Case {
        const char* name;
        Mode mode;
        bool withDevice;
    };
    const Case cases[] = {
        {"timed chosen, device open", Mode::Timed, true},
        {"timed chosen, no device", Mode::Timed, false},
        {"auto, no device", Mode::Auto, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        make(c.mode, c.withDevice);
        recorder.ends.clear();
        // These cases start timed, so the guard plays nothing on a device and ends each play at
        // exactly 1000 ms.
        EXPECT_FALSE(guard->usingDevice());
        ASSERT_TRUE(guard->playData(oneSecond));
        clock.advance(999);
        EXPECT_EQ(recorder.count(), 0u);
        clock.advance(1);
        EXPECT_EQ(recorder.count(), 1u);
    }
}

TEST(GuardMode, ParsesTheCommandLineWords)
{
    EXPECT_EQ(GuardedAudioOutput::parseMode("auto"), Mode::Auto);
    EXPECT_EQ(GuardedAudioOutput::parseMode("real"), Mode::Real);
    EXPECT_EQ(GuardedAudioOutput::parseMode("timed"), Mode::Timed);
    // Matching is exact: a capitalised word and an empty string give no mode.
    EXPECT_FALSE(GuardedAudioOutput::parseMode("Timed"));
    EXPECT_FALSE(GuardedAudioOutput::parseMode(""));
}
