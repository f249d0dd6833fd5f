/*
 * Shows one learning point at normal size with the demo course's media and program pictures, then
 * saves three grabs doubled in size: the first key point, the second key point after a Forward
 * click, and the first again after a Back click. The test skips unless all three variables are
 * set, and it fails if any message box was shown.
 */
#include "LpEngineFixture.h"
#include "platform/graphics/ProgramImages.h"
#include "presenter/frmRealLP.h"
#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>

namespace {
// The panel's forward and back buttons.
constexpr QPoint kForward(248, 256);
// Both points are window coordinates on the page at its normal size.
constexpr QPoint kBackward(248, 238);

// Press and release are sent straight to the widget, with no event loop, so the click is handled
// before the function returns.
void click(QWidget& w, QPoint at)
{
    const QPointF local(at);
    const QPointF global(w.mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &release);
}
} // namespace

// Shows a learning point with the demo course's pictures for a person to look at:
// QV_LP_SNAPSHOTS names the folder for the pictures, QV_LP_MEDIA the demo media volume and
// QV_LP_PROGRAM_IMAGES the program's pictures.
TEST(LearningPointSnapshot, DemoPageAtTwiceTheSize)
{
    const QByteArray folder = qgetenv("QV_LP_SNAPSHOTS");
    const QByteArray media = qgetenv("QV_LP_MEDIA");
    const QByteArray images = qgetenv("QV_LP_PROGRAM_IMAGES");
    if (folder.isEmpty() || media.isEmpty() || images.isEmpty())
        GTEST_SKIP() << "set QV_LP_SNAPSHOTS, QV_LP_MEDIA and QV_LP_PROGRAM_IMAGES to take pictures";
    TestEnvironment env;
    env.media.setRoot(media.toStdString());
    ProgramImages::setFolder(images.toStdString());
    RecordingRunControl run;
    SmallCourse course;
    LearningPointEngine::Hooks hooks;
    hooks.run = &run;
    hooks.course = &course;
    session().runMode = 1;
    frmRealLP window(nullptr, env.services, hooks, true);
    window.show();
    window.setScript(LpEngineFixture::script(
        {"@at 8,8", "#LFractions of a quantity#", "To find a fraction, #Bdivide# then #Bmultiply#._",
         "@keyPoint 9999,Divide by the bottom number", "#BStep 1#  Divide by the denominator:", "@at 20,", "3/4 of 20:",
         "20 #s\xF7# 4 = 5_", "@atGraphic 110,70", "@picture fraction.bmp", "@circle 60,150,18,999", "@prompt",
         "@keyPoint 9999,Multiply by the top number", "#BStep 2#  Multiply by the numerator:", "@at 20,",
         "5 \xD7 3 = #U15#", "@prompt"}));
    window.reset();
    // One tick of the scheduler draws the first page.
    env.scheduler.advance(1);
    QDir().mkpath(QString::fromUtf8(folder));
    auto save = [&](const char* name) {
        const QImage page = window.grab().toImage();
        page.scaled(page.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation)
            .save(QString::fromUtf8(folder) + "/" + name);
    };
    save("lp-keypoint1.png");
    click(window, kForward);
    env.scheduler.advance(1);
    save("lp-keypoint2.png");
    click(window, kBackward);
    // The picture after Back is taken with no tick of the clock in between.
    save("lp-keypoint1-again.png");
    // Any text shown through the prompter, such as a missing picture, fails the test.
    EXPECT_TRUE(env.prompter.shown.empty());
    // The pictures folder is process-wide, so it is cleared for later tests.
    ProgramImages::setFolder({});
}
