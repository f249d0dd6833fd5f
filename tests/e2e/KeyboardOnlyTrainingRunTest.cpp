// A whole training run from the keyboard alone, checked as a screen reader reads it: the topic
// menu's GO, a learning point's Forward and Do Question, a question answered and marked with its
// feedback window, and back to the menu, with the keyboard always on something the pupil can use.
#include "ProgramFixture.h"
#include "app/WorkArea.h"
#include "support/AccessibleTree.h"
#include <QAction>

using namespace e2e;
namespace at = accessibleTree;

namespace {
struct KeyboardOnly : WholeProgram {
    QWidget* focused() { return QApplication::focusWidget(); }
    void press(int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {})
    {
        QWidget* target = focused();
        if (!target)
            fail("nothing has the keyboard");
        QKeyEvent down(QEvent::KeyPress, code, modifiers, text);
        QApplication::sendEvent(target, &down);
        QKeyEvent up(QEvent::KeyRelease, code, modifiers, text);
        QApplication::sendEvent(target, &up);
    }
    // What a screen reader says has the keyboard: the focused widget's focused part, or itself.
    QString announced()
    {
        QAccessibleInterface* widget = at::of(focused());
        if (!widget)
            return {};
        QAccessibleInterface* part = widget->focusChild();
        return (part ? part : widget)->text(QAccessible::Name);
    }
    // Tab until the named part has the keyboard; false when a round of the window does not reach it.
    bool tabTo(const QString& name)
    {
        for (int i = 0; i < 40 && announced() != name; ++i)
            press(Qt::Key_Tab);
        return announced() == name;
    }
    bool buttonEnabled(QWidget* w, const QString& name)
    {
        QAccessibleInterface* b = at::find(at::of(w), QAccessible::Button, name);
        return b && !b->state().disabled;
    }
};
} // namespace

TEST_F(KeyboardOnly, TrainingRunFromTheMenuThroughALearningPointAndItsQuestionAndBack)
{
    startAsNewPupil();
    ASSERT_TRUE(prompter.shown.empty()) << prompter.shown.front();
    run(50);
    ASSERT_EQ(focused(), &menu()) << "the topic menu has the keyboard once the new-learner dialog has gone";

    // Tab to GO and start a training run on what is ticked.
    ASSERT_TRUE(tabTo(QStringLiteral("GO")));
    modalHost.queue([](QWidget& dialog) {
        child<QRadioButton>(dialog, "optTraining")->click();
        child<QAbstractButton>(dialog, "cmdOK")->click();
    });
    press(Qt::Key_Return);
    run(300);
    ASSERT_EQ(session().runState, "LP");
    QWidget* lp = window->learningPoint()->window();
    ASSERT_EQ(focused(), lp) << "the learning point takes the keyboard from the hidden menu";
    QAccessibleInterface* text = at::find(at::of(lp), QAccessible::Paragraph);
    ASSERT_NE(text, nullptr);

    // Forward through the key points until Do Question can be pressed, reading each one.
    for (int i = 0; i < 20 && !buttonEnabled(lp, QStringLiteral("Do Question")); ++i) {
        ASSERT_TRUE(tabTo(QStringLiteral("Forward"))) << at::dump(at::of(lp)).toStdString();
        press(Qt::Key_Return);
        run(3000);
        EXPECT_FALSE(at::text(text).isEmpty());
    }
    ASSERT_TRUE(tabTo(QStringLiteral("Do Question")));
    press(Qt::Key_Return);
    run(500);
    ASSERT_EQ(session().runState, "Q");
    QWidget* q = window->question()->window();
    ASSERT_EQ(focused(), q);
    const auto fields = at::all(at::of(q), QAccessible::EditableText);
    ASSERT_FALSE(fields.empty()) << at::dump(at::of(q)).toStdString();
    EXPECT_TRUE(at::of(q)->focusChild()->state().editable);

    // F8 takes the keyboard to the learning point beside the question and back (Tab is the
    // question's own).
    QAction* nextWindow = nullptr;
    for (QAction* a : window->actions())
        if (a->shortcut() == QKeySequence(Qt::Key_F8))
            nextWindow = a;
    ASSERT_NE(nextWindow, nullptr);
    ASSERT_TRUE(window->learningPointVisible()) << "training shows the question beside its learning point";
    nextWindow->trigger();
    EXPECT_EQ(focused(), lp);
    nextWindow->trigger();
    EXPECT_EQ(focused(), q);

    // Answer and submit; the feedback window opens with its Continue button on the keyboard and
    // its message with it.
    QString said;
    QWidget* heldKeyboard = nullptr;
    modalHost.queue([&](QWidget& feedback) {
        // The window's own keyboard holder, which has the keyboard once the window is active.
        heldKeyboard = feedback.focusWidget();
        if (!heldKeyboard)
            return;
        said = at::of(heldKeyboard)->text(QAccessible::Description);
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(heldKeyboard, &down);
    });
    // The first question asks for a word tile in its answer field: Ctrl+Tab goes round the tiles
    // and Enter puts the one with the keyboard into the field; Enter then submits.
    frmRealQuestion& page = question();
    const std::string right = page.engine().block().expectedAnswer(1);
    ASSERT_FALSE(right.empty());
    for (int i = 0; i < 10; ++i) {
        press(Qt::Key_Tab, Qt::ControlModifier);
        const auto pick = page.keyboardPick();
        if (pick && pick->kind == QuestionAccessibleParts::Kind::Tile && page.engine().layout().tile(pick->index).text == right)
            break;
    }
    ASSERT_TRUE(page.keyboardPick().has_value()) << at::dump(at::of(q)).toStdString();
    ASSERT_EQ(page.engine().layout().tile(page.keyboardPick()->index).text, right) << "no tile with the right answer";
    press(Qt::Key_Return);
    EXPECT_EQ(page.engine().layout().field(page.engine().currentField()).text, right + " ");
    press(Qt::Key_Return);
    run(500);
    ASSERT_NE(heldKeyboard, nullptr);
    EXPECT_EQ(at::of(heldKeyboard)->role(), QAccessible::Button);
    EXPECT_FALSE(said.isEmpty());
    const auto marked = at::all(at::of(q), QAccessible::EditableText);
    ASSERT_FALSE(marked.empty());
    const QString verdict = marked.front()->text(QAccessible::Description);
    EXPECT_EQ(verdict, QStringLiteral("Correct!"));
    EXPECT_EQ(focused(), q) << "the question has the keyboard again once the feedback has gone";

    // The desk's calculator icon is a button that opens the calculator; closing it gives the
    // keyboard back to the question (the window manager activates the main window again).
    QAccessibleInterface* calculator = at::find(at::of(&window->workArea()), QAccessible::Button, QStringLiteral("Calculator"));
    ASSERT_NE(calculator, nullptr);
    ASSERT_FALSE(calculator->state().invisible) << "the calculator is on the desk during a question";
    ASSERT_TRUE(at::act(calculator, QAccessibleActionInterface::pressAction()));
    run(100);
    ASSERT_NE(window->utilityWindow(0), nullptr);
    EXPECT_TRUE(window->utilityWindow(0)->isVisible());
    window->utilityWindow(0)->close();
    QApplication::setActiveWindow(window.get());
    run(100);
    EXPECT_EQ(focused(), q);

    // Back to the menu through the menu bar's Return to menu.
    window->returnAction()->trigger();
    run(300);
    ASSERT_TRUE(window->topicMenuShown());
    EXPECT_EQ(focused(), &menu()) << "the topic menu has the keyboard again";
}
