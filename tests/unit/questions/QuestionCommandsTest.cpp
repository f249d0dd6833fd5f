/*
 * Checks how the question engine runs script commands that drive the editor tools, key-step lists,
 * formula fields and settings that last for a question. RecordingTools turns each tools call into
 * a string so tests can compare the order of calls, and TitledCourse names key step n "step n".
 * ToolsFixture rebuilds the engine with both. The other tests use QuestionFixture directly and
 * read engine state, pages, clipboard and run calls after runScript and submit.
 */
#include "QuestionFixture.h"
#include "questions/QuestionTools.h"

namespace {
struct RecordingTools : QuestionTools {
    std::vector<std::string> calls;
    void setCellCount(int count, int relation, bool given) override
    {
        // Records e.g. "cells 6,3,given"; the ",given" suffix appears only when the flag is set.
        calls.push_back("cells " + std::to_string(count) + "," + std::to_string(relation) + (given ? ",given" : ""));
    }
    void wipeOut() override { calls.push_back("wipeOut"); }
    void prepareFormulaField(const std::string& text) override { calls.push_back("formula " + text); }
    void clearKeySteps() override { calls.push_back("clear"); }
    void addKeyStep(const std::string& title) override { calls.push_back("add " + title); }
    void drawKeySteps() override { calls.push_back("draw"); }
};

struct TitledCourse : FakeCourse {
    std::string keyStepTitle(int n) override { return "step " + std::to_string(n); }
};

struct ToolsFixture : QuestionFixture {
    RecordingTools tools;
    TitledCourse titled;
    ToolsFixture()
    {
        QuestionPorts p = ports();
        p.tools = &tools;
        p.course = &titled;
        // Rebuilds the engine so it uses these tools and this course in place of the ones from
        // ports().
        engine = std::make_unique<QuestionEngine>(env.services, p);
    }
};
} // namespace

struct CellsCase {
    const char* line;
    const char* call;
};

class CellsTest : public ToolsFixture, public ::testing::WithParamInterface<CellsCase> {};

TEST_P(CellsTest, SetsTheEditorsGrid)
{
    runScript(script({GetParam().line}));
    ASSERT_FALSE(tools.calls.empty());
    EXPECT_EQ(tools.calls.back(), GetParam().call);
}

// With a second argument of 1, the relation passed depends on the count (6 gives 3, 5 gives 2, 7
// gives 4); 0 or a non-number gives 0, and leaving out the second argument drops the given flag.
INSTANTIATE_TEST_SUITE_P(Grid, CellsTest,
                         ::testing::Values(CellsCase{"@cells 6, 1", "cells 6,3,given"}, CellsCase{"@cells 5, 1", "cells 5,2,given"},
                                           CellsCase{"@cells 7, 1", "cells 7,4,given"}, CellsCase{"@cells 6, 0", "cells 6,0,given"},
                                           CellsCase{"@cells 6, x", "cells 6,0,given"}, CellsCase{"@cells 6", "cells 6,0"}));

TEST_F(ToolsFixture, ResetListsTheKeyStepsTheQuestionAsksFor)
{
    engine->setScript(script({"#[K]", "@KeyPointAnswer 2,  14", "@question", "#[k]", "@keypointanswer 1,7,x"}));
    engine->reset();
    // Key-step commands are matched in either case, and each adds the step named by its second
    // number, e.g. 14 becomes "step 14". The adds sit between one clear and one draw.
    EXPECT_EQ(tools.calls, (std::vector<std::string>{"clear", "add step 14", "add step 7", "draw"}));
    // A comment line naming a key step offers it as a choice without asking for it.
    tools.calls.clear();
    engine->setScript(script({"' offer @keypointanswer 0, 11", "#[K]", "@keypointanswer 2, 14"}));
    engine->reset();
    EXPECT_EQ(tools.calls, (std::vector<std::string>{"clear", "add step 11", "add step 14", "draw"}));
}

TEST_F(ToolsFixture, FormulaFieldTakesTheQuestionsFormulaAndQuestionClearsTheEditor)
{
    runScript(script({"#fx^2#", "#[f]", "@answer 1, x"}));
    EXPECT_EQ(tools.calls.back(), "formula x^2");
    EXPECT_EQ(session().formulaFieldActive, kTrue);
    // A formula field opens and focuses editor 2.
    EXPECT_EQ(run.calls, (std::vector<std::string>{"open 2", "focus 2"}));
    submit();
    EXPECT_EQ(session().formulaFieldActive, kFalse);
    // Submitting clears the formula flag and wipes the editor.
    EXPECT_NE(std::find(tools.calls.begin(), tools.calls.end(), "wipeOut"), tools.calls.end());
}

TEST_F(ToolsFixture, FormulaFieldKeepsAnOpenEditorFocusedWhileANumberFieldHandsTheFocusBack)
{
    run.openUtilities = {0, 2};
    runScript(script({"#[f]", "@answer 1, x", "@question", "#[n]", "@answer 2, 1"}));
    // With editors 0 and 2 already open, the formula field only focuses editor 2, after the focus
    // is first handed back.
    EXPECT_EQ(run.calls, (std::vector<std::string>{"focus 2 back", "focus 2"}));
    submit();
    EXPECT_EQ(run.calls.back(), "focus 0 back");
}

TEST_F(QuestionFixture, WideFormulaFieldShowsTheEditorMark)
{
    runScript(script({"@at 40,40", "@inputwidth 160", "#[f]", "@answer 1, x"}));
    ASSERT_EQ(engine->pages().current().pictures.size(), 1u);
    // For a field at 40,40 with input width 160, the editor mark is placed at 15,50.
    EXPECT_EQ(engine->pages().current().pictures[0].x, 15);
    EXPECT_EQ(engine->pages().current().pictures[0].y, 50);
}

TEST_F(QuestionFixture, FbmGotoJumpsOnlyOnceAnOutcomeWasJudged)
{
    runScript(script({"#[n]", "@answer 1, 1", "@fbmgoto early", "@feedback 1", "right", "@fbmgoto late",
                      "@label early", "not reached", "@label late", "@question", "after"}));
    // Only an @fbmgoto after judged feedback jumps: "early" is passed over, and "late" skips "not
    // reached" and lands on "after".
    submit();
    EXPECT_EQ(feedback.texts, std::vector<std::string>{"right"});
    EXPECT_EQ(lineTexts().back(), "after");
    EXPECT_TRUE(shown().empty());
}

TEST_F(QuestionFixture, ConvertRewritesMatchingEntriesOfTheBlock)
{
    runScript(script({"@inputwidth 20", "#[n] #[n]", "@answer 1, 7, 7", "@convert 007, 7"}));
    type(1, "007");
    type(2, "0070");
    submit();
    // @convert rewrites only entries equal to its first value: "007" becomes "7", while "0070" is
    // left as typed.
    EXPECT_EQ(engine->layout().field(1).text, "7 ");
    EXPECT_EQ(engine->layout().field(2).text, "0070 ");
    EXPECT_FALSE(engine->keepLeadingZeros()) << "kept for the converted block only, which the question's end closed";
}

TEST_F(QuestionFixture, CalculatorSwitchOutlivesTheQuestionButStrippingDoesNot)
{
    runScript(script({"@disablecalculator true", "@striptrailingzeros false"}));
    // The stripping switch holds for the rest of this question only; the next question restores
    // stripping, but the calculator switch is still off.
    EXPECT_FALSE(engine->stripTrailingZeros());
    runScript(script({"#[n]", "@answer 1, 1"}));
    EXPECT_TRUE(engine->calculatorDisabled());
    EXPECT_TRUE(engine->stripTrailingZeros());
    EXPECT_TRUE(run.calls.empty());
}

TEST_F(QuestionFixture, ResetEmptiesAClipboardHoldingAHotSpotPicture)
{
    // Reset empties a clipboard holding this text, while the one set below, which differs only in
    // its second number, survives.
    env.clipboard.setText("QuorvantaData,16,3");
    runScript(script({"x"}));
    EXPECT_EQ(env.clipboard.text(), "");
    env.clipboard.setText("QuorvantaData,1,3");
    runScript(script({"x"}));
    EXPECT_EQ(env.clipboard.text(), "QuorvantaData,1,3");
}

TEST_F(QuestionFixture, AnswerDeclaresItsExpectedAnswersWithTheLocalesSeparator)
{
    session().decimalSeparator = ',';
    runScript(script({"#[n]#[n]#[n]#[a]#[n]#[n]", "@answer 6, 2.5, 3.25.1, 1&2=3.5|4.5, a.b, .5, \xA3" "4.20"}));
    // Every point of a number, in every value of a group too; a point between letters is no number's.
    EXPECT_EQ(engine->block().expected,
              (std::vector<std::string>{"2,5", "3,25,1", "1&2=3,5|4,5", "a.b", ",5", "\xA3" "4,20"}));
    // The answer count and the marks string both come from the first number of @answer.
    EXPECT_EQ(engine->block().answerCount, 6);
    EXPECT_EQ(engine->block().answerMarks, "6");
}
