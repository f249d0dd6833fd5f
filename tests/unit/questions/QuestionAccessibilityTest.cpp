/*
 * Checks that the question window exposes its answer fields, question text, pickable items and
 * icons through Qt's accessibility tree, and that keys and assistive-technology actions change the
 * same state as typing. Each fixture test opens a scripted question in a real frmRealQuestion that
 * marks with a real MarkingChecker. Keys go straight to the window, and results are read back
 * through the accessibleTree helpers or the engine's layout. The feedback-window test at the end
 * builds its own environment without the fixture.
 */
#include "QuestionFixture.h"
#include "questions/MarkingChecker.h"
#include "questions/frmRealQuestion.h"
#include "questions/frmWrong.h"
#include "support/AccessibleTree.h"
#include <QApplication>
#include <QPushButton>
#include <QKeyEvent>

namespace at = accessibleTree;

namespace {
// The real question window marking with the real checker, read through QAccessible.
struct AccessibleQuestionFixture : QuestionFixture {
    MarkingChecker checker;
    std::unique_ptr<frmRealQuestion> window;

    // Builds, scripts and shows the window, then gives it focus so the key presses below land on
    // it. The decimal separator is fixed to '.' so marking does not depend on the session's
    // setting. The scheduler is advanced so that work it holds has run before a test starts.
    void open(std::initializer_list<std::string> lines)
    {
        env.useShippedProgramTexts();
        session().decimalSeparator = '.';
        QuestionPorts p = ports();
        p.checker = &checker;
        window = std::make_unique<frmRealQuestion>(env.services, p);
        window->setScript(script(lines));
        window->reset();
        window->processCommands();
        window->show();
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
        window->setFocus();
        env.scheduler.advance(300);
    }
    // Sends press and release synchronously to the window, as a real keyboard would; text carries
    // the typed character and stays empty for navigation keys.
    void press(int key, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QKeyEvent down(QEvent::KeyPress, key, mods, text);
        QApplication::sendEvent(window.get(), &down);
        QKeyEvent up(QEvent::KeyRelease, key, mods, text);
        QApplication::sendEvent(window.get(), &up);
    }
    QAccessibleInterface* page() { return at::of(window.get()); }
    std::vector<QAccessibleInterface*> fields() { return at::all(page(), QAccessible::EditableText); }
    QString focusedName()
    {
        QAccessibleInterface* focused = page()->focusChild();
        return focused ? focused->text(QAccessible::Name) : QString();
    }
    // Fields are numbered from 1 and their stored text ends in a space: typing 4 into "Pieces:"
    // leaves field(2).text as "4 ".
    QuestionLayout::AnswerField& field(int n) { return window->engine().layout().field(n); }
};

// Two number fields, two pickable items 12 and 3 in the text, and expected answers 12 and 2, which
// the marking test relies on.
const std::initializer_list<std::string> kTwoFields{
    "@at 10,20", "@inputwidth 60", "A rod is cut in two.", "Length: #[n] cm", "Pieces: #[n]", "Use #p12# or #p3#.",
    "@answer 2, 12, 2", "@feedback 1", "Well done", "@feedback 0, ?", "Look again"};
} // namespace

TEST_F(AccessibleQuestionFixture, FieldsAreEditableTextsNamedByTheWordsBeforeThem)
{
    open(kTwoFields);
    const auto found = fields();
    // On failure the whole accessible tree is printed to show what was exposed instead.
    ASSERT_EQ(found.size(), 2u) << at::dump(page()).toStdString();
    EXPECT_EQ(at::names(found), (QStringList{QStringLiteral("Length:"), QStringLiteral("Pieces:")}));
    EXPECT_EQ(found[0]->text(QAccessible::Description), QStringLiteral("cm"));   // its unit
    EXPECT_TRUE(found[0]->state().editable);
    EXPECT_FALSE(found[0]->state().readOnly);
    // Opening leaves the keyboard on the first field.
    EXPECT_EQ(focusedName(), QStringLiteral("Length:"));

    QAccessibleInterface* text = at::find(page(), QAccessible::Paragraph);
    ASSERT_NE(text, nullptr);
    // The paragraph drops the field markers and shows item markup as plain text, so "#p12#" reads
    // "12".
    EXPECT_EQ(at::text(text), QStringLiteral("A rod is cut in two.\nLength: cm\nPieces:\nUse 12 or 3."));
}

TEST_F(AccessibleQuestionFixture, TypingShowsInTheFieldAndTabStillMovesBetweenFields)
{
    open(kTwoFields);
    press(Qt::Key_1, QStringLiteral("1"));
    press(Qt::Key_2, QStringLiteral("2"));
    EXPECT_EQ(at::text(fields()[0]), QStringLiteral("12"));
    EXPECT_EQ(fields()[0]->text(QAccessible::Value), QStringLiteral("12"));
    press(Qt::Key_Tab);
    EXPECT_EQ(focusedName(), QStringLiteral("Pieces:"));
    press(Qt::Key_Backtab, {}, Qt::ShiftModifier);
    EXPECT_EQ(focusedName(), QStringLiteral("Length:"));

    // A screen reader moves the keyboard to a field itself; typing then goes there.
    ASSERT_TRUE(at::act(fields()[1], QAccessibleActionInterface::setFocusAction()));
    EXPECT_EQ(focusedName(), QStringLiteral("Pieces:"));
    press(Qt::Key_4, QStringLiteral("4"));
    // The field reached by the focus action is the second one, so the typed 4 is stored there.
    EXPECT_EQ(field(2).text, "4 ");
}

TEST_F(AccessibleQuestionFixture, CtrlTabReachesItemsAndEnterPutsOneIntoTheMarkedField)
{
    open(kTwoFields);
    press(Qt::Key_Tab);   // the marker on "Pieces:"
    // Ctrl+Tab moves from the fields into the items, starting with the first, 12.
    press(Qt::Key_Tab, {}, Qt::ControlModifier);
    EXPECT_EQ(focusedName(), QStringLiteral("12"));
    // A real keyboard sends the Ctrl key itself first.
    press(Qt::Key_Control, {}, Qt::ControlModifier);
    EXPECT_EQ(focusedName(), QStringLiteral("12"));
    press(Qt::Key_Tab, {}, Qt::ControlModifier);
    EXPECT_EQ(focusedName(), QStringLiteral("3"));
    // Enter puts the picked item into the field whose marker Tab left on "Pieces:".
    press(Qt::Key_Return);
    EXPECT_EQ(field(2).text, "3 ");
    EXPECT_EQ(field(1).text, "");
    EXPECT_EQ(window->engine().waitingForAnswer(), true) << "Enter on an item does not submit";
    EXPECT_EQ(focusedName(), QStringLiteral("Pieces:"));   // back on the field it went into

    // Through assistive technology the item's press action does the same.
    press(Qt::Key_Backtab, {}, Qt::ShiftModifier);
    ASSERT_TRUE(at::act(at::find(page(), QAccessible::Button, QStringLiteral("12")), QAccessibleActionInterface::pressAction()));
    EXPECT_EQ(field(1).text, "12 ");

    // Escape leaves the items; keys then type as before.
    press(Qt::Key_Tab, {}, Qt::ControlModifier);
    press(Qt::Key_Escape);
    // Escape clears the keyboard pick, so later keys go to the fields again.
    EXPECT_FALSE(window->keyboardPick().has_value());
}

// Without a window manager nothing makes the window active; the chosen item is framed all the
// same, as the field's marker is.
TEST_F(AccessibleQuestionFixture, TheChosenItemIsFramedEvenWhenNoWindowIsActive)
{
    open(kTwoFields);
    press(Qt::Key_Tab, {}, Qt::ControlModifier);
    ASSERT_EQ(focusedName(), QStringLiteral("12"));
    QApplication::setActiveWindow(nullptr);
    QAccessibleInterface* item = at::find(page(), QAccessible::Button, QStringLiteral("12"));
    ASSERT_NE(item, nullptr);
    // The accessible rect is in screen coordinates; it is shifted into window coordinates to index
    // the grabbed image.
    const QRect r = item->rect().translated(-window->mapToGlobal(QPoint(0, 0)));
    const QImage shot = window->grab().toImage();
    int dark = 0;
    for (int x = r.left(); x <= r.right(); ++x)
        dark += qGray(shot.pixel(x, r.top() - 2)) < 64;
    // A frame must darken more than a quarter of that row, e.g. over 10 pixels for an item 40
    // wide.
    EXPECT_GT(dark, r.width() / 4) << "no frame above the item at row " << r.top() - 2;
}

TEST_F(AccessibleQuestionFixture, MarkedFieldsSayRightOrWrongWithTheAnswerShown)
{
    open(kTwoFields);
    press(Qt::Key_1, QStringLiteral("1"));
    press(Qt::Key_2, QStringLiteral("2"));
    press(Qt::Key_Tab);
    press(Qt::Key_5, QStringLiteral("5"));
    press(Qt::Key_Return);
    const auto marked = fields();
    ASSERT_EQ(marked.size(), 2u);
    // After marking, a description joins the unit with the verdict text; the second field,
    // answered 5 instead of 2, gets the wrong-answer text alone.
    EXPECT_EQ(marked[0]->text(QAccessible::Description), QStringLiteral("cm, Correct!"));
    EXPECT_EQ(marked[1]->text(QAccessible::Description), QStringLiteral("Not quite right"));
    // The wrong entry is replaced by the expected answer.
    EXPECT_EQ(at::text(marked[1]), QStringLiteral("2"));   // the answer shown
    EXPECT_TRUE(marked[0]->state().readOnly);
}

TEST_F(AccessibleQuestionFixture, TheIconsAreNamedButtons)
{
    open(kTwoFields);
    EXPECT_NE(at::find(page(), QAccessible::Button, QStringLiteral("Backward")), nullptr);
    QAccessibleInterface* forward = at::find(page(), QAccessible::Button, QStringLiteral("Forward"));
    ASSERT_NE(forward, nullptr);
    QAccessibleInterface* action = at::find(page(), QAccessible::Button, QStringLiteral("Learning point"));
    ASSERT_NE(action, nullptr) << at::dump(page()).toStdString();
}

TEST(FeedbackAccessibility, TheMessageIsReadWithTheButtonThatHasTheKeyboard)
{
    TestEnvironment env;
    env.makeVolume();
    env.useShippedProgramTexts();
    // The picture named on the script's "$owl.bmp" line must exist as a media file.
    env.addMediaFile("mathDemo\\pictures\\owl.bmp", solidBmp(40, 60, 0x3060C0));
    frmWrong window(env.services);
    // The picture line and the "#B...#" markup leave the message, and each \r becomes a line
    // break.
    window.prepare("$owl.bmp\r#BNot# quite:\rlook at the units again");
    const QString message = QStringLiteral("Not quite:\nlook at the units again");
    QAccessibleInterface* text = at::find(at::of(&window), QAccessible::StaticText);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(at::text(text), message);
    // The same message is given as the window's description and the continue button's, so it is
    // read out along with the button.
    EXPECT_EQ(at::of(&window)->text(QAccessible::Description), message);
    EXPECT_EQ(at::of(window.continueButton())->text(QAccessible::Description), message);
}
