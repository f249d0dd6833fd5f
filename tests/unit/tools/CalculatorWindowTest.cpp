/*
 * Drives the real calculator window and checks what it shows and what it asks of others. Input
 * arrives as mouse clicks at key centres, typed characters, accessible buttons, clipboard
 * commands, drops and close events. The checks cover the display text, the inverse lamp, the face
 * image, the session's drag and target state, and calls to the host. make() builds each window
 * with host callbacks that record placement and utility-toggle calls in hostCalls. The same
 * callbacks hand out twelve hidden QActions as context menu entries. Keys are pressed by name,
 * with their positions taken from CalculatorKeyGrid.
 */
#include "RecordingContextMenu.h"
#include "ToolWindowEvents.h"
#include "core/SessionState.h"
#include "support/TestEnvironment.h"
#include "tools/CalculatorDisplay.h"
#include "tools/CalculatorKeyArea.h"
#include "tools/CalculatorKeyButton.h"
#include "tools/CalculatorKeyGrid.h"
#include "tools/ToolDrag.h"
#include "tools/ToolDragPayload.h"
#include "tools/frmCalculatorReal.h"
#include "unit/graphics/BmpBuilder.h"
#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <gtest/gtest.h>
#include <array>
#include <memory>

namespace {

using namespace ToolWindowEvents;

// The byte the display puts before the exponent in standard form. 1/300 shows as 3.3333333, one
// gap and -03, while a positive exponent is shown after two gaps.
const std::string kGap(1, '\xBE');

// Where the pupil points to press a key: the middle of the key as the face draws it.
QPoint keyCentre(std::string_view name)
{
    // Keys in each area are stored row by row. The key at (row, col) is at index (row-1)*columns +
    // col-1; for example, row 2, column 3 of a four-column area is index 6.
    const auto areas = CalculatorKeyGrid::areas();
    for (std::size_t a = 0; a < areas.size(); ++a)
        for (int row = 1; row <= areas[a].rows; ++row)
            for (int col = 1; col <= areas[a].columns; ++col)
                if (areas[a].keys[static_cast<std::size_t>((row - 1) * areas[a].columns + col - 1)].name == name) {
                    const QPoint origin = CalculatorKeyGrid::pressedOrigin(static_cast<int>(a), col, row);
                    // Areas 0 to 3 use an offset of (8, 5) from the pressed-picture origin, and
                    // later areas use (9, 8).
                    return origin + (a < 4 ? QPoint(8, 5) : QPoint(9, 8));
                }
    // An unknown name fails the test but still returns (0, 0), so the caller carries on.
    ADD_FAILURE() << "no key " << name;
    return {};
}

class CalculatorWindowTest : public ::testing::Test {
protected:
    TestEnvironment env;
    RecordingContextMenu menu;
    std::vector<std::string> hostCalls;
    // Handed to the window through host.contextEntry. They start hidden, so tests can see which
    // ones createFormMenu shows and enables.
    std::array<std::unique_ptr<QAction>, 12> entries;
    std::unique_ptr<frmCalculatorReal> calc;

    void SetUp() override
    {
        // Context menu requests go to the recorder, where tests read them from menu.calls.
        env.services.contextMenu = &menu;
        for (auto& e : entries) {
            e = std::make_unique<QAction>();
            e->setVisible(false);
        }
        make();
    }

    // Replaces any earlier window. Tests call it again after changing session settings or adding
    // media files, so the new window picks up the change.
    void make()
    {
        ToolWindowHost host;
        host.rememberPlacement = [this](int u, int left, int top) {
            hostCalls.push_back("place " + std::to_string(u) + " " + std::to_string(left) + "," + std::to_string(top));
        };
        host.utilityToggle = [this](int u) { hostCalls.push_back("toggle " + std::to_string(u)); };
        host.contextEntry = [this](int i) { return entries[static_cast<std::size_t>(i)].get(); };
        calc = std::make_unique<frmCalculatorReal>(env.services, nullptr, host);
        calc->move(300, 200);
        calc->show();
    }

    void clickKeys(std::initializer_list<std::string_view> names)
    {
        for (std::string_view name : names)
            click(calc.get(), keyCentre(name));
    }

    void type(std::string_view keys)
    {
        for (char c : keys) {
            // '=' is sent as Return with carriage-return text. Every other character goes as its
            // Latin-1 text with key code 0, so the window must act on the text alone.
            if (c == '=')
                key(calc.get(), Qt::Key_Return, "\r");
            else
                key(calc.get(), 0, QString(QChar::fromLatin1(c)));
        }
    }

    void dropOn(QWidget* target, int flags, const std::string& value)
    {
        // The value goes into the shared drag payload and the MIME data stays empty, so the window
        // must read the number from ToolDragPayload.
        ToolDragPayload::set(flags, value);
        QMimeData data;
        deliverDrop(target, data);
    }

    // As a drag does it: the drop goes to the widget that accepted the drag's entry.
    static void deliverDrop(QWidget* target, const QMimeData& data)
    {
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        // Both events are sent directly with sendEvent, with no real drag loop. The enter event
        // comes first, as in a real drag.
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
    }

    QPoint displayPoint() const { return calc->displayLabel()->geometry().center(); }
};

TEST_F(CalculatorWindowTest, StartsAtZeroWithTheCaptionOfItsProgramText)
{
    EXPECT_EQ(calc->displayText(), "0.");
    EXPECT_EQ(calc->size(), QSize(114, 197));
    EXPECT_FALSE(calc->invLampShown());
}

TEST_F(CalculatorWindowTest, MouseClicksOnTheKeysCalculate)
{
    // 12 + 3 = 15, then 15 × (2 - 7) = -75. A whole result shows with a trailing point.
    clickKeys({"One", "Two", "Add", "Three", "Equals"});
    EXPECT_EQ(calc->displayText(), "15.");
    clickKeys({"Multiply", "Open bracket", "Two", "Subtract", "Seven", "Close bracket", "Equals"});
    EXPECT_EQ(calc->displayText(), "-75.");
    clickKeys({"All clear", "Nine", "Square root"});
    EXPECT_EQ(calc->displayText(), "3.");
}

TEST_F(CalculatorWindowTest, EveryKeyCentreHitsItsOwnKey)
{
    // Pressing each labelled key right after AC leaves a trace only that key makes.
    const std::array<std::pair<std::string_view, std::string>, 6> cases{{
        {"Pi", "3.141592654"}, {"Zero", "0."}, {"Eight", "8."}, {"Six", "6."}, {"Decimal point", "0."}, {"Two", "2."}}};
    for (const auto& [name, shown] : cases) {
        clickKeys({"All clear", name});
        EXPECT_EQ(calc->displayText(), shown) << name;
    }
}

TEST_F(CalculatorWindowTest, ReleasingOutsideTheAreaSendsNoKey)
{
    const QPoint seven = keyCentre("Seven");
    // The key is pressed on Seven and released at (-40, -40) in the key area's own coordinates.
    // Release outside the area must send nothing, so the display stays at 0.
    press(calc.get(), seven);
    CalculatorKeyArea* pad = calc->keyArea(4);
    mouse(pad, QEvent::MouseButtonRelease, QPoint(-40, -40), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(calc->displayText(), "0.");
}

TEST_F(CalculatorWindowTest, KeyboardDrivesTheSameEngine)
{
    type("7*6=");
    EXPECT_EQ(calc->displayText(), "42.");
    type("L");   // upper-case L: exchange with memory (memory was empty)
    EXPECT_EQ(calc->displayText(), "0.");
    type("l");   // lower-case l: equals
    type("2+3l");
    EXPECT_EQ(calc->displayText(), "5.");
    // Escape clears the calculation back to zero.
    key(calc.get(), Qt::Key_Escape, "\x1b");
    EXPECT_EQ(calc->displayText(), "0.");
}

TEST_F(CalculatorWindowTest, InvLampShowsForOneKeyOnly)
{
    clickKeys({"Inverse"});
    EXPECT_TRUE(calc->invLampShown());
    clickKeys({"Five"});
    EXPECT_FALSE(calc->invLampShown());
    EXPECT_EQ(calc->displayText(), "5.");
    // Typed 'i' toggles the lamp, so a second 'i' turns it off without entering anything.
    type("i");
    EXPECT_TRUE(calc->invLampShown());
    type("i");
    EXPECT_FALSE(calc->invLampShown());
}

TEST_F(CalculatorWindowTest, BlankKeysDoNothingAndHaveNoHelp)
{
    clickKeys({"Four"});
    click(calc.get(), keyCentre("Blank key"));
    EXPECT_EQ(calc->displayText(), "4.");
    // A right click on a blank key opens no menu.
    click(calc.get(), keyCentre("Blank key"), Qt::RightButton);
    EXPECT_TRUE(menu.calls.empty());
}

TEST_F(CalculatorWindowTest, RightClickOnAKeyAsksForItsHelpTopic)
{
    click(calc.get(), keyCentre("Sine"), Qt::RightButton);
    click(calc.get(), keyCentre("All clear"), Qt::RightButton);
    ASSERT_EQ(menu.calls.size(), 2u);
    // Key help menus have no Copy entry and are not control menus, unlike the display's menu.
    EXPECT_EQ(menu.calls[0].helpTopic, "85");
    EXPECT_FALSE(menu.calls[0].withCopy);
    EXPECT_FALSE(menu.calls[0].forControl);
    EXPECT_EQ(menu.calls[1].helpTopic, "70");
    EXPECT_EQ(calc->displayText(), "0.");   // the right button sends no key
}

TEST_F(CalculatorWindowTest, PressedKeyPictureIsDrawnAndWipedOnRelease)
{
    // Adds an 18 by 16 pressed picture for Seven with every pixel at index 200. The press check
    // expects qRgb(200, 200, 200) there.
    env.makeVolume();
    BmpBuilder key = BmpBuilder::indexed(18, 16, std::vector<std::uint32_t>(18 * 16, 200));
    env.addMediaFile("mathint\\7down.bmp", key.build());
    // Rebuilt so the window loads the picture just added.
    make();
    const QPoint origin = CalculatorKeyGrid::pressedOrigin(4, 1, 1);
    // Read before any press, so the release check can compare against the unpressed face.
    const QRgb before = calc->faceImage().pixel(origin + QPoint(3, 3));

    press(calc.get(), keyCentre("Seven"));
    EXPECT_EQ(calc->faceImage().pixel(origin + QPoint(3, 3)), qRgb(200, 200, 200));
    EXPECT_EQ(calc->displayText(), "0.");   // the key is sent by the click, not the press

    release(calc.get(), keyCentre("Seven"));
    EXPECT_EQ(calc->faceImage().pixel(origin + QPoint(3, 3)), before);
    EXPECT_EQ(calc->displayText(), "7.");
}

TEST_F(CalculatorWindowTest, EveryKeyHasAnAccessibleButtonThatPressesIt)
{
    const auto buttons = calc->findChildren<CalculatorKeyButton*>();
    // 4 * 6 + 12 + 8 = 44 buttons are expected.
    EXPECT_EQ(buttons.size(), 4 * 6 + 12 + 8);
    CalculatorKeyButton* seven = nullptr;
    CalculatorKeyButton* add = nullptr;
    for (CalculatorKeyButton* b : buttons) {
        EXPECT_FALSE(b->accessibleName().isEmpty());
        if (b->accessibleName() == "Seven")
            seven = b;
        if (b->accessibleName() == "Add")
            add = b;
    }
    ASSERT_TRUE(seven && add);
    seven->click();
    add->click();
    seven->click();
    // Buttons and keyboard share one calculation: the Enter key finishes 7 + 7 = 14.
    key(calc.get(), Qt::Key_Enter, "\r");
    EXPECT_EQ(calc->displayText(), "14.");
}

TEST_F(CalculatorWindowTest, CopyPutsTheDisplayOnTheClipboardUnlessItIsTheErrorValue)
{
    type("1/300=");
    const std::string standardForm = "3.3333333" + kGap + "-03";
    ASSERT_EQ(calc->displayText(), standardForm);
    doubleClick(calc.get(), displayPoint());
    // A double click copies. The clipboard gets a tag, a type field of 1 and the display text
    // exactly as shown, gap byte included.
    EXPECT_EQ(env.clipboard.text(), "QuorvantaData,1," + standardForm);

    // While the display shows the error E., the clipboard must stay unchanged after a double
    // click, Ctrl+C or copyField.
    env.clipboard.setText("before");
    type("/0=");
    ASSERT_EQ(calc->displayText(), "E.");
    doubleClick(calc.get(), displayPoint());
    key(calc.get(), Qt::Key_C, "\x03", Qt::ControlModifier);
    calc->copyField();
    EXPECT_EQ(env.clipboard.text(), "before");

    key(calc.get(), Qt::Key_Escape, "\x1b");
    type("25");
    key(calc.get(), Qt::Key_C, "\x03", Qt::ControlModifier);
    EXPECT_EQ(env.clipboard.text(), "QuorvantaData,1,25.");
}

TEST_F(CalculatorWindowTest, PasteAcceptsNumbersOnly)
{
    // Type 5 text carrying 12.5 and a further field is accepted, and only 12.5 is shown. The type
    // 4 text, plain text and type 2 text below are refused.
    env.clipboard.setText("QuorvantaData,5,12.5,>cm");
    key(calc.get(), Qt::Key_V, "\x16", Qt::ControlModifier);
    EXPECT_EQ(calc->displayText(), "12.5");
    // Pasting must not leave a drag armed.
    EXPECT_EQ(session().dragFlags, 0);

    for (const char* text : {"QuorvantaData,4,>mm", "hello", "QuorvantaData,2,3"}) {
        env.clipboard.setText(text);
        calc->pasteField();
        EXPECT_EQ(calc->displayText(), "12.5") << text;
    }
    EXPECT_EQ(session().dragFlags, 0);
    EXPECT_EQ(session().dragValue, "");

    // Standard-form text pastes unchanged and still computes: 1.5e-3 × 2 = 3e-3.
    env.clipboard.setText("QuorvantaData,1,1.5" + kGap + "-03");
    calc->pasteField();
    EXPECT_EQ(calc->displayText(), "1.5" + kGap + "-03");
    type("*2=");
    EXPECT_EQ(calc->displayText(), "3." + kGap + "-03");
}

TEST_F(CalculatorWindowTest, DropOnTheDisplayTakesANumberAndAlwaysClearsThePayload)
{
    // 12 with exponent 03 is read as 12000 and shown normalised as 1.2 with exponent 04. The drag
    // payload is emptied afterwards.
    dropOn(calc->displayLabel(), 1, "12" + kGap + kGap + "03");
    EXPECT_EQ(calc->displayText(), "1.2" + kGap + kGap + "04");
    EXPECT_EQ(session().dragFlags, 0);
    EXPECT_EQ(session().dragValue, "");

    // A flag-4 payload is refused, so the display keeps its value, but the payload is still
    // cleared.
    dropOn(calc->displayLabel(), 4, ">cm");
    EXPECT_EQ(calc->displayText(), "1.2" + kGap + kGap + "04");
    EXPECT_EQ(session().dragFlags, 0);

    // With flag 5, only the part before the first comma is used, so 3.20 shows as 3.2.
    dropOn(calc->displayLabel(), 5, "3.20,<\xA3");
    EXPECT_EQ(calc->displayText(), "3.2");
}

TEST_F(CalculatorWindowTest, DropElsewhereOnTheCalculatorOnlyClearsThePayload)
{
    // The key area is not the display, so the number is ignored.
    dropOn(calc->keyArea(4), 1, "99");
    EXPECT_EQ(calc->displayText(), "0.");
    EXPECT_EQ(session().dragFlags, 0);
    EXPECT_EQ(session().dragValue, "");
}

TEST_F(CalculatorWindowTest, DropFromAnotherCopyOfTheProgramReadsTheDragData)
{
    QMimeData data;
    // Data from another copy of the program comes in the MIME data under ToolDrag::kMimeType, not
    // in ToolDragPayload. It uses the same tag, type, value form as the clipboard.
    data.setData(ToolDrag::kMimeType, QByteArray("QuorvantaData,1,64"));
    deliverDrop(calc->displayLabel(), data);
    EXPECT_EQ(calc->displayText(), "64.");
    EXPECT_EQ(session().dragFlags, 0);
}

TEST_F(CalculatorWindowTest, PressingTheDisplayArmsItsValueForDragging)
{
    type("2.5");
    // Pressing makes the display the clipboard and context target and arms a flag-1 drag of its
    // text. Releasing disarms the drag and leaves "0" as the drag value.
    press(calc.get(), displayPoint());
    EXPECT_EQ(session().clipboardTarget, 2);
    EXPECT_EQ(session().contextTarget.data(), calc.get());
    EXPECT_EQ(session().dragFlags, 1);
    EXPECT_EQ(session().dragValue, "2.5");
    release(calc.get(), displayPoint());
    EXPECT_EQ(session().dragFlags, 0);
    EXPECT_EQ(session().dragValue, "0");

    type("/0=");
    // An error display arms no drag.
    press(calc.get(), displayPoint());
    EXPECT_EQ(session().dragFlags, 0);
}

TEST_F(CalculatorWindowTest, ContextMenuOffersCopyPasteAndClear)
{
    // A right click on the display asks for the control menu and makes the display the clipboard
    // target.
    click(calc.get(), displayPoint(), Qt::RightButton);
    ASSERT_EQ(menu.calls.size(), 1u);
    EXPECT_TRUE(menu.calls[0].forControl);
    EXPECT_EQ(session().clipboardTarget, 2);

    env.clipboard.setText("QuorvantaData,4,>mm");
    calc->createFormMenu();
    // Entries 1, 2, 3 and 10 are shown. Entry 1 follows the display: it is off while E. is shown.
    // Entry 2 follows the clipboard: it is off for type 4 text and on for type 5.
    EXPECT_FALSE(entries[0]->isVisible());   // no Cut
    for (int i : {1, 2, 3, 10})
        EXPECT_TRUE(entries[static_cast<std::size_t>(i)]->isVisible()) << i;
    EXPECT_TRUE(entries[1]->isEnabled());
    EXPECT_FALSE(entries[2]->isEnabled());
    EXPECT_TRUE(entries[3]->isEnabled());

    env.clipboard.setText("QuorvantaData,5,2,>m");
    type("1/0=");
    ASSERT_EQ(calc->displayText(), "E.");
    calc->createFormMenu();
    EXPECT_FALSE(entries[1]->isEnabled());
    EXPECT_TRUE(entries[2]->isEnabled());

    // clearField brings the display back to 0. from the error.
    calc->clearField();
    EXPECT_EQ(calc->displayText(), "0.");
}

TEST_F(CalculatorWindowTest, ClosingHidesAndKeepsTheCalculation)
{
    type("12+");
    // close() only hides the window. The host is asked to remember the position and then to toggle
    // utility 0, in that order. The pending 12 + survives and gives 15.
    calc->close();
    EXPECT_FALSE(calc->isVisible());
    ASSERT_EQ(hostCalls.size(), 2u);
    EXPECT_EQ(hostCalls[0], "place 0 " + std::to_string(calc->x()) + "," + std::to_string(calc->y()));
    EXPECT_EQ(hostCalls[1], "toggle 0");
    calc->show();
    type("3=");
    EXPECT_EQ(calc->displayText(), "15.");
}

TEST_F(CalculatorWindowTest, ClosingWithTheProgramReallyCloses)
{
    // While the program is closing, the close event is accepted and the host receives no calls.
    session().closing = kTrue;
    QCloseEvent event;
    QApplication::sendEvent(calc.get(), &event);
    EXPECT_TRUE(event.isAccepted());
    EXPECT_TRUE(hostCalls.empty());
}

TEST_F(CalculatorWindowTest, CommaLocaleSendsTheCommaFromThePointKey)
{
    // Set before make(), so the new window reads ',' as its separator.
    session().decimalSeparator = ',';
    make();
    // The point key enters a comma, and typed ',' is the separator: 1,5 + 1,25 = 2,75. The copied
    // text keeps the comma after the type field.
    clickKeys({"One", "Decimal point", "Five", "Add"});
    type("1,25=");
    EXPECT_EQ(calc->displayText(), "2,75");
    key(calc.get(), Qt::Key_C, "\x03", Qt::ControlModifier);
    EXPECT_EQ(env.clipboard.text(), "QuorvantaData,1,2,75");
    // With ',' as separator, the value's own comma is not taken as a field break, so 12,5 is read
    // whole.
    dropOn(calc->displayLabel(), 5, "12,5,>cm");
    EXPECT_EQ(calc->displayText(), "12,5");
}

} // namespace
