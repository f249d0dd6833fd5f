/*
 * Drives frmRealQuestion with clicks at fixed window coordinates and single key presses. It checks
 * page turning, that an empty field does not submit, feedback, score booking and the step to the
 * next question. The first test loads a two-page script stored as the course stores it. The second
 * builds a page with the demo course's pictures when a built demo course is found, and otherwise
 * skips. Snapshots are saved only when QV_SNAPSHOT_DIR is set.
 */
#include "QuestionFixture.h"
#include "platform/graphics/ProgramImages.h"
#include "questions/frmRealQuestion.h"
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {
// Sends a press and a release at a window-local point; the global position comes from mapToGlobal.
void click(QWidget& w, int x, int y)
{
    const QPointF local(x, y);
    const QPointF global = w.mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &release);
}

// Sends only a key press, with no release.
void key(QWidget& w, Qt::Key k, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
    QApplication::sendEvent(&w, &press);
}

// A two-page question with a picture, items, a field and tiles, stored as the course stores it.
std::string sampleQuestion()
{
    // Read in binary so the script's bytes come through unchanged. If the file cannot be opened,
    // the iterator reads nothing and the result is empty.
    std::ifstream in(std::string(QV_FIXTURES) + "/questions/rectangle.txt", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
} // namespace

TEST_F(QuestionFixture, WindowPagesSubmitsAndMovesOnWithRealClicksAndKeys)
{
    frmRealQuestion window(env.services, ports());
    // Size and title are fixed before any script is loaded.
    EXPECT_EQ(window.size(), QSize(261, 321));
    EXPECT_EQ(window.windowTitle(), "Question");
    window.setScript(sampleQuestion());
    window.reset();
    window.processCommands();
    window.show();
    window.activateWindow();
    window.setFocus();
    QuestionEngine& engine = window.engine();
    // Stops here if the script does not give two pages, since the paging clicks depend on it.
    ASSERT_EQ(engine.pages().lastPage(), 2);
    EXPECT_EQ(engine.layout().itemCount(), 3);
    EXPECT_EQ(engine.layout().tileCount(), 2);
    ASSERT_EQ(engine.layout().fieldCount(), 1);
    // Lets timed start-up work finish before the first click.
    env.scheduler.advance(300);

    // The window opens on the last page, so back goes from page 2 to page 1.
    click(window, 245, 258);   // back
    EXPECT_EQ(engine.pages().currentPage(), 1);
    // Back on the first page leaves the page as it is.
    click(window, 245, 258);   // back again on page 1: nothing
    EXPECT_EQ(engine.pages().currentPage(), 1);
    click(window, 245, 276);   // forward
    EXPECT_EQ(engine.pages().currentPage(), 2);

    // With the field still empty, Return does nothing.
    key(window, Qt::Key_Return);
    EXPECT_FALSE(engine.questionDone()) << "Enter with an empty field does not submit";
    key(window, Qt::Key_2, "2");
    key(window, Qt::Key_7, "7");
    EXPECT_EQ(engine.layout().field(1).text, "27 ");

    if (const char* folder = std::getenv("QV_SNAPSHOT_DIR"))
        window.grab().save(QString::fromLocal8Bit(folder) + "/question-page.png");

    key(window, Qt::Key_Return);
    // Submitting shows one feedback text and books the score through the course port.
    EXPECT_TRUE(engine.questionDone());
    EXPECT_EQ(feedback.texts, std::vector<std::string>{"6 \xD7 4.5 = 27"});
    EXPECT_EQ(course.booking(), "saveScore 3,3,1");

    // The scheduler is advanced before the action icon is clicked, just as it was before the first
    // clicks.
    env.scheduler.advance(300);
    click(window, 245, 305);   // the action icon: next question
    // The run port's last call shows that the program moved to the next question.
    EXPECT_EQ(run.calls.back(), "executeProgram Q");
}

TEST_F(QuestionFixture, WindowShowsTheDemoPicturesWhenGiven)
{
    // The page drawn with the demo course's pictures (QV_DEMO_PICTURES names another build folder
    // holding them); with QV_SNAPSHOT_DIR set it is also saved there for a look.
    const char* demo = std::getenv("QV_DEMO_PICTURES");
    // Without the variable, the build folder of this build is searched.
    if (!demo)
        demo = QV_BUILD_DIR;
    const char* out = std::getenv("QV_SNAPSHOT_DIR");
    // A build without the demo pictures skips the test instead of failing it.
    if (!std::filesystem::exists(std::filesystem::path(demo) / "media" / "brindlemath" / "mathint" / "babbackq.bmp"))
        GTEST_SKIP() << "the demo course has not been built";
    ProgramImages::setFolder(std::filesystem::path(demo) / "program-images");
    const std::filesystem::path volume = std::filesystem::path(demo) / "media" / "brindlemath";
    // Copies each picture into the test environment's media, under a path relative to the volume.
    for (const char* name : {"mathint/babbackq.bmp", "mathdemo/pictures/cuboid.bmp", "mathdemo/pictures/keystpiv.bmp"}) {
        std::ifstream in(volume / name, std::ios::binary);
        // The fixture's volume spells the picture folder "mathDemo"; one spelling keeps one folder.
        std::string relative = name;
        // rfind at position 0 is a prefix test. The first 8 characters, "mathdemo", are replaced
        // so that every picture goes into the single "mathDemo" folder.
        if (relative.rfind("mathdemo", 0) == 0)
            relative.replace(0, 8, "mathDemo");
        env.addMediaFile(relative, std::string(std::istreambuf_iterator<char>(in), {}));
    }
    // A comma separator, so the "2.5" tile and the field appear as a comma-locale pupil would see
    // them.
    session().decimalSeparator = ',';
    frmRealQuestion window(env.services, ports());
    window.setScript(QuestionFixture::script({
        "@weightingscore 3", "@at 8,6", "#LRectangles#_", "A rectangle is #b6 cm# long and #b4.5 cm# wide.",
        "@atgraphic 170,40", "@picture cuboid.bmp", "@at 8,70", "Drag a unit: #pcm#  #pcm\x88#  #p2.5#_",
        "@inputwidth 50", "Area = #[n] #u___#_", "@inputwidth 40", "Choose: #Along#   #Awide#_",
        "#[K]", "@answer 3, 27"}));
    window.reset();
    window.processCommands();
    window.show();
    window.setFocus();
    if (out)
        window.grab().save(QString::fromLocal8Bit(out) + "/question-demo.png");
    EXPECT_EQ(window.engine().layout().fieldCount(), 1);
    // Nothing may be reported through shown(), and the first report is printed if one was.
    EXPECT_TRUE(shown().empty()) << (shown().empty() ? "" : shown().front());
}
