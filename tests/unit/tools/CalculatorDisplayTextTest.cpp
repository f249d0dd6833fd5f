/*
 * Checks how CalculatorDisplayText turns a number string into the text of the ten-digit display,
 * mostly through one table of cases. Each case gives the number, whether it is a result or a typed
 * entry, the kind expected back and, for the Text kind, the expected text. That text is written
 * readably, with '|' standing for the exponent-gap byte, and withGaps expands it before the
 * comparison. The cases cover typed entries left as typed, results cut or rounded into standard
 * form, and the Error kind beyond the exponent range or for unparseable text. Two further tests
 * cover the comma separator and forExponentEntry.
 */
#include "tools/CalculatorDisplayText.h"
#include "tools/NumberTexts.h"
#include <gtest/gtest.h>

namespace {

using Kind = CalculatorDisplayText::Kind;

// Copies the readable text and swaps each '|' for the exponent-gap byte, so "1.5||99" becomes 1.5,
// two gap bytes, then 99.
std::string withGaps(std::string_view readable)
{
    std::string bytes;
    for (char c : readable)
        bytes += c == '|' ? NumberCodes::byte(NumberCodes::kExponentGap) : c;
    return bytes;
}

// The text field is read only when kind is Text; Unchanged and Error cases leave it "" and it is
// ignored.
struct DisplayCase {
    const char* number;
    bool result;
    Kind kind;
    const char* text;
};

// gtest prints a failing parameter through this, as the quoted number followed by "result" or
// "typed".
void PrintTo(const DisplayCase& c, std::ostream* os) { *os << '"' << c.number << (c.result ? "\" result" : "\" typed"); }

class DisplayOfNumber : public testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayOfNumber, FollowsTheTenDigitRules)
{
    const DisplayCase& c = GetParam();
    // Every table case uses '.' as the separator; the comma is checked separately below.
    const CalculatorDisplayText display = CalculatorDisplayText::forNumber(c.number, c.result, '.');
    EXPECT_EQ(display.kind, c.kind) << c.number;
    // Only the Text kind carries a display text worth comparing.
    if (c.kind == Kind::Text) {
        EXPECT_EQ(display.text, withGaps(c.text)) << c.number;
    }
}

// As a worked case, "9.99999996E+20" rounds half up at the eighth digit to 10.0000000, which
// carries into the exponent and gives "1.||21". "0.99999999999" likewise rounds up to "1." once it
// is cut to ten digits.
INSTANTIATE_TEST_SUITE_P(Cases, DisplayOfNumber, testing::Values(
    DisplayCase{"120", true, Kind::Text, "120."},
    DisplayCase{"-0.5", true, Kind::Text, "-0.5"},
    DisplayCase{"0", true, Kind::Text, "0."},
    DisplayCase{"5.000", false, Kind::Text, "5.000"},
    DisplayCase{"-5.000000000", false, Kind::Unchanged, ""},
    // Typed entries of up to ten characters are not converted; results are.
    DisplayCase{"0.000123", false, Kind::Text, "0.000123"},
    DisplayCase{"0.000123", true, Kind::Text, "1.23|-04"},
    DisplayCase{"-0.000123", true, Kind::Text, "-1.23|-04"},
    DisplayCase{"0.00012345678912", false, Kind::Text, "1.2345678|-04"},   // cut, not rounded
    DisplayCase{"0.05", true, Kind::Text, "0.05"},
    // Beyond ten integer digits: standard form cut to eight digits.
    DisplayCase{"12345678999", true, Kind::Text, "1.2345678||10"},
    DisplayCase{"-12345678999", true, Kind::Text, "-1.2345678||10"},
    // E notation: rounded half up at the eighth digit.
    DisplayCase{"1.23456789E+20", true, Kind::Text, "1.2345679||20"},
    DisplayCase{"9.99999996E+20", true, Kind::Text, "1.||21"},
    DisplayCase{"1.5E+00", true, Kind::Text, "1.5"},
    DisplayCase{"3.33333333333333E-01", true, Kind::Text, "0.33333333"},
    DisplayCase{"3.33333333333333E-02", true, Kind::Text, "0.033333333"},
    DisplayCase{"3.33333333333333E-03", true, Kind::Text, "3.3333333|-03"},
    DisplayCase{"1.5E+99", true, Kind::Text, "1.5||99"},
    DisplayCase{"9.99999999E+99", true, Kind::Error, ""},
    DisplayCase{"-9.99999999E+99", true, Kind::Error, ""},
    DisplayCase{"1E-100", true, Kind::Error, ""},
    // Plain numbers are cut to ten digits, rounding half up, carrying into the whole part.
    DisplayCase{"0.333333333333333", true, Kind::Text, "0.333333333"},
    DisplayCase{"123.4567891234", true, Kind::Text, "123.4567891"},
    DisplayCase{"123.4567895", true, Kind::Text, "123.4567895"},
    DisplayCase{"123.45678955", true, Kind::Text, "123.4567896"},
    DisplayCase{"0.99999999999", true, Kind::Text, "1."},
    DisplayCase{"99.999999999", true, Kind::Text, "100."},
    DisplayCase{"9999999999.5", true, Kind::Text, "1.||10"},
    DisplayCase{"0.1999999999999", true, Kind::Text, "0.2"},
    DisplayCase{"12a", true, Kind::Error, ""}));

// The given separator replaces the point in standard form, in the trailing point of a whole number
// and in a plain decimal alike.
TEST(DisplayOfNumber, CommaSeparatorIsUsedInEveryForm)
{
    EXPECT_EQ(CalculatorDisplayText::forNumber("1,5E+12", true, ',').text, withGaps("1,5||12"));
    EXPECT_EQ(CalculatorDisplayText::forNumber("120", true, ',').text, "120,");
    EXPECT_EQ(CalculatorDisplayText::forNumber("0,333333333333333", true, ',').text, "0,333333333");
}

// The exponent always shows two digits, as in "00". A '+' exponent shows as two gap bytes, and a
// '-' exponent as one gap byte followed by the minus. A trailing space in the input makes no
// difference, and an integer mantissa gains the separator, as in "-15,".
TEST(DisplayOfExponentEntry, ShowsGapCodesAndTwoDigits)
{
    EXPECT_EQ(CalculatorDisplayText::forExponentEntry("1.5E+00", '.'), withGaps("1.5||00"));
    EXPECT_EQ(CalculatorDisplayText::forExponentEntry("1.5E-03 ", '.'), withGaps("1.5|-03"));
    EXPECT_EQ(CalculatorDisplayText::forExponentEntry("-15E+34 ", ','), withGaps("-15,||34"));
}

} // namespace
