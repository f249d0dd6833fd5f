/*
 * Checks how the topic menu window appears through Qt accessibility. It checks the list role, one
 * list item per visible line, check and disabled states, and descriptions that carry the score and
 * grade. It also checks that focus follows the selection and that Tab cycles between the lines,
 * the score view button and GO. The fixture helpers wrap the accessibleTree functions around the
 * window built by MenuWindowFixture. Each test drives the window with the fixture's mouse and key
 * helpers, then reads the result back both from the accessible tree and from the model.
 */
#include "MenuWindowFixture.h"
#include "menu/MenuDisplayText.h"
#include "support/AccessibleTree.h"

namespace at = accessibleTree;

namespace {
class TopicMenuAccessibilityTest : public MenuWindowFixture {
protected:
    // Every other helper starts from this interface, so each lookup searches the whole menu's
    // accessible tree.
    QAccessibleInterface* list() { return at::of(menu.get()); }
    std::vector<QAccessibleInterface*> items() { return at::all(list(), QAccessible::ListItem); }
    // Accessible names are compared in the form menuCaption gives, not as the raw model caption,
    // because that form is what the item's Name carries.
    QAccessibleInterface* item(const std::string& caption) { return at::find(list(), QAccessible::ListItem, menuCaption(caption)); }
    QString focusedName()
    {
        // focusChild is null when nothing in the list has focus. The empty QString then makes the
        // comparison in the test fail instead of dereferencing null.
        QAccessibleInterface* focused = list()->focusChild();
        return focused ? focused->text(QAccessible::Name) : QString();
    }
    // The menu as the window with the keyboard.
    void focusMenu()
    {
        menu->activateWindow();
        // All three calls are made so that the key events sent next reach the menu, and focus
        // queries see it as the active window.
        QApplication::setActiveWindow(menu.get());
        menu->setFocus();
    }
    void keyWith(int k, Qt::KeyboardModifiers modifiers)
    {
        // Only a KeyPress is built, with explicit modifiers. sendEvent delivers it synchronously,
        // so the handler has run before the next check.
        QKeyEvent down(QEvent::KeyPress, k, modifiers);
        QApplication::sendEvent(menu.get(), &down);
    }
};
} // namespace

TEST_F(TopicMenuAccessibilityTest, EveryLineIsAnItemWithItsTickScoreAndAvailability)
{
    EXPECT_EQ(list()->role(), QAccessible::List);
    const auto lines = items();
    // At the first level there are no title lines, so the list items match the model's entries one
    // to one.
    ASSERT_EQ(static_cast<int>(lines.size()), menu->model().entryCount());
    for (int k = 1; k <= menu->model().entryCount(); ++k) {
        SCOPED_TRACE(k);
        // Model entries are numbered from 1 and the vector from 0, hence k - 1.
        QAccessibleInterface* line = lines[static_cast<size_t>(k - 1)];
        EXPECT_EQ(line->text(QAccessible::Name), menuCaption(menu->model().entry(k).caption));
        EXPECT_EQ(line->state().disabled, menu->model().entry(k).grey);
        EXPECT_TRUE(line->state().checkable);
        EXPECT_FALSE(line->state().checked);
    }
    // Index 2 is entry 3, which the model lists as grey.
    EXPECT_TRUE(lines[2]->state().disabled) << "the menu course's third subject area is not available";
    // Index 4 is the fifth entry, the whole-course line, whose caption is the literal string
    // compared here.
    EXPECT_EQ(lines[4]->text(QAccessible::Name), QStringLiteral("T67"));
    EXPECT_NE(at::find(list(), QAccessible::Button, QStringLiteral("T286")), nullptr);   // GO
    EXPECT_NE(at::find(list(), QAccessible::Button, QStringLiteral("T65")), nullptr);    // the score view
}

TEST_F(TopicMenuAccessibilityTest, ScoresAndGradesAreSaidWithTheirLine)
{
    // The description expected below, "75%", goes with the 3 and 4 passed to mark here.
    st().tier = 1;
    mark(1, {1, 1, 1, 2}, 3, 4);
    doubleClick(captionOf(1));
    doubleClick(captionOf(1));
    doubleClick(captionOf(1));
    QAccessibleInterface* topic = at::find(list(), QAccessible::ListItem, menuCaption(menu->model().titleCaption(22)));
    ASSERT_NE(topic, nullptr);
    EXPECT_EQ(topic->text(QAccessible::Description), QStringLiteral("75%, T93"));
    QAccessibleInterface* second = items()[4];   // three title lines, then the entries
    EXPECT_EQ(second->text(QAccessible::Name), menuCaption(menu->model().entry(2).caption));
    EXPECT_EQ(second->text(QAccessible::Description), QStringLiteral("75%, T93"));
    // Index 3 is entry 1, which has no mark yet, so its description is the dashes placeholder.
    EXPECT_EQ(items()[3]->text(QAccessible::Description), QStringLiteral("----"));   // not done yet
}

TEST_F(TopicMenuAccessibilityTest, TicksAreCheckedPartlyCheckedOrNot)
{
    doubleClick(captionOf(2));  // Algebra
    doubleClick(captionOf(1));
    doubleClick(captionOf(1));
    // After the toggle, entry 2's byte becomes 1. Only one of the topic's two points is then
    // ticked, so the topic's title shows a mixed state, not checked.
    QAccessibleInterface* second = item(menu->model().entry(2).caption);
    ASSERT_TRUE(at::act(second, QAccessibleActionInterface::toggleAction()));
    EXPECT_EQ(byteAt({2, 1, 1, 2}), 1);
    EXPECT_TRUE(item(menu->model().entry(2).caption)->state().checked);
    QAccessibleInterface* topic = at::find(list(), QAccessible::ListItem, menuCaption(menu->model().titleCaption(22)));
    EXPECT_FALSE(topic->state().checked);
    EXPECT_TRUE(topic->state().checkStateMixed);
    EXPECT_FALSE(item(menu->model().entry(1).caption)->state().checked);
    EXPECT_FALSE(item(menu->model().entry(1).caption)->state().checkStateMixed);
}

TEST_F(TopicMenuAccessibilityTest, TheSelectionIsTheFocusedItemAndFollowsTheKeys)
{
    focusMenu();
    // The first Down selects entry 1 from no selection and the second moves to entry 2. The
    // selected line is also the focused accessible item.
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    const QString second = menuCaption(menu->model().entry(2).caption);
    EXPECT_EQ(focusedName(), second);
    EXPECT_TRUE(item(menu->model().entry(2).caption)->state().selected);
    EXPECT_TRUE(item(menu->model().entry(2).caption)->state().focused);
    EXPECT_FALSE(item(menu->model().entry(1).caption)->state().selected);

    // Pressing an item opens it, as a double-click does.
    ASSERT_TRUE(at::act(item(menu->model().entry(1).caption), QAccessibleActionInterface::pressAction()));
    // Entry 1 at the first level opens to level 2, just as a double-click does.
    EXPECT_EQ(menu->model().level(), 2);
}

TEST_F(TopicMenuAccessibilityTest, TabGoesToTheScoreViewAndGoAndEnterPressesThem)
{
    focusMenu();
    key(Qt::Key_Tab);
    // From the lines, Tab moves the keyboard to the score view button.
    EXPECT_EQ(menu->keyboardPlace(), frmOptionControl::KeyboardPlace::ScoreView);
    EXPECT_EQ(focusedName(), QStringLiteral("T65"));
    const int view = st().scoreView;
    key(Qt::Key_Return);
    EXPECT_NE(st().scoreView, view);
    // Return switches the score view, and the button's name changes with it: it is "T66" if the
    // view was 1, otherwise "T65".
    EXPECT_EQ(focusedName(), view == 1 ? QStringLiteral("T66") : QStringLiteral("T65"));

    key(Qt::Key_Tab);
    EXPECT_EQ(focusedName(), QStringLiteral("T286"));
    // The tab order is lines, score view, GO, then back to the lines. Shift+Backtab goes from GO
    // back to the score view.
    keyWith(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(menu->keyboardPlace(), frmOptionControl::KeyboardPlace::ScoreView);
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    // Back on the lines, one of them has the keyboard.
    EXPECT_EQ(menu->keyboardPlace(), frmOptionControl::KeyboardPlace::Lines);
    EXPECT_EQ(focusedName(), menuCaption(menu->model().entry(1).caption));
    // From the lines, two Tabs reach GO, and Space presses it with entry 1 still selected, which
    // opens the run mode dialog once.
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    key(Qt::Key_Space);
    EXPECT_EQ(runModeShown, 1) << "GO starts the selected line";
}
