// "--preview ITEM [--tier T]": the program opens on one learning point or question as a pupil of
// the tier sees it, with no learner file and no new-learner dialog, and a wrong item is refused
// before any window opens.
#include "ProgramFixture.h"
#include "app/PreviewStart.h"
#include "course/ScriptFile.h"

using namespace e2e;

namespace {

struct PreviewCase {
    const char* item;
    int tier;            // 0: the item's first tier
    int expectedTier;
    const char* caption;
};

} // namespace

// Each case starts the program fresh on one item and checks the session, the caption, the script
// and which window shows against what a pupil of that tier would get.
TEST_F(WholeProgram, PreviewOpensEachItemAsAPupilOfItsTierSeesIt)
{
    // The second case gives the item in upper case, with a backslash and a file extension, and it
    // must still be found; with tier 0 it expects tier 4, the first tier of that item.
    const PreviewCase cases[] = {
        {"learning/ID1", 0, 1, "Adding fractions"},
        {"LEARNING\\id101.txt", 0, 4, "Place value"},
        {"question/ID29", 1, 1, "Multiplying and dividing powers"},
        {"question/ID2", 2, 2, "Adding fractions: different denominators"},
        {"question/ID28", 4, 4, "Estimating an answer"},
    };
    bool first = true;
    for (const PreviewCase& c : cases) {
        SCOPED_TRACE(c.item);
        // The fixture's SetUp has already built the program for the first case; each later case
        // rebuilds services and program so no session state carries over from the previous
        // preview.
        if (!first) {
            closeProgram();
            setUpServices();
            buildProgram();
        }
        first = false;
        // The result holds either a PreviewPlace or a reason string; the assertion prints the
        // reason when the item is refused.
        auto found = findPreviewPlace(c.item, c.tier, media);
        ASSERT_TRUE(std::holds_alternative<PreviewPlace>(found)) << std::get<std::string>(found);
        const PreviewPlace place = std::get<PreviewPlace>(found);
        ASSERT_TRUE(window->readStartingState(""));
        window->startPreview(place);
        // Advances the manual clock 50 ms in 10 ms steps so any timers the preview started get
        // their chance to fire.
        run(50);

        EXPECT_EQ(session().tier, c.expectedTier);
        EXPECT_EQ(session().learnerReady, kTrue);
        EXPECT_FALSE(window->timer1Pending()) << "the new-learner dialog is due";
        EXPECT_FALSE(window->topicMenuShown());
        EXPECT_EQ(session().currentNode, place.node);
        EXPECT_EQ(currentCaption(), c.caption);
        // The node type decides which window must be visible and which run state is expected.
        const int type = course->catalogue().tree().node(place.node).nodeType;
        EXPECT_EQ(session().scriptPath, ScriptFile::path(type, course->catalogue().tree().node(place.node).scriptId));
        if (type == kQuestion) {
            EXPECT_TRUE(window->questionVisible());
            EXPECT_FALSE(window->learningPointVisible());
            EXPECT_EQ(session().runState, "Q");
        } else {
            EXPECT_TRUE(window->learningPointVisible());
            EXPECT_FALSE(window->questionVisible());
            EXPECT_EQ(session().runState, "LP");
        }
    }
}

TEST_F(WholeProgram, PreviewOfAnItemNoPupilOfTheTierSeesIsRefusedWithItsReason)
{
    const struct {
        const char* item;
        int tier;
        const char* words;
    } cases[] = {
        {"learning/ID999", 0, "the course has no learning point ID999"},
        {"question/ID29", 4, "is never shown to a pupil of the Foundation tier: it is not for the Foundation tier"},
        {"question/ID201", 1, "is never shown to a pupil of the Higher tier"},
        {"picture/ID3", 0, "names no item"},
        {"learning/ID0", 0, "names no item"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        const auto found = findPreviewPlace(c.item, c.tier, media);
        ASSERT_TRUE(std::holds_alternative<std::string>(found));
        // Only a piece of the reason must appear, so the rest of the message may change without
        // breaking the test.
        EXPECT_NE(std::get<std::string>(found).find(c.words), std::string::npos) << std::get<std::string>(found);
    }
}
