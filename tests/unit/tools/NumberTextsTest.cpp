/*
 * Tests the number-text helpers: finding where a leading number ends, turning plain digits and
 * minus into their raised codes and back, and rewriting standard form as E notation. Every input
 * and expectation is written in the readable markup that codes() turns into the real byte codes,
 * so each case reads as it would look on screen.
 */
#include "tools/NumberTexts.h"
#include <gtest/gtest.h>

namespace {

using NumberCodes::byte;

// Test texts are written readably: "^d" is superscript digit d, "~" the superscript minus,
// "|" the exponent gap and "x" the multiplication sign (code 215).
std::string codes(std::string_view readable)
{
    // Walks the readable text once, building the byte codes; each marker becomes one byte and
    // everything else is copied as it is.
    std::string bytes;
    for (std::size_t i = 0; i < readable.size(); ++i) {
        const char c = readable[i];
        // A "^" only counts as a marker when a character follows it, so a trailing "^" falls to
        // the last branch and stays a literal "^".
        if (c == '^' && i + 1 < readable.size()) {
            // The pre-increment takes the digit and moves past it in one step; "^3" becomes
            // kSuperscriptZero + 3, so the loop does not see the 3 again.
            bytes += byte(static_cast<unsigned char>(NumberCodes::kSuperscriptZero + (readable[++i] - '0')));
        } else if (c == '~') {
            bytes += byte(NumberCodes::kSuperscriptMinus);
        } else if (c == '|') {
            bytes += byte(NumberCodes::kExponentGap);
        } else if (c == 'x') {
            bytes += byte(NumberCodes::kTimes);
        } else {
            // Plain digits, "-", "+", separators and letters are copied unchanged, which keeps a
            // plain minus apart from the "~" raised minus.
            bytes += c;
        }
    }
    return bytes;
}

// One case for leadingNumberText: readable input, whether an exponent letter ends the number, the
// locale's decimal separator, and the readable prefix expected.
struct LeadingCase {
    const char* text;
    ExponentLetter exponent;
    char separator;
    const char* expected;
};

class LeadingNumberText : public testing::TestWithParam<LeadingCase> {};

TEST_P(LeadingNumberText, TakesTheLongestRunOfNumberCharacters)
{
    const LeadingCase& c = GetParam();
    // The input and the expectation both go through codes(); the streamed text names the failing
    // case.
    EXPECT_EQ(leadingNumberText(codes(c.text), c.exponent, c.separator), codes(c.expected)) << c.text;
}

// Traced cases: "2.5E-3" stops at the E when ExponentLetter::Ends ("2.5") but keeps "E-3" when it
// Belongs; a comma separator accepts both "," and ".", while "." stops "2,5cm" at the comma ("2");
// a leading times sign yields ""; and a sign followed by a non-number byte yields only the sign.
INSTANTIATE_TEST_SUITE_P(
    Cases, LeadingNumberText,
    testing::Values(LeadingCase{"", ExponentLetter::Ends, '.', ""},
                    LeadingCase{"12.5cm", ExponentLetter::Ends, '.', "12.5"},
                    LeadingCase{"-\xA3" "3", ExponentLetter::Ends, '.', "-"},
                    LeadingCase{"x3", ExponentLetter::Ends, '.', ""},
                    LeadingCase{"3x10~^3 m", ExponentLetter::Ends, '.', "3x10~^3"},
                    LeadingCase{"2.5E-3", ExponentLetter::Ends, '.', "2.5"},
                    LeadingCase{"2.5E-3", ExponentLetter::Belongs, '.', "2.5E-3"},
                    LeadingCase{"1.5||12kg", ExponentLetter::Ends, '.', "1.5||12"},
                    LeadingCase{"4.1|-03 ", ExponentLetter::Ends, '.', "4.1|-03"},
                    LeadingCase{"+7 apples", ExponentLetter::Ends, '.', "+7"},
                    // With a comma locale both the comma and the point belong to the number.
                    LeadingCase{"2,5cm", ExponentLetter::Ends, ',', "2,5"},
                    LeadingCase{"2.5cm", ExponentLetter::Ends, ',', "2.5"},
                    LeadingCase{"2,5cm", ExponentLetter::Ends, '.', "2"}));

TEST(Superscripts, RoundTripDigitsAndMinusAndLeaveEverythingElse)
{
    // A minus plus all ten digits, so every character that has a raised code is covered.
    const std::string plain = "-0123456789";
    const std::string raised = plainToSuperscript(plain);
    EXPECT_EQ(raised, codes("~^0^1^2^3^4^5^6^7^8^9"));
    EXPECT_EQ(superscriptToPlain(raised), plain);

    // Units, signs, separators, the letter E and the gap code have no raised form, so both
    // directions must leave them exactly as they are.
    const std::string other = "cm kg \xA3 + . , E " + codes("|");
    EXPECT_EQ(plainToSuperscript(other), other);
    EXPECT_EQ(superscriptToPlain(other), other);
}

TEST(Superscripts, MixedTextChangesOnlyTheNumberCodes)
{
    EXPECT_EQ(plainToSuperscript("cm2"), "cm" + codes("^2"));
    // The plain "10" and the times sign stay as they are; only the raised minus and raised 3 come
    // back down.
    EXPECT_EQ(superscriptToPlain(codes("10~^3x")), codes("10-3x"));
}

struct StandardFormCase {
    const char* text;
    const char* expected;
};

class StandardFormToE : public testing::TestWithParam<StandardFormCase> {};

TEST_P(StandardFormToE, WritesENotation)
{
    EXPECT_EQ(standardFormToE(codes(GetParam().text)), codes(GetParam().expected)) << GetParam().text;
}

// Traced cases: two gaps give "E+" and a gap followed by "-" gives "E-"; "x10" followed by raised
// digits takes the sign from the raised minus, or "+" when there is none; text with neither form
// passes through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, StandardFormToE,
    testing::Values(StandardFormCase{"1.5||12", "1.5E+12"},
                    StandardFormCase{"1.5|-03", "1.5E-03"},
                    StandardFormCase{"-2,25||07", "-2,25E+07"},
                    StandardFormCase{"1.5x10^1^2", "1.5E+12"},
                    StandardFormCase{"1.5x10~^3", "1.5E-3"},
                    // The gap form wins when both appear.
                    StandardFormCase{"2x3||4", "2x3E+4"},
                    // A gap or sign at the very end leaves an empty exponent, never a read past it.
                    StandardFormCase{"1.5|", "1.5E+"},
                    StandardFormCase{"1.5x1", "1.5E+"},
                    StandardFormCase{"12.5", "12.5"},
                    StandardFormCase{"", ""}));

} // namespace
