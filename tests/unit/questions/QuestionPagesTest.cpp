/*
 * Checks the engine's pages and icons. Each page keeps and redraws its own text, pictures and
 * fields as the pupil pages back and forth; a picture file is read once per question, and a
 * missing one brings a prompt; the background follows the subject area. chooseActionLook is
 * checked against a table of situations. The icons are clicked through QuestionPointer, where a
 * click 100 ms after a run or a release away from the icon does nothing.
 */
#include "QuestionFixture.h"
#include "questions/ActionIcon.h"
#include "questions/QuestionIcons.h"
#include "questions/QuestionPointer.h"

namespace {
// True when any pixel in the inclusive rectangle has a grey value under 100.
bool inked(const Surface& s, int x1, int y1, int x2, int y2)
{
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (qGray(s.pixel(x, y)) < 100)
                return true;
    return false;
}
} // namespace

TEST_F(QuestionFixture, PagesKeepTheirOwnContentGoingBackAndForth)
{
    // Page 1 holds text at (10,10) and red.bmp at (150,10); page 2, the last, holds text at
    // (10,100) and the answer field.
    runScript(script({"@at 10,10", "@inputwidth 30", "Page one text", "@atgraphic 150,10", "@picture red.bmp", "@newpage",
                      "@at 10,100", "Two #[n]", "@answer 1, 4"}));
    ASSERT_EQ(engine->pages().lastPage(), 2);
    const Surface& s = engine->surface();
    // After the run the last page is on show, and page 1's text area is clear.
    EXPECT_FALSE(inked(s, 10, 10, 80, 20)) << "the new page starts clean";
    EXPECT_TRUE(inked(s, 10, 100, 30, 110));

    engine->showPreviousPage();
    EXPECT_EQ(engine->pages().currentPage(), 1);
    EXPECT_TRUE(inked(s, 10, 10, 80, 20));
    // Inside red.bmp, which is placed at 150,10.
    EXPECT_EQ(s.pixel(155, 15), 0xFF0000u);
    EXPECT_FALSE(inked(s, 10, 100, 30, 110));
    EXPECT_FALSE(engine->fieldMarkerShown()) << "no field to type into on an earlier page";

    engine->showNextPage();
    EXPECT_EQ(engine->pages().currentPage(), 2);
    EXPECT_TRUE(inked(s, 10, 100, 30, 110));
    EXPECT_NE(s.pixel(155, 15), 0xFF0000u);
    EXPECT_EQ(engine->layout().field(1).rect.top, 100) << "the page's field is drawn again";
    // The field is white inside again, 3 pixels in from its left edge.
    EXPECT_EQ(s.pixel(engine->layout().field(1).rect.left + 3, 105), 0xFFFFFFu);
    EXPECT_TRUE(engine->fieldMarkerShown());
}

TEST_F(QuestionFixture, ComingBackToAKeyStepPageMarksItsKeyStepField)
{
    // Page 1 has a number field whose answer is 4; once it is submitted, page 2 waits on a
    // key-step field.
    runScript(script({"@weightingscore 2", "@at 10,60", "@inputwidth 30", "x = #[n]", "@answer 1, 4", "@feedback 1",
                      "@newpage", "@at 10,100", "#[K]", "@keypointanswer 1, 14"}));
    type(1, "4");
    submit();
    ASSERT_EQ(engine->pages().currentPage(), 2);
    ASSERT_TRUE(engine->block().keyStepAnswering);
    const QuestionLayout::Rect& k = engine->layout().keyStepField(1).rect;
    // The marker is the key-step field grown by one pixel to the right and below.
    const QuestionLayout::Rect marked{k.left, k.top, k.right + 1, k.bottom + 1};
    ASSERT_EQ(engine->fieldMarker(), marked);

    engine->showPreviousPage();
    engine->showNextPage();
    EXPECT_EQ(engine->fieldMarker(), marked) << "not the answer field of the first page";
    engine->hideFieldMarker();
    engine->selectField(0);   // as when the window is activated again
    EXPECT_EQ(engine->fieldMarker(), marked);
}

TEST_F(QuestionFixture, ComingBackToTheLastPageRestoresTheTextPosition)
{
    // The run stops on page 2 after "two" and the field; "three" comes only after submit.
    runScript(script({"@at 10,10", "one", "@newpage", "@at 30,60", "two", "#[n]", "@answer 1, 1", "@question",
                      "three"}));
    // The y where the next text would go on the last page.
    const int y = engine->surface().currentY();
    engine->showPreviousPage();
    engine->showNextPage();
    EXPECT_EQ(engine->surface().currentY(), y);
    submit();
    EXPECT_EQ(lineTexts().back(), "three");
    // "three" is placed at x 30, set by the last @at, so the restored position was used.
    EXPECT_EQ(engine->pages().current().lines.back().x, 30);
}

TEST_F(QuestionFixture, SpecialPictureReplacementSurvivesARedraw)
{
    // The second @specialpicture puts its image in place of the first one's, at the first one's
    // position, so the page keeps one picture.
    runScript(script({"@atgraphic 20,20", "@specialpicture red.bmp", "@atgraphic 200,200", "@specialpicture blue.bmp"}));
    ASSERT_EQ(engine->pages().current().pictures.size(), 1u);
    EXPECT_EQ(engine->surface().pixel(25, 25), 0x0000FFu);
    // Wiping and then redrawing paints from the page's record, so blue at (25,25) proves the
    // record holds the replacement.
    engine->surface().wipe();
    engine->redrawPage();
    EXPECT_EQ(engine->surface().pixel(25, 25), 0x0000FFu);
    EXPECT_NE(engine->surface().pixel(205, 205), 0x0000FFu) << "the second picture does not join the page";
}

TEST_F(QuestionFixture, EachPictureFileIsReadOncePerQuestion)
{
    // red.bmp and RED.BMP are read as one loaded picture, while the page still places all three.
    runScript(script({"@picture red.bmp", "@picture RED.BMP", "@picture blue.bmp"}));
    EXPECT_EQ(engine->pictures().size(), 2);
    EXPECT_EQ(engine->pages().current().pictures.size(), 3u);
}

TEST_F(QuestionFixture, MissingPictureAsksToRetryAndCancelEndsTheProgram)
{
    // nothere.bmp is not on the volume: a retry/cancel prompt appears and the program is asked to
    // exit.
    runScript(script({"@picture nothere.bmp", "after"}));
    ASSERT_FALSE(shown().empty());
    EXPECT_EQ(env.prompter.buttonsShown.back(), PromptButtons::RetryCancel);
    EXPECT_TRUE(env.programExit.exitRequested());
}

TEST_F(QuestionFixture, BackgroundFollowsTheSubjectArea)
{
    // Replaces subject 4's background with green.
    env.addMediaFile("mathint\\pasq.bmp", solidBmp(261, 321, 0x00FF00));
    course.subject = 4;
    runScript(script({"x"}));
    EXPECT_EQ(engine->surface().pixel(100, 200), 0x00FF00u);
    // With backgroundColour off, the plain 0xF8F8F0 shows at the same point even though pasq.bmp
    // is now green.
    session().backgroundColour = kFalse;
    runScript(script({"x"}));
    EXPECT_EQ(engine->surface().pixel(100, 200), 0xF8F8F0u);
}

// --- Icons and the action icon ---

struct LookCase {
    // The name labels the generated test; the other fields describe the situation, and look is
    // what chooseActionLook should pick.
    const char* name;
    bool floating;
    int runMode;
    bool done;
    bool lp;
    bool last;
    ActionLook look;
};

class ActionLookTest : public ::testing::TestWithParam<LookCase> {};

TEST_P(ActionLookTest, FollowsTheTable)
{
    const LookCase& c = GetParam();
    // last is passed as a function that returns c.last.
    ActionSituation s{c.floating, c.runMode, c.done, c.lp, [&] { return c.last; }};
    EXPECT_EQ(chooseActionLook(s), c.look);
}

// Reading the table: an open testing question gives Learn, but gives LearnGrey when a learning
// point is showing beside it; an exam question that is open and last gives MenuGrey; a floating
// copy gives Learn when done.
INSTANTIATE_TEST_SUITE_P(
    Looks, ActionLookTest,
    ::testing::Values(LookCase{"floatingDone", true, 1, true, false, true, ActionLook::Learn},
                      LookCase{"floatingNotDone", true, 2, false, false, false, ActionLook::LearnGrey},
                      LookCase{"trainingDoneLast", false, 1, true, false, true, ActionLook::Menu},
                      LookCase{"trainingDoneMore", false, 1, true, true, false, ActionLook::Learn},
                      LookCase{"trainingOpenLast", false, 1, false, false, true, ActionLook::MenuGrey},
                      LookCase{"trainingOpenMore", false, 1, false, false, false, ActionLook::LearnGrey},
                      LookCase{"testingDoneLast", false, 2, true, false, true, ActionLook::Menu},
                      LookCase{"examDoneMore", false, 3, true, true, false, ActionLook::Next},
                      LookCase{"testingOpen", false, 2, false, false, true, ActionLook::Learn},
                      LookCase{"examOpenLast", false, 3, false, false, true, ActionLook::MenuGrey},
                      LookCase{"examOpenMore", false, 3, false, false, false, ActionLook::NextGrey},
                      LookCase{"testingOpenBesideLp", false, 2, false, true, false, ActionLook::LearnGrey},
                      LookCase{"examOpenBesideLp", false, 3, false, true, true, ActionLook::LearnGrey}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuestionFixture, LookingAheadPutsTheWalkPositionAside)
{
    // In training mode, with nothing following node 5, the icon leads to the menu.
    session().runMode = 1;
    course.nextLearningPoint = 0;
    runScript(script({"Q"}));
    EXPECT_EQ(engine->actionLook(), ActionLook::Menu);
    EXPECT_TRUE(engine->actionMeansMenu());
    // The look-ahead walk from node 5 for type 3 sits between saveSearches and restoreSearches, so
    // the course's search position is kept.
    const auto first = std::find(course.calls.begin(), course.calls.end(), "saveSearches");
    ASSERT_NE(first, course.calls.end());
    EXPECT_EQ(*(first + 1), "walk 5,3");
    EXPECT_EQ(*(first + 2), "restoreSearches");
}

TEST_F(QuestionFixture, EveryPageShowsTheActionIcon)
{
    const QuestionLayout::Rect& r = QuestionIcons::kActionRect;
    // Copies the action icon's pixels; the rectangle's edges are inclusive, hence the +1.
    const auto iconPixels = [&] {
        return engine->surface().image().copy(r.left, r.top, r.right - r.left + 1, r.bottom - r.top + 1);
    };
    runScript(script({"one #[n]", "@answer 1, 5"}));
    const QImage firstPage = iconPixels();
    const auto middle = engine->surface().pixel((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    // Compared with the background picture at the icon's centre, masked to 24 bits.
    ASSERT_NE(middle, engine->surface().background().pixel((r.left + r.right) / 2, (r.top + r.bottom) / 2) & 0xFFFFFFu)
        << "the icon is drawn on a single page";

    // On a three-page script, the icon's pixels on the last page and on page 2 match those of the
    // single-page run.
    runScript(script({"one", "@newpage", "two", "@newpage", "three #[n]", "@answer 1, 5"}));
    ASSERT_EQ(engine->pages().currentPage(), 3);
    EXPECT_EQ(iconPixels(), firstPage) << "the last page, where the pupil answers";
    engine->showPreviousPage();
    EXPECT_EQ(iconPixels(), firstPage);
}

TEST_F(QuestionFixture, ExamIsOverAtItsSixteenthQuestion)
{
    session().runMode = 3;
    // Position 16 counts as the last exam question, so an open one shows MenuGrey.
    course.exam = 16;
    runScript(script({"Q #[n]", "@answer 1, 1"}));
    EXPECT_EQ(engine->actionLook(), ActionLook::MenuGrey);
}

TEST_F(QuestionFixture, ActionIconOfAFinishedQuestionAsksTheRunControlForTheNext)
{
    // A script with no field is done at once.
    runScript(script({"Q"}));
    ASSERT_TRUE(engine->questionDone());
    QuestionPointer pointer(*engine);
    env.scheduler.advance(300);
    // (240,300) lies on the action icon, and both the press and the release land there.
    pointer.mouseDown(240, 300, true);
    pointer.mouseUp(240, 300, true);
    // The general utilities are closed first, then executeProgram is called with "Q".
    EXPECT_EQ(run.calls, (std::vector<std::string>{"closeGeneralUtils", "executeProgram Q"}));
}

TEST_F(QuestionFixture, ClicksRightAfterARunAreIgnored)
{
    runScript(script({"Q"}));
    QuestionPointer pointer(*engine);
    // Only 100 ms after the run, so the click falls inside the guard.
    env.scheduler.advance(100);
    pointer.mouseDown(240, 300, true);
    pointer.mouseUp(240, 300, true);
    EXPECT_TRUE(run.calls.empty());
}

TEST_F(QuestionFixture, ReleasingOffTheActionIconDoesNothing)
{
    runScript(script({"Q"}));
    QuestionPointer pointer(*engine);
    env.scheduler.advance(300);
    pointer.mouseDown(240, 300, true);
    // Released at (100,100), away from the icon.
    pointer.mouseUp(100, 100, true);
    EXPECT_TRUE(run.calls.empty());
}

TEST_F(QuestionFixture, LearnIconOfAnOpenTestingQuestionOpensTheLearningPoint)
{
    // An open testing question shows Learn. Clicking it shows the learning point, and closing the
    // general utilities is the last call.
    runScript(script({"Q #[n]", "@answer 1, 1"}));
    QuestionPointer pointer(*engine);
    env.scheduler.advance(300);
    pointer.mouseDown(240, 300, true);
    pointer.mouseUp(240, 300, true);
    EXPECT_EQ(run.calls.back(), "closeGeneralUtils");
    EXPECT_NE(std::find(run.calls.begin(), run.calls.end(), "showLPForQ"), run.calls.end());
    EXPECT_TRUE(engine->lpViewed());
}

TEST_F(QuestionFixture, ForwardIconSubmitsOnTheLastPageAndPagesOtherwise)
{
    // The "@question" after "Yes" closes the block's feedback.
    runScript(script({"one", "@newpage", "two #[n]", "@answer 1, 5", "@feedback 1", "Yes", "@question"}));
    QuestionPointer pointer(*engine);
    env.scheduler.advance(300);
    // The back icon is at (245,255) and the forward icon at (245,275).
    pointer.mouseDown(245, 255, true);   // back
    pointer.mouseUp(245, 255, true);
    EXPECT_EQ(engine->pages().currentPage(), 1);
    pointer.mouseDown(245, 275, true);   // forward: onto the last page
    pointer.mouseUp(245, 275, true);
    EXPECT_EQ(engine->pages().currentPage(), 2);
    EXPECT_FALSE(engine->questionDone());
    type(1, "5");
    // On the last page with the answer typed, forward submits instead of paging.
    pointer.mouseDown(245, 275, true);   // forward with the answer ready: submit
    pointer.mouseUp(245, 275, true);
    EXPECT_TRUE(engine->questionDone());
    EXPECT_EQ(feedback.texts, std::vector<std::string>{"Yes"});
}
