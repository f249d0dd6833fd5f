/*
 * Builds the real learning-point window with its page pointer and checks what assistive technology
 * sees through QAccessible. It checks the page text as one paragraph, the panel buttons and their
 * enabled state, the marked words as links, the tab order, and hot spots as buttons. Each test
 * loads a script with show, which sets the script, resets the window and advances the manual clock
 * one tick so the processor timer runs the lines. Pressing a link or button through its accessible
 * action must have the same effect as a click, which the tests confirm through the recording run
 * control, course and clipboard.
 */
#include "KeyStepDoubles.h"
#include "LpEngineFixture.h"
#include "platform/ClipboardPort.h"
#include "presenter/LpPagePointer.h"
#include "presenter/frmRealLP.h"
#include "support/AccessibleTree.h"
#include <QApplication>
#include <QKeyEvent>

namespace at = accessibleTree;

namespace {
// The real window with its page pointer, as the program builds it, read through QAccessible.
struct AccessibleLpFixture : LpEngineFixture {
    RecordingTransfer transfer;
    RecordingMenuRequests contextMenu;
    std::unique_ptr<frmRealLP> window;

    // The pointer must exist before the hooks are filled, but it is attached only after the window
    // and its engine are built. The window is shown, activated and focused so that focus and
    // keyboard queries answer as they would on screen.
    AccessibleLpFixture()
    {
        env.useShippedProgramTexts();
        env.services.contextMenu = &contextMenu;
        // The pointer gets the run control, course and transfer recorders, so its actions can be
        // checked afterwards.
        auto* pointer = new LpPagePointer(env.services, {&run, &course, &transfer});
        LearningPointEngine::Hooks hooks;
        hooks.run = &run;
        hooks.course = &course;
        hooks.keyStepMenu = &menu;
        hooks.pageClicks = pointer;
        window = std::make_unique<frmRealLP>(nullptr, env.services, hooks, true);
        pointer->attach(*window, window->engine());
        // Key step 1's title and the tier mask for xFractions are what the #K1,*# and
        // #JxFractions# markers in kTwoKeyPoints resolve to.
        course.titles[1] = "Add the numerators";
        course.tierMasks["xFractions"] = 7;
        window->show();
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
        window->setFocus();
    }

    void show(std::initializer_list<std::string> lines)
    {
        window->setScript(script(lines));
        window->reset();
        env.scheduler.advance(1);
    }
    QAccessibleInterface* page() { return at::of(window.get()); }
    // pageText is the first Paragraph found under the window's accessible interface.
    QAccessibleInterface* pageText() { return at::find(page(), QAccessible::Paragraph); }
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Key events are sent straight to the window, so focus moves exactly as the window handles
        // them.
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QCoreApplication::sendEvent(window.get(), &event);
    }
    QString focusedName()
    {
        QAccessibleInterface* focused = page()->focusChild();
        // Returns an empty string when nothing under the page has focus.
        return focused ? focused->text(QAccessible::Name) : QString();
    }
};

// Both key points use 9999, so their titles come from their own lines. The #H, #J and #K markers
// produce the three links the tests look for.
const std::initializer_list<std::string> kTwoKeyPoints{
    "@at 10,10", "#BAdding fractions#", "@keyPoint 9999,Same bottoms",
    "When the #Hdenominator# is the same, see #JxFractions#.", "Then #K1,*#.", "@prompt",
    "@keyPoint 9999,Different bottoms", "Make the bottoms the same.", "@prompt"};
} // namespace

TEST_F(AccessibleLpFixture, PageTextReadsAsThePupilSeesItTitleFirst)
{
    show(kTwoKeyPoints);
    ASSERT_EQ(window->engine().currentKeyPoint(), 1);
    ASSERT_NE(pageText(), nullptr);
    // The markers are removed and the heading before the first key point comes first, with lines
    // joined by a newline.
    EXPECT_EQ(at::text(pageText()),
              QStringLiteral("Adding fractions\nWhen the denominator is the same, see Fractions.\nThen Add the numerators."));
    EXPECT_EQ(pageText()->text(QAccessible::Name), at::text(pageText()));

    // The next key point replaces the first one's text, the title stays.
    ASSERT_TRUE(at::act(at::find(page(), QAccessible::Button, QStringLiteral("Forward")), QAccessibleActionInterface::pressAction()));
    // One tick lets the engine run the second key point's lines.
    env.scheduler.advance(1);
    ASSERT_EQ(window->engine().currentKeyPoint(), 2);
    EXPECT_EQ(at::text(pageText()), QStringLiteral("Adding fractions\nMake the bottoms the same."));
}

TEST_F(AccessibleLpFixture, PanelButtonsAreNamedWithTheirState)
{
    show(kTwoKeyPoints);
    const struct { const char* name; PanelButtons::Button button; } expected[] = {
        {"Forward", PanelButtons::Forward}, {"Backward", PanelButtons::Backward},
        {"Key Steps", PanelButtons::KeySteps}, {"Do Question", PanelButtons::DoQuestion}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.name);
        QAccessibleInterface* b = at::find(page(), QAccessible::Button, QString::fromLatin1(e.name));
        ASSERT_NE(b, nullptr);
        // For every button, the accessible disabled state is the opposite of the panel's enabled
        // flag.
        EXPECT_EQ(!b->state().disabled, window->engine().panel().enabled(e.button));
    }
    // At the first key point there is nothing to go back to.
    EXPECT_TRUE(at::find(page(), QAccessible::Button, QStringLiteral("Backward"))->state().disabled);
    EXPECT_FALSE(at::find(page(), QAccessible::Button, QStringLiteral("Forward"))->state().disabled);
}

TEST_F(AccessibleLpFixture, WordsAreLinksThatDoWhatAClickDoes)
{
    show(kTwoKeyPoints);
    EXPECT_EQ(at::names(at::all(page(), QAccessible::Link)),
              (QStringList{QStringLiteral("denominator"), QStringLiteral("Fractions"), QStringLiteral("Add the numerators")}));

    ASSERT_TRUE(at::act(at::find(page(), QAccessible::Link, QStringLiteral("denominator")), QAccessibleActionInterface::pressAction()));
    // The help word asks the run control for help under LPHelps with the word as the key.
    EXPECT_EQ(run.calls.back(), "showHelp LPHelps denominator");

    ASSERT_TRUE(at::act(at::find(page(), QAccessible::Link, QStringLiteral("Fractions")), QAccessibleActionInterface::pressAction()));
    // The reference word is looked up in the course, then a learning point is requested.
    EXPECT_EQ(run.calls.back(), "requestLP");
    EXPECT_EQ(course.lookedUp.back(), "xFractions");

    // A key-step word is copied for a key-step field, as a double-click copies it.
    ASSERT_TRUE(at::act(at::find(page(), QAccessible::Link, QStringLiteral("Add the numerators")), QAccessibleActionInterface::pressAction()));
    // The clipboard gets comma-separated fields ending in the key step's title.
    EXPECT_EQ(env.clipboard.text(), "QuorvantaData,2,Add the numerators");
}

TEST_F(AccessibleLpFixture, TabGoesRoundTheWordsAndButtonsAndEnterPresses)
{
    show(kTwoKeyPoints);
    EXPECT_EQ(focusedName(), at::text(pageText()));   // the page's text has the keyboard first

    QStringList visited;
    // Six tabs cover the three words, then the buttons that can be pressed, then come back round
    // to the text.
    for (int i = 0; i < 6; ++i) {
        press(Qt::Key_Tab);
        visited << focusedName();
    }
    // Words in reading order, then the buttons that can be pressed; then round to the text.
    const QStringList words{QStringLiteral("denominator"), QStringLiteral("Fractions"), QStringLiteral("Add the numerators")};
    EXPECT_EQ(visited.mid(0, 3), words);
    EXPECT_TRUE(visited.contains(QStringLiteral("Forward")));
    EXPECT_FALSE(visited.contains(QStringLiteral("Backward")));   // cannot be pressed yet

    // Two back-tabs and then at most ten forward tabs reach Forward, so the test does not depend
    // on how many buttons come before it.
    press(Qt::Key_Backtab);
    press(Qt::Key_Backtab);
    for (int i = 0; i < 10 && focusedName() != QStringLiteral("Forward"); ++i)
        press(Qt::Key_Tab);
    ASSERT_EQ(focusedName(), QStringLiteral("Forward"));
    // Return presses the focused button, and one tick runs the second key point.
    press(Qt::Key_Return);
    env.scheduler.advance(1);
    EXPECT_EQ(window->engine().currentKeyPoint(), 2);
    // The finished key point hands the keyboard back to the page's text for reading.
    EXPECT_EQ(focusedName(), at::text(pageText()));
    EXPECT_TRUE(pageText()->state().focused);
}

TEST_F(AccessibleLpFixture, HotSpotIsAButtonNamedByItsTextThatRunsItsLines)
{
    show({"@at 10,10", "@hotSpotBegin", "Click me;", "Hot text", "@hotSpotEnd", "shown"});
    // The spot is named by its text without the trailing semicolon. On failure, the whole
    // accessible tree is printed.
    QAccessibleInterface* spot = at::find(page(), QAccessible::Button, QStringLiteral("Click me"));
    ASSERT_NE(spot, nullptr) << at::dump(page()).toStdString();
    // The hot lines stay hidden until the spot is pressed.
    EXPECT_FALSE(at::text(pageText()).contains(QStringLiteral("Hot text")));
    ASSERT_TRUE(at::act(spot, QAccessibleActionInterface::pressAction()));
    env.scheduler.advance(1);
    EXPECT_TRUE(at::text(pageText()).contains(QStringLiteral("Hot text")));
}
