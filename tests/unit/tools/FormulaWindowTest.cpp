/*
 * Drives the frmFormulae window over a FormulaEditor with synthetic key and mouse events, and
 * reads the results back from the editor, its grid and a RecordingField that keeps what is saved
 * and counts formula updates. The editor gets its field port in SetUp before the window exists;
 * points are taken from the editor's FormulaGridLayout and mapped from canvas to window
 * coordinates. The tests cover typing, clicks and right-click menus, the terms menu, help
 * requests, dragging the relation sign, and closing.
 */
#include "FormulaFixtures.h"
#include "ToolWindowEvents.h"
#include "platform/HelpViewer.h"
#include "support/TestEnvironment.h"
#include "tools/FormulaCanvas.h"
#include "tools/FormulaEditor.h"
#include "tools/frmFormulae.h"
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>
#include <memory>

using namespace FormulaFixtures;
using namespace ToolWindowEvents;

namespace {

class FormulaWindowTest : public ::testing::Test {
protected:
    TestEnvironment env;
    RecordingHelpViewer help;
    RecordingField field;
    std::unique_ptr<FormulaEditor> editor;
    QPointer<frmFormulae> window;

    void SetUp() override
    {
        freshSession();
        env.useShippedProgramTexts();
        env.services.help = &help;
        editor = std::make_unique<FormulaEditor>(&env.prompter);
        editor->setFieldPort(&field);
    }
    // The QPointer is null once the window has deleted itself, so only a live window is deleted
    // here; deleting null does nothing.
    void TearDown() override { delete window.data(); }

    void open()
    {
        window = new frmFormulae(env.services, nullptr, *editor);
        window->move(100, 100);
        window->show();
    }
    // A point of the editor's drawing, in window coordinates.
    QPoint onGrid(QPoint at) const { return window->canvas()->mapTo(window.data(), at); }
    // Centre of a canvas rectangle in window coordinates, for clicks.
    QPoint centre(const QRect& r) const { return onGrid(r.center()); }
    FormulaGridLayout layout() const { return editor->layout(); }
    // Each character is sent as key text with key code 0, so control characters such as \x03
    // arrive as text.
    void typeKeys(std::string_view keys)
    {
        for (char k : keys)
            key(window.data(), 0, QString(QChar(k)));
    }
    // Searches submenus depth first by exact text, mnemonic ampersand included, and returns
    // nullptr when nothing matches.
    static QAction* entry(QMenu* menu, const QString& text)
    {
        for (QAction* a : menu->actions()) {
            if (a->text() == text)
                return a;
            if (a->menu())
                if (QAction* inner = entry(a->menu(), text))
                    return inner;
        }
        return nullptr;
    }
};

TEST_F(FormulaWindowTest, OpeningWithAFormulaFieldSelectsTheFirstCellAndTakesTheFieldsFormula)
{
    open();
    // Opening asks the field to update its formulas exactly once.
    EXPECT_EQ(field.updates, 1);
    EXPECT_EQ(editor->selection().column, 1);
    EXPECT_TRUE(editor->selection().shown);
    EXPECT_EQ(window->canvas()->size(), QSize(layout().surfaceWidth(), FormulaGridLayout::kSurfaceHeight));
    EXPECT_EQ(window->windowTitle(), "Equation Editor");
}

TEST_F(FormulaWindowTest, WithoutAFormulaFieldTheWindowShowsOnlyTheNotice)
{
    session().formulaFieldActive = kFalse;
    open();
    // Without a formula field the canvas is a fixed 240 by 140 notice, and keys and clicks reach
    // neither the response nor the field.
    EXPECT_EQ(window->canvas()->size(), QSize(240, 140));
    typeKeys("12");
    click(window.data(), onGrid({20, 30}));
    EXPECT_EQ(editor->getUserResponseData(), "");
    EXPECT_EQ(field.updates, 0);
    EXPECT_TRUE(field.saved.empty());
}

TEST_F(FormulaWindowTest, KeysTypeIntoTheGridAndDeleteAndBackspaceErase)
{
    open();
    typeKeys("3*4");
    // * is token 6, written 1A00, and the last saved data is the response after the 4.
    EXPECT_EQ(field.saved.back(), "5E001A006200");
    // After three keys the cursor is on the empty fourth cell, so Backspace erases nothing and
    // steps back to column 3, where Delete then removes the 4.
    key(window.data(), Qt::Key_Backspace, QString());
    EXPECT_EQ(editor->getUserResponseData(), "5E001A006200");   // the cursor stood on an empty cell
    EXPECT_EQ(editor->selection().column, 3);
    key(window.data(), Qt::Key_Delete, QString());
    EXPECT_EQ(field.saved.back(), "5E001A00");
    // Ctrl+C arrives as \x03, puts a root sign in the cell and leaves its power slot selected for
    // the index.
    key(window.data(), Qt::Key_C, "\x03", Qt::ControlModifier);
    EXPECT_EQ(editor->grid().cell(3, 1).token, kRoot);
    EXPECT_TRUE(editor->selection().power);
}

TEST_F(FormulaWindowTest, ClicksSelectBoxesAndRightClicksOpenTheirMenus)
{
    open();
    click(window.data(), centre(layout().tokenBox(3, 2)));
    EXPECT_EQ(editor->selection().column, 3);
    EXPECT_EQ(editor->selection().row, 2);
    EXPECT_FALSE(editor->selection().power);

    // The root entry is disabled on column 12 and enabled on column 2; each popup is hidden before
    // the next click.
    click(window.data(), centre(layout().tokenBox(12, 1)), Qt::RightButton);
    EXPECT_EQ(window->lastPopup(), window->symMenu());
    EXPECT_FALSE(window->squareRootEntry()->isEnabled());
    window->symMenu()->hide();
    click(window.data(), centre(layout().tokenBox(2, 1)), Qt::RightButton);
    EXPECT_TRUE(window->squareRootEntry()->isEnabled());
    window->symMenu()->hide();

    click(window.data(), centre(layout().dividerSlot(5)), Qt::RightButton);
    EXPECT_EQ(window->lastPopup(), window->dividersMenu());
    EXPECT_TRUE(editor->selection().divider);
    window->dividersMenu()->hide();

    click(window.data(), centre(layout().powerBand(4, 2)), Qt::RightButton);
    EXPECT_EQ(window->lastPopup(), window->powerMenu());
    EXPECT_TRUE(editor->selection().power);
    window->powerMenu()->hide();
}

TEST_F(FormulaWindowTest, MenuEntriesTypeAsTheirKeys)
{
    open();
    // Each entry acts like its key, so open bracket, plus-minus and root fill columns 1 to 3 in
    // turn.
    entry(window->symMenu(), "( open bracket")->trigger();
    entry(window->symMenu(), QString::fromUtf8("± plus/minus"))->trigger();
    entry(window->symMenu(), "S&quare root")->trigger();
    EXPECT_EQ(editor->getUserResponseData(), "26002200" "0E00");
    // Clicking the divider slot selects it, so the divide entry sets divider 2.
    click(window.data(), centre(layout().dividerSlot(2)));
    entry(window->dividersMenu(), QString::fromUtf8("÷ divide"))->trigger();
    EXPECT_EQ(editor->grid().divider(2), "\xF7");
}

TEST_F(FormulaWindowTest, TheTermsMenuOffersTheLettersOfTheQuestion)
{
    open();
    // The terms menu is rebuilt on demand; with no question data it holds one disabled entry.
    window->refillTerms();
    ASSERT_EQ(window->termsMenu()->actions().size(), 1);
    EXPECT_EQ(window->termsMenu()->actions()[0]->text(), "No letters to choose");
    EXPECT_FALSE(window->termsMenu()->actions()[0]->isEnabled());

    // The question's letters come as B then A but are listed A first; choosing the second entry
    // writes B (7E00), and typing c, which the question lacks, changes nothing.
    editor->setExternalData("7E007A00", false, false, true);   // B and A
    window->refillTerms();
    ASSERT_EQ(window->termsMenu()->actions().size(), 2);
    EXPECT_EQ(window->termsMenu()->actions()[0]->text(), "A");
    window->termsMenu()->actions()[1]->trigger();
    EXPECT_EQ(editor->getUserResponseData(), "7E00");
    typeKeys("c");
    EXPECT_EQ(editor->getUserResponseData(), "7E00");
}

TEST_F(FormulaWindowTest, HelpAndWhatsThis)
{
    open();
    // Each What's this? entry asks for a popup topic, and the help menu entry, under the second
    // menu bar item, for a tutorial page, in that order.
    entry(window->symMenu(), "What's this?")->trigger();
    entry(window->dividersMenu(), "What's this?")->trigger();
    entry(window->powerMenu(), "What's this?")->trigger();
    entry(window->equalsMenu(), "What's this?")->trigger();
    QMenu* helpMenu = window->menuBar()->actions()[1]->menu();
    entry(helpMenu, "Help on the equation editor")->trigger();
    using R = RecordingHelpViewer::Request;
    using S = RecordingHelpViewer::Style;
    EXPECT_EQ(help.requests, (std::vector<R>{{"quorvanta.hlp", 246, S::Popup},
                                             {"quorvanta.hlp", 248, S::Popup},
                                             {"quorvanta.hlp", 247, S::Popup},
                                             {"quorvanta.hlp", 9999, S::Popup},
                                             {"tutorial.hlp", 2, S::Page}}));
}

TEST_F(FormulaWindowTest, TheRelationSignIsDraggedToAnotherColumnAndChosenFromItsMenu)
{
    editor->setCellCount(12, 4, true);
    open();
    const QPoint start = centre(layout().relationPicture());
    press(window.data(), start);
    QWidget* canvas = window->canvas();
    // Moves go to the canvas in its own coordinates with the left button held; 33 pixels, about
    // two 16-pixel columns, leave the sign after column 6.
    mouse(canvas, QEvent::MouseMove, canvas->mapFrom(window.data(), start + QPoint(20, 3)), Qt::NoButton, Qt::LeftButton);
    mouse(canvas, QEvent::MouseMove, canvas->mapFrom(window.data(), start + QPoint(33, 3)), Qt::NoButton, Qt::LeftButton);
    release(window.data(), start + QPoint(33, 3));
    EXPECT_EQ(editor->grid().equalsAt, 6);

    // The canvas keeps the pointer while the button is down, even far outside the window.
    const QPoint picture = layout().relationPicture().center();
    press(window.data(), onGrid(picture));
    // The release goes straight to the canvas, 400 pixels left of the picture in canvas
    // coordinates, and the sign ends after column 1.
    mouse(canvas, QEvent::MouseButtonRelease, picture + QPoint(-400, 0), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(editor->grid().equalsAt, 1);

    click(window.data(), centre(layout().relationPicture()), Qt::RightButton);
    EXPECT_EQ(window->lastPopup(), window->equalsMenu());
    entry(window->equalsMenu(), "Approximately equal to")->trigger();
    EXPECT_EQ(editor->grid().equalsChar, '\x83');
}

TEST_F(FormulaWindowTest, ClosingUnloadsTheWindowAndClearsTheSelection)
{
    open();
    typeKeys("5");
    // Closing hides the window at once and deletes it later; sending the deferred deletes makes
    // the QPointer null.
    window->close();
    EXPECT_TRUE(window.isNull() || !window->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(editor->selection().column, 0);
    EXPECT_EQ(editor->getUserResponseData(), "6600");   // the expression stays with the editor
}

// Builds 3 over 4, a power, a cube root and a relation sign with the mouse and keys, and keeps
// a picture of the window for a human eye.
TEST_F(FormulaWindowTest, APictureOfTheEditorWithAFractionAPowerARootAndARelation)
{
    editor->setCellCount(12, 7, true);
    editor->grid().allow('X');
    open();
    // Builds 3 over 4, + in divider slot 2, x with power 2 in column 3, - in column 4, a root with
    // index 3 in column 5 (the literal is split so the escape stops at 03), 8 in column 6, the
    // sign from the menu, then 12 on the right.
    typeKeys("3");
    click(window.data(), centre(layout().tokenBox(1, 2)));
    typeKeys("4");
    click(window.data(), centre(layout().dividerSlot(2)));
    typeKeys("+");
    click(window.data(), centre(layout().tokenBox(3, 1)));
    typeKeys("x");
    click(window.data(), centre(layout().powerBand(3, 1)));
    typeKeys("2");
    click(window.data(), centre(layout().tokenBox(4, 1)));
    typeKeys("-\x03" "3");
    click(window.data(), centre(layout().tokenBox(6, 1)));
    typeKeys("8");
    entry(window->equalsMenu(), "Less than or equal to")->trigger();
    typeKeys("=");
    typeKeys("12");
    // Records in order: 3 over 4, divider 03, x^2 as DA0C, the minus 1600, root index 3 as 0E03, 8
    // with root mark as 7280, sign FF7E, then 1 and 2.
    EXPECT_EQ(field.saved.back(), "5E006000" "03" "DA0C" "1600" "0E03" "7280" "FF7E" "56005A00");
}

} // namespace
