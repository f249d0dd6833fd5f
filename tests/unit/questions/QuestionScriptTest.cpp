/*
 * Runs whole question scripts through the engine and checks the command interpreter: text-position
 * commands and their error messages, loops and labels, tier weights, answer blocks with feedback
 * and scoring, how a finished question is booked in training and exam modes, and the line-table
 * limit. Error messages are compared word for word. Their line numbers count every script line
 * read so far, including comments, blank lines and lines passed over by a search. Results are read
 * from the page's lines, the prompter's messages and the fakes' call records.
 */
#include "QuestionFixture.h"
#include "questions/AnswerEntry.h"

// --- Text position commands and script errors ---

struct PositionCase {
    // Names the generated test.
    const char* name;
    std::vector<std::string> lines;
    int x, y;                 // the text position afterwards
    const char* error;        // the message shown, or nothing
};

class PositionTest : public QuestionFixture, public ::testing::WithParamInterface<PositionCase> {};

TEST_P(PositionTest, MovesTheTextOrReportsTheLine)
{
    const PositionCase& c = GetParam();
    std::string text;
    for (const auto& line : c.lines)
        text += line + "\r\n";
    runScript(text + "after\r\n");
    // A line that fails halts the engine before "after" is drawn, so the page has no lines.
    if (c.error) {
        ASSERT_FALSE(shown().empty());
        EXPECT_EQ(shown().front(), c.error);
        EXPECT_TRUE(engine->halted());
        EXPECT_TRUE(lineTexts().empty()) << "nothing after the faulty line runs";
        EXPECT_FALSE(engine->questionDone());
    } else {
        EXPECT_TRUE(shown().empty());
        ASSERT_EQ(lineTexts().size(), 1u);
        // Without an error, "after" is drawn where the commands left the position.
        EXPECT_EQ(engine->pages().current().lines[0].x, c.x);
        EXPECT_EQ(engine->pages().current().lines[0].y, c.y);
    }
}

// A leading + or - makes a coordinate relative, a plain number sets it and an empty one keeps it:
// 10,20 followed by 5,-3 gives 5,17. Spaces inside arguments are dropped, so "30 , 4 0" reads as
// 30,40.
INSTANTIATE_TEST_SUITE_P(
    At, PositionTest,
    ::testing::Values(
        PositionCase{"plain", {"@at 10,20"}, 10, 20, nullptr},
        PositionCase{"relativeXOnly", {"@at 10,20", "@at +10,"}, 20, 20, nullptr},
        PositionCase{"setXMoveYUp", {"@at 10,20", "@at 5,-3"}, 5, 17, nullptr},
        PositionCase{"emptyXKeepsIt", {"@at 10,20", "@at ,40"}, 10, 40, nullptr},
        PositionCase{"spacesIgnored", {"@at 30 , 4 0"}, 30, 40, nullptr},
        PositionCase{"markAndGo", {"@at 8,9", "@markpos 3", "@at 50,60", "@gopos 3"}, 8, 9, nullptr},
        PositionCase{"notANumber", {"@at a,b"}, 0, 0, "Not a number. a,b at line 1"},
        PositionCase{"oneArgument", {"' a comment", "", "@at 5"}, 0, 0, "Required 2 args. at line 3"},
        PositionCase{"threeArguments", {"@at 1,2,3"}, 0, 0, "Required 2 args. at line 1"},
        PositionCase{"graphicNotANumber", {"@atgraphic x,y"}, 0, 0, "Not a number. x,y at line 1"},
        PositionCase{"unknownCommand", {"@at 1,1", "@Frobnicate 3"}, 0, 0, "Don't reconize command Frobnicate at line 2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuestionFixture, AtGraphicPlacesTheNextPicture)
{
    // 30,40 moved by +5,-10 gives 35,30; red at (36,31) shows the picture was drawn there.
    runScript(script({"@atgraphic 30,40", "@atgraphic +5,-10", "@picture red.bmp"}));
    ASSERT_EQ(engine->pages().current().pictures.size(), 1u);
    EXPECT_EQ(engine->pages().current().pictures[0].x, 35);
    EXPECT_EQ(engine->pages().current().pictures[0].y, 30);
    EXPECT_EQ(engine->surface().pixel(36, 31), 0xFF0000u);
}

// --- Loops and labels ---

struct LoopCase {
    // The @loop argument and how many times the body should run.
    const char* count;
    size_t runs;
};

class LoopTest : public QuestionFixture, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(LoopTest, RunsTheBodyAtLeastOnce)
{
    runScript(script({"@loop " + std::string(GetParam().count), "body", "@endloop", "after"}));
    const auto lines = lineTexts();
    EXPECT_EQ(lines.size(), GetParam().runs + 1);
    EXPECT_EQ(lines.back(), "after");
    EXPECT_TRUE(shown().empty());
}

// A count of 0 still runs the body once, the same as 1.
INSTANTIATE_TEST_SUITE_P(Loops, LoopTest,
                         ::testing::Values(LoopCase{"3", 3}, LoopCase{"0", 1}, LoopCase{"1", 1}, LoopCase{"2", 2}));

TEST_F(QuestionFixture, NestedLoopsMultiply)
{
    // 2 outer runs times 3 inner runs gives 6 lines.
    runScript(script({"@loop 2", "@loop 3", "x", "@endloop", "@endloop"}));
    EXPECT_EQ(lineTexts().size(), 6u);
}

TEST_F(QuestionFixture, EndLoopWithoutLoopTellsAndGoesOn)
{
    // The stray @endloop is reported, then the script carries on and finishes.
    runScript(script({"@endloop", "still here"}));
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0], "@endloop without a @loop <counter> statement");
    EXPECT_EQ(lineTexts(), std::vector<std::string>{"still here"});
    EXPECT_TRUE(engine->questionDone());
}

TEST_F(QuestionFixture, GotoSkipsForwardToItsLabel)
{
    // The label is found even though its case differs, and the skipped line is not drawn.
    runScript(script({"one", "@goto Later", "skipped", "@label later", "two"}));
    EXPECT_EQ(lineTexts(), (std::vector<std::string>{"one", "two"}));
    // All five lines count as run, including the skipped one.
    EXPECT_EQ(engine->linesRun(), 5);
}

TEST_F(QuestionFixture, GotoNeverFindsAnEarlierLabelAndTheQuestionEnds)
{
    // The search only looks ahead, so "top" behind it is never found; the question ends done, not
    // halted.
    runScript(script({"@label top", "one", "@goto top", "never drawn"}));
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0], "Label top Does not exists!");
    EXPECT_EQ(lineTexts(), std::vector<std::string>{"one"});
    EXPECT_TRUE(engine->questionDone());
    EXPECT_FALSE(engine->halted());
}

TEST_F(QuestionFixture, ErrorLineCountIncludesLinesReadWhileSearching)
{
    runScript(script({"@goto end", "a", "b", "@label end", "@nonsense"}));
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0], "Don't reconize command nonsense at line 5");
}

// --- Weights ---

struct WeightCase {
    // A @weightingscore line, the learner's tier, and the expected weight score and tier weight.
    const char* line;
    int tier;
    int weightScore;
    int tierWeight;
};

class WeightTest : public QuestionFixture, public ::testing::WithParamInterface<WeightCase> {};

TEST_P(WeightTest, PicksTheLearnersTier)
{
    session().tier = static_cast<std::int16_t>(GetParam().tier);
    runScript(script({GetParam().line}));
    EXPECT_EQ(engine->weightScore(), GetParam().weightScore);
    EXPECT_EQ(engine->tierWeight(), GetParam().tierWeight);
}

// With tier weights 3, 2, 1: tier 1 gets 1, tier 2 gets 2 and tier 4 gets 3. With no tier weights
// the result is 1. 12.5 is cut to 12, and with only two tier weights tier 2 gets 1.
INSTANTIATE_TEST_SUITE_P(Tiers, WeightTest,
                         ::testing::Values(WeightCase{"@weightingscore 10, 3, 2, 1", 1, 10, 1},
                                           WeightCase{"@weightingscore 10, 3, 2, 1", 2, 10, 2},
                                           WeightCase{"@weightingscore 10, 3, 2, 1", 4, 10, 3},
                                           WeightCase{"@weightingscore 10", 4, 10, 1},
                                           WeightCase{"@weightingscore 12.5, 3, 2", 2, 12, 1}));

// --- Answer blocks ---

TEST_F(QuestionFixture, StopsAtEachAnswerBlockAndResumesAfterIt)
{
    // Block 1 takes the answer 5 for 2 marks and shows "Well done"; block 2 takes 7 for 3 marks;
    // the @weightingscore 5 after @question is read as the question ends.
    runScript(script({"@inputwidth 40", "First #[n]", "@answer 2, 5", "@feedback 2", "Well done", "@newpage",
                      "Second #[n]", "@answer 3, 7", "@feedback 3", "@question", "@weightingscore 5"}));
    // Stopped at the first block, which has one field.
    EXPECT_TRUE(engine->waitingForAnswer());
    EXPECT_TRUE(engine->submitReady());
    EXPECT_EQ(engine->pages().lastPage(), 1);
    EXPECT_EQ(engine->layout().fieldCount(), 1);

    type(1, "5");
    submit();
    EXPECT_TRUE(engine->waitingForAnswer());
    EXPECT_EQ(engine->pages().lastPage(), 2);
    EXPECT_EQ(engine->block().firstField, 2);
    EXPECT_EQ(feedback.texts, std::vector<std::string>{"Well done"});
    // After block 1 the score is 2, and the script has moved on to page 2 and field 2.
    EXPECT_DOUBLE_EQ(engine->questionScore(), 2);
    EXPECT_FALSE(engine->questionDone());

    type(2, "7");
    submit();
    EXPECT_TRUE(engine->questionDone());
    // 2 + 3 = 5, booked as mark 5, weight 5 and tier weight 1.
    EXPECT_DOUBLE_EQ(engine->questionScore(), 5);
    EXPECT_EQ(course.booking(), "saveScore 5,5,1");
}

TEST_F(QuestionFixture, ScriptWithoutClosingQuestionEndsInTheSameRun)
{
    // No @question follows the last block, so reaching the end of the script after the answer ends
    // the question.
    runScript(script({"Sum #[n]", "@answer 4, 9", "@feedback 4", "Right!", "@weightingscore 4"}));
    type(1, "9");
    submit();
    EXPECT_EQ(feedback.texts, std::vector<std::string>{"Right!"}) << "the last block's result is shown";
    EXPECT_TRUE(engine->questionDone());
    EXPECT_EQ(dialogs.calls, std::vector<std::string>{"grade 4/4"});
    EXPECT_EQ(course.toggle, 1) << "the option's other question is due next";
    // The node just run is kept as the previous node, and the session data is marked as changed.
    EXPECT_EQ(session().previousNode, session().currentNode);
    EXPECT_EQ(session().dataDirty, kTrue);
}

TEST_F(QuestionFixture, ScriptEndingInQuestionAlsoEndsTheQuestion)
{
    // The last line has no CRLF.
    runScript(std::string("Sum #[n]\r\n@answer 1, 2\r\n@question"));
    type(1, "2");
    submit();
    EXPECT_TRUE(engine->questionDone());
    // There is no @weightingscore, so the weight is 0.
    EXPECT_EQ(course.booking(), "saveScore 1,0,1");
}

TEST_F(QuestionFixture, TextAfterAnAnswerIsFeedbackOnlyWhenAnOutcomeMatched)
{
    // Text between @answer and the first @feedback is neither drawn nor kept. The right answer
    // earns its 1 mark, so only the text after the first "@feedback 1" is collected, up to the
    // next @feedback.
    runScript(script({"Q #[n]", "@answer 1, 2", "not drawn, not collected", "@feedback 0, ?", "wrong text",
                      "@feedback 1", "right text", "@feedback 1", "after a second match", "@question"}));
    EXPECT_EQ(lineTexts(), std::vector<std::string>{"Q #[n]"});
    type(1, "2");
    submit();
    // Feedback text is not drawn on the page.
    EXPECT_EQ(lineTexts(), std::vector<std::string>{"Q #[n]"});
    EXPECT_EQ(feedback.texts, std::vector<std::string>{"right text"});
}

TEST_F(QuestionFixture, ExamQuestionBooksAPercentageAndMovesOn)
{
    session().runMode = 3;
    // Mark 3 out of weight 4 is booked as 3/4 = 75 percent.
    runScript(script({"@weightingscore 4", "Q #[n]", "@answer 3, 2", "@feedback 3"}));
    type(1, "2");
    submit();
    EXPECT_EQ(course.booking(), "exam 75");
    // The exam position moves from 1 to 2.
    EXPECT_EQ(course.exam, 2);
    EXPECT_TRUE(dialogs.calls.empty()) << "no grade dialog in an exam";
}

TEST_F(QuestionFixture, GoingOnRunsTheOptionsOtherQuestionAtOnce)
{
    dialogs.goOn = true;
    // This is the script held in the session; it runs next if the pupil goes on.
    session().currentScript = script({"Second question"});
    runScript(script({"First question"}));
    EXPECT_EQ(lineTexts(), std::vector<std::string>{"Second question"});
    EXPECT_EQ(session().carriedOver, kTrue);
    EXPECT_EQ(session().anotherQuestion, kFalse);
    EXPECT_EQ(dialogs.calls.size(), 1u) << "the carried-over question shows no second grade dialog";
    EXPECT_TRUE(engine->questionDone());
    // The walk's other question, 12, becomes the current node.
    EXPECT_EQ(session().currentNode, 12);
}

// A new learner chosen while the grade dialog was open leaves no node to walk from: the script in
// hand is then a learning point's, and must not be run as a question.
TEST_F(QuestionFixture, GoingOnWhenTheWalkFindsNoOtherQuestionEndsTheQuestion)
{
    // The walk from node 0 finds no other question, so the learning-point script held in the
    // session is not run.
    dialogs.goOn = true;
    course.otherQuestion = 0;
    session().currentNode = 0;
    session().currentScript = script({"@definition", "A learning point"});
    runScript(script({"First question"}));
    EXPECT_EQ(lineTexts(), std::vector<std::string>{"First question"});
    EXPECT_TRUE(shown().empty()) << shown().front();
    EXPECT_EQ(session().anotherQuestion, kFalse);
    EXPECT_EQ(session().currentNode, 0);
    EXPECT_TRUE(engine->questionDone());
}

TEST_F(QuestionFixture, BreakReminderComesAtTheEndOfTheQuestion)
{
    // The break fell due at 100 and the clock reads 200, so the reminder comes as the question
    // ends.
    session().breakDueAt = 100;
    env.scheduler.advance(200);
    runScript(script({"Q"}));
    EXPECT_EQ(dialogs.calls.back(), "break");
}

TEST_F(QuestionFixture, PenaltyIsTakenOffAtTheEnd)
{
    runScript(script({"@weightingscore 10", "Q #[n]", "@answer 10, 1", "@feedback 10"}));
    // One penalty step takes the 10 marks down to 8 when booked, and the step is cleared
    // afterwards.
    engine->setPenaltyStep(1);
    type(1, "1");
    submit();
    EXPECT_EQ(course.booking(), "saveScore 8,10,1");
    EXPECT_EQ(engine->penaltyStep(), 0);
}

TEST_F(QuestionFixture, FloatingCopyBooksNothing)
{
    // Passing false as the third argument makes a floating copy, which finishes without a grade
    // dialog or a booking.
    QuestionEngine floating(env.services, ports(), false);
    floating.setScript(script({"Q"}));
    floating.reset();
    floating.processCommands();
    EXPECT_TRUE(floating.questionDone());
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_EQ(course.booking(), "");
}

TEST_F(QuestionFixture, EmptyScriptEndsAtOnce)
{
    runScript("");
    EXPECT_TRUE(engine->questionDone());
}

TEST_F(QuestionFixture, TheHundredAndTwentyFirstLineHaltsOnlyTheQuestion)
{
    // 121 lines with no text gap; the line table holds 120.
    std::string text = "@textgap 0\r\n";
    for (int i = 0; i < 121; ++i)
        text += "line\r\n";
    runScript(text + "@weightingscore 9\r\n");
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0], "Can't add any more to text buffer. Increase constant keyMaxT");
    EXPECT_EQ(lineTexts().size(), 120u);
    EXPECT_TRUE(engine->halted());
    // The halt stops the script, so the @weightingscore after the lines never runs; only the
    // question stops, not the program.
    EXPECT_EQ(engine->weightScore(), 0);
    EXPECT_FALSE(env.programExit.exitRequested());
}
