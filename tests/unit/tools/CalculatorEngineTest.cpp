#include "tools/CalculatorEngine.h"
#include "tools/NumberTexts.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <random>

namespace {

using NumberCodes::byte;
using Engine = CalculatorEngine;

// Key sequences are the key handler's characters, with "=" for Enter and "!" for Escape (AC).
// Expected displays are written readably: "|" is the exponent gap and "#" the fraction separator.
void press(Engine& engine, std::string_view keys)
{
    for (char key : keys) {
        if (key == '=')
            engine.handleKey(Engine::kKeyEnter);
        else if (key == '!')
            engine.handleKey(Engine::kKeyEscape);
        else
            engine.handleKey(static_cast<unsigned char>(key));
    }
}

std::string shown(std::string_view readable)
{
    std::string bytes;
    for (char c : readable) {
        if (c == '|')
            bytes += byte(NumberCodes::kExponentGap);
        else if (c == '#')
            bytes += byte(NumberCodes::kFractionSeparator);
        else
            bytes += c;
    }
    return bytes;
}

std::string displayAfter(std::string_view keys, char separator)
{
    Engine engine(separator);
    press(engine, keys);
    return engine.display();
}

struct KeyCase {
    const char* keys;
    const char* display;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << '"' << c.keys << '"'; }

class DotLocale : public testing::TestWithParam<KeyCase> {};
class CommaLocale : public testing::TestWithParam<KeyCase> {};

TEST_P(DotLocale, KeysGiveDisplay)
{
    EXPECT_EQ(displayAfter(GetParam().keys, '.'), shown(GetParam().display)) << GetParam().keys;
}

TEST_P(CommaLocale, KeysGiveDisplay)
{
    EXPECT_EQ(displayAfter(GetParam().keys, ','), shown(GetParam().display)) << GetParam().keys;
}

INSTANTIATE_TEST_SUITE_P(Typing, DotLocale, testing::Values(
    KeyCase{"", "0."},
    KeyCase{"123", "123."},
    KeyCase{"007", "7."},
    KeyCase{"1234567890", "1234567890."},
    KeyCase{"12345678901", "1234567890."},          // the eleventh digit is refused
    KeyCase{"1.23456789", "1.23456789"},
    KeyCase{"1.234567891", "1.23456789"},           // nine digits after a leading digit and point
    KeyCase{"0.0000000", "0.0000000"},
    KeyCase{"0.00000000", "0.0000000"},             // a zero entry of nine characters takes no more 0
    KeyCase{"0.00000005", "0.00000005"},
    KeyCase{".5", "0.5"},
    KeyCase{"1.2.3", "1.23"},                       // one point per number
    KeyCase{"5.000", "5.000"},
    KeyCase{"5u", "-5."},
    KeyCase{"5uu", "5."},
    KeyCase{"0u", "0."},
    KeyCase{"1.5e3", "1.5||03"},
    KeyCase{"1.5e34", "1.5||34"},
    KeyCase{"1.5e345", "1.5||45"},                  // the exponent keeps its last two digits
    KeyCase{"1.5e3u", "1.5|-03"},
    KeyCase{"15e", "15.||00"},
    KeyCase{"0e", "0."},                            // no exponent for zero
    KeyCase{"123456789e", "123456789."},            // nor for nine characters or more
    KeyCase{"1.5e3.", "1.5||03"},                   // no point inside the exponent
    KeyCase{"_", "0."}));

INSTANTIATE_TEST_SUITE_P(Arithmetic, DotLocale, testing::Values(
    KeyCase{"2+3*4=", "20."},                       // strictly left to right
    KeyCase{"5-8=", "-3."},
    KeyCase{"2+3==", "5."},
    KeyCase{"2+3=4+1=", "5."},                      // a number typed after = starts anew
    KeyCase{"2+*3=", "6."},                         // the last operator pressed counts
    KeyCase{"1/3=", "0.333333333"},
    KeyCase{"2/3=", "0.666666667"},
    KeyCase{"1/7=", "0.142857143"},
    KeyCase{"100/3=", "33.33333333"},
    KeyCase{"1/300=", "3.3333333|-03"},
    KeyCase{"0.5*0.01=", "5.|-03"},
    KeyCase{"99999*99999=", "9999800001."},
    KeyCase{"99999*999999=", "9.99989||10"},
    KeyCase{"1/0=", "E."},
    KeyCase{"1.5e3*2=", "3000."},
    KeyCase{"5e2/1000=", "0.5"},
    KeyCase{"2y10=", "1024."},
    KeyCase{"10y99=", "1.||99"},
    KeyCase{"10y100=", "E."},                       // beyond the display
    KeyCase{"10y100u=", "E."},                      // ... also for tiny values
    KeyCase{"8z3=", "2."},
    KeyCase{"2uy0.5=", "E."},                       // negative base, fractional exponent
    KeyCase{"8uz3=", "E."},
    KeyCase{"5z0=", "E."},
    KeyCase{"0y1u=", "E."}));

INSTANTIATE_TEST_SUITE_P(Brackets, DotLocale, testing::Values(
    KeyCase{"10-(2+3)=", "5."},
    KeyCase{"4*(2+3)=", "20."},
    KeyCase{"10-(2+3)", "5."},                      // ")" shows the bracket's value
    KeyCase{"(2+3)*4=", "20."},
    KeyCase{"2+(3*4)=", "14."},
    KeyCase{"2*(3+(4-1))=", "12."},
    KeyCase{"2*(3+4=", "14."},                      // = closes the open levels
    KeyCase{"2*((3+4=", "14."},
    KeyCase{"10-(2+3)*2=", "10."},
    KeyCase{"5)", "5."},
    KeyCase{"(", "[01                0."},
    KeyCase{"(((((((((((((((", "[15                0."},
    KeyCase{"((((((((((((((((", "E."},                // a sixteenth level
    KeyCase{"2.5*(4=", "10."}));

INSTANTIATE_TEST_SUITE_P(Functions, DotLocale, testing::Values(
    KeyCase{"90c", "0."},
    KeyCase{"270uc", "0."},
    KeyCase{"60c", "0.5"},
    KeyCase{"90t", "E."},
    KeyCase{"270t", "E."},
    KeyCase{"45t", "1."},
    KeyCase{"1440s", "E."},
    KeyCase{"1440us", "E."},
    KeyCase{"30s", "0.5"},
    KeyCase{"180s", "0."},
    KeyCase{"0.5is", "30."},
    KeyCase{"1is", "90."},
    KeyCase{"1uis", "-90."},
    KeyCase{"2is", "E."},
    KeyCase{"0.5ic", "60."},
    KeyCase{"1uic", "180."},
    KeyCase{"0ic", "90."},
    KeyCase{"1ic", "0."},
    KeyCase{"1it", "45."},
    KeyCase{"i5s", "0.087155743"},                  // INV was spent on the digit
    KeyCase{"ii0.5s", "8.7265355|-03"},             // pressed twice it is off again
    KeyCase{"4g", "0.25"},
    KeyCase{"0g", "E."},
    KeyCase{"12d", "144."},
    KeyCase{"1e60d", "E."},
    KeyCase{"16q", "4."},
    KeyCase{"2uq", "E."},
    KeyCase{"0q", "0."},
    KeyCase{"p", "3.141592654"},
    KeyCase{"27r", "3."},
    KeyCase{"27ur", "-3."},
    KeyCase{"0r", "0."},
    KeyCase{"0h", "1."},
    KeyCase{"1h", "2.718281828"},
    KeyCase{"231uh", "0."},
    KeyCase{"231h", "E."},
    KeyCase{"69x", "1.7112245||98"},
    KeyCase{"70x", "E."},
    KeyCase{"0x", "1."},
    KeyCase{"5x", "120."},
    KeyCase{"2.5x", "E."},
    KeyCase{"3ux", "E."},
    KeyCase{"2+3s=", "2.052335956"},                // a function works on the value shown
    KeyCase{"3d4=", "4."},                          // a number typed over a result replaces it
    KeyCase{"2+3dd=", "83."},
    KeyCase{"30ss=", "8.7265355|-03"},              // a function of a function's result
    KeyCase{"2+3ss4=", "6."}));

// 200 + 10 % means 200 plus ten per cent of it; with x and / the per cent is a plain hundredth.
INSTANTIATE_TEST_SUITE_P(Percent, DotLocale, testing::Values(
    KeyCase{"200+10%=", "220."},
    KeyCase{"200-10%=", "180."},
    KeyCase{"200*10%=", "20."},
    KeyCase{"200/10%=", "2000."},
    KeyCase{"200+10%", "20."},
    KeyCase{"50%", "0.5"},
    KeyCase{"0%", "0."},
    KeyCase{"200y10%=", "1.698646465"},
    KeyCase{"2+3=10%", "0.1"}));

INSTANTIATE_TEST_SUITE_P(Fractions, DotLocale, testing::Values(
    KeyCase{"1f2", "1#2."},
    KeyCase{"1f2f3", "1#2#3."},
    KeyCase{"1f2+1f3=", "5#6."},
    KeyCase{"1f2+1f3+", "5#6."},
    KeyCase{"3f4+1f4=", "1."},
    KeyCase{"3f4-1f4=", "1#2."},
    KeyCase{"1f3-1f2=", "-1#6."},
    KeyCase{"1f2*3=", "1#1#2."},
    KeyCase{"1f2/1f4=", "2."},
    KeyCase{"1f3/2=", "1#6."},
    KeyCase{"2f4=", "1#2."},                        // "=" writes a typed fraction in lowest terms
    KeyCase{"6f4=", "1#1#2."},
    KeyCase{"1f6f4=", "2#1#2."},
    KeyCase{"4f2=", "2."},
    KeyCase{"3f4=", "3#4."},
    KeyCase{"1f2+.5=", "1."},                       // the point starts the new operand
    KeyCase{"1f2*.5=", "0.25"},
    KeyCase{"1f2+.", "0."},
    KeyCase{"12345678f", "12345678."},              // no room left for a denominator
    KeyCase{"12345678f=", "12345678."},
    KeyCase{"1234567f8", "1234567#8."},
    KeyCase{"1f2f", "1#2#."},                       // not straight after a separator
    KeyCase{"1f2f3f", "1#2#3."},                    // two separators at most
    KeyCase{"1.5f", "1.5"},                         // not after a point
    KeyCase{"0f", "0."},
    KeyCase{"1f1234", "1#123."},                    // three digits per part
    KeyCase{"1f2+0.5=", "1."},                      // a point switches to decimals
    KeyCase{"1f2s", "8.7265355|-03"},
    KeyCase{"1f0=", "E."},
    KeyCase{"1f2u", "-1#2."},
    KeyCase{"1f2u+1f4=", "-1#4."},
    KeyCase{"1f2f3+1=", "2#2#3."},
    KeyCase{"1f2+1f3+1f6=", "1."},
    KeyCase{"1f2+0f", "0."},
    KeyCase{"1f2*(1f3+1f6)=", "1#4."},
    KeyCase{"1f2+p=", "3.641592654"},
    KeyCase{"1f2y1=", "0.5"},                       // powers switch to decimals
    KeyCase{"1f2*1=", "1#2."},               // no fraction fits: the decimal stays
    KeyCase{"1f99*1f99*1f99*1f99=", "1#96059601."},
    KeyCase{"1f99*1f99*1f99*1f99*1f99=", "1.0515357|-10"}));

INSTANTIATE_TEST_SUITE_P(Memory, DotLocale, testing::Values(
    KeyCase{"n", "0."},
    KeyCase{"5m!n", "5."},                          // memory survives AC
    KeyCase{"5m3+n=", "8."},
    KeyCase{"5m7", "7."},                           // a digit after Min starts a new number
    KeyCase{"5mn3", "3."},
    KeyCase{"5mbn", "10."},
    KeyCase{"5mvn", "0."},
    KeyCase{"5v+3=", "8."},                         // MC leaves the operand alone
    KeyCase{"2m7L", "2."},
    KeyCase{"2m7Ln", "7."},
    KeyCase{"1f2m!n", "0.5"},
    KeyCase{"2mn*3=", "6."}));

INSTANTIATE_TEST_SUITE_P(Clearing, DotLocale, testing::Values(
    KeyCase{"5+3a2=", "7."},
    KeyCase{"123a", "0."},
    KeyCase{"1/0=a", "E."},                         // C keeps the error
    KeyCase{"1/0=A", "E."},
    KeyCase{"1/0=!", "0."},
    KeyCase{"1/0=!2+2=", "4."},
    KeyCase{"1/0=5+(mn)", "E."},                    // every other key is dropped
    KeyCase{"1.5e3a", "0."},
    KeyCase{"(((!", "0."}));

INSTANTIATE_TEST_SUITE_P(Cases, CommaLocale, testing::Values(
    KeyCase{"1,5", "1,5"},
    KeyCase{"1.5", "15,"},                          // "." is not the point key here
    KeyCase{"1/3=", "0,333333333"},
    KeyCase{"1/300=", "3,3333333|-03"},
    KeyCase{"2,5*4=", "10,"},
    KeyCase{"1,5e3", "1,5||03"},
    KeyCase{"0,5is", "30,"},
    KeyCase{"200+10%=", "220,"},
    KeyCase{"1f2+1f3=", "5#6,"},
    KeyCase{"1f2+,5=", "1,"},
    KeyCase{"1/0=a", "E,"},
    KeyCase{"(", "[01                0,"},
    KeyCase{"p", "3,141592654"}));

TEST(CalculatorEngineKeys, InvAppliesToTheNextKeyOnly)
{
    Engine engine('.');
    press(engine, "i");
    EXPECT_TRUE(engine.invPending());
    press(engine, "5");
    EXPECT_FALSE(engine.invPending());
    press(engine, "ii");
    EXPECT_FALSE(engine.invPending());
    press(engine, "i_");
    EXPECT_FALSE(engine.invPending());
}

TEST(CalculatorEngineKeys, ControlKeysAskTheWindowAndAreDroppedOnError)
{
    Engine engine('.');
    EXPECT_EQ(engine.handleKey(Engine::kKeyCtrlC), Engine::KeyOutcome::CopyDisplay);
    EXPECT_EQ(engine.handleKey(Engine::kKeyCtrlV), Engine::KeyOutcome::PasteValue);
    EXPECT_EQ(engine.handleKey('w'), Engine::KeyOutcome::Ignored);
    press(engine, "1/0=");
    EXPECT_EQ(engine.handleKey(Engine::kKeyCtrlC), Engine::KeyOutcome::Ignored);
    EXPECT_EQ(engine.handleKey('5'), Engine::KeyOutcome::Ignored);
    EXPECT_FALSE(engine.displayCanBeCopied());
    EXPECT_EQ(engine.handleKey(Engine::kKeyCtrlY), Engine::KeyOutcome::Done);
    EXPECT_EQ(engine.state(), Engine::CalcState::ClearedError);
    EXPECT_EQ(engine.display(), "E.");
}

TEST(CalculatorEngineKeys, StandardFormMayBeCopied)
{
    Engine engine('.');
    press(engine, "1/300=");
    EXPECT_TRUE(engine.displayCanBeCopied());
}

TEST(CalculatorEngineKeys, StatesFollowTheKeys)
{
    Engine engine('.');
    EXPECT_EQ(engine.state(), Engine::CalcState::None);
    press(engine, "12");
    EXPECT_EQ(engine.state(), Engine::CalcState::Nums);
    EXPECT_EQ(engine.entry(), "12");   // the trailing separator is not stored
    press(engine, "+");
    EXPECT_EQ(engine.state(), Engine::CalcState::Operator);
    press(engine, "4q");
    EXPECT_EQ(engine.state(), Engine::CalcState::Function);
    press(engine, "a");
    EXPECT_EQ(engine.state(), Engine::CalcState::ClearedEntry);
    press(engine, "((");
    EXPECT_EQ(engine.bracketDepth(), 2);
    press(engine, "!");
    EXPECT_EQ(engine.bracketDepth(), 0);
    EXPECT_EQ(engine.state(), Engine::CalcState::None);
}

TEST(CalculatorEngineKeys, EveryKeyOfTheKeyboardMapReachesItsOperation)
{
    // One key each, checked by what it leaves on the display of 4 (or of 0.5 for the inverses).
    const struct {
        const char* keys;
        const char* display;
    } cases[] = {
        {"4l", "4."}, {"4R", "1.587401052"}, {"4Y2=", "16."}, {"4Z2=", "2."}, {"4X", "24."},
        {"4H", "54.59815003"}, {"4G", "0.25"}, {"4D", "16."}, {"4Q", "2."}, {"4S", "0.069756474"},
        {"4C", "0.99756405"}, {"4T", "0.069926812"}, {"4U", "-4."}, {"4M!N", "4."}, {"4MBN", "8."},
        {"4MVN", "0."}, {"P", "3.141592654"}, {"4E", "4.||00"}, {"1F2", "1#2."}, {"4I", "4."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(displayAfter(c.keys, '.'), shown(c.display)) << c.keys;
}

struct AcceptCase {
    const char* value;
    bool carriesUnit;
    char separator;
    bool accepted;
    const char* display;
};

class AcceptValue : public testing::TestWithParam<AcceptCase> {};

TEST_P(AcceptValue, TakesNumbersInDisplayNotation)
{
    const AcceptCase& c = GetParam();
    Engine engine(c.separator);
    press(engine, "7");
    EXPECT_EQ(engine.acceptValue(shown(c.value), c.carriesUnit), c.accepted) << c.value;
    EXPECT_EQ(engine.display(), shown(c.display)) << c.value;
}

INSTANTIATE_TEST_SUITE_P(Cases, AcceptValue, testing::Values(
    AcceptCase{"12.5", false, '.', true, "12.5"},
    AcceptCase{"12", false, '.', true, "12."},
    AcceptCase{"1.5|-03", false, '.', true, "1.5|-03"},
    AcceptCase{"3.3333333||12", false, '.', true, "3.3333333||12"},
    AcceptCase{"1.5\xD7" "10\x87\x89", false, '.', true, "1.5||13"},
    AcceptCase{"12.5,>cm", true, '.', true, "12.5"},
    AcceptCase{"3.20,<\xA3", true, '.', true, "3.2"},
    AcceptCase{"12,5,>cm", true, ',', true, "12,5"},   // the comma in the number is not the unit's
    AcceptCase{"0.", false, '.', true, "0."},
    AcceptCase{"E.", false, '.', false, "7."},
    AcceptCase{"abc", false, '.', false, "7."},
    AcceptCase{"", false, '.', false, "7."}));

TEST(CalculatorEngineAccept, AcceptedValueIsAnOperandAndTypingStartsAfresh)
{
    Engine engine('.');
    press(engine, "2+");
    ASSERT_TRUE(engine.acceptValue("12.5"));
    press(engine, "=");
    EXPECT_EQ(engine.display(), "14.5");
    ASSERT_TRUE(engine.acceptValue("3"));
    press(engine, "4");
    EXPECT_EQ(engine.display(), "4.");
}

TEST(CalculatorEngineAccept, ErrorValueRefusesDrops)
{
    Engine engine('.');
    press(engine, "1/0=");
    EXPECT_FALSE(engine.acceptValue("5"));
    EXPECT_EQ(engine.display(), "E.");
}

// Whatever is pressed, the display holds at most ten digits (the bracket banner aside) and the
// engine never reads or writes past its texts.
TEST(CalculatorEngineKeys, RandomKeySequencesKeepTheDisplayWithinTenDigits)
{
    const std::string keys = "0123456789.+-*/=()eryzxhfgdqsctuLvbnmpi%a_";
    std::mt19937 random(20240611);
    for (int run = 0; run < 3000; ++run) {
        Engine engine('.');
        std::string typed;
        for (int i = 0; i < 24; ++i) {
            const char key = keys[random() % keys.size()];
            typed += key;
            press(engine, std::string(1, key));
            const std::string& display = engine.display();
            if (display.front() == '[')
                continue;
            const auto digits = std::count_if(display.begin(), display.end(), [](char c) { return c >= '0' && c <= '9'; });
            ASSERT_LE(digits, 10) << typed << " shows " << display;
            ASSERT_LE(display.size(), 14u) << typed;
        }
    }
}

TEST(CalculatorEngineSession, SeparatorDefaultsToTheSession)
{
    resetSession();
    session().decimalSeparator = ',';
    Engine engine;
    press(engine, "1,5");
    EXPECT_EQ(engine.display(), "1,5");
    resetSession();
}

} // namespace
