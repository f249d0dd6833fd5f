/*
 * Tests the progress window: the five bars worked out from marks in the shown score view, the exam
 * page's lines, percentage and count text, the switch between pages with its title and height, and
 * the menu entries that open the window modally. With numbered program texts, a title such as
 * "T173" shows which text was used. startExam sets up a built exam at a given position, with every
 * weight 10 and every result not answered.
 */
#include "MenuFixture.h"
#include "core/ProgramText.h"
#include "menu/ExamScorePage.h"
#include "menu/ExamScoreView.h"
#include "menu/frmProgress.h"
#include "support/QtTestApp.h"
#include <QLabel>
#include <QProgressBar>

namespace {

class ProgressWindowTest : public MenuFixture {
protected:
    // frmProgress widgets need the application object.
    ProgressWindowTest() { ensureQtApplication(); }

    void startExam(int position)
    {
        LearnerRecord& r = db->record();
        r.examBuilt = kTrue;
        // The position is narrowed to the record's byte.
        r.examPosition = static_cast<std::uint8_t>(position);
        r.examWeights.fill(10);
        r.examResults.fill(ExamScorePage::kNotAnswered);
    }
};

TEST_F(ProgressWindowTest, BarsShowMarkedItemsOverTheLearningPointsOfTheTier)
{
    // Foundation: three learning points in Number, two in Algebra, none in Shape, one in Data.
    mark(1, {1, 1, 1, 1}, 1, 2);
    // In the training view: overall 2 marked items over 6 learning points gives 33. Number is 1 of
    // 3, 33; Algebra 0; Shape, with no Foundation learning points, 100; Data 1 of 1, 100.
    mark(1, {4, 1, 1, 1}, 1, 2);
    mark(2, {2, 1, 1, 1}, 1, 2);
    EXPECT_EQ(frmProgress::progressValues(db->progress()), (std::array<int, 5>{33, 33, 0, 100, 100}));
    st().scoreView = 2;
    // Only the testing mark counts here: 1 of 6 overall gives 17, and Algebra's 1 of 2 gives 50.
    EXPECT_EQ(frmProgress::progressValues(db->progress()), (std::array<int, 5>{17, 0, 50, 100, 0}));
}

TEST_F(ProgressWindowTest, ABarStopsAtAHundredWhenMoreItemsAreMarkedThanTheTierHasLearningPoints)
{
    // Both questions of Data's one Foundation learning point, and five items in Number's three:
    // seven items over the six learning points of the course.
    for (int o : {1, 2})
        mark(1, {4, 1, 1, o}, 1, 2);
    for (int o : {1, 2, 3, 4, 5})
        mark(1, {1, 1, 1, o}, 1, 2);
    // Number's 5 items over 3 learning points and the overall 7 over 6 are both held at 100.
    EXPECT_EQ(frmProgress::progressValues(db->progress()), (std::array<int, 5>{100, 100, 0, 100, 100}));
    // Both ways of getting the bars must agree on the same marks.
    EXPECT_EQ(db->progress().bars(1), frmProgress::progressValues(db->progress()));
}

TEST_F(ProgressWindowTest, TheProgressPageShowsFiveLabelledBars)
{
    mark(1, {2, 1, 1, 2}, 1, 2);
    frmProgress window(env.services, *db, nullptr);
    window.displayAs(frmProgress::kProgressBars);
    // The bars page is titled with text 173.
    EXPECT_EQ(window.windowTitle(), QStringLiteral("T173"));
    EXPECT_EQ(window.height(), frmProgress::kBarsHeight);
    const char* labels[] = {"T196", "T192", "T193", "T194", "T195"};
    // One training mark in Algebra: 1 of 6 overall gives 17, 1 of 2 gives 50, and Shape still
    // shows 100.
    const int values[] = {17, 0, 50, 100, 0};
    for (int i = 0; i < frmProgress::kBars; ++i) {
        EXPECT_EQ(window.lblProgress(i)->text(), QString::fromLatin1(labels[i]));
        EXPECT_EQ(window.barProgress(i)->value(), values[i]) << "bar " << i;
        EXPECT_FALSE(window.barProgress(i)->isHidden());
    }
    EXPECT_TRUE(window.exam()->isHidden());
}

TEST_F(ProgressWindowTest, TheExamPageHidesTheBarsAndIsCaptionedByHowFarTheExamHasGot)
{
    frmProgress window(env.services, *db, nullptr);
    // The bars page is shown first, so the test checks that switching pages hides the bars and
    // their lines.
    window.displayAs(frmProgress::kProgressBars);
    window.displayAs(frmProgress::kExamScore);
    // With no exam built, the title is text 172.
    EXPECT_EQ(window.windowTitle(), QStringLiteral("T172"));
    EXPECT_EQ(window.height(), frmProgress::kExamHeight);
    EXPECT_FALSE(window.exam()->isHidden());
    for (int i = 0; i < frmProgress::kBars; ++i) {
        EXPECT_TRUE(window.barProgress(i)->isHidden());
        EXPECT_TRUE(window.Line1(i)->isHidden());
    }
    // Once an exam has reached position 17, the title becomes text 171.
    startExam(17);
    window.displayAs(frmProgress::kExamScore);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("T171"));
}

TEST_F(ProgressWindowTest, WithoutAnExamThePageSaysSoAndNothingElse)
{
    using Line = ExamScorePage::Line;
    // With no exam, the page has exactly two lines, from texts 127 and 128.
    EXPECT_EQ(ExamScorePage::lines(db->record(), session(), 13), (std::vector<Line>{{30, "T127"}, {43, "T128"}}));
}

TEST_F(ProgressWindowTest, AtTheFirstQuestionThePageScoresAgainstAllSixteenWeights)
{
    using Line = ExamScorePage::Line;
    // One result of 80 at weight 10, against all sixteen weights of 10, is 800 / 160 = 5.00%.
    startExam(1);
    db->record().examResults[0] = 80;
    st().tier = 1;
    EXPECT_EQ(ExamScorePage::lines(db->record(), session(), 13),
              (std::vector<Line>{{10, "T100"}, {33, "T174 5.00%"}, {56, "T91 : T49  "}}));
    // The percentage uses the session's decimal separator.
    st().decimalSeparator = ',';
    EXPECT_EQ(ExamScorePage::lines(db->record(), session(), 13)[1].text, "T174 5,00%");
}

TEST_F(ProgressWindowTest, UnansweredQuestionsCountOnlyByTheirWeight)
{
    startExam(4);
    LearnerRecord& r = db->record();
    r.examWeights.fill(0);
    r.examWeights[0] = 20;
    r.examWeights[1] = 60;
    r.examWeights[2] = 20;
    r.examResults[0] = 50;
    r.examResults[1] = 100;
    // (50·20 + 100·60) / (20 + 60 + 20) = 70. The unanswered third question adds only its weight
    // of 20 to the total.
    EXPECT_DOUBLE_EQ(ExamScorePage::percentage(r), 70.0);
    r.examWeights.fill(0);
    // With every weight zero, the percentage is 0.0 rather than a division by zero.
    EXPECT_DOUBLE_EQ(ExamScorePage::percentage(r), 0.0);
}

TEST_F(ProgressWindowTest, TheFirstLineCountsTheQuestionsDone)
{
    // Texts 175 and 176 become templates holding '#', so the count put in their place can be seen.
    std::string texts;
    for (int i = 1; i <= 300; ++i)
        texts += (i == 175 ? std::string("# done so far (#)") : i == 176 ? std::string("Done: #") : "T" + std::to_string(i)) +
                 "\r\n";
    env.useProgramTexts(texts);
    // Position 1 shows text 100. At position 2, text 175 has each '#' replaced by 1, and positions
    // 12 and 17 use text 176 with 11 and 16: one less than the position.
    EXPECT_EQ(ExamScorePage::progressText(1), "T100");
    EXPECT_EQ(ExamScorePage::progressText(2), "1 done so far (1)");
    EXPECT_EQ(ExamScorePage::progressText(12), "Done: 11");
    EXPECT_EQ(ExamScorePage::progressText(17), "Done: 16");
    env.useProgramTexts(numberedProgramTexts());
    // Texts without '#' still show the count, in the form expected here.
    EXPECT_EQ(ExamScorePage::progressText(3), "???? 2 ????");
}

TEST_F(ProgressWindowTest, TheMenuEntriesShowTheWindowModallyBesideTheStaffRoom)
{
    QWidget mainWindow;
    auto* workArea = new QWidget(&mainWindow);
    // The work area sits at (10,30) inside a main window moved to (100,50), so the expected place
    // depends on both.
    workArea->setGeometry(10, 30, 564, 396);
    mainWindow.move(100, 50);
    mainWindow.show();
    int page = 0;
    QPoint at;
    frmProgress* open = nullptr;
    // The queued callback runs when the window is shown modally. It records the page, the position
    // and the open window, then closes it the way the exam clock does.
    env.modalHost.queue([&](QWidget& w) {
        auto& window = dynamic_cast<frmProgress&>(w);
        page = window.page();
        at = window.pos();
        open = frmProgress::openWindow();
        // The exam clock running out closes the window.
        frmProgress::closeOpenWindow();
        EXPECT_EQ(window.result(), QDialog::Rejected);
    });
    frmProgress::mnuShowExamScore_Click(env.services, *db, &mainWindow, workArea);
    EXPECT_EQ(env.modalHost.shownCount, 1);
    EXPECT_EQ(page, frmProgress::kExamScore);
    // The window is placed at kPlace inside the work area, in global coordinates.
    EXPECT_EQ(at, workArea->mapToGlobal(frmProgress::kPlace));
    EXPECT_NE(open, nullptr);
    // After closing, no window is registered as open.
    EXPECT_EQ(frmProgress::openWindow(), nullptr);

    env.modalHost.queue([&](QWidget& w) { page = dynamic_cast<frmProgress&>(w).page(); });
    // The Progress entry opens the bars page as a second modal window.
    frmProgress::mnuProgress_Click(env.services, *db, &mainWindow, workArea);
    EXPECT_EQ(env.modalHost.shownCount, 2);
    EXPECT_EQ(page, frmProgress::kProgressBars);
}

} // namespace
