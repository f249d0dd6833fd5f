// The calculator beside a question: the pupil works the sum out on the calculator's keys, drags
// the result from its display into the question's answer field and submits it; the field holds
// the number and the part is marked right.
#include "ProgramFixture.h"
#include "tools/CalculatorDisplay.h"
#include "tools/frmCalculatorReal.h"

using namespace e2e;

TEST_F(WholeProgram, CalculatorResultDraggedIntoAnAnswerFieldIsMarked)
{
    startAsNewPupil();
    openMenuPath({"Algebra", "Expressions", "Substitution"});
    clickMenuLine(menuLine("Substituting into a formula"));
    go(kTesting);
    ASSERT_TRUE(window->questionVisible());
    ASSERT_EQ(currentCaption(), "Substituting numbers");
    frmRealQuestion& q = question();
    ASSERT_GE(q.engine().layout().fieldCount(), 1);

    // The calculator (the question may have opened it already for its number field).
    ASSERT_TRUE(window->utilityAction(frmCalculatorReal::kUtility)->isEnabled());
    const QWidget* open = window->utilityWindow(frmCalculatorReal::kUtility);
    if (!open || !open->isVisible())
        window->utilityAction(frmCalculatorReal::kUtility)->trigger();
    run(100);
    auto* calculator = qobject_cast<frmCalculatorReal*>(window->utilityWindow(frmCalculatorReal::kUtility));
    ASSERT_NE(calculator, nullptr);
    ASSERT_TRUE(calculator->isVisible());

    // F = 3m + 4 for 6 miles.
    type(*calculator, "3*6+4\r");
    EXPECT_EQ(calculator->displayText(), "22.");

    // The display picked up with the left button and dropped on the first answer field.
    pressLeft(*calculator->displayLabel(), calculator->displayLabel()->rect().center());
    ASSERT_NE(session().dragFlags, 0) << "the display's value is being dragged";
    ASSERT_TRUE(dropPayloadAt(q, centre(q.engine().layout().field(1).rect))) << "the question takes the drag";
    run(100);
    EXPECT_EQ(q.engine().layout().field(1).text, "22 ");
    EXPECT_EQ(session().dragFlags, 0) << "the drop ends the drag";
    EXPECT_EQ(calculator->displayText(), "22.") << "the calculator keeps its result";

    // Enter submits the part: marked right.
    const double before = q.engine().questionScore();
    q.setFocus();
    key(q, Qt::Key_Return);
    run(500);
    EXPECT_GT(q.engine().questionScore(), before);
    EXPECT_EQ(q.engine().layout().field(1).text, "22 ");
    EXPECT_TRUE(prompter.shown.empty()) << prompter.shown.front();
}
