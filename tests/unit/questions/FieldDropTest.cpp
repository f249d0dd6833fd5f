#include "questions/FieldDrop.h"
#include "tools/ToolClipboardText.h"
#include <gtest/gtest.h>
#include <string>

namespace {
using namespace ToolTextFlags;

struct DropCase {
    const char* name;
    int type;
    const char* marker;
    const char* text;
    int flags;
    const char* value;
    char separator;
    const char* expectText;
    const char* expectMarker;
    bool changed;
};

class FieldDropTest : public ::testing::TestWithParam<DropCase> {};

TEST_P(FieldDropTest, PayloadGivesTheFieldText)
{
    const DropCase& c = GetParam();
    QuestionLayout::AnswerField field;
    field.type = c.type;
    field.unitMarker = c.marker;
    field.text = c.text;
    EXPECT_EQ(FieldDrop::putValue(field, c.flags, c.value, c.separator), c.changed);
    EXPECT_EQ(field.text, c.expectText);
    EXPECT_EQ(field.unitMarker, c.expectMarker);
}

constexpr int N = QuestionLayout::Number;
constexpr int L = QuestionLayout::Letter;
constexpr int P = QuestionLayout::Picture;
constexpr int F = QuestionLayout::Formula;

INSTANTIATE_TEST_SUITE_P(
    Units, FieldDropTest,
    ::testing::Values(
        DropCase{"unitAfterJoinsNumber", N, "", "12 ", Unit, ">cm", '.', "12cm ", ">cm", true},
        DropCase{"poundsGoInFront", N, "", "12 ", Unit, "<\xA3", '.', "\xA3" "12 ", "<\xA3", true},
        DropCase{"negativeTakesNegativePounds", N, "", "-12 ", Unit, "<\xA3", '.', "-\xA3" "12 ", "<-\xA3", true},
        DropCase{"unitReplacesPounds", N, "<\xA3", "\xA3" "12 ", Unit, ">cm", '.', "12cm ", ">cm", true},
        DropCase{"unitReplacesUnit", N, ">cm", "12cm ", Unit, ">m\x88", '.', "12m\x88 ", ">m\x88", true},
        DropCase{"unitDropsTrailingSeparator", N, "", "12. ", Unit, ">cm", '.', "12cm ", ">cm", true},
        DropCase{"unitOnEmptyField", N, "", "", Unit, ">cm", '.', "cm ", ">cm", true},
        DropCase{"unitKeepsStandardForm", N, "", "3\xD7" "10\xBB\x86\x8B ", Unit, ">cm", '.',
                 "3\xD7" "10\xBB\x86\x8B" "cm ", ">cm", true},
        DropCase{"unitKeepsCommaNumber", N, "", "2,5 ", Unit, ">kg", ',', "2,5kg ", ">kg", true},
        DropCase{"unitIntoLetterField", L, "", "b ", Unit, ">cm", '.', "b ", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Numbers, FieldDropTest,
    ::testing::Values(
        DropCase{"numberReplaces", N, "", "5 ", Number, "12", '.', "12 ", "", true},
        DropCase{"numberKeepsFieldUnit", N, ">cm", "5cm ", Number, "12", '.', "12cm ", ">cm", true},
        DropCase{"numberIntoPoundsField", N, "<\xA3", "\xA3" "5 ", Number, "12", '.', "\xA3" "12 ", "<\xA3", true},
        DropCase{"trailingSeparatorDropped", N, "", "", Number, "7.", '.', "7 ", "", true},
        DropCase{"numberWithUnit", N, "", "", Number | Unit, "12,>cm", '.', "12cm ", ">cm", true},
        DropCase{"amountOfPounds", N, "", "", Number | Unit, "3.20,<\xA3", '.', "\xA3" "3.20 ", "<\xA3", true},
        DropCase{"negativePounds", N, "", "", Number | Unit, "12,<-\xA3", '.', "-\xA3" "12 ", "<-\xA3", true},
        DropCase{"commaLocaleNumberWithUnit", N, "", "", Number | Unit, "1,5,>cm", ',', "1,5cm ", ">cm", true},
        DropCase{"calculatorNegativeExponent", N, "", "12 ", Number, "1.5\xBE-03", '.', "1.5\xD7" "10\xBB\x86\x89 ", "",
                 true},
        DropCase{"calculatorPositiveExponent", N, "", "12 ", Number, "1.5\xBE\xBE" "12", '.', "1.5\xD7" "10\x87\x88 ",
                 "", true},
        DropCase{"calculatorSingleDigitExponentPadded", N, "", "", Number, "4\xBE\xBE" "7", '.', "4\xD7" "10\x86\x8D ",
                 "", true},
        DropCase{"displayStandardFormPadded", N, "", "", Number, "2\xD7" "10\xBB\x89", '.', "2\xD7" "10\xBB\x86\x89 ",
                 "", true},
        DropCase{"numberIntoLetterField", L, "", "", Number, "12", '.', "", "", false},
        DropCase{"freeTextIntoNumberField", N, "", "5 ", FreeText, "Add", '.', "5 ", "", false},
        DropCase{"tileIntoNumberField", N, "", "5 ", Letter, "x", '.', "5 ", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Others, FieldDropTest,
    ::testing::Values(DropCase{"tileIntoLetterField", L, "", "", Letter, "y", '.', "y ", "", true},
                      DropCase{"tileWithSpaceKeptAsIs", L, "", "", Letter, "y ", '.', "y ", "", true},
                      DropCase{"formulaIntoFormulaField", F, "", "", Formula, "a+b", '.', "a+b ", "", true},
                      DropCase{"sameFormulaAgain", F, "", "a+b ", Formula, "a+b", '.', "a+b ", "", false},
                      DropCase{"numberIntoFormulaField", F, "", "", Number, "12", '.', "", "", false},
                      DropCase{"formulaIntoNumberField", N, "", "", Formula, "a+b", '.', "", "", false},
                      DropCase{"hotSpotIntoPictureField", P, "", "", Picture, "3", '.', "3", "", true},
                      DropCase{"numberIntoPictureField", P, "", "", Number, "3", '.', "", "", false}),
    [](const auto& info) { return std::string(info.param.name); });
} // namespace
