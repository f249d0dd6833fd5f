/*
 * Tests the learning-point window's page, its buttons and how it passes clicks to the engine, the
 * run control and the context menu. The fixture writes plain-coloured button bitmaps into a
 * program-images folder and points ProgramImages there before it builds the window, so a grabbed
 * pixel shows which picture a button is drawing. It then gives the engine the fixture's run and
 * course and shows the window. Tests feed a script, let the scheduler step the engine, send mouse
 * events and read back pixel colours, key points and recorded calls.
 */
#include "LpEngineFixture.h"
#include "core/ContextMenuService.h"
#include "platform/graphics/ProgramImages.h"
#include "presenter/frmRealLP.h"
#include <QCoreApplication>
#include <QMouseEvent>
#include <fstream>

namespace {
struct RecordingContextMenu : ContextMenuService {
    std::vector<std::string> shown;
    // Records the help topic, with " +own" added when the menu is for a control.
    void showContextMenu(const std::string& helpTopic, const std::string&, bool, bool forControl) override
    {
        shown.push_back(helpTopic + (forControl ? " +own" : ""));
    }
};

// Sends a press and then a release at the same point with the given button; the release reports no
// buttons held.
void click(QWidget& w, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    const QPointF local(at);
    const QPointF global(w.mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, button, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &release);
}

// The window with button pictures of plain colours: normal green, off black, pressed red.
struct WindowFixture : LpEngineFixture {
    RecordingContextMenu contextMenu;
    std::unique_ptr<frmRealLP> window;

    WindowFixture()
    {
        const auto folder = env.root() / "program-images";
        std::filesystem::create_directories(folder);
        const struct { const char* normal; const char* off; const char* in; int w, h; } buttons[] = {
            {"lpForward", "lpForwardOff", "moveInIcon", 20, 17},
            {"lpBackward", "lpBackwardOff", "backwardIn", 20, 17},
            {"lpKeySteps", "lpKeyStepsOff", "keyStepIn", 22, 24},
            {"lpDoQuestion", "lpDoQuestionOff", "doQIn", 26, 27}};
        for (const auto& b : buttons) {
            // Each button has three pictures: fill 3 for normal, 1 for off and 2 for pressed,
            // which show as green, black and red.
            std::ofstream(folder / (std::string(b.normal) + ".bmp"), std::ios::binary) << lptest::bitmap8(b.w, b.h, 3);
            std::ofstream(folder / (std::string(b.off) + ".bmp"), std::ios::binary) << lptest::bitmap8(b.w, b.h, 1);
            std::ofstream(folder / (std::string(b.in) + ".bmp"), std::ios::binary) << lptest::bitmap8(b.w, b.h, 2);
        }
        // Must be set before the window is built, since the window takes its button pictures from
        // this folder.
        ProgramImages::setFolder(folder);
        env.services.contextMenu = &contextMenu;
        LearningPointEngine::Hooks hooks;
        hooks.run = &run;
        hooks.course = &course;
        window = std::make_unique<frmRealLP>(nullptr, env.services, hooks, true);
        window->show();
    }
    // Clears the folder so later tests do not read these pictures.
    ~WindowFixture() override { ProgramImages::setFolder({}); }

    // Reads a pixel of the rendered window with alpha stripped, for comparison with plain RGB
    // values.
    QRgb shown(QPoint at) { return window->grab().toImage().pixel(at) & 0xFFFFFF; }
};

// Points inside the forward and backward buttons.
constexpr QPoint kForward(248, 256);
constexpr QPoint kBackward(248, 238);
} // namespace

TEST_F(WindowFixture, IsTheLearningPointPage)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Learning point"));
    EXPECT_EQ(window->size(), QSize(261, 321));
}

TEST_F(WindowFixture, PanelClicksMoveThroughTheKeyPoints)
{
    window->setScript(script({"@at 10,10", "Fixed", "@keyPoint 9999,One", "first", "@prompt", "@keyPoint 9999,Two",
                              "second", "@prompt"}));
    window->reset();
    // One scheduler step lets the engine run the script up to the first prompt.
    env.scheduler.advance(1);
    ASSERT_EQ(window->engine().currentKeyPoint(), 1);
    EXPECT_EQ(shown(kForward), 0x00FF00u);
    // At the first key point there is nothing to go back to, so the backward button shows its off
    // picture.
    EXPECT_EQ(shown(kBackward), 0x000000u); // off

    click(*window, kForward);
    env.scheduler.advance(1);
    EXPECT_EQ(window->engine().currentKeyPoint(), 2);
    EXPECT_EQ(shown(kBackward), 0x00FF00u);

    click(*window, kBackward);
    EXPECT_EQ(window->engine().currentKeyPoint(), 1);
    // A click outside every button leaves the key point unchanged.
    click(*window, QPoint(5, 5)); // the page itself does nothing
    EXPECT_EQ(window->engine().currentKeyPoint(), 1);
}

TEST_F(WindowFixture, HeldButtonShowsItsPressedLookOnlyWhileThePointerIsOnIt)
{
    window->setScript(script({"text"}));
    window->reset();
    const QPointF local(kForward);
    QMouseEvent press(QEvent::MouseButtonPress, local, QPointF(window->mapToGlobal(kForward)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.get(), &press);
    EXPECT_EQ(shown(kForward), 0xFF0000u);

    const QPoint away = window->mapToGlobal(QPoint(100, 100));
    session().cursorX = away.x();
    session().cursorY = away.y();
    // moveOut reads the cursor position from the session, so the button goes back to its normal
    // look while the pointer is away.
    window->moveOut();
    EXPECT_EQ(shown(kForward), 0x00FF00u);

    const QPointF outside(100, 100);
    QMouseEvent release(QEvent::MouseButtonRelease, outside, QPointF(away), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(window.get(), &release);
    EXPECT_EQ(shown(kForward), 0x00FF00u);
    EXPECT_TRUE(window->engine().scriptRemains()); // released away from the button: no click
    EXPECT_FALSE(window->engine().promptReached());
}

TEST_F(WindowFixture, DoQuestionClickCallsTheRunControl)
{
    session().runMode = 1;
    window->setScript(script({"@keyPoint 9999,One", "@prompt"}));
    window->reset();
    env.scheduler.advance(1);
    // A point on the do-question button; in run mode 1 clicking it calls executeProgram and the
    // button then shows its off picture.
    click(*window, QPoint(246, 305));
    EXPECT_EQ(run.calls, (std::vector<std::string>{"executeProgram LP"}));
    EXPECT_EQ(shown(QPoint(246, 305)), 0x000000u);
}

TEST_F(WindowFixture, RightClickOnAButtonOffersItsHelp)
{
    window->setScript(script({"text"}));
    window->reset();
    click(*window, kForward, Qt::RightButton);
    click(*window, kBackward, Qt::RightButton);
    // The forward button's menu is marked for its own control and the backward one's is not.
    EXPECT_EQ(contextMenu.shown, (std::vector<std::string>{"229 +own", "228"}));
    EXPECT_EQ(session().clipboardTarget, 5);
    EXPECT_EQ(session().contextTarget.data(), window.get());
}
