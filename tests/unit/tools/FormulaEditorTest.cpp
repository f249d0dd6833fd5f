/*
 * Exercises FormulaEditor through the calls a question page makes: key presses, Delete and
 * Backspace, box selection, cell counts, relation moves, and external data and output. Each
 * fixture starts with the shipped program texts, a fresh session, a recording field port, the
 * letter X allowed and focus on the first cell. Results are read back in three ways: the hex
 * answer from getUserResponseData, what was saved to the field, and the grid's cells and
 * selection. Parameterised tables cover typing, power slots, erasing and external data.
 */
#include "FormulaFixtures.h"
#include "support/TestEnvironment.h"
#include "tools/FormulaEditor.h"
#include "tools/FormulaKeys.h"
#include <gtest/gtest.h>

using namespace FormulaFixtures;
using Hit = FormulaGridLayout::Hit;

namespace {

class FormulaEditorTest : public ::testing::Test {
protected:
    TestEnvironment env;
    // Declared after env and before editor. Members are built in declaration order, so both are
    // valid when editor is constructed. Messages the editor shows land in prompter.shown.
    ScriptedPrompter& prompter = env.prompter;
    RecordingField field;
    FormulaEditor editor{&prompter};

    void SetUp() override
    {
        freshSession();
        env.useShippedProgramTexts();
        // The field port is set before any typing, so each change can be drawn and saved.
        editor.setFieldPort(&field);
        // X is the letter allowed here, which is why y is refused in the key table below.
        editor.grid().allow('X');
        editor.setFocusToFirst();
    }
    void type(std::string_view keys)
    {
        // Each byte is passed as an unsigned code. Control bytes such as \x01 and high bytes such
        // as \xB1 arrive as key codes 1 and 177, not as negative chars.
        for (char k : keys)
            editor.keyPress(static_cast<unsigned char>(k));
    }
    void select(Hit::Kind kind, int column, int row = 1) { editor.select({kind, column, row}); }
    std::string answer() const { return editor.getUserResponseData(); }
};

// --- Typing, key by key ---

struct KeyCase {
    const char* name;
    std::string keys;
    std::string hex;
};

class FormulaKeyTest : public FormulaEditorTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(FormulaKeyTest, TypesTheTokensOfItsKeys)
{
    type(GetParam().keys);
    EXPECT_EQ(answer(), GetParam().hex);
}

// x and X give the same data because X is offered. An unoffered letter types nothing, so y1 leaves
// only the 1. \x03 starts a root whose index slot takes the next digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormulaKeyTest,
    ::testing::Values(KeyCase{"DigitsAndPlus", "3+4", "5E0012006200"},
                      KeyCase{"StarAndSlashAreTimesAndDivide", "2*3/4", "5A001A005E001E006200"},
                      KeyCase{"LowerCaseLetterOffered", "x", "DA00"},
                      KeyCase{"CapitalLetterOffered", "X", "DA00"},
                      KeyCase{"LetterNotOfferedIsRefused", "y1", "5600"},
                      KeyCase{"BracketsCommaPointAndPlusMinus", "([,.])\xB1", "26002E0036003A0032002A002200"},
                      KeyCase{"SineAndCosineKeys", "\x01\x02", "06000A00"},
                      KeyCase{"OtherKeysAreRefused", "a!=$ ", ""},
                      KeyCase{"RootSelectsItsIndexSlot", "\x03" "3", "0E03"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormulaEditorTest, TheSeparatorKeyTypesThePoint)
{
    // With ',' as separator, the comma key types the point token, giving the same data as 1.5
    // would.
    session().decimalSeparator = ',';
    type("1,5");
    EXPECT_EQ(answer(), "56003A006600");
}

TEST_F(FormulaEditorTest, TheCursorStopsOnTheLastColumnAndBeforeTheRelationSign)
{
    // Four cells with the relation after column 2. Typing stops at column 2, so 3 overwrites 2
    // there. = moves to column 4, and 6 then overwrites 5 at the last column.
    editor.setCellCount(4, 2, true);
    type("123");
    EXPECT_EQ(editor.selection().column, 2);
    EXPECT_EQ(answer(), "56005E00");   // 3 replaced 2 at the column before the sign
    type("=45");
    EXPECT_EQ(editor.selection().column, 4);
    type("6");
    EXPECT_EQ(answer(), "56005E00FF3D62006A00");
}

TEST_F(FormulaEditorTest, EqualsJumpsToTheRightHandSideOnlyFromTheLeft)
{
    // = jumps from the left-hand side to the first column after the sign (column 4 here). On the
    // right-hand side, or with no relation, it leaves the cursor where it is.
    editor.setCellCount(12, 3, true);
    type("=");
    EXPECT_EQ(editor.selection().column, 4);
    select(Hit::Token, 6);
    type("=");
    EXPECT_EQ(editor.selection().column, 6);
    editor.setCellCount(12, 0, false);
    select(Hit::Token, 2);
    type("=");
    EXPECT_EQ(editor.selection().column, 2);
}

TEST_F(FormulaEditorTest, AnOddCellCountGivesTheNextEvenCount)
{
    // 7 rounds up to 8, and false leaves the grid without a relation sign.
    editor.setCellCount(7, 0, false);
    EXPECT_EQ(editor.grid().cellCount, 8);
    EXPECT_EQ(editor.grid().equalsAt, FormulaGrid::kNoRelation);
}

TEST_F(FormulaEditorTest, NothingIsTypedWithoutAFormulaField)
{
    // With the formula field off, keys are ignored and the surface shrinks to the notice size.
    session().formulaFieldActive = kFalse;
    type("12");
    EXPECT_EQ(answer(), "");
    EXPECT_TRUE(field.saved.empty());
    EXPECT_EQ(editor.surface().width(), FormulaEditor::kNoticeWidth);
    EXPECT_EQ(editor.surface().height(), FormulaEditor::kNoticeHeight);
}

// --- Power slots ---

struct PowerCase {
    const char* name;
    std::string keys;
    std::string hex;
};

class FormulaPowerTest : public FormulaEditorTest, public ::testing::WithParamInterface<PowerCase> {};

TEST_P(FormulaPowerTest, TypesIntoThePowerSlot)
{
    type("2");
    select(Hit::Power, 1);
    type(GetParam().keys);
    EXPECT_EQ(answer(), GetParam().hex);
}

// After 2, the power slot holds at most two digits and a minus. A third digit drops the first (123
// gives 23), and + removes the minus. Letters, brackets, operators, the point and function keys
// are refused.
INSTANTIATE_TEST_SUITE_P(Cases, FormulaPowerTest,
                         ::testing::Values(PowerCase{"OneDigit", "3", "5A0D"}, PowerCase{"TwoDigits", "12", "5A16"},
                                           PowerCase{"AThirdDigitPushesTheFirstOut", "123", "5A21"},
                                           PowerCase{"Negative", "-4", "5A06"},
                                           PowerCase{"PlusTakesTheSignAway", "-4+", "5A0E"},
                                           PowerCase{"LettersAndSymbolsAreRefused", "x(*.\x01", "5A00"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormulaEditorTest, ARootsIndexTakesDigitsOnly)
{
    // \x03 selects the root's index slot, which ignores signs, so -+5 leaves an index of 5.
    type("\x03");
    EXPECT_TRUE(editor.selection().power);
    type("-+5");
    EXPECT_EQ(answer(), "0E05");
}

TEST_F(FormulaEditorTest, ATokenThatIsNotADigitLosesItsPower)
{
    // A digit typed over a digit keeps the power (7 cubed), while + typed over it drops the power.
    type("2");
    select(Hit::Power, 1);
    type("3");
    select(Hit::Token, 1);
    type("7");
    EXPECT_EQ(answer(), "6E0D");
    select(Hit::Token, 1);
    type("+");
    EXPECT_EQ(answer(), "1200");
}

// --- Roots ---

TEST_F(FormulaEditorTest, ARootReachesOverTheDigitsAfterItUntilAnOperator)
{
    type("\x03");
    select(Hit::Token, 2);
    // The digits 2 and 5 after the root are covered by it. + ends the run, so the 1 after it is
    // not under the root.
    type("25+1");
    EXPECT_EQ(answer(), "0E005A80668012005600");
}

TEST_F(FormulaEditorTest, TwoRootSignsNeverStandSideBySide)
{
    type("\x03");
    select(Hit::Token, 2);
    // A second root typed just after the first moves the sign: column 1 is emptied and column 2
    // holds the root.
    type("\x03");
    EXPECT_EQ(editor.grid().cell(1, 1).token, "");
    EXPECT_EQ(editor.grid().cell(2, 1).token, kRoot);
}

// --- Dividers ---

TEST_F(FormulaEditorTest, ADividerClearsItsColumnAndSeparatesTwoFractions)
{
    // Builds 1 over 2 in column 1, 3 over 4 in column 3 and a 9 in column 2. Then a divider goes
    // on column 2, which clears the 9. The divider takes operator keys only, so x is refused and /
    // later replaces +.
    type("1");
    select(Hit::Token, 1, 2);
    type("2");
    select(Hit::Token, 3);
    type("3");
    select(Hit::Token, 3, 2);
    type("4");
    select(Hit::Token, 2);
    type("9");
    select(Hit::Divider, 2);
    type("x+");
    EXPECT_TRUE(editor.selection().divider);
    EXPECT_EQ(editor.grid().cell(2, 1).token, "");
    EXPECT_EQ(answer(), "56005800035E006000");
    type("/");
    EXPECT_EQ(answer(), "56005800075E006000");
}

TEST_F(FormulaEditorTest, ADividerRemovesARootSignJustBeforeIt)
{
    // A root in column 1 loses its sign when a divider is set on column 2.
    type("\x03");
    select(Hit::Divider, 2);
    type("-");
    EXPECT_EQ(editor.grid().cell(1, 1).token, "");
    EXPECT_EQ(answer(), "05");
}

TEST_F(FormulaEditorTest, ATokenTypedIntoADividerColumnRemovesTheDivider)
{
    // A divider on column 1 is removed when a token is typed into that column's token box.
    select(Hit::Divider, 1);
    type("+");
    select(Hit::Token, 1);
    type("5");
    EXPECT_EQ(editor.grid().divider(1), "");
    EXPECT_EQ(answer(), "6600");
}

// --- Delete and Backspace ---

struct EraseCase {
    const char* name;
    Hit::Kind target;
    std::string powerKeys;
    int keyCode;
    std::string hex;
    int columnAfter;
};

class FormulaEraseTest : public FormulaEditorTest, public ::testing::WithParamInterface<EraseCase> {};

TEST_P(FormulaEraseTest, ErasesTheSelectedBox)
{
    const EraseCase& c = GetParam();
    // Each case types 1 2, gives the 2 a power and puts + as a divider on column 3. It then erases
    // one box with the cursor on column 2, or on column 3 for the divider.
    type("12");
    select(Hit::Power, 2);
    type(c.powerKeys);
    select(Hit::Divider, 3);
    type("+");
    select(c.target, c.target == Hit::Divider ? 3 : 2);
    editor.keyDown(c.keyCode);
    EXPECT_EQ(answer(), c.hex);
    EXPECT_EQ(editor.selection().column, c.columnAfter);
}

// Delete keeps the cursor in place, while Backspace steps left. On a power, Delete drops the last
// digit (12 becomes 1) or clears a negative power whole. On a divider it removes the divider.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormulaEraseTest,
    ::testing::Values(EraseCase{"DeleteToken", Hit::Token, "3", FormulaKeys::kDelete, "560003", 2},
                      EraseCase{"BackspaceTokenMovesLeft", Hit::Token, "3", FormulaKeys::kBackspace, "560003", 1},
                      EraseCase{"TwoDigitPowerLosesItsLastDigit", Hit::Power, "12", FormulaKeys::kDelete, "56005A0B03", 2},
                      EraseCase{"NegativePowerIsCleared", Hit::Power, "-3", FormulaKeys::kDelete, "56005A0003", 2},
                      EraseCase{"DividerIsRemoved", Hit::Divider, "", FormulaKeys::kBackspace, "56005A00", 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormulaEditorTest, BackspaceStaysOnTheFirstColumnOfEachSide)
{
    // With the relation after column 2, column 3 is the first column of the right-hand side, so
    // Backspace does not cross the sign.
    editor.setCellCount(12, 2, true);
    editor.keyDown(FormulaKeys::kBackspace);
    EXPECT_EQ(editor.selection().column, 1);
    select(Hit::Token, 3);
    editor.keyDown(FormulaKeys::kBackspace);
    EXPECT_EQ(editor.selection().column, 3);
}

// --- The relation sign ---

TEST_F(FormulaEditorTest, MovingTheRelationSignCutsRootRunsAndKeepsItInsideTheGrid)
{
    // Moving the sign from 6 to 2 keeps the 4 under the root on the left and cuts the 9 out of the
    // run on the right. Positions 8 (the cell count) and 0 are refused, so the sign stays at 2.
    editor.setCellCount(8, 6, true);
    type("\x03");
    select(Hit::Token, 2);
    type("49");
    editor.moveRelation(2);
    EXPECT_EQ(editor.grid().equalsAt, 2);
    EXPECT_TRUE(editor.grid().cell(2, 1).underRoot);
    EXPECT_FALSE(editor.grid().cell(3, 1).underRoot);
    EXPECT_EQ(answer(), "0E006280FF3D7600");
    editor.moveRelation(8);
    editor.moveRelation(0);
    EXPECT_EQ(editor.grid().equalsAt, 2);
}

TEST_F(FormulaEditorTest, ChoosingARelationChangesTheSignThatIsWritten)
{
    editor.setCellCount(12, 1, true);
    type("1=2");
    // The chosen relation changes the stored sign character and is saved to the field at once.
    editor.chooseRelation(2);
    EXPECT_EQ(editor.grid().equalsChar, '\x80');
    EXPECT_EQ(answer(), "5600FF805A00");
    EXPECT_EQ(field.saved.back(), "5600FF805A00");
}

// --- The question page ---

TEST_F(FormulaEditorTest, EveryChangeIsDrawnIntoTheFieldAndSaved)
{
    type("3");
    select(Hit::Token, 1, 2);
    type("4");
    // Each key saves the full answer to the field, and the last page also shows the drawing.
    EXPECT_EQ(field.saved.back(), "5E006000");
    EXPECT_FALSE(field.pageBlank());
}

TEST_F(FormulaEditorTest, OnAnEarlierPageTheAnswerIsSavedButNotDrawn)
{
    // On an earlier page the answer is still saved, but the page stays blank.
    field.lastPage = false;
    type("3");
    EXPECT_EQ(field.saved.back(), "5E00");
    EXPECT_TRUE(field.pageBlank());
}

TEST_F(FormulaEditorTest, WithoutACurrentFieldNothingIsDrawnOrSaved)
{
    field.field.reset();
    type("3");
    EXPECT_TRUE(field.saved.empty());
    EXPECT_TRUE(field.pageBlank());
}

TEST_F(FormulaEditorTest, WipeOutClearsTheGridWithoutTouchingTheField)
{
    type("3");
    const std::size_t saves = field.saved.size();
    // wipeOut empties the grid without saving and keeps the allowed letters. clear() does save,
    // writing an empty answer.
    editor.wipeOut();
    EXPECT_EQ(answer(), "");
    EXPECT_EQ(field.saved.size(), saves);
    EXPECT_TRUE(editor.grid().isAllowed('X'));
    editor.clear();
    EXPECT_EQ(field.saved.back(), "");
}

TEST_F(FormulaEditorTest, DataWithTokenZeroIsReported)
{
    // Data holding a zero token shows a prompter message and places nothing.
    editor.setExternalData("0200", true, false, true);
    EXPECT_EQ(prompter.shown, (std::vector<std::string>{"bits=0!"}));
    EXPECT_EQ(answer(), "");
}

struct ExternalCase {
    const char* name;
    // The optional second and third arguments of setExternalData; the later fields are the
    // expected outcomes.
    std::optional<bool> allowAllTerms;
    std::optional<bool> plotIt;
    bool placed;
    bool drawn;
    bool lettersAdded;
    std::size_t termEntries;
};

class FormulaExternalDataTest : public FormulaEditorTest, public ::testing::WithParamInterface<ExternalCase> {};

TEST_P(FormulaExternalDataTest, PlacesDrawsAndOffersAsAsked)
{
    const ExternalCase& c = GetParam();
    field.lastPage = false;   // keeps the field drawing off the page
    field.page.moveTo(200, 60);
    editor.setExternalData("DA0C5600", c.allowAllTerms, c.plotIt, false);
    EXPECT_EQ(editor.rawData(), "DA0C5600");
    EXPECT_EQ(answer(), c.placed ? "DA0C5600" : "");
    EXPECT_EQ(!field.pageBlank(), c.drawn);
    // X is allowed either through the data's own letters or through the full 26-letter list.
    EXPECT_EQ(editor.grid().isAllowed('X'), c.lettersAdded || c.termEntries == 26);
    EXPECT_EQ(editor.termEntries().size(), c.termEntries);
}

// Data is placed only when allowAllTerms is true, and drawn only when plotIt is true. True with
// true offers no letters, and true with no plotIt offers all 26. The other rows offer the data's
// single letter.
INSTANTIATE_TEST_SUITE_P(Cases, FormulaExternalDataTest,
                         ::testing::Values(ExternalCase{"PlaceAndOffer", true, false, true, false, true, 1},
                                           ExternalCase{"PlaceAndPlot", true, true, true, true, false, 0},
                                           ExternalCase{"PlaceAndOfferEveryLetter", true, std::nullopt, true, false, false, 26},
                                           ExternalCase{"PlotAndOffer", false, true, false, true, true, 1},
                                           ExternalCase{"OfferOnly", std::nullopt, std::nullopt, false, false, true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormulaEditorTest, RemapTermsKeepsTheLettersOfferedBefore)
{
    // A true fourth argument adds to the letters offered before, listed in letter order rather
    // than the order offered. False replaces them with the data's own letters.
    editor.setExternalData("7A00", false, false, true);   // A
    editor.setExternalData("7E00", false, false, true);   // B
    EXPECT_EQ(editor.termEntries(), (std::vector<char>{'A', 'B', 'X'}));
    editor.setExternalData("7E00", false, false, false);
    EXPECT_EQ(editor.termEntries(), (std::vector<char>{'B'}));
}

TEST_F(FormulaEditorTest, SetExternalDataGoesBackToTheScriptsCellCount)
{
    editor.setCellCount(4, 0, false);
    // Six tokens grow the grid past the script's 4 cells to 6. Shorter data brings it back to the
    // 4 set by setCellCount.
    editor.setExternalData("560056005600560056005600", true, false, true);
    EXPECT_EQ(editor.grid().cellCount, 6);
    editor.setExternalData("5600", true, false, true);
    EXPECT_EQ(editor.grid().cellCount, 4);
}

// A formula with no relation sign, wider than the left-hand side the script gave, keeps its
// meaning: the sign moves past it instead of splitting it.
TEST_F(FormulaEditorTest, AFormulaWithoutARelationSignIsNotSplitByTheGridsSign)
{
    const std::string formula = "5E002600DA0012005A002A001600DA00";   // 3(X + 2) - X
    for (int cells : {12, 8}) {
        SCOPED_TRACE(cells);
        // For this eight-token formula the sign is pushed to column 8 or beyond, and it stays
        // inside the grid.
        editor.setCellCount(cells, 3, true);
        editor.setExternalData(formula, true, false, true);
        EXPECT_EQ(answer(), formula);
        EXPECT_GE(editor.grid().equalsAt, 8);
        EXPECT_LT(editor.grid().equalsAt, editor.grid().cellCount);
        EXPECT_EQ(field.saved.back(), formula);
    }
    // A sign the script put beyond the grid's last column: the grid grows for the formula, and the
    // sign still goes right of all of it.
    for (int at : {6, 7}) {
        SCOPED_TRACE(at);
        editor.setCellCount(4, at, true);
        editor.setExternalData(formula, true, false, true);
        EXPECT_EQ(answer(), formula);
        EXPECT_GE(editor.grid().equalsAt, 8);
        EXPECT_LT(editor.grid().equalsAt, editor.grid().cellCount);
    }
    // A formula that fits stays left of the sign, wherever the script put it.
    editor.setCellCount(12, 6, true);
    editor.setExternalData("5E00", true, false, true);
    EXPECT_EQ(editor.grid().equalsAt, 6);
}

TEST_F(FormulaEditorTest, SetOutputDrawsAtThePenAndLeavesTheGridAlone)
{
    type("7");
    field.page.moveTo(10, 80);
    // setOutput draws at the current pen and moves it by the width it returns. The answer grid
    // still holds 7, and the output's letter becomes allowed.
    const int width = editor.setOutput("7E00");   // B
    EXPECT_GT(width, 0);
    EXPECT_EQ(field.page.currentX(), 10 + width);
    EXPECT_EQ(answer(), "6E00");
    EXPECT_TRUE(editor.grid().isAllowed('B'));
}

TEST_F(FormulaEditorTest, SetOutputOffersNoLettersAfterDataThatAllowedAll)
{
    // The data allows every letter and the list is then emptied by hand; setOutput must not add B
    // afterwards.
    editor.setExternalData("", true, std::nullopt, false);
    editor.grid().allowedTerms = {};
    editor.setOutput("7E00");
    EXPECT_FALSE(editor.grid().isAllowed('B'));
}

TEST_F(FormulaEditorTest, FocusShowsAndHidesTheSelection)
{
    // With nothing selected, gaining focus selects column 1 and shows it. removeLastCellSelected
    // hides the selection, and selectLastCellSelected shows it again.
    editor.clearSelection();
    editor.focusGained();
    EXPECT_EQ(editor.selection().column, 1);
    EXPECT_TRUE(editor.selection().shown);
    editor.removeLastCellSelected();
    EXPECT_FALSE(editor.selection().shown);
    editor.selectLastCellSelected();
    EXPECT_TRUE(editor.selection().shown);
}

} // namespace
