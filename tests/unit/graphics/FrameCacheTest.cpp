/*
 * Tests FrameCache, which turns animation frame names into decoded pictures. It reads each file
 * through an injected reader under the animate folder and keeps at most kCapacity pictures,
 * dropping the one used longest ago when full. The fixture's reader counts reads per path and
 * fails for any path containing "missing", so a test can tell a cache hit from a reload. The
 * sprite objects are passed in so that a loaded frame the sprite code cannot use is reported
 * through the scripted prompter.
 */
#include "BmpBuilder.h"
#include "platform/graphics/FrameCache.h"
#include "platform/graphics/SpriteDrawer.h"
#include "platform/graphics/SpriteMask.h"
#include "support/ScriptedPrompter.h"
#include <gtest/gtest.h>
#include <map>

namespace {
struct FrameCacheFixture : ::testing::Test {
    ScriptedPrompter prompter;
    SpriteMask mask;
    SpriteDrawer sprites{prompter, mask};
    std::map<std::string, int> reads;
    std::string frame = BmpBuilder::indexed(1, 1, {5}).build();
    // The reader receives the full path the cache builds, so the read counts are keyed by paths
    // such as "animate\\vav1.dib".
    FrameCache cache{sprites, [this](const std::string& path) -> std::optional<std::string> {
                         ++reads[path];
                         if (path.find("missing") != std::string::npos)
                             return std::nullopt;
                         return frame;
                     }};

    // Gives frame names vav1.dib, vav2.dib and so on, all accepted by the cache.
    std::string name(int i) { return "vav" + std::to_string(i) + ".dib"; }
};
} // namespace

TEST_F(FrameCacheFixture, FramesAreReadFromTheAnimationFolderOnce)
{
    const QImage* first = cache.pictureBuffer("vav1.dib");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->pixelIndex(0, 0), 5);
    EXPECT_EQ(cache.pictureBuffer("vav1.dib"), first);
    // The folder is joined with a backslash, and the repeated lookup above returned the same
    // pointer without a second read.
    EXPECT_EQ(reads["animate\\vav1.dib"], 1);
}

TEST_F(FrameCacheFixture, TheTwentyFirstFrameReplacesTheOneUsedLongestAgo)
{
    for (int i = 1; i <= 20; ++i)
        cache.pictureBuffer(name(i));
    cache.pictureBuffer(name(1));            // frame 1 is now recent; frame 2 is the oldest
    cache.pictureBuffer(name(21));
    // Twenty-one distinct frames have been asked for, so the cache sits at its limit with one
    // frame gone.
    EXPECT_EQ(cache.size(), FrameCache::kCapacity);
    EXPECT_FALSE(cache.holds(name(2)));
    EXPECT_TRUE(cache.holds(name(1)));
    EXPECT_TRUE(cache.holds(name(21)));
    cache.pictureBuffer(name(1));
    cache.pictureBuffer(name(3));
    EXPECT_EQ(reads["animate\\" + name(1)], 1) << "a recently used frame is not reloaded";
    EXPECT_EQ(reads["animate\\" + name(3)], 1);
    cache.pictureBuffer(name(2));
    // Touching 1 and 3 leaves 4 as the oldest, so reading 2 back in pushes 4 out.
    EXPECT_EQ(reads["animate\\" + name(2)], 2) << "evicted, so read again";
    EXPECT_FALSE(cache.holds(name(4))) << "the next oldest made room";
}

TEST_F(FrameCacheFixture, TouchingTheNewestFrameDoesNotMoveTheClock)
{
    cache.pictureBuffer(name(1));
    // useClock advances only when a lookup changes which frame is newest.
    const auto clock = cache.useClock();
    cache.pictureBuffer(name(1));
    EXPECT_EQ(cache.useClock(), clock);
    cache.pictureBuffer(name(2));
    cache.pictureBuffer(name(1));
    // Switching to 2 and then back to 1 each count one step, giving clock + 2.
    EXPECT_EQ(cache.useClock(), clock + 2);
}

TEST_F(FrameCacheFixture, NamesThatMeanNoFrameGiveNothing)
{
    // A name without the .dib ending, one with nothing before it, "0.dib" and the empty string are
    // all turned away before the reader is called.
    for (const char* none : {"vav1", ".dib", "0.dib", ""})
        EXPECT_EQ(cache.pictureBuffer(none), nullptr) << none;
    EXPECT_TRUE(reads.empty());
    EXPECT_EQ(cache.pictureBuffer("missing.dib"), nullptr);
    // The reader's nullopt leaves no entry behind.
    EXPECT_EQ(cache.size(), 0) << "a cancelled read takes no slot";
}

TEST_F(FrameCacheFixture, ATrueColourFrameIsReportedWhenLoaded)
{
    BmpBuilder b;
    b.width = 1;
    b.height = 1;
    b.bitsPerPixel = 24;
    b.pixels = {0x102030};
    // The reader returns whatever frame holds at the time of the call, so replacing it changes the
    // next uncached load.
    frame = b.build();
    ASSERT_NE(cache.pictureBuffer("tc.dib"), nullptr);
    ASSERT_EQ(prompter.shown.size(), 1u);
    // The picture is still returned; only the single refusal message is recorded.
    EXPECT_EQ(prompter.shown[0], "Can't bltblt this picture");
}
