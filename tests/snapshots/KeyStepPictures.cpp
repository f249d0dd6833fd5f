/*
 * Two picture tests that skip unless QV_KEYSTEP_SNAPSHOTS names a folder; both save grabs doubled
 * in size. The first puts a learning point with page attachments into a work area, plays a script
 * with clickable words and see-also links, and steps forward. It then opens the Key Steps menu,
 * chooses an entry and checks that key point 1 comes back. The second writes a search file and
 * photographs the index tree, the search tab and the topic chooser.
 */
#include "IndexCourseFixture.h"
#include "KeyStepDoubles.h"
#include "platform/graphics/ProgramImages.h"
#include "presenter/LpPageAttachments.h"
#include "presenter/frmIndex.h"
#include "presenter/frmIndexTopic.h"
#include "presenter/frmRealLP.h"
#include "presenter/frmkeyStepMenu.h"
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QTreeWidget>

// Pictures of the learning point's clickable words with its Key Steps pop-up, and of the index,
// for a person to look at: QV_KEYSTEP_SNAPSHOTS names the folder; QV_LP_MEDIA (the demo media
// volume) and QV_LP_PROGRAM_IMAGES (the program's pictures) give the page its real looks.
namespace {

// The folder is created when the variable is set. An empty result means it is not set, and the
// callers skip on that.
QString snapshotFolder()
{
    const QByteArray folder = qgetenv("QV_KEYSTEP_SNAPSHOTS");
    if (!folder.isEmpty())
        QDir().mkpath(QString::fromUtf8(folder));
    return QString::fromUtf8(folder);
}

void save(QWidget& w, const QString& folder, const char* name)
{
    const QImage picture = w.grab().toImage();
    // FastTransformation keeps the pixels sharp: each pixel becomes a 2-by-2 block, so a
    // 320-by-200 grab saves as 640 by 400.
    picture.scaled(picture.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation).save(folder + "/" + name);
}

TEST(KeyStepSnapshot, LearningPointWordsAndKeyStepMenu)
{
    const QString folder = snapshotFolder();
    if (folder.isEmpty())
        GTEST_SKIP() << "set QV_KEYSTEP_SNAPSHOTS to take pictures";
    TestEnvironment env;
    // The media root and the program pictures are each used only when their variable is set;
    // otherwise the page draws without them.
    env.useShippedProgramTexts();
    const QByteArray media = qgetenv("QV_LP_MEDIA");
    const QByteArray images = qgetenv("QV_LP_PROGRAM_IMAGES");
    if (!media.isEmpty())
        env.media.setRoot(media.toStdString());
    if (!images.isEmpty())
        ProgramImages::setFolder(images.toStdString());
    RecordingRunControl run;
    SmallCourse course;
    // The titles and tier masks give the see-also targets named in the script something to show.
    // Tier 1 and run mode 1 are set on the shared session, and the run mode is put back to 0 at
    // the end.
    course.titles[1] = "Add the numerators, keep the denominator";
    course.titles[2] = "Simplify the fraction";
    course.tierMasks["2Multiplying out brackets"] = 7;
    course.tierMasks["1Fractions of a quantity"] = 7;
    session().tier = 1;
    session().runMode = 1;
    RecordingTransfer transfer;
    // The attachments are made from the run, course and transfer doubles and added to the hooks
    // before the window is built. They are attached to the window and its engine afterwards.
    LpPageAttachments attachments = LpPageAttachments::make(env.services, {&run, &course, &transfer});
    LearningPointEngine::Hooks hooks;
    hooks.run = &run;
    hooks.course = &course;
    attachments.addTo(hooks);
    QWidget workArea;
    workArea.resize(640, 420);
    frmRealLP window(&workArea, env.services, hooks, true);
    attachments.attach(window, window.engine());
    window.move(12, 63);
    workArea.show();
    window.setScript(LpEngineFixture::script(
        {"@seeAlso 2Multiplying out brackets", "@seeAlso 1Fractions of a quantity", "@at 8,8",
         "#LAdding fractions#", "When the #Hdenominator# is the same,_", "see also #J2Multiplying out brackets#._",
         "_", "@keyPoint 1", "#K1,*#_", "@hotSpotBegin", "Click here;", "@hotSpotEnd", "", "@prompt",
         "@keyPoint 2", "Then #K2,simplify#._", "@prompt", "@keyPoint 9999,Both steps together",
         "1/5 + 2/5 = 3/5", "@prompt"}));
    window.reset();
    // One tick of the scheduler lets the first page draw before the picture.
    env.scheduler.advance(1);
    save(window, folder, "lp-words.png");
    // Two Forward clicks, each followed by a tick, move on past the first two prompts before Key
    // Steps is pressed.
    for (int k = 2; k <= 3; ++k) {
        window.engine().Forward_click();
        env.scheduler.advance(1);
    }
    window.engine().keySteps_Click();
    // The menu exists only after keySteps_Click; the assertion stops the test before the menu is
    // dereferenced.
    ASSERT_NE(attachments.keyStepMenu, nullptr);
    save(*attachments.keyStepMenu, folder, "keystep-menu.png");
    attachments.keyStepMenu->choose(3);
    save(window, folder, "lp-keypoint1-from-menu.png");
    EXPECT_EQ(window.engine().currentKeyPoint(), 1);
    // The pictures folder is a process-wide setting, so it is cleared for the tests that follow.
    ProgramImages::setFolder({});
    session().runMode = 0;
}

TEST_F(IndexCourseFixture, IndexSnapshots)
{
    const QString folder = snapshotFolder();
    if (folder.isEmpty())
        GTEST_SKIP() << "set QV_KEYSTEP_SNAPSHOTS to take pictures";
    writeSearchFile({{"fraction", {{"Same denominator", "1,1,1,1"}, {"Take away", "1,1,3,1"}}},
                     {"brackets", {{"Multiplying out brackets", "2,1,1,1"}}}});
    // The index has no parent and is deleted at the end of the test.
    auto* index = new frmIndex(env.services, nullptr, *scripts, run);
    index->show();
    index->tree()->expandAll();
    // Here front() needs "Take away" to be somewhere in the tree built from the search file above.
    index->tree()->setCurrentItem(index->tree()->findItems("Take away", Qt::MatchExactly | Qt::MatchRecursive).front());
    save(*index, folder, "index-tree.png");
    // The second tab is the search page, and "fr" is typed into it.
    index->tabs()->setCurrentIndex(1);
    index->searchText()->setText("fr");
    save(*index, folder, "index-search.png");
    frmIndexTopic topics(nullptr, {"Take away", "Same denominator"});
    topics.show();
    save(topics, folder, "index-topics-found.png");
    delete index;
}

} // namespace
