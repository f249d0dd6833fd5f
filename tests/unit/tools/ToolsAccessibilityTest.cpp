/*
 * Checks that the calculator and formula windows can be read and worked through the accessibility
 * tree. Calculator keys must appear as named buttons whose press action really enters digits and
 * operators, and the display must appear as static text matching the calculator's own display
 * text. The formula canvas must appear as a two-row table whose cells mirror the editor's grid,
 * carry their row and column, and mark the selected cell.
 */
#include "FormulaFixtures.h"
#include "ToolWindowEvents.h"
#include "support/AccessibleTree.h"
#include "support/TestEnvironment.h"
#include "tools/CalculatorDisplay.h"
#include "tools/FormulaCanvas.h"
#include "tools/FormulaEditor.h"
#include "tools/frmCalculatorReal.h"
#include "tools/frmFormulae.h"
#include <QAccessibleInterface>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <memory>

namespace at = accessibleTree;
using namespace FormulaFixtures;
using namespace ToolWindowEvents;

TEST(CalculatorAccessibility, KeysAreNamedButtonsThatPressAndTheDisplayIsText)
{
    TestEnvironment env;
    frmCalculatorReal calc(env.services, nullptr);
    calc.show();
    QAccessibleInterface* window = at::of(&calc);
    for (const char* name : {"Seven", "Add", "Equals", "All clear", "Decimal point"})
        EXPECT_NE(at::find(window, QAccessible::Button, QString::fromLatin1(name)), nullptr) << name;

    // Seven, Add, Five, Equals works out 7 + 5, which is why the display is later expected to
    // start with "12".
    for (const char* name : {"Seven", "Add", "Five", "Equals"}) {
        ASSERT_TRUE(at::act(at::find(window, QAccessible::Button, QString::fromLatin1(name)),
                            QAccessibleActionInterface::pressAction()));
        // A button pressed this way shows itself pressed for a moment before it clicks.
        QElapsedTimer pressed;
        pressed.start();
        // Events are processed in 20 ms slices for 200 ms, so each press finishes its delayed
        // click before the next button is pressed.
        while (pressed.elapsed() < 200)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    QAccessibleInterface* display = at::find(at::of(calc.displayLabel()), QAccessible::StaticText);
    // On failure the whole tree is dumped so the missing node can be found.
    ASSERT_NE(display, nullptr) << at::dump(window).toStdString();
    // The program's display text is trimmed before the comparison, since the accessible text is
    // expected to match it without surrounding spaces.
    EXPECT_EQ(at::text(display), QString::fromStdString(calc.displayText()).trimmed());
    EXPECT_TRUE(at::text(display).startsWith(QStringLiteral("12"))) << at::text(display).toStdString();
}

TEST(FormulaAccessibility, TheCellsAreATableWithTheirContents)
{
    TestEnvironment env;
    freshSession();
    env.useShippedProgramTexts();
    RecordingField field;
    FormulaEditor editor(&env.prompter);
    editor.setFieldPort(&field);
    // The window is made with new and deleted at the end of the test.
    auto* window = new frmFormulae(env.services, nullptr, editor);
    window->show();
    // Each character goes in with key code 0 and only its text, the way a typed character reaches
    // the window.
    for (char k : std::string("3*4"))
        key(window, 0, QString(QChar(k)));

    QAccessibleInterface* table = at::of(window->canvas());
    ASSERT_EQ(table->role(), QAccessible::Table);
    QAccessibleTableInterface* cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->rowCount(), 2);
    // The table has one column per grid cell and two rows, the grid's two lines.
    EXPECT_EQ(cells->columnCount(), editor.grid().cellCount);
    // Each cell holds what the grid holds at its place.
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < editor.grid().cellCount; ++column) {
            QAccessibleInterface* cell = cells->cellAt(row, column);
            ASSERT_NE(cell, nullptr);
            // The grid is 1-based and the table 0-based, so table cell (row 0, column 0) is grid
            // cell (1, 1); a cell's name is empty exactly when its grid token is empty.
            EXPECT_EQ(cell->text(QAccessible::Name).isEmpty(), editor.grid().cell(column + 1, row + 1).token.empty());
            ASSERT_NE(cell->tableCellInterface(), nullptr);
            EXPECT_EQ(cell->tableCellInterface()->rowIndex(), row);
            EXPECT_EQ(cell->tableCellInterface()->columnIndex(), column);
        }
    EXPECT_EQ(cells->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("3"));
    // The "4" only has to appear among the cells; its column is not fixed here.
    EXPECT_TRUE(at::names(at::all(table, QAccessible::Cell)).contains(QStringLiteral("4")));
    // The selected cell is the one after the last typed.
    EXPECT_TRUE(cells->cellAt(0, editor.selection().column - 1)->state().selected);
    delete window;
}
