// The index during a training run: the pupil looks up a keyword, displays its learning point and
// reads it in the second learning-point window while the run's own learning point stays as it was.
#include "ProgramFixture.h"
#include "app/frmFloatingWindow.h"
#include "course/ScriptFile.h"
#include "presenter/frmIndex.h"
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

using namespace e2e;

TEST_F(WholeProgram, IndexKeywordOpensTheSecondLearningPointBesideTheRun)
{
    startAsNewPupil();
    openMenuPath({"Number", "Fractions and percentages", "Fractions"});
    clickMenuLine(menuLine("Adding fractions"));
    go(kTraining);
    ASSERT_EQ(session().runState, "LP");
    ASSERT_TRUE(window->learningPointVisible());
    const int runNode = session().currentNode;
    EXPECT_EQ(currentCaption(), "Adding fractions");
    QWidget* docked = window->learningPoint()->window();
    const QPoint dockedAt = docked->pos();

    // Utilities, Index: the keyword page, "standard form" typed, Display.
    ASSERT_EQ(window->utilityAvailable(frmIndex::kUtility), kTrue);
    window->utilityAction(frmIndex::kUtility)->trigger();
    run(100);
    auto* index = qobject_cast<frmIndex*>(window->utilityWindow(frmIndex::kUtility));
    ASSERT_NE(index, nullptr);
    ASSERT_TRUE(index->isVisible());
    EXPECT_EQ(index->objectName(), "frmIndex");
    index->tabs()->setCurrentWidget(child<QWidget>(*index, "tabSearch"));
    type(*index->searchText(), "standard form");
    ASSERT_NE(index->keywordList()->currentItem(), nullptr);
    EXPECT_EQ(index->keywordList()->currentItem()->text(), "standard form");
    index->displayButton()->click();
    run(300);

    // The learning point opens in the floating window and the index closes.
    EXPECT_FALSE(window->utilityWindow(frmIndex::kUtility) && window->utilityWindow(frmIndex::kUtility)->isVisible());
    ASSERT_NE(window->floatingLearningPoint(), nullptr);
    auto* floating = qobject_cast<frmFloatingWindow*>(window->floatingWindow());
    ASSERT_NE(floating, nullptr);
    EXPECT_TRUE(floating->isVisible());
    EXPECT_EQ(floating->holds(), frmFloatingWindow::Holds::LearningPoint);
    EXPECT_TRUE(window->floatingLearningPoint()->window()->isVisible());
    const int standardForm = nodeTitled(kLearningPoint, "Standard form");
    ASSERT_NE(standardForm, 0);
    EXPECT_EQ(session().scriptPath,
              ScriptFile::path(kLearningPoint, course->catalogue().tree().node(standardForm).scriptId));

    // The run has not moved: same learning point, same docked window, same place.
    EXPECT_EQ(session().runState, "LP");
    EXPECT_EQ(session().currentNode, runNode);
    EXPECT_EQ(window->learningPoint()->window(), docked);
    EXPECT_TRUE(docked->isVisible());
    EXPECT_EQ(docked->pos(), dockedAt);
    EXPECT_NE(window->floatingLearningPoint()->window(), docked);
    EXPECT_TRUE(prompter.shown.empty()) << prompter.shown.front();
}
