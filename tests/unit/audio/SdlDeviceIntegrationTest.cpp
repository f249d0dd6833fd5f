#include "EndRecorder.h"
#include "WavBytes.h"
#include "platform/ManualScheduler.h"
#include "platform/audio/AudioOutputFactory.h"
#include "platform/audio/SdlAudioOutput.h"
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

// The real SDL device code, on drivers that behave the same on every machine: SDL's "dummy"
// driver always opens (and discards the sound), and a driver name that does not exist never
// does, like a machine without sound. Nothing here depends on how fast the device plays.

using wavbytes::simpleWav;
using Reason = AudioOutput::EndReason;

namespace {

// Chooses SDL's audio driver for one test; SDL reads the choice whenever its audio starts.
class ScopedAudioDriver {
public:
    explicit ScopedAudioDriver(const char* driver)
    {
        if (const char* old = std::getenv(name))
            previous_ = old;
        setenv(name, driver, 1);
    }
    ~ScopedAudioDriver()
    {
        if (previous_)
            setenv(name, previous_->c_str(), 1);
        else
            unsetenv(name);
    }

private:
    static constexpr const char* name = "SDL_AUDIODRIVER";
    std::optional<std::string> previous_;
};

const std::string halfSecond = simpleWav(1, 22050, 16, 11025);

} // namespace

TEST(SdlDevice, DummyDriverOpensPlaysAndStops)
{
    ScopedAudioDriver driver("dummy");
    ManualScheduler clock;
    std::string error;
    std::unique_ptr<SdlAudioOutput> output = SdlAudioOutput::open(clock, &error);
    ASSERT_NE(output, nullptr) << error;
    EXPECT_GT(output->bufferMs(), 0);
    EndRecorder recorder;
    recorder.attach(*output);

    ASSERT_TRUE(output->playData(simpleWav(1, 11025, 8, 1101))); // odd sample count, resampled
    ASSERT_TRUE(output->playData(halfSecond));
    EXPECT_FALSE(output->playData("RIFF\x04\0\0\0WAVE"));
    output->stop();
    clock.advance(0);
    ASSERT_EQ(recorder.count(), 2u);
    EXPECT_EQ(recorder.ends[0].reason, Reason::Stopped);
    EXPECT_EQ(recorder.ends[1].reason, Reason::Stopped);
    EXPECT_EQ(recorder.ends[1].id, output->lastPlayId());
    clock.advance(5000);
    EXPECT_EQ(recorder.count(), 2u);
}

TEST(SdlDevice, AutoUsesTheDeviceWhenItOpens)
{
    ScopedAudioDriver driver("dummy");
    ManualScheduler clock;
    AudioSetup setup = makeAudioOutput("auto", clock);
    ASSERT_NE(setup.output, nullptr);
    EXPECT_TRUE(setup.error.empty());
    EXPECT_TRUE(setup.output->usingDevice());
}

TEST(SdlDevice, NoDeviceFailsWithAReason)
{
    ScopedAudioDriver driver("quorvanta-no-such-driver");
    ManualScheduler clock;
    std::string error;
    EXPECT_EQ(SdlAudioOutput::open(clock, &error), nullptr);
    EXPECT_FALSE(error.empty());
}

TEST(SdlDevice, AutoWithoutADeviceIsTimedForTheWholeRun)
{
    ScopedAudioDriver driver("quorvanta-no-such-driver");
    ManualScheduler clock;
    AudioSetup setup = makeAudioOutput("auto", clock);
    ASSERT_NE(setup.output, nullptr);
    EXPECT_TRUE(setup.error.empty()); // falling back is normal and says nothing
    EXPECT_FALSE(setup.output->usingDevice());
    EndRecorder recorder;
    recorder.attach(*setup.output);
    ASSERT_TRUE(setup.output->playData(halfSecond));
    clock.advance(499);
    EXPECT_EQ(recorder.count(), 0u);
    clock.advance(1);
    EXPECT_EQ(recorder.count(), 1u);
}

TEST(SdlDevice, RealWithoutADeviceSaysSoAndPlaysNothing)
{
    ScopedAudioDriver driver("quorvanta-no-such-driver");
    ManualScheduler clock;
    AudioSetup setup = makeAudioOutput("real", clock);
    ASSERT_NE(setup.output, nullptr);
    EXPECT_FALSE(setup.error.empty());
    EXPECT_FALSE(setup.output->playData(halfSecond));
}

TEST(SdlDevice, TimedNeverOpensTheDevice)
{
    // Even with a driver that would open, timed speech stays off the device.
    ScopedAudioDriver driver("dummy");
    ManualScheduler clock;
    AudioSetup setup = makeAudioOutput("timed", clock);
    EXPECT_TRUE(setup.error.empty());
    EXPECT_FALSE(setup.output->usingDevice());
    EXPECT_EQ(setup.output->mode(), GuardedAudioOutput::Mode::Timed);
}

TEST(SdlDevice, UnknownModeFallsBackToAutoAndSaysSo)
{
    ScopedAudioDriver driver("quorvanta-no-such-driver");
    ManualScheduler clock;
    AudioSetup setup = makeAudioOutput("loud", clock);
    EXPECT_FALSE(setup.error.empty());
    EXPECT_EQ(setup.output->mode(), GuardedAudioOutput::Mode::Auto);
    EXPECT_TRUE(setup.output->playData(halfSecond));
}
