/*
 * Checks the calculator's number text routines. It formats a double to at most fifteen significant
 * digits with a chosen decimal separator, and parses plain and E-notation text back. It also reads
 * and writes fractions whose parts are joined by the fraction separator byte. The formatting and
 * parsing cases are table rows fed to parameterised tests, so a new case needs only one more row.
 */
#include "tools/CalculatorFractions.h"
#include "tools/CalculatorNumbers.h"
#include "tools/NumberTexts.h"
#include <gtest/gtest.h>
#include <cmath>

namespace {

struct TextCase {
    double value;
    char separator;
    const char* text;
};

class NumberText : public testing::TestWithParam<TextCase> {};

TEST_P(NumberText, UsesFifteenSignificantDigits)
{
    EXPECT_EQ(calculatorNumberText(GetParam().value, GetParam().separator), GetParam().text);
}

// These rows cover the switch between plain and E notation. 1/300, 1e15 and 1.5e20 print in E form
// with a signed exponent, while 0.001 and the fifteen-digit 123456789012345 stay plain. Negative
// zero prints without a sign, and 0.1 + 0.2 rounds to 0.3 at fifteen digits.
INSTANTIATE_TEST_SUITE_P(Cases, NumberText, testing::Values(
    TextCase{0.0, '.', "0"},
    TextCase{-0.0, '.', "0"},
    TextCase{120, '.', "120"},
    TextCase{-2.5, '.', "-2.5"},
    TextCase{0.5, ',', "0,5"},
    TextCase{1.0 / 3, '.', "0.333333333333333"},
    TextCase{1.0 / 300, '.', "3.33333333333333E-03"},
    TextCase{0.001, '.', "0.001"},
    TextCase{1.5e20, '.', "1.5E+20"},
    TextCase{1e15, '.', "1E+15"},
    TextCase{123456789012345.0, '.', "123456789012345"},
    TextCase{1e-100, ',', "1E-100"},
    TextCase{0.1 + 0.2, '.', "0.3"}));

// The value field is compared only when valid is true.
struct ParseCase {
    const char* text;
    char separator;
    bool valid;
    double value;
};

class NumberParse : public testing::TestWithParam<ParseCase> {};

TEST_P(NumberParse, ReadsPlainAndENotation)
{
    const auto value = parseCalculatorNumber(GetParam().text, GetParam().separator);
    // ASSERT ends the case when validity disagrees, so the dereference below runs only when a
    // value is present.
    ASSERT_EQ(value.has_value(), GetParam().valid) << GetParam().text;
    if (value) {
        EXPECT_DOUBLE_EQ(*value, GetParam().value) << GetParam().text;
    }
}

// Empty text and a lone separator read as zero, and a trailing space or trailing separator is
// tolerated. '.' is accepted even when ',' is the separator. A bare E, a lone minus, a stray
// letter, an exponent without digits, a non-ASCII byte and an exponent beyond double range are all
// refused.
INSTANTIATE_TEST_SUITE_P(Cases, NumberParse, testing::Values(
    ParseCase{"12", '.', true, 12},
    ParseCase{"3.", '.', true, 3},
    ParseCase{"0,5", ',', true, 0.5},
    ParseCase{"0.5", ',', true, 0.5},
    ParseCase{"-1.5E+03 ", '.', true, -1500},
    ParseCase{"", '.', true, 0},
    ParseCase{".", '.', true, 0},
    ParseCase{"E.", '.', false, 0},
    ParseCase{"E", '.', false, 0},
    ParseCase{"-", '.', false, 0},
    ParseCase{"12a", '.', false, 0},
    ParseCase{"1.5E+", '.', false, 0},
    ParseCase{"1\xC0" "2", '.', false, 0},
    ParseCase{"1E+999", '.', false, 0}));

// A one-character string holding the fraction separator byte, used to build texts such as 3,
// separator, 4.
const std::string kSep(1, NumberCodes::byte(NumberCodes::kFractionSeparator));

TEST(FractionText, ParsesOneAndTwoSeparators)
{
    const auto quarter = parseFractionText("3" + kSep + "4", '.');
    ASSERT_TRUE(quarter);
    EXPECT_DOUBLE_EQ(quarter->value, 0.75);
    EXPECT_DOUBLE_EQ(quarter->denominator, 4);
    // With two separators the first part is the whole number, so 2 + 3/4 = 2.75. A trailing point
    // on the denominator is allowed.
    const auto mixed = parseFractionText("2" + kSep + "3" + kSep + "4.", '.');
    ASSERT_TRUE(mixed);
    EXPECT_DOUBLE_EQ(mixed->value, 2.75);
    // The sign applies to the whole mixed number: -(2 + 1/4) = -2.25, not -2 + 1/4.
    const auto negative = parseFractionText("-2" + kSep + "1" + kSep + "4", '.');
    ASSERT_TRUE(negative);
    EXPECT_DOUBLE_EQ(negative->value, -2.25);
}

TEST(FractionText, RefusesMissingOrZeroDenominators)
{
    EXPECT_FALSE(parseFractionText("3" + kSep, '.'));
    EXPECT_FALSE(parseFractionText("3" + kSep + ".", '.'));
    EXPECT_FALSE(parseFractionText("3" + kSep + "0", '.'));
    EXPECT_FALSE(parseFractionText("3" + kSep + "0.0", '.'));
    // Three separators are refused, and so is text with no separator at all.
    EXPECT_FALSE(parseFractionText("1" + kSep + "2" + kSep + "3" + kSep + "4", '.'));
    EXPECT_FALSE(parseFractionText("12", '.'));
}

TEST(FractionText, FormOfAResultIsReducedAndFitsTheDisplay)
{
    // The value times the given denominator must be whole (1.5 × 4 = 6), and the result is then
    // reduced. So 6/4 prints as 1 1/2, and -0.75 × 8 = -6 eighths prints as -3/4.
    EXPECT_EQ(fractionTextOf(5.0 / 6, 6, '.'), "5" + kSep + "6");
    EXPECT_EQ(fractionTextOf(1.5, 4, '.'), "1" + kSep + "1" + kSep + "2");
    EXPECT_EQ(fractionTextOf(-0.75, 8, '.'), "-3" + kSep + "4");
    EXPECT_FALSE(fractionTextOf(2, 4, '.'));              // whole numbers stay decimal
    EXPECT_FALSE(fractionTextOf(0.3, 4, '.'));            // not a whole number of quarters
    EXPECT_FALSE(fractionTextOf(0.5, 1, '.'));
    EXPECT_FALSE(fractionTextOf(1234567.5, 2, '.'));      // 1234567À1À2 is too long
}

} // namespace
