/*
 * Tests the learning-point script commands through LpEngineFixture, as a parameter table and as
 * single tests. Each table case joins its lines with CR LF, starts the engine, and compares every
 * message box shown, whether the engine halted, and the drawing position afterwards. The single
 * tests cover letter case, key-point titles, loops, pictures, circles, see-also filtering by tier,
 * hot spots and the key-point limit, checking what the renderer recorded and what the recording
 * run control and course were asked.
 */
#include "LpEngineFixture.h"
#include "presenter/LpCommandSet.h"

namespace {
struct CommandCase {
    const char* name;
    std::vector<std::string> lines;
    // Compared as a whole, so an extra or missing message fails the case.
    std::vector<std::string> messages;   // every message box, in order
    bool halted;
    // -999 in x skips both x and y, which is why error cases put 0 in y.
    int x;                               // drawing position afterwards; -999: not checked
    int y;
};

// Lets gtest print a failing case by its name.
void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }

class CommandTableTest : public LpEngineFixture, public ::testing::WithParamInterface<CommandCase> {};
} // namespace

TEST_P(CommandTableTest, HasItsEffectOrReportsItsError)
{
    const CommandCase& c = GetParam();
    std::string text;
    for (const std::string& line : c.lines)
        text += line + "\r\n";
    start(text);
    EXPECT_EQ(messages(), c.messages);
    EXPECT_EQ(engine->halted(), c.halted);
    if (c.x != -999) {
        EXPECT_EQ(engine->surface().currentX(), c.x);
        EXPECT_EQ(engine->surface().currentY(), c.y);
    }
}

// A leading + or - moves from the current position (10-3 gives 7, 20+5 gives 25), and an empty
// side keeps that coordinate. Spaces are removed before reading, so "1 2" becomes 12. Bad
// arguments show a message with the line number and halt the script. The negative-x warning and a
// stray @endloop show a message but let the script go on. Comment lines and blank lines count
// toward the line number. The eleventh nested @loop is refused, and @markPos 11 leaves no mark to
// return to.
INSTANTIATE_TEST_SUITE_P(
    Commands, CommandTableTest,
    ::testing::Values(
        CommandCase{"AtAbsolute", {"@at 10,20"}, {}, false, 10, 20},
        CommandCase{"AtRelativeXKeepsY", {"@at 10,20", "@at +10,"}, {}, false, 20, 20},
        CommandCase{"AtKeepsXSetsY", {"@at 10,20", "@at ,40"}, {}, false, 10, 40},
        CommandCase{"AtBothRelative", {"@at 10,20", "@at -3,+5"}, {}, false, 7, 25},
        CommandCase{"AtSpacesRemoved", {"@at 1 2, 3"}, {}, false, 12, 3},
        CommandCase{"AtNeitherNumber", {"@at x,y"}, {"Not a number. x,y at line 1"}, true, -999, 0},
        CommandCase{"AtBothEmpty", {"@at ,"}, {"Not a number. , at line 1"}, true, -999, 0},
        CommandCase{"AtOneNotNumber", {"@at 5,abc"}, {"Not a number. 5,abc at line 1"}, true, -999, 0},
        CommandCase{"AtOneArgument", {"@at 5"}, {"Required 2 args. at line 1"}, true, -999, 0},
        CommandCase{"AtThreeArguments", {"@at 5,6,7"}, {"Required 2 args. at line 1"}, true, -999, 0},
        CommandCase{"AtNegativeXWarnsAndGoesOn",
                    {"@at -5,10", "@markPos 1"},
                    {"- for X co-ordinates for @at statement"},
                    false, -5, 10},
        CommandCase{"UnknownCommand", {"@frobnicate 1"}, {"Don't reconize command frobnicate at line 1"}, true, -999, 0},
        CommandCase{"UnknownCommandCountsEveryLineRead",
                    {"' a comment", "", "@at 1,1", "@Bogus"},
                    {"Don't reconize command Bogus at line 4"},
                    true, 1, 1},
        CommandCase{"ErrorStopsTheScript", {"@at 3,4", "@nothing", "@at 50,50"},
                    {"Don't reconize command nothing at line 2"}, true, 3, 4},
        CommandCase{"EndloopWithoutLoopGoesOn",
                    {"@endloop", "@at 1,2"},
                    {"@endloop without a @loop <counter> statement"},
                    false, 1, 2},
        CommandCase{"MarksRememberPositions", {"@at 30,40", "@markPos 3", "@at 1,1", "@goPos 3"}, {}, false, 30, 40},
        CommandCase{"MarksBeyondTenAreIgnored", {"@at 30,40", "@markPos 11", "@at 1,1", "@goPos 11"}, {}, false, 1, 1},
        CommandCase{"UnknownAnimation",
                    {"@animate babstand,nosuchmove"},
                    {"Animation frame does not exist. nosuchmove at line 1"},
                    true, -999, 0},
        CommandCase{"LoopTooDeep",
                    {"@loop 2", "@loop 2", "@loop 2", "@loop 2", "@loop 2", "@loop 2", "@loop 2", "@loop 2",
                     "@loop 2", "@loop 2", "@loop 2"},
                    {"Too many nested @loop statements. at line 11"},
                    true, -999, 0}),
    [](const ::testing::TestParamInfo<CommandCase>& info) { return std::string(info.param.name); });

// Upper-case and mixed-case command words give the same key point. A numbered key point takes its
// title from the course and has kind 2.
TEST_F(LpEngineFixture, CommandWordsIgnoreLetterCase)
{
    course.titles[12] = "Adding fractions";
    start({"@KEYPOINT 12", "@prompt"});
    ASSERT_EQ(engine->keyPointCount(), 1);
    const std::string upper = engine->keyPoints().at(1).title;
    start({"@keyPoint 12", "@prompt"});
    EXPECT_EQ(upper, "Adding fractions");
    EXPECT_EQ(engine->keyPoints().at(1).title, upper);
    EXPECT_EQ(engine->keyPoints().at(1).kind, 2);
    EXPECT_TRUE(messages().empty());
}

TEST_F(LpEngineFixture, SummaryKeyPointTakesItsTitleFromTheLine)
{
    start({"@keyPoint 9999, Check  the units, then round", "@prompt"});
    EXPECT_EQ(engine->keyPoints().at(1).title, " Check  the units,  then round");
    // A 9999 key point takes its title from the text after the first comma and has kind 1.
    EXPECT_EQ(engine->keyPoints().at(1).kind, 1);
}

TEST_F(LpEngineFixture, LoopRunsItsLinesCountTimes)
{
    start({"@at 5,5", "@loop 3", "again", "@endloop", "done"});
    EXPECT_EQ(recordTexts(), (std::vector<std::string>{"again", "again", "again", "done"}));
    // Four lines are drawn, each 12 below the last, so y ends at 5 + 48 = 53.
    EXPECT_EQ(engine->surface().currentY(), 5 + 4 * 12);
}

TEST_F(LpEngineFixture, LoopPrintDrawsTheTextOfEachPass)
{
    // The | splits the text so that each pass draws its own piece.
    start({"@loop 2", "@loopPrint first one|second", "@endloop"});
    EXPECT_EQ(recordTexts(), (std::vector<std::string>{"first one", "second"}));
}

TEST_F(LpEngineFixture, LoopWithoutPositiveCountRunsOnce)
{
    // A count of 0 still runs the body once.
    start({"@loop 0", "once", "@endloop", "after"});
    EXPECT_EQ(recordTexts(), (std::vector<std::string>{"once", "after"}));
}

TEST_F(LpEngineFixture, ErrorLineCountsRepeatedLoopLines)
{
    start({"@loop 2", "' inside", "@endloop", "@oops"});
    EXPECT_EQ(messages(), (std::vector<std::string>{"Don't reconize command oops at line 6"}));
}

TEST_F(LpEngineFixture, PictureIsDrawnAtTheGraphicPositionAndReadOnce)
{
    // The relative @atGraphic moves only x, from 100 to 130.
    start({"@atGraphic 100,50", "@picture red.bmp", "@atGraphic +30,", "@picture red.bmp"});
    ASSERT_EQ(engine->pictures().count(), 2);
    // Both copies are drawn, but the file is read only once.
    EXPECT_EQ(engine->pictures().loadedCount(), 1);
    EXPECT_EQ(engine->pictures().page()[1].x, 130);
    EXPECT_EQ(engine->surface().pixel(105, 55), QRgb(0xFF0000));
    EXPECT_EQ(engine->surface().pixel(135, 55), QRgb(0xFF0000));
    // The first copy is 20 wide, covering x 100 to 119, so x 125 lies in the white gap before the
    // second copy at 130.
    EXPECT_EQ(engine->surface().pixel(125, 55), QRgb(0xFFFFFF));
}

TEST_F(LpEngineFixture, PictureThatIsNotEightBitIsRefusedAndTheScriptGoesOn)
{
    env.addMediaFile("mathdemo\\pictures\\deep.bmp", lptest::bitmap24(8, 8));
    start({"@picture deep.bmp", "after"});
    // A 24-bit bitmap is refused with a message, but the script does not halt and the next line is
    // drawn.
    EXPECT_EQ(messages(), (std::vector<std::string>{"Can't bltblt this picture"}));
    EXPECT_FALSE(engine->halted());
    EXPECT_EQ(recordTexts(), (std::vector<std::string>{"after"}));
}

TEST_F(LpEngineFixture, CircleWithLargeStepIsDrawnAtOnce)
{
    // A step of 999 draws the whole circle in one go, so "after" is drawn in the same tick. Point
    // 120,100 lies on the circle's right edge.
    start({"@circle 100,100,20,999", "after"});
    EXPECT_EQ(recordTexts(), (std::vector<std::string>{"after"}));
    EXPECT_NE(engine->surface().pixel(120, 100), QRgb(0xFFFFFF));
}

TEST_F(LpEngineFixture, CircleWithSmallStepGrowsOverAboutSixtyTicks)
{
    // A small step draws the circle over many ticks. The loop stops after 200 ticks so a circle
    // that never finishes cannot hang the test.
    start({"@circle 100,100,20,0.1", "after"});
    EXPECT_TRUE(recordTexts().empty());
    int ticks = 0;
    while (recordTexts().empty() && ticks < 200) {
        env.scheduler.advance(1);
        ++ticks;
    }
    EXPECT_GE(ticks, 60);
    EXPECT_LE(ticks, 65);
    EXPECT_EQ(recordTexts(), (std::vector<std::string>{"after"}));
}

TEST_F(LpEngineFixture, SeeAlsoSkipsReferencesOfOtherTiersAndKeepsUnknownOnes)
{
    // At tier 2, mask 7 admits the reference and mask 1 does not. Every reference is looked up,
    // and a reference the course does not know is kept.
    session().tier = 2;
    course.tierMasks["1Fractions, decimals"] = 7;
    course.tierMasks["1Only higher"] = 1;
    start({"@seeAlso 1Fractions, decimals", "@seeAlso 1Only higher", "@seeAlso 2Not in the course"});
    EXPECT_EQ(course.lookedUp,
              (std::vector<std::string>{"1Fractions, decimals", "1Only higher", "2Not in the course"}));
    EXPECT_EQ(engine->seeAlso(), (std::vector<std::string>{"1Fractions, decimals", "2Not in the course"}));
}

TEST_F(LpEngineFixture, HotSpotPopupAsksForTheLearningPointHelp)
{
    start({"@hotSpotPopup 7"});
    // The popup asks for help under the lower-case lphelps subject, with the argument as the key.
    EXPECT_EQ(run.calls, (std::vector<std::string>{"showHelp lphelps 7"}));
}

TEST_F(LpEngineFixture, SlowEngineDownEndsFastEngine)
{
    session().fastEngine = kTrue;
    start({"@slowEngineDown"});
    EXPECT_EQ(session().fastEngine, kFalse);
}

TEST_F(LpEngineFixture, HotSpotLinesArePassedOverUntilClicked)
{
    // Lines inside the hot spot, and the line right after @hotSpotEnd, are not drawn when the
    // script passes over them, and the sound does not start.
    start({"@at 10,10", "@hotSpotBegin", "Click me;", "@playSoundFile one.wav", "Hot text", "@hotSpotEnd", "passed over",
           "shown"});
    EXPECT_EQ(recordTexts(), (std::vector<std::string>{"Click me;", "shown"}));
    ASSERT_EQ(engine->hotSpots().count(), 1);
    EXPECT_FALSE(engine->speech().playing());

    // The click at 15,14 falls on the spot drawn at 10,10 and runs its lines.
    engine->mouseUp(15, 14, false);
    EXPECT_TRUE(engine->speech().playing());
    EXPECT_EQ(recordTexts(), (std::vector<std::string>{"Click me;", "shown", "Hot text"}));
    // The advance lets the 1000 ms one.wav finish before the second click.
    env.scheduler.advance(1000);

    engine->mouseUp(15, 14, false); // a second click speaks again but draws nothing new
    EXPECT_TRUE(engine->speech().playing());
    EXPECT_EQ(recordTexts().size(), 3u);
}

TEST_F(LpEngineFixture, HotSpotWithoutEndIsReported)
{
    // Without @hotSpotEnd, a message is shown and nothing after the spot's first line is drawn.
    start({"@hotSpotBegin", "Click me;", "never shown"});
    EXPECT_EQ(messages(), (std::vector<std::string>{"Missing hotspotend"}));
    EXPECT_EQ(recordTexts(), (std::vector<std::string>{"Click me;"}));
}

TEST_F(LpEngineFixture, NineteenthKeyPointIsAnError)
{
    std::vector<std::string> lines;
    for (int k = 1; k <= 19; ++k) {
        lines.push_back("@keyPoint 9999,step " + std::to_string(k));
        lines.push_back("@prompt");
    }
    std::string text;
    for (const std::string& l : lines)
        text += l + "\r\n";
    // Fast forward lets one processCommands call run the whole script without timer ticks.
    session().fastForward = kTrue;
    engine->setScript(text);
    engine->reset();
    engine->processCommands();
    EXPECT_EQ(engine->keyPointCount(), 18);
    EXPECT_EQ(messages(), (std::vector<std::string>{"Too many key points. at line 37"}));
}
