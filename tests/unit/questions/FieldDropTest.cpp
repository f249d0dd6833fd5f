/*
 * Checks FieldDrop::putValue, which writes a pasted or dropped value into an answer field
 * according to the value's flags and the decimal separator, and returns whether the field changed.
 * Each case gives the field before and after; a refused value must leave both text and unit marker
 * untouched and return false. The last group then presses keys on the result through
 * pressFieldKeys, checking that whatever putValue left can still be edited by the key handlers.
 */
#include "FieldKeyPresses.h"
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
    // ToolTextFlags bits; with Number | Unit the value is a number, a comma, then a unit marker,
    // so "1,5,>cm" in a comma locale splits at its last comma.
    int flags;
    const char* value;
    // The decimal separator in use; a number written with the other character is refused.
    char separator;
    const char* expectText;
    const char* expectMarker;
    // The expected return, false whenever text and marker are left as they were, as in
    // sameFormulaAgain.
    bool changed;
};

class FieldDropTest : public ::testing::TestWithParam<DropCase> {};

TEST_P(FieldDropTest, PayloadGivesTheFieldText)
{
    const DropCase& c = GetParam();
    // A fresh field for each case, with only its type, marker and text set.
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

// A marker starting with > goes after the number, and one starting with < goes in front of it. On
// a negative number the pound marker gains the minus, which is then written before the symbol. A
// new unit replaces the old one, a trailing separator is dropped, and a letter field refuses units
// and returns false.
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

// Dropped numbers keep any unit already in the field. Calculator exponents are rewritten as
// standard form with a two-digit superscript exponent, padding a single digit, and a one-digit
// displayed exponent is padded the same way. Free text, tiles, and numbers aimed at a letter field
// are refused.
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

// Each field takes only its own kind: tiles into letter fields, formulas into formula fields, hot
// spots into picture fields. Tile text is kept as it comes, trailing blank or not, while a picture
// field gets no blank. Dropping the formula already there returns false.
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

// Whatever the clipboard holds reaches a number field only when its keys could have typed it.
// "\xD7" is ×, "\x86".."\x8F" the superscript digits 0..9, "\xBB" the superscript minus, "\xBE"
// the calculator's exponent gap, "\xC0" its fraction separator.
INSTANTIATE_TEST_SUITE_P(
    Refused, FieldDropTest,
    ::testing::Values(
        DropCase{"timesWithoutExponent", N, "", "7 ", Number, "5\xD7", '.', "7 ", "", false},
        DropCase{"letters", N, "", "7 ", Number, "abc", '.', "7 ", "", false},
        DropCase{"numberThenLetters", N, "", "7 ", Number, "12abc", '.', "7 ", "", false},
        DropCase{"twoSeparators", N, "", "7 ", Number, "1.2.3", '.', "7 ", "", false},
        DropCase{"elevenDigits", N, "", "7 ", Number, "12345678901", '.', "7 ", "", false},
        DropCase{"commaInPointLocale", N, "", "7 ", Number, "1,5", '.', "7 ", "", false},
        DropCase{"pointInCommaLocale", N, "", "7 ", Number, "1.5", ',', "7 ", "", false},
        DropCase{"threeExponentDigits", N, "", "7 ", Number, "3\xD7" "10\x86\x86\x86", '.', "7 ", "", false},
        DropCase{"notTimesTen", N, "", "7 ", Number, "3\xD7" "11\x86\x86", '.', "7 ", "", false},
        DropCase{"standardFormWithoutMantissa", N, "", "7 ", Number, "\xD7" "10\x86\x86", '.', "7 ", "", false},
        DropCase{"separatorBeforeStandardForm", N, "", "7 ", Number, "3.\xD7" "10\x86\x86", '.', "7 ", "", false},
        DropCase{"twoSigns", N, "", "7 ", Number, "--5", '.', "7 ", "", false},
        DropCase{"plusSign", N, "", "7 ", Number, "+5", '.', "7 ", "", false},
        DropCase{"empty", N, "", "7 ", Number, "", '.', "7 ", "", false},
        DropCase{"signAlone", N, "", "7 ", Number, "-", '.', "7 ", "", false},
        DropCase{"fraction", N, "", "7 ", Number, "3\xC0" "4", '.', "7 ", "", false},
        DropCase{"calculatorThreeDigitExponent", N, "", "7 ", Number, "1.5\xBE-123", '.', "7 ", "", false},
        DropCase{"calculatorGapWithoutMantissa", N, "", "7 ", Number, "\xBE\xBE" "12", '.', "7 ", "", false},
        DropCase{"unitWithDigit", N, ">cm", "7cm ", Number | Unit, "12,>c3", '.', "7cm ", ">cm", false},
        DropCase{"unitWithComma", N, "", "7 ", Number | Unit, "12,>cm,>mm", '.', "7 ", "", false},
        DropCase{"numberOfLettersWithUnit", N, "", "7 ", Number | Unit, "abc,>cm", '.', "7 ", "", false},
        DropCase{"unitWithoutSymbol", N, "", "7 ", Unit, ">", '.', "7 ", "", false},
        DropCase{"unitWithoutMarker", N, "", "7 ", Unit, "cm", '.', "7 ", "", false},
        DropCase{"unitWithBlank", N, "", "7 ", Unit, ">c m", '.', "7 ", "", false},
        DropCase{"unitStartingSuperscript", N, "", "7 ", Unit, ">\x88", '.', "7 ", "", false},
        DropCase{"pictureThatIsNoHotSpot", P, "", "", Picture, "abc", '.', "", "", false},
        DropCase{"pictureZero", P, "", "", Picture, "0", '.', "", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

// Ten digits are the limit, with the sign and separator not counted, and leading zeros stay.
INSTANTIATE_TEST_SUITE_P(
    TypableAccepted, FieldDropTest,
    ::testing::Values(
        DropCase{"tenDigitsAndSign", N, "", "", Number, "-1234567890", '.', "-1234567890 ", "", true},
        DropCase{"tenDigitsAndSeparator", N, "", "", Number, "123456789.0", '.', "123456789.0 ", "", true},
        DropCase{"leadingZerosKept", N, "", "", Number, "0012", '.', "0012 ", "", true},
        DropCase{"negativeStandardForm", N, "", "", Number, "-3\xD7" "10\xBB\x86\x8B", '.',
                 "-3\xD7" "10\xBB\x86\x8B ", "", true},
        DropCase{"commaLocaleNumber", N, "", "", Number, "4,5", ',', "4,5 ", "", true},
        DropCase{"squaredUnit", N, "", "", Number | Unit, "12,>m/s\x88", '.', "12m/s\x88 ", ">m/s\x88", true}),
    [](const auto& info) { return std::string(info.param.name); });

// A pasted or dropped value, then the keys the pupil types next: the field always stays one the
// keys understand, and no key fails on it.
struct PasteThenKeysCase {
    const char* name;
    const char* marker;
    const char* text;
    // Flags of the pasted value, used as in DropCase.
    int flags;
    const char* value;
    char separator;
    const char* keys;        // '<' Backspace, '!' Delete, anything else typed
    const char* expectText;
    const char* expectMarker;
};

class PasteThenKeysTest : public ::testing::TestWithParam<PasteThenKeysCase> {};

TEST_P(PasteThenKeysTest, KeysAfterThePasteActOnAWellFormedField)
{
    const PasteThenKeysCase& c = GetParam();
    QuestionLayout::AnswerField field;
    field.type = QuestionLayout::Number;
    field.unitMarker = c.marker;
    field.text = c.text;
    // The return is ignored: refused pastes are part of these cases, and only the field they leave
    // matters.
    FieldDrop::putValue(field, c.flags, c.value, c.separator);
    // Every key must work on the field, whatever the paste left behind.
    ASSERT_NO_THROW(pressFieldKeys(field, c.keys, c.separator));
    EXPECT_EQ(field.text, c.expectText);
    EXPECT_EQ(field.unitMarker, c.expectMarker);
}

// A refused paste leaves the old field, so 7 then minus gives -7, and an empty field with 5 then
// minus gives -5. A pasted one-digit exponent must come out padded, so a typed 1 shifts in after
// it as with typed keys. Backspace after a calculator exponent removes the whole standard form. A
// unit pasted after 12 takes a minus into its marker just as typed pounds do, and a pasted -5 in a
// pound field loses its sign along with its last digit.
INSTANTIATE_TEST_SUITE_P(
    Keys, PasteThenKeysTest,
    ::testing::Values(
        PasteThenKeysCase{"brokenStandardFormThenSign", "", "7 ", Number, "5\xD7", '.', "-", "-7 ", ""},
        PasteThenKeysCase{"brokenStandardFormThenDigit", "", "", Number, "5\xD7", '.', "5-", "-5 ", ""},
        PasteThenKeysCase{"lettersThenDigit", "", "7 ", Number, "abc", '.', "5", "75 ", ""},
        PasteThenKeysCase{"standardFormThenSign", "", "", Number, "3\xD7" "10\x86\x8B", '.', "-",
                          "3\xD7" "10\xBB\x86\x8B ", ""},
        PasteThenKeysCase{"singleExponentDigitThenDigit", "", "", Number, "3\xD7" "10\x8B", '.', "1",
                          "3\xD7" "10\x8B\x87 ", ""},
        PasteThenKeysCase{"tenDigitsThenDigit", "", "", Number, "-1234567890", '.', "1", "-1234567890 ", ""},
        PasteThenKeysCase{"separatorThenSecondSeparator", "", "", Number, "12.5", '.', ".<", "12. ", ""},
        PasteThenKeysCase{"calculatorStandardFormThenBackspace", "", "", Number, "1.5\xBE-03", '.', "<", "1.5 ", ""},
        PasteThenKeysCase{"numberWithUnitThenDigitAndDelete", "", "", Number | Unit, "12,>cm", '.', "3!", "123 ", ""},
        PasteThenKeysCase{"refusedUnitThenDigit", "", "7 ", Number | Unit, "12,>c3", '.', "4", "74 ", ""},
        PasteThenKeysCase{"poundsThenSign", "", "12 ", Unit, "<\xA3", '.', "-", "-\xA3" "12 ", "<-\xA3"},
        PasteThenKeysCase{"refusedUnitThenStandardForm", "", "12 ", Unit, ">\x88", '.', "X",
                          "12\xD7" "10\x86\x86 ", ""},
        PasteThenKeysCase{"pointRefusedInCommaLocale", "", "", Number, "4.5", ',', "4,5", "4,5 ", ""},
        PasteThenKeysCase{"numberIntoPoundsThenBackspace", "<\xA3", "\xA3 ", Number, "-5", '.', "<", "\xA3 ", "<\xA3"}),
    [](const auto& info) { return std::string(info.param.name); });
} // namespace
