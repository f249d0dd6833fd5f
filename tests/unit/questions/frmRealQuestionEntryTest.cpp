/*
 * Drives a real question window with key, mouse and drop events sent straight to the widget, and
 * checks what lands in its answer fields. The fixture sets the session's decimal separator, builds
 * the window on a script with four answer fields, processes it and shows it with focus. Each
 * helper goes through QApplication::sendEvent, so the window handles every event before the next
 * check runs. The tests cover which window holds the keyboard after a drop, typing, paste, Tab,
 * drops with and without a live payload, and the comma separator with the copy, paste and clear
 * entries.
 */
#include "QuestionFixture.h"
#include "questions/frmRealQuestion.h"
#include "tools/ToolClipboardText.h"
#include "tools/ToolDrag.h"
#include "tools/ToolDragPayload.h"
#include <QApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <cstdlib>
#include <memory>

namespace {
// The key and its text travel together in both the press and the release, so a caller can pass a
// control character as text, as the Ctrl+V and Ctrl+C presses below do.
void press(QWidget& w, Qt::Key k, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent down(QEvent::KeyPress, k, mods, text);
    QApplication::sendEvent(&w, &down);
    QKeyEvent up(QEvent::KeyRelease, k, mods, text);
    QApplication::sendEvent(&w, &up);
}

void typeText(QWidget& w, const QString& text)
{
    // Qt key codes for digits and punctuation equal their character codes, and letter keys use the
    // upper-case code, so 'x' is sent as Qt::Key_X with the text "x".
    for (QChar c : text)
        press(w, static_cast<Qt::Key>(c.toUpper().unicode()), QString(c));
}

void click(QWidget& w, const QuestionLayout::Rect& r)
{
    // Clicks the centre of the field's rectangle in widget coordinates: a rect from 10 to 100
    // across and 20 to 40 down is clicked at (55, 30).
    const QPointF at((r.left + r.right) / 2.0, (r.top + r.bottom) / 2.0);
    QMouseEvent down(QEvent::MouseButtonPress, at, w.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, at, w.mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &up);
}

// A drop as Qt delivers it at the end of a drag inside the program.
void dropOn(QWidget& w, const QuestionLayout::Rect& r, QMimeData* data)
{
    const QPointF at((r.left + r.right) / 2.0, (r.top + r.bottom) / 2.0);
    // The enter event goes first, as it does in a real drag, and the enter event takes a whole
    // point. The mime data is only borrowed, and the caller keeps ownership.
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &enter);
    QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &drop);
}
} // namespace

struct WindowEntryFixture : QuestionFixture {
    // Held by pointer so that open() can set the separator before the window exists.
    std::unique_ptr<frmRealQuestion> window;

    void open(char separator)
    {
        // Set before the window is built and the script is processed, so entry follows it from the
        // first key.
        session().decimalSeparator = separator;
        window = std::make_unique<frmRealQuestion>(env.services, ports());
        window->setScript(script({"@at 10,20", "@inputwidth 90", "Length: #[n]", "Cost: #[n]", "Size: #[n]",
                                  "Letter: #[a]", "@answer 4, 1, 2, 3, x"}));
        // reset() comes before processCommands(), the same order the other question-window test
        // uses.
        window->reset();
        window->processCommands();
        window->show();
        window->activateWindow();
        window->setFocus();
        // Lets anything the window scheduled on start-up run before the first event arrives.
        env.scheduler.advance(300);
    }
    // Fields are numbered from 1.
    QuestionLayout::AnswerField& field(int n) { return window->engine().layout().field(n); }
};

// A drop comes from a tool window, which is the active one while the pupil drags: after the drop
// the keyboard is the question's, so Enter goes on to mark the answer.
TEST_F(WindowEntryFixture, ADropTakesTheKeyboardFromTheToolWindowItCameFrom)
{
    open('.');
    QWidget tool;
    tool.setFocusPolicy(Qt::StrongFocus);
    tool.show();
    tool.activateWindow();
    tool.setFocus();
    QApplication::processEvents();
    // Stops here if the tool window did not become active, because the checks after the drop would
    // then prove nothing.
    ASSERT_EQ(QApplication::activeWindow(), &tool);

    ToolDragPayload::set(ToolTextFlags::Number, "7");
    // No real drag takes this data, so the test owns it.
    const std::unique_ptr<QMimeData> seven(ToolDrag::payloadMimeData());
    dropOn(*window, field(1).rect, seven.get());
    QApplication::processEvents();
    // A filled field shows its text followed by a space.
    EXPECT_EQ(field(1).text, "7 ");
    EXPECT_EQ(QApplication::activeWindow(), window.get());
    EXPECT_EQ(QApplication::focusWidget(), window.get());
}

TEST_F(WindowEntryFixture, KeysPasteAndDropsFillTheFields)
{
    open('.');
    typeText(*window, "12.5");
    EXPECT_EQ(field(1).text, "12.5 ");
    press(*window, Qt::Key_Backspace);
    // Backspace removes the last character typed, and the trailing space stays.
    EXPECT_EQ(field(1).text, "12. ");

    // A unit from the units palette, pasted from the clipboard.
    env.clipboard.setText("QuorvantaData,4,>cm");
    press(*window, Qt::Key_V, QString(QChar(22)), Qt::ControlModifier);
    // Pasting a unit after "12." drops the dangling decimal point.
    EXPECT_EQ(field(1).text, "12cm ");

    press(*window, Qt::Key_Tab);
    EXPECT_EQ(window->engine().currentField(), 2);
    // Pounds dropped from the palette, then the amount typed after them.
    ToolDragPayload::set(ToolTextFlags::Unit, "<\xA3");
    const std::unique_ptr<QMimeData> pounds(ToolDrag::payloadMimeData());   // a drag would own it
    dropOn(*window, field(2).rect, pounds.get());
    // The drop leaves the session's drag flags at zero.
    EXPECT_EQ(session().dragFlags, 0);
    typeText(*window, "3.20-");
    // The minus sign typed last is moved ahead of the unit, and the field's unit marker holds it
    // as well.
    EXPECT_EQ(field(2).text, "-\xA3" "3.20 ");
    EXPECT_EQ(field(2).unitMarker, "<-\xA3");

    // A calculator result in standard form, dragged from another copy of the program: the drag's
    // own data carries it.
    ToolDragPayload::set(ToolTextFlags::Number, "1.5\xBE-03");
    const std::unique_ptr<QMimeData> data(ToolDrag::payloadMimeData());
    // With the payload cleared, only the mime data carries the value, as it would in a drop from
    // another process.
    ToolDragPayload::clear();
    dropOn(*window, field(3).rect, data.get());
    // The field gets the number rewritten into its own display form, not the payload text as it
    // came.
    EXPECT_EQ(field(3).text, "1.5\xD7" "10\xBB\x86\x89 ");
    // The drop also moves the current field to where the number landed.
    EXPECT_EQ(window->engine().currentField(), 3);
    EXPECT_EQ(session().dragFlags, 0);

    click(*window, field(4).rect);
    typeText(*window, "x");
    EXPECT_EQ(field(4).text, "x ");
    press(*window, Qt::Key_Delete);
    // Delete empties the whole field, trailing space included.
    EXPECT_EQ(field(4).text, "");
    typeText(*window, "x");

    if (const char* folder = std::getenv("QV_SNAPSHOT_DIR"))
        window->grab().save(QString::fromLocal8Bit(folder) + "/question-filled-fields.png");
    press(*window, Qt::Key_Return);
    // All four fields are filled at this point, so Return marks the question.
    EXPECT_TRUE(window->engine().questionDone());
}

TEST_F(WindowEntryFixture, CommaLocaleAndTheWindowsEditEntries)
{
    open(',');
    click(*window, field(1).rect);
    typeText(*window, "2,5,x4");
    // With ',' as the separator, typing "x" starts the exponent part of the number.
    EXPECT_EQ(field(1).text, "2,5\xD7" "10\x86\x8A ");

    window->copyField();   // nothing prepared yet: the clipboard stays as it is
    EXPECT_EQ(env.clipboard.text(), "");
    // Ctrl+C copies field 1 in the tool format, with the field's number ahead of the value and
    // without the trailing space.
    press(*window, Qt::Key_C, QString(QChar(3)), Qt::ControlModifier);
    EXPECT_EQ(env.clipboard.text(), "QuorvantaData,1,2,5\xD7" "10\x86\x8A");

    // The paste target is set by hand here, which puts the copy into field 3 instead of the
    // current field.
    window->entry().setPasteTarget({AnswerEntry::PasteTarget::Field, 3});
    window->pasteField();
    EXPECT_EQ(field(3).text, "2,5\xD7" "10\x86\x8A ");
    window->entry().setPasteTarget({AnswerEntry::PasteTarget::Field, 1});
    window->clearField();
    EXPECT_EQ(field(1).text, "");
    EXPECT_EQ(session().clipboardTarget, 1) << "the question window is the context menu's target";
}
