/*
 * Drives CalculatorEntry, the buffer of a number being typed, one key at a time and checks the
 * text it keeps and whether each key was taken. The type helper copies what the engine does: after
 * each key it drops the trailing separator unless a fraction or an exponent is being typed, so
 * "12." is expected as "12". Two further tests check that typing after a shown value starts a new
 * number and that the error state refuses every key.
 */
#include "tools/CalculatorEntry.h"
#include "tools/NumberTexts.h"
#include <gtest/gtest.h>

namespace {

using State = CalculatorEntry::State;
// The fraction-separator byte, built into the expected texts of the a b/c cases.
const char kFraction = NumberCodes::byte(NumberCodes::kFractionSeparator);

// Types digits ('0'-'9'), the point ('.'), EXP ('e'), the sign ('u') and a b/c ('f'); returns
// whether the last key was taken.
bool type(CalculatorEntry& entry, std::string_view keys)
{
    // Only the last key's result is returned; a key refused earlier in the sequence goes
    // unreported.
    bool taken = false;
    for (char key : keys) {
        switch (key) {
        case '.': taken = entry.point(); break;
        case 'e': taken = entry.exponent(); break;
        case 'u': taken = entry.changeSign(); break;
        case 'f': taken = entry.fractionSeparator(); break;
        // Any other character is treated as a digit, so the helper only supports the keys listed
        // above.
        default: taken = entry.digit(key - '0'); break;
        }
        // The display stores the entry without its trailing separator, as the engine does.
        if (!entry.hasFraction() && !entry.exponentEntry())
            entry.dropTrailingSeparator();
    }
    return taken;
}

struct EntryCase {
    const char* keys;
    bool lastTaken;
    std::string text;
};

class EntryTyping : public testing::TestWithParam<EntryCase> {};

TEST_P(EntryTyping, KeepsTheTextInTheUsersNotation)
{
    CalculatorEntry entry('.');
    EXPECT_EQ(type(entry, GetParam().keys), GetParam().lastTaken) << GetParam().keys;
    EXPECT_EQ(entry.text(), GetParam().text) << GetParam().keys;
}

// The limits shown here: the ninth 0 of "0.00000000" is refused, a fraction part stops at three
// digits ("1000" keeps "100"), and once an exponent digit is typed the text ends in a space
// ("15E+03 ").
INSTANTIATE_TEST_SUITE_P(Cases, EntryTyping, testing::Values(
    EntryCase{"12", true, "12"},
    EntryCase{"12.", true, "12"},
    EntryCase{"12.5", true, "12.5"},
    EntryCase{"1234567890", true, "1234567890"},
    EntryCase{"12345678901", false, "1234567890"},
    EntryCase{"0.0000000", true, "0.0000000"},
    EntryCase{"0.00000000", false, "0.0000000"},
    EntryCase{"12.5.", false, "12.5"},
    EntryCase{"15e", true, "15E+00"},
    EntryCase{"15e3", true, "15E+03 "},
    EntryCase{"15e34u", true, "15E-34 "},
    EntryCase{"15e3e", false, "15E+03 "},
    EntryCase{"0e", false, "0"},
    EntryCase{"5u", true, "-5"},
    EntryCase{"u", false, "0"},
    EntryCase{"3f4", true, "3" + std::string(1, kFraction) + "4."},
    EntryCase{"3ff", false, "3" + std::string(1, kFraction) + "."},
    EntryCase{"3.5f", false, "3.5"},
    EntryCase{"3f4e", false, "3" + std::string(1, kFraction) + "4."},
    EntryCase{"3f999", true, "3" + std::string(1, kFraction) + "999."},
    EntryCase{"3f1000", false, "3" + std::string(1, kFraction) + "100."}));

TEST(EntryState, TypingAfterAValueStartsANewNumber)
{
    CalculatorEntry entry('.');
    // With State::Value, the next digit replaces the shown text instead of being appended to it.
    entry.showValue("2.5", State::Value);
    EXPECT_TRUE(entry.digit(7));
    EXPECT_EQ(entry.text(), "7");
    EXPECT_EQ(entry.state(), State::Nums);

    // When the third argument is true after a Function value, the point key is refused and the
    // text stays as shown.
    entry.showValue("2.5", State::Function, true);
    EXPECT_FALSE(entry.point());   // a function's result takes no point
    EXPECT_EQ(entry.text(), "2.5");
}

TEST(EntryState, ErrorValueTakesNoTyping)
{
    CalculatorEntry entry(',');
    // The error text is "E" followed by the entry's separator, here a comma.
    entry.setError();
    EXPECT_TRUE(entry.isError());
    EXPECT_EQ(entry.text(), "E,");
    EXPECT_FALSE(entry.digit(1));
    EXPECT_FALSE(entry.point());
    EXPECT_FALSE(entry.changeSign());
    EXPECT_EQ(entry.text(), "E,");
}

} // namespace
