/*
 * Drives a question page holding a formula field through AnswerEntry, with a windowless
 * FormulaEditor behind it. Keys typed on the page go to the editor while the formula field is
 * current, and the editor writes its encoded work back into the field as that text plus one space.
 * It also draws into the page surface, and the MarkingChecker marks the field against the script's
 * @answer. The fixture builds the editor, tools and checker first, then an engine wired to them,
 * and tears down the entry and engine first. hexOf gives the encoded text that both the script and
 * the field comparisons use.
 */
#include "QuestionFixture.h"
#include "questions/AnswerEntry.h"
#include "presenter/KeyStepTable.h"
#include "questions/EquationEditorTools.h"
#include "questions/MarkingChecker.h"
#include "questions/QuestionFormulaField.h"
#include "questions/QuestionPointer.h"
#include "tools/FormulaEditor.h"
#include "tools/FormulaKeys.h"
#include "tools/FormulaNotation.h"
#include "tools/FormulaTokens.h"
#include "tools/ToolClipboardText.h"

// The question page and the real equation editor, without windows: what the pupil builds in the
// editor reaches the formula field and its marking.
namespace {
// Stands in for the editor's tools with a switch for whether the editor counts as showing, which
// KeysWaitWhileTheEditorIsNotShowing turns off.
struct ShowingEditorTools : EquationEditorTools {
    bool showing = true;
    explicit ShowingEditorTools(FormulaEditor& editor) : EquationEditorTools(editor) {}
    bool equationEditorShowing() const override { return showing; }
};

// A notation that fails to encode records a test failure with the encoder's error, but its text is
// still returned, so the calling test runs on.
std::string hexOf(const char* notation)
{
    const FormulaNotation::Result r = FormulaNotation::encode(notation);
    EXPECT_TRUE(r.ok()) << r.error;
    return r.text;
}

// Member order matters: tools is built on editor and checker on keySteps, so each must be declared
// after what it takes.
struct HandOverFixture : QuestionFixture {
    FormulaEditor editor{&env.prompter};
    ShowingEditorTools tools{editor};
    KeyStepTable keySteps;
    MarkingChecker checker{keySteps};
    std::unique_ptr<AnswerEntry> entry;

    HandOverFixture()
    {
        // Pins the session's separator to a point, which the marking reads when it compares
        // entries.
        session().decimalSeparator = '.';
        // The fixture's ports, with the showing-tools and the real checker in place of the
        // defaults, go into a fresh engine.
        QuestionPorts p = ports();
        p.tools = &tools;
        p.checker = &checker;
        engine = std::make_unique<QuestionEngine>(env.services, p);
        // AnswerEntry holds the engine by reference, so it is made after the engine here and reset
        // before it in the destructor.
        entry = std::make_unique<AnswerEntry>(*engine);
    }
    // The page goes before the editor and its tools, as the question window goes before them.
    ~HandOverFixture() override
    {
        entry.reset();
        engine.reset();
    }

    // A formula field that expects `expected`, with outcomes "right" and "wrong".
    void formulaQuestion(const std::string& expected, std::initializer_list<std::string> before = {})
    {
        // The `before` lines come first, so an "@newpage" there puts the formula field on a later
        // page.
        std::vector<std::string> lines(before);
        for (const char* l : {"@at 20,40", "@inputwidth 160", "#[f]"})
            lines.push_back(l);
        lines.push_back("@answer 1, " + expected);
        for (const char* l : {"@feedback 1", "right", "@feedback 0, ?", "wrong"})
            lines.push_back(l);
        // Every line, the last one included, ends in CR LF.
        std::string text;
        for (const std::string& l : lines)
            text += l + "\r\n";
        runScript(text);
    }
    QuestionLayout::AnswerField& field(int n = 1) { return engine->layout().field(n); }
    void keys(const std::string& typed)
    {
        for (char k : typed)
            entry->typeKey(k);
    }
    // Pixels inside the field's formula area that are not white.
    int inkInField(int n = 1)
    {
        // The loops start one past the left and top edges and stop before the right and bottom
        // ones, so the rectangle's edge pixels are never counted.
        const QuestionLayout::Rect& r = field(n).rect;
        int ink = 0;
        for (int y = r.top + 1; y < r.bottom; ++y)
            for (int x = r.left + 1; x < r.right; ++x)
                ink += engine->surface().pixel(x, y) != 0xFFFFFFu;
        return ink;
    }
    // Selects a token cell by column and row, as a click on the editor's grid would.
    void clickEditorCell(int column, int row) { editor.select({FormulaGridLayout::Hit::Token, column, row}); }
};
} // namespace

TEST_F(HandOverFixture, AFractionBuiltOnThePageIsDrawnSavedAndMarkedRight)
{
    formulaQuestion(hexOf("3 over 4"));
    ASSERT_EQ(engine->currentField(), 1);
    EXPECT_EQ(editor.fieldPort(), &engine->formulaField());
    // Nothing is drawn in the field before the pupil types.
    EXPECT_EQ(inkInField(), 0);

    keys("3");
    EXPECT_EQ(editor.grid().cell(1, 1).token, "3");
    // The first key already reaches the field: the editor's encoded work, then one space.
    EXPECT_EQ(field().text, "5E00 ");
    const int oneLine = inkInField();
    EXPECT_GT(oneLine, 0);

    // Row 2 of column 1 is where the denominator goes, as the encoded "3 over 4" that follows
    // shows.
    clickEditorCell(1, 2);
    keys("4");
    EXPECT_EQ(field().text, hexOf("3 over 4") + " ");
    EXPECT_GT(inkInField(), oneLine);   // the denominator and the bar

    // Enter belongs to the editor while a formula field is in use: it never submits.
    entry->typeKey(AnswerEntry::kEnter);
    EXPECT_FALSE(engine->questionDone());
    // Only a real submission marks the field.
    submit();
    EXPECT_EQ(feedback.texts, std::vector<std::string>{"right"});
}

TEST_F(HandOverFixture, AnotherFormulaMarksWrong)
{
    formulaQuestion(hexOf("3 over 4"));
    // Without a move to another cell, both digits stay in one row and make 34, not a fraction.
    keys("34");
    EXPECT_EQ(field().text, hexOf("34") + " ");
    submit();
    EXPECT_EQ(feedback.texts, std::vector<std::string>{"wrong"});
}

TEST_F(HandOverFixture, PowersRootsLettersAndTheRelationSignReachTheField)
{
    formulaQuestion(hexOf("x^2 + sqrt^3{8} = y"), {"@cells 8, 1", "#f" + hexOf("xy") + "#"});
    // The "#f" item line and "@cells 8, 1" come before the field, and the editor's grid has its
    // relation sign at column 4.
    ASSERT_EQ(editor.grid().equalsAt, 4);
    keys("x");
    // Selecting the power slot of column 1 puts the next key into the exponent.
    editor.select({FormulaGridLayout::Hit::Power, 1, 1});
    keys("2");
    clickEditorCell(2, 1);
    keys("+");
    entry->typeKey(FormulaKeys::kRootKey);   // Ctrl+C on the page: the editor's square root
    keys("3");                                // its index
    clickEditorCell(4, 1);
    keys("8=y");
    EXPECT_EQ(field().text, hexOf("x^2 + sqrt^3{8} = y") + " ");
    submit();
    EXPECT_EQ(feedback.texts, std::vector<std::string>{"right"});
}

TEST_F(HandOverFixture, BackspaceAndDeleteGoToTheEditor)
{
    formulaQuestion("5A00");
    keys("12");
    ASSERT_EQ(field().text, hexOf("12") + " ");
    EXPECT_TRUE(entry->formulaKeyDown(FormulaKeys::kBackspace));   // empties column 3, back to 2
    EXPECT_TRUE(entry->formulaKeyDown(FormulaKeys::kDelete));      // empties column 2
    EXPECT_EQ(field().text, hexOf("1") + " ");
}

// With the editor hidden, neither the typed key nor the backspace reaches the grid or the field,
// although formulaKeyDown still reports the key as taken.
TEST_F(HandOverFixture, KeysWaitWhileTheEditorIsNotShowing)
{
    formulaQuestion("5A00");
    tools.showing = false;
    keys("3");
    EXPECT_TRUE(entry->formulaKeyDown(FormulaKeys::kBackspace));
    EXPECT_EQ(editor.grid().cell(1, 1).token, "");
    EXPECT_EQ(field().text, "");
}

TEST_F(HandOverFixture, AFormulaItemDraggedIntoTheFieldIsTakenIntoTheEditor)
{
    const std::string item = hexOf("2x + 6");
    // The item line sits at 20,10, above the field, and holds the same encoded formula the field
    // expects.
    formulaQuestion(item, {"@at 20,10", "#f" + item + "#"});
    ASSERT_EQ(engine->layout().itemCount(), 1);
    const QuestionLayout::DragItem& it = engine->layout().item(1);
    QuestionPointer pointer(*engine, entry.get());
    // The press lands a few pixels inside the item, so it starts a drag that carries the Formula
    // flag.
    pointer.mouseDown(it.x + 6, it.y + 4, true);
    ASSERT_EQ(session().dragFlags, ToolTextFlags::Formula);
    const QuestionLayout::Rect& r = field().rect;
    pointer.drop(r.left + 10, r.top + 10);

    EXPECT_EQ(field().text, item + " ");
    EXPECT_EQ(editor.getUserResponseData(), item);
    EXPECT_GT(inkInField(), 0);
    // The pupil goes on from the dropped formula: the cursor is still on column 1.
    keys("3");
    // The typed 3 replaces the 2 in column 1 of "2x + 6".
    EXPECT_EQ(field().text, hexOf("3x + 6") + " ");
}

TEST_F(HandOverFixture, APastedFormulaReplacesTheFieldAndClearEmptiesBoth)
{
    formulaQuestion("5A00");
    keys("7");
    // The clipboard holds the formula flagged as Formula, and the paste target names field 1, so
    // the paste replaces the 7 already typed.
    env.clipboard.setText(ToolClipboardText::make(ToolTextFlags::Formula, hexOf("x over 2")));
    entry->setPasteTarget({AnswerEntry::PasteTarget::Field, 1});
    entry->pasteField();
    EXPECT_EQ(field().text, hexOf("x over 2") + " ");
    EXPECT_EQ(editor.getUserResponseData(), hexOf("x over 2"));

    // Clearing empties the editor as well as the field, and the block then counts as not filled.
    entry->clearField();
    EXPECT_EQ(editor.getUserResponseData(), "");
    EXPECT_EQ(field().text, "");
    EXPECT_FALSE(entry->blockFilled());
}

TEST_F(HandOverFixture, OnlyAFormulaFieldTakesTheEditorsWork)
{
    // Field 1 is a number field and field 2 a formula field, each 40 wide.
    runScript(script({"@inputwidth 40", "#[n] #[f]", "@answer 1, 4, 5A00"}));
    engine->selectField(1);
    editor.keyPress('5');   // typed in the editor's own window
    // While the number field is selected, a key in the editor's own window changes neither field.
    EXPECT_EQ(field(1).text, "");
    EXPECT_EQ(field(2).text, "");
    engine->selectField(2);
    editor.keyPress('6');
    EXPECT_EQ(field(1).text, "");
    EXPECT_EQ(field(2).text, editor.getUserResponseData() + " ");
}

TEST_F(HandOverFixture, AnEarlierPageIsNotDrawnOnButTheAnswerIsSaved)
{
    formulaQuestion("5A00", {"first page", "@newpage"});
    // Going back puts the formula field's page out of view.
    engine->showPreviousPage();
    ASSERT_FALSE(engine->onLastPage());
    const QImage before = engine->surface().image();
    editor.keyPress('5');
    // The surface is left exactly as it was, yet the field's text still follows the editor.
    EXPECT_EQ(engine->surface().image(), before);
    EXPECT_EQ(field().text, hexOf("5") + " ");
}

TEST_F(HandOverFixture, ActivationShowsAndHidesTheEditorsSelection)
{
    formulaQuestion("5A00");
    engine->formulaField().activated(false);
    EXPECT_FALSE(editor.selection().shown);
    engine->formulaField().activated(true);
    EXPECT_TRUE(editor.selection().shown);
}

TEST_F(HandOverFixture, TheEditorForgetsAQuestionPageThatIsGone)
{
    formulaQuestion("5A00");
    ASSERT_EQ(editor.fieldPort(), &engine->formulaField());
    // Destroying the engine must clear the editor's pointer to its formula field.
    engine.reset();
    EXPECT_EQ(editor.fieldPort(), nullptr);
    editor.keyPress('5');   // nothing left to draw into
}

TEST_F(HandOverFixture, TheEditorWindowOpeningTakesTheFieldsFormula)
{
    formulaQuestion("5A00");
    field().text = hexOf("x^2") + " ";
    // Loading the window reads the field's text, trailing space and all, into the grid: the letter
    // x is stored as the letter code of X.
    editor.windowLoaded();
    EXPECT_EQ(editor.grid().cell(1, 1).token, std::string(1, FormulaTokens::letterCode('X')));
    EXPECT_EQ(editor.getUserResponseData(), hexOf("x^2"));
}
