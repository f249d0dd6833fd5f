/*
 * Checks FieldEditing's key handlers on single answer fields. Each case sets up a field's type,
 * unit marker and text, presses a string of keys through pressFieldKeys, and compares the final
 * text and marker. Cases cover number typing, standard form, signs, Backspace and Delete, units
 * before and after the number, and letter fields.
 */
#include "FieldKeyPresses.h"
#include <gtest/gtest.h>
#include <string>

namespace {
// Number texts in the program's own codes: "\xD7" is ×, "\x86".."\x8F" the superscript digits
// 0..9, "\xBB" the superscript minus, "\xA3" the pound sign.
struct KeyCase {
    const char* name;
    int type;
    const char* marker;     // the field's unit marker before the keys
    const char* text;       // the field's text before the keys
    // The decimal separator for the case; only this character is taken as one, and the other is
    // ignored.
    char separator;
    const char* keys;       // '<' Backspace, '!' Delete, anything else typed
    const char* expectText;
    const char* expectMarker;
};

class FieldKeysTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(FieldKeysTest, KeySequenceGivesTheFieldText)
{
    const KeyCase& c = GetParam();
    QuestionLayout::AnswerField field;
    field.type = c.type;
    field.unitMarker = c.marker;
    field.text = c.text;
    // Keys are pressed in order, each one acting on the field the previous key left.
    pressFieldKeys(field, c.keys, c.separator);
    EXPECT_EQ(field.text, c.expectText);
    EXPECT_EQ(field.unitMarker, c.expectMarker);
}

constexpr int N = QuestionLayout::Number;
constexpr int L = QuestionLayout::Letter;
constexpr int O = QuestionLayout::Other;

// A number with text ends in a blank, and an emptied field has none. Digits stop at ten, with the
// separator not counted, and a second separator or a letter is ignored. Minus toggles the sign. X
// starts standard form with exponent 00, and each digit shifts in from the right so two are kept.
// After X, minus toggles the exponent's sign and Backspace removes the whole standard form. A
// Backspace that leaves zero drops the sign: -5 empties, and -0.5 gives 0.
INSTANTIATE_TEST_SUITE_P(
    Number, FieldKeysTest,
    ::testing::Values(
        KeyCase{"digitsAndSeparator", N, "", "", '.', "12.5", "12.5 ", ""},
        KeyCase{"secondSeparatorRefused", N, "", "", '.', "12.5.", "12.5 ", ""},
        KeyCase{"commaLocale", N, "", "", ',', "12,5,", "12,5 ", ""},
        KeyCase{"pointIgnoredInCommaLocale", N, "", "", ',', "1.5", "15 ", ""},
        KeyCase{"eleventhDigitRefused", N, "", "", '.', "12345678901", "1234567890 ", ""},
        KeyCase{"separatorAllowsOneMore", N, "", "", '.', "123456789.01", "123456789.0 ", ""},
        KeyCase{"signOnAndOff", N, "", "", '.', "--", "", ""},
        KeyCase{"signBeforeDigits", N, "", "", '.', "-5", "-5 ", ""},
        KeyCase{"signOnANumber", N, "", "12 ", '.', "-", "-12 ", ""},
        KeyCase{"standardForm", N, "", "", '.', "3X5", "3\xD7" "10\x86\x8B ", ""},
        KeyCase{"exponentShifts", N, "", "", '.', "3X51", "3\xD7" "10\x8B\x87 ", ""},
        KeyCase{"exponentSign", N, "", "", '.', "3X51-", "3\xD7" "10\xBB\x8B\x87 ", ""},
        KeyCase{"exponentSignTwice", N, "", "", '.', "3X5--", "3\xD7" "10\x86\x8B ", ""},
        KeyCase{"backspaceRemovesStandardForm", N, "", "", '.', "3X51-<", "3 ", ""},
        KeyCase{"secondXIgnored", N, "", "", '.', "3xX", "3\xD7" "10\x86\x86 ", ""},
        KeyCase{"xDropsTrailingSeparator", N, "", "", '.', "3.x", "3\xD7" "10\x86\x86 ", ""},
        KeyCase{"xWithoutNumber", N, "", "", '.', "x", "", ""},
        KeyCase{"lettersIgnored", N, "", "", '.', "4a", "4 ", ""},
        KeyCase{"otherTypeTypesNumbers", O, "", "", '.', "7.5", "7.5 ", ""},
        KeyCase{"backspaceLastDigit", N, "", "12.5 ", '.', "<", "12. ", ""},
        KeyCase{"backspaceSeparator", N, "", "12.5 ", '.', "<<", "12 ", ""},
        KeyCase{"backspaceToEmpty", N, "", "7 ", '.', "<", "", ""},
        KeyCase{"backspaceLeavesZeroSignGoes", N, "", "-5 ", '.', "<", "", ""},
        KeyCase{"backspaceNegativeFraction", N, "", "-0.5 ", '.', "<", "0. ", ""},
        KeyCase{"backspaceInCommaLocale", N, "", "2,5 ", ',', "<<", "2 ", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Digits go in before a unit written after the number, and the ten-digit limit ignores the unit's
// letters. Delete removes the unit and clears the marker but keeps any sign on the number. With
// pounds, minus moves between the marker and the text. Backspace down to zero leaves the bare
// pound sign with its plain marker.
INSTANTIATE_TEST_SUITE_P(
    Units, FieldKeysTest,
    ::testing::Values(
        KeyCase{"digitBeforeUnitAfter", N, ">cm", "12cm ", '.', "3", "123cm ", ">cm"},
        KeyCase{"firstDigitBeforeUnitText", N, ">cm", "cm ", '.', "5", "5cm ", ">cm"},
        KeyCase{"deleteUnitAfter", N, ">cm", "12cm ", '.', "!", "12 ", ""},
        KeyCase{"deleteUnitAlone", N, ">cm", "cm ", '.', "!", "", ""},
        KeyCase{"deleteWithoutUnit", N, "", "12 ", '.', "!", "12 ", ""},
        KeyCase{"standardFormKeepsUnitAfter", N, ">cm", "3cm ", '.', "x5", "3\xD7" "10\x86\x8B" "cm ", ">cm"},
        KeyCase{"poundsDigits", N, "<\xA3", "\xA3 ", '.', "12", "\xA3" "12 ", "<\xA3"},
        KeyCase{"poundsSign", N, "<\xA3", "\xA3" "12 ", '.', "-", "-\xA3" "12 ", "<-\xA3"},
        KeyCase{"poundsSignTwice", N, "<\xA3", "\xA3" "12 ", '.', "--", "\xA3" "12 ", "<\xA3"},
        KeyCase{"deletePounds", N, "<\xA3", "\xA3" "12 ", '.', "!", "12 ", ""},
        KeyCase{"deleteNegativePoundsKeepsSign", N, "<-\xA3", "-\xA3" "12 ", '.', "!", "-12 ", ""},
        KeyCase{"backspaceToZeroPounds", N, "<-\xA3", "-\xA3" "5 ", '.', "<", "\xA3 ", "<\xA3"},
        KeyCase{"digitLimitCountsWithoutMarker", N, ">cm", "123456789cm ", '.', "12", "1234567891cm ", ">cm"}),
    [](const auto& info) { return std::string(info.param.name); });

// A letter field holds one lower-case letter: each new letter replaces the old one, and capitals,
// digits and minus are ignored.
INSTANTIATE_TEST_SUITE_P(
    Letter, FieldKeysTest,
    ::testing::Values(KeyCase{"letterReplaces", L, "", "", '.', "bc", "c ", ""},
                      KeyCase{"capitalsAndDigitsIgnored", L, "", "", '.', "B7-", "", ""},
                      KeyCase{"backspaceEmpties", L, "", "b ", '.', "<", "", ""},
                      KeyCase{"deleteEmpties", L, "", "b ", '.', "!", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });
} // namespace
