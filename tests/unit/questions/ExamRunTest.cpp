/*
 * Runs a 16-question exam through CourseDataBase, its DataBaseQuestionCourse and the question
 * engine, and checks the exam-over text and window. The fixture writes one background per subject
 * and builds the database and course. It then rebuilds the engine with the course and window
 * dialogs as ports and fills the learner record with 16 question ids, each weight 1, plus an
 * encoded script per question, starting at position 1. Each question runs as getExamScript, then
 * runScript on session().currentScript, then type and submit. Submitting stores the question's
 * percentage and advances the exam position.
 */
#include "DialogClicks.h"
#include "QuestionDialogsFixture.h"
#include "course/CourseDataBase.h"
#include "course/ScriptFile.h"
#include "platform/FileDialogs.h"
#include "platform/graphics/ProgramImages.h"
#include "questions/DataBaseQuestionCourse.h"
#include "questions/ExamOverText.h"
#include "questions/frmExamOver.h"
#include <QCoreApplication>
#include <QPushButton>

namespace {
// The exam's questions have ids 301 to 316 in order.
constexpr int kFirstId = 301;
// Question k of the exam gives k % 11 marks out of 10.
int marksOf(int id) { return (id - kFirstId + 1) % 11; }
// One background colour per subject. Each subject covers four consecutive exam positions.
const unsigned kSubjectColours[] = {0xD0F0D0, 0xD0D0F0, 0xF0D0D0, 0xF0F0C0};

// An exam of 16 questions in the learner record of the real catalogue object, run through the
// question page as the run control runs it.
struct ExamRunTest : QuestionDialogsFixture {
    ScriptedFileDialogs files;
    std::unique_ptr<CourseDataBase> db;
    std::unique_ptr<DataBaseQuestionCourse> examCourse;

    ExamRunTest()
    {
        const char* backgrounds[] = {"babbackq.bmp", "fiboq.bmp", "gibbq.bmp", "pasq.bmp"};
        for (int s = 0; s < 4; ++s)
            env.addMediaFile(std::string("mathint\\") + backgrounds[s], solidBmp(261, 321, kSubjectColours[s]));
        db = std::make_unique<CourseDataBase>(env.services, files, session());
        examCourse = std::make_unique<DataBaseQuestionCourse>(*db);
        QuestionPorts p = ports();
        p.course = examCourse.get();
        p.dialogs = windowDialogs.get();
        // The engine is rebuilt so that the course and dialog ports set just above take effect.
        engine = std::make_unique<QuestionEngine>(env.services, p);

        session().runMode = 3;
        session().backgroundColour = kTrue;
        LearnerRecord& record = db->record();
        for (int i = 0; i < 16; ++i) {
            const int id = kFirstId + i;
            record.examQuestions[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(id);
            record.examWeights[static_cast<std::size_t>(i)] = 1;
            record.examResults[static_cast<std::size_t>(i)] = 255.0f;
            // Every script weights its score by 10 and expects 5. Its feedback line carries that
            // question's marks.
            env.addMediaFile(ScriptFile::path(2, id),
                             ScriptFile::encode(script({"@weightingscore 10", "Exam " + std::to_string(id) + " #[n]",
                                                        "@answer 0, 5", "@feedback " + std::to_string(marksOf(id))})));
        }
        record.examPosition = 1;
        record.examBuilt = kTrue;
    }
    // Samples the background at (5,5) and masks off the top byte so it can be compared with the
    // 24-bit colours.
    unsigned backgroundColour() { return engine->surface().background().pixel(5, 5) & 0xFFFFFF; }
};
} // namespace

TEST_F(ExamRunTest, SixteenQuestionsRunInOrderAndKeepTheirPercentages)
{
    LearnerRecord& record = db->record();
    for (int position = 1; position <= 16; ++position) {
        ASSERT_EQ(db->examPosition(), position);
        db->getExamScript();
        runScript(session().currentScript);
        const int id = kFirstId + position - 1;
        ASSERT_FALSE(lineTexts().empty());
        // rfind with start 0 is a prefix test: the first line must begin with that question's
        // "Exam <id>".
        EXPECT_EQ(lineTexts().front().rfind("Exam " + std::to_string(id), 0), 0u) << position;
        EXPECT_EQ(backgroundColour(), kSubjectColours[(position - 1) / 4]) << "subject of position " << position;
        // Only the last question's action icon leads back to the menu; the others lead to the next
        // question.
        EXPECT_EQ(engine->actionLook(), position == 16 ? ActionLook::MenuGrey : ActionLook::NextGrey);

        type(1, "5");
        submit();
        ASSERT_TRUE(engine->questionDone());
        // The stored result is ten times the marks, so position 1 (id 301, 1 mark) stores 10 and
        // position 10 stores 100.
        EXPECT_FLOAT_EQ(record.examResults[static_cast<std::size_t>(position - 1)], 10.0f * marksOf(id));
    }
    EXPECT_EQ(db->examPosition(), 17) << "the exam is over";
    EXPECT_EQ(env.modalHost.shownCount, 0) << "no grade dialog in an exam";
    EXPECT_TRUE(gradeAsked.empty());
    EXPECT_EQ(record.scores, ScoreTable{}) << "nothing booked in the score table";
    // The only run-control calls allowed during the exam are those opening or focusing the
    // calculator.
    for (const auto& call : run.calls)
        EXPECT_TRUE(call.rfind("open", 0) == 0 || call.rfind("focus", 0) == 0) << "only the calculator: " << call;

    run.calls.clear();
    // The finished exam's icon leads on; the run control then finds position 17 and ends it.
    engine->actionIconClicked();
    EXPECT_EQ(run.calls, (std::vector<std::string>{"closeGeneralUtils", "executeProgram Q"}));
}

TEST_F(ExamRunTest, AQuestionWithoutAWeightScoreCountsAsNothing)
{
    // Replaces question 301 with a script that has no @weightingscore line.
    env.addMediaFile(ScriptFile::path(2, kFirstId), ScriptFile::encode(script({"Q #[n]", "@answer 0, 5", "@feedback 4"})));
    db->getExamScript();
    runScript(session().currentScript);
    type(1, "5");
    submit();
    EXPECT_EQ(db->record().examResults[0], 0.0f);
    // The result is 0 even though the answer was right, and the position still moves on to 2.
    EXPECT_EQ(db->examPosition(), 2);
}

TEST(ExamOverTextTest, SaysHowManyQuestionsWereDone)
{
    struct Case {
        int position;
        std::vector<std::string> second;
    };
    const Case cases[] = {
        {1, {"You did not attempt any", "questions."}},
        {2, {"You have done 1 question", "out of 16."}},
        {3, {"You have done 2 questions", "out of 16."}},
        {17, {"You have done 16 questions", "out of 16."}},
    };
    for (const auto& c : cases) {
        // Position counts from 1, so questions done is position minus one. Position 2 gives the
        // singular "question".
        const auto blocks = ExamOverText::blocks(c.position, 0.0, "G", '.');
        ASSERT_EQ(blocks.size(), 4u);
        EXPECT_EQ(blocks[0], ExamOverText::Block{"This is the end of your exam."});
        EXPECT_EQ(blocks[1], c.second) << c.position;
        EXPECT_EQ(blocks[2], ExamOverText::Block{"Your score is 0.00%"});
        EXPECT_EQ(blocks[3], ExamOverText::Block{"Grade : G"});
    }
}

TEST(ExamOverTextTest, ScoreHasTwoDecimalsWithTheLearnersSeparator)
{
    // Results 100 and 60 with fourteen questions not attempted, all weights 1.
    const double percentage = (1 + 0.6) / 16 * 100;
    // With the fixture's figures this comes to 1.6 / 16 * 100 = 10, printed as "10.00" or "10,00".
    EXPECT_EQ(ExamOverText::blocks(3, percentage, "", '.')[2].front(), "Your score is 10.00%");
    EXPECT_EQ(ExamOverText::blocks(3, percentage, "", ',')[2].front(), "Your score is 10,00%");
    EXPECT_EQ(ExamOverText::blocks(17, 100.0, "", '.')[2].front(), "Your score is 100.00%");
    // Two thirds rounds to "0.67" rather than being cut to "0.66".
    EXPECT_EQ(ExamOverText::twoDecimals(2.0 / 3.0, '.'), "0.67");
}

TEST_F(ExamRunTest, TimeOutWindowShowsTheExamSoFarAndOkClosesIt)
{
    // The clock ran out during the third question.
    db->record().examPosition = 3;
    ProgramImages::setFolder(env.root() / "program-images");
    // The window takes the exam position, the percentage and the grade. Position 3 gives "2
    // questions".
    frmExamOver window(nullptr, env.services, db->examPosition(), 10.0, "D");
    window.show();
    snapshotIfAsked(window, "frmExamOver");
    EXPECT_EQ(window.lines(), (QStringList{"This is the end of your exam.", "You have done 2 questions", "out of 16.",
                                           "Your score is 10.00%", "Grade : D"}));
    EXPECT_EQ(window.okButton()->text(), QStringLiteral("OK"));
    // The click arrives as real press and release events, so OK is tested through the button's own
    // handling.
    clickButton(*window.okButton());
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(ExamRunTest, ExamOverWindowIsDrawnAgainAfterAMillisecondAndThenTwiceASecond)
{
    ProgramImages::setFolder(env.root() / "program-images");
    const int timersBefore = env.scheduler.pendingCount();
    {
        frmExamOver window(nullptr, env.services, 3, 10.0, "D");
        window.show();
        QCoreApplication::processEvents();
        const int shown = window.paintCount();
        // Moves the test scheduler on, then lets Qt deliver the queued repaint before the paint
        // count is read.
        const auto paintsAfter = [&](int ms) {
            env.scheduler.advance(ms);
            QCoreApplication::processEvents();
            return window.paintCount();
        };
        EXPECT_EQ(paintsAfter(1), shown + 1) << "drawn again 1 ms after it was made";
        // 500 ms after creation, one extra paint has happened so far. The next one comes 1 ms
        // later, at 501 ms.
        EXPECT_EQ(paintsAfter(499), shown + 1);
        EXPECT_EQ(paintsAfter(1), shown + 2) << "and every 500 ms from then on";
        EXPECT_EQ(paintsAfter(500), shown + 3);
        EXPECT_EQ(paintsAfter(500), shown + 4);
    }
    // The window is destroyed at the end of the block, so the pending timer count must be back
    // where it began.
    EXPECT_EQ(env.scheduler.pendingCount(), timersBefore) << "the closed window leaves no timer behind";
    env.scheduler.advance(1000);
}
