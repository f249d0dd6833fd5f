/*
 * Tests FormulaNotation, a text notation for formulas that encodes to and decodes from the hex
 * records FormulaRawData writes for a FormulaGrid. The grid cases build grids with the
 * FormulaFixtures helpers and require the notation to encode to exactly the hex of the editor's
 * own encoder, while the round-trip tests run hex built record by record through decode and back
 * through encode. Further tables check that bad notation and bad hex are refused with a reason,
 * and that whyNotEnterable explains why data could not have come from a pupil at the keyboard.
 */
#include "FormulaFixtures.h"
#include "tools/FormulaNotation.h"
#include "tools/FormulaRawData.h"
#include <gtest/gtest.h>

using namespace FormulaFixtures;
using Record = FormulaRawData::Record;

namespace {
// A failed encode is reported as a test failure with its reason, but the text is still returned so
// the caller's comparison runs too.
std::string encoded(const std::string& notation)
{
    const FormulaNotation::Result r = FormulaNotation::encode(notation);
    EXPECT_TRUE(r.ok()) << notation << ": " << r.error;
    return r.text;
}

// Decoding, then encoding what was printed, gives the same bytes back.
void expectRoundTrip(const std::string& hex)
{
    // ASSERT returns from this helper only, so the calling loop goes on with its next case.
    const FormulaNotation::Result text = FormulaNotation::decode(hex);
    ASSERT_TRUE(text.ok()) << hex << ": " << text.error;
    EXPECT_EQ(encoded(text.text), hex) << "printed as \"" << text.text << "\"";
}

std::string recordHex(std::initializer_list<Record> records) { return FormulaRawData::encode(std::vector<Record>(records)); }
// Record fields go in the order kind, token, power, divider, relation; each helper fills one kind
// and leaves the rest zero.
Record top(int token, int power = 0) { return {Record::Top, token, static_cast<std::uint8_t>(power), 0, 0}; }
Record bottom(int token, int power = 0) { return {Record::Bottom, token, static_cast<std::uint8_t>(power), 0, 0}; }
Record divider(int op) { return {Record::Divider, 0, 0, op, 0}; }
Record relation(unsigned char code) { return {Record::Relation, 0, 0, 0, code}; }

// These come from FormulaTokens::letterCode, so X and Y hold one-character letter codes, not the
// letters themselves.
const std::string X = letter('X');
const std::string Y = letter('Y');
} // namespace

// The notation agrees with the editor's own encoder on grids the pupil can build.
struct GridCase {
    const char* notation;
    FormulaGrid grid;
};

class NotationMatchesTheEditor : public ::testing::TestWithParam<GridCase> {};

TEST_P(NotationMatchesTheEditor, EncodesAsTheGridDoes)
{
    freshSession();
    // Each case starts from a fresh session; the grid side goes straight through
    // FormulaRawData::encode.
    EXPECT_EQ(encoded(GetParam().notation), FormulaRawData::encode(GetParam().grid));
}

namespace {
// The first power slot holds a sign, a tens digit or a root's index and the second the units
// digit, as {"-", "1"}, {"1", "2"} and {"3", ""} show below.
FormulaGrid withPower(FormulaGrid g, int column, int row, std::array<std::string, 2> power)
{
    g.cell(column, row).power = power;
    return g;
}
FormulaGrid withRoots(FormulaGrid g)
{
    // Marks the cells after each root sign as under it, which the braces of sqrt{...} produce on
    // the notation side.
    g.recomputeRootRuns();
    return g;
}
FormulaGrid withDivider(FormulaGrid g, int column, const std::string& op)
{
    g.divider(column) = op;
    return g;
}
FormulaGrid withRelation(FormulaGrid g, char code)
{
    // The relation column comes from gridOf's equalsAt; this swaps the sign's code and refreshes
    // what is shown.
    g.equalsChar = code;
    g.updateEqualsShown();
    return g;
}
} // namespace

// Cases are named by index because the notations contain characters gtest does not allow in test
// names.
INSTANTIATE_TEST_SUITE_P(
    Grids, NotationMatchesTheEditor,
    ::testing::Values(
        GridCase{"3 over 4", gridOf({"3"}, {"4"})},
        GridCase{"x^2", withPower(gridOf({X}), 1, 1, {"", "2"})},
        GridCase{"x = ", gridOf({X, "", "", "", "", ""}, {}, 3)},
        GridCase{"1 over 23", gridOf({"1"}, {"2", "3"})},
        GridCase{"12 over 3", gridOf({"1", "2"}, {"3"})},
        GridCase{"x + 1 over 2", gridOf({X, "+", "1"}, {"2"})},
        GridCase{"x^-1 + 2^12", withPower(withPower(gridOf({X, "+", "2"}), 1, 1, {"-", "1"}), 3, 1, {"1", "2"})},
        GridCase{"sqrt{2x}", withRoots(gridOf({kRoot, "2", X}))},
        GridCase{"sqrt^3{27} - 1", withRoots(withPower(gridOf({kRoot, "2", "7", "-", "1"}), 1, 1, {"3", ""}))},
        GridCase{"1 over 2 |+| 1 over 3", withDivider(gridOf({"1", "", "1"}, {"2", "", "3"}), 2, "+")},
        GridCase{"3 |*| x over y", withDivider(gridOf({"3", "", X}, {"", "", Y}), 2, std::string(1, FormulaTokens::kTimes))},
        GridCase{"sin x + cos y", gridOf({"sin", X, "+", "cos", Y})},
        GridCase{"2x <= 6", withRelation(gridOf({"2", X, "6"}, {}, 2), '\x7E')},
        GridCase{"x over 2 >= y", withRelation(gridOf({X, Y}, {"2"}, 1), '\x80')},
        GridCase{"(a + b)^2 ~~ 9", withRelation(withPower(gridOf({"(", letter('A'), "+", letter('B'), ")", "9"}, {}, 5), 5, 1, {"", "2"}), '\x83')}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(FormulaNotation, ExamplesOfTheEditorsEncoding)
{
    // A top record is a byte of token * 4 + 2 and a power byte, so 5E00 is token 23 on top; a
    // bottom record uses token * 4, so 6000 is token 24 below.
    EXPECT_EQ(encoded("3 over 4"), "5E006000");
    // The power byte holds the exponent plus ten, 2 + 10 = 0x0C, and upper- and lower-case x give
    // the same letter token.
    EXPECT_EQ(encoded("x^2"), "DA0C");
    EXPECT_EQ(encoded("X^2"), "DA0C");
    // A relation sign with nothing after it is left out, wherever the formula ends.
    EXPECT_EQ(encoded("2x ="), encoded("2x"));
    EXPECT_EQ(encoded("1 over 2 |+| 3 over 4 <"), encoded("1 over 2 |+| 3 over 4"));
}

TEST(FormulaNotation, EveryTokenRoundTripsAboveAndBelowTheLine)
{
    // Numbers with no token text are skipped; each remaining token is tried alone on top, below a
    // top token, twice on top around a bottom token, and doubled before another token.
    for (int number = 1; number <= 60; ++number) {
        if (FormulaTokens::textOf(number).empty())
            continue;
        SCOPED_TRACE(number);
        expectRoundTrip(recordHex({top(number)}));
        expectRoundTrip(recordHex({top(20), bottom(number)}));
        expectRoundTrip(recordHex({top(number), bottom(21), top(number), top(22)}));
        expectRoundTrip(recordHex({top(number), top(number), top(23)}));
    }
}

TEST(FormulaNotation, EveryPowerAndRootFormRoundTrips)
{
    const int root = FormulaTokens::numberOf(kRoot);
    // Every power byte from 1 to 127 is tried; 0x80 marks a token under a root, so low | 128
    // carries both a power and the mark.
    for (int low = 1; low <= 127; ++low) {
        SCOPED_TRACE(low);
        expectRoundTrip(recordHex({top(54, low)}));                          // x with power low - 10
        expectRoundTrip(recordHex({top(root, low), top(22, 128)}));          // root with index low
        expectRoundTrip(recordHex({top(20), bottom(24, low | 128)}));        // under a root, below
    }
    // A root over three marked tokens, one also with power 12 - 10 = 2, followed by an unmarked
    // token outside the root.
    expectRoundTrip(recordHex({top(root), top(21, 128), top(54, 128 | 12), top(5), top(22)}));
    // Index 3 prints as sqrt^3, and the tokens marked 0x80 after the root go inside the braces.
    EXPECT_EQ(FormulaNotation::decode(recordHex({top(root, 3), top(22, 128), top(27, 128)})).text, "sqrt^3{27}");
}

TEST(FormulaNotation, EveryDividerAndRelationRoundTrips)
{
    // All four divider ops between two fractions, then every relation code from FormulaTokens with
    // a token on each side.
    for (int op = 1; op <= 4; ++op)
        expectRoundTrip(recordHex({top(21), bottom(22), divider(op), top(23), bottom(24)}));
    for (const FormulaTokens::Relation& r : FormulaTokens::relations())
        expectRoundTrip(recordHex({top(54), relation(r.code), top(22)}));
    expectRoundTrip(recordHex({divider(1), top(21)}));   // a divider in the first column
    // Two dividers in neighbouring columns must come back as two records.
    expectRoundTrip(recordHex({top(21), divider(2), divider(3), top(22)}));
}

TEST(FormulaNotation, LettersThatSpellAWordStayLetters)
{
    const int s = FormulaTokens::numberOf(letter('S'));
    const int i = FormulaTokens::numberOf(letter('I'));
    const int n = FormulaTokens::numberOf(letter('N'));
    const int c = FormulaTokens::numberOf(letter('C'));
    const int o = FormulaTokens::numberOf(letter('O'));
    for (const std::string& hex : {recordHex({top(s), top(i), top(n)}), recordHex({top(n), top(s), top(i), top(n), top(1)}),
                                   recordHex({top(c), top(o), top(1)}), recordHex({top(c), top(o), top(s), top(2)})})
        expectRoundTrip(hex);
    // Letters typed apart stay three letter tokens, the word sin becomes the single token 1, and
    // sinx splits into sin and x.
    EXPECT_EQ(encoded("s i n"), recordHex({top(s), top(i), top(n)}));
    EXPECT_EQ(encoded("sin"), recordHex({top(1)}));
    EXPECT_EQ(encoded("sinx"), encoded("sin x"));
}

TEST(FormulaNotation, SignsTypedAsThemselves)
{
    // The UTF-8 multiplication, division and plus-minus signs encode as their ASCII spellings * /
    // +-, and the root, less-or-equal and proportional signs as sqrt, <= and prop.
    EXPECT_EQ(encoded("3 \xC3\x97 4 \xC3\xB7 2 \xC2\xB1 1"), encoded("3 * 4 / 2 +- 1"));
    EXPECT_EQ(encoded("\xE2\x88\x9A{2} \xE2\x89\xA4 x"), encoded("sqrt{2} <= x"));
    EXPECT_EQ(encoded("a \xE2\x88\x9D b"), encoded("a prop b"));
}

struct BadNotation {
    const char* text;
};
class NotationRefused : public ::testing::TestWithParam<BadNotation> {};

TEST_P(NotationRefused, WithAReason)
{
    const FormulaNotation::Result r = FormulaNotation::encode(GetParam().text);
    EXPECT_FALSE(r.ok()) << r.text;
    // A refused notation gives no partial hex beside its error.
    EXPECT_TRUE(r.text.empty());
}

// Among them: over with a side missing, two overs in one group, a power with no digits, two powers
// on one token, powers of 200 and -10, a root index of zero, unbalanced or nested braces, over
// inside braces, and an unknown divider or sign.
INSTANTIATE_TEST_SUITE_P(Faults, NotationRefused,
                         ::testing::Values(BadNotation{"3 over"}, BadNotation{"over 4"}, BadNotation{"1 over 2 over 3"},
                                           BadNotation{"x^"}, BadNotation{"x^2^3"}, BadNotation{"^2"},
                                           BadNotation{"x^200"}, BadNotation{"x^-10"}, BadNotation{"sqrt^0"},
                                           BadNotation{"{x"}, BadNotation{"x}"}, BadNotation{"{{x}}"},
                                           BadNotation{"{x over 2}"}, BadNotation{"1 |%| 2"}, BadNotation{"1 |+ 2"},
                                           BadNotation{"3 # 4"}, BadNotation{"\xC3\xA9"}));

class DataRefused : public ::testing::TestWithParam<std::string> {};

TEST_P(DataRefused, WithAReason)
{
    const FormulaNotation::Result r = FormulaNotation::decode(GetParam());
    EXPECT_FALSE(r.ok()) << r.text;
}

// Decoding here is stricter than FormulaRawData::decode: 5E0 is refused, while the raw decoder
// keeps its one whole record and drops the lone digit.
INSTANTIATE_TEST_SUITE_P(Faults, DataRefused,
                         ::testing::Values("5E0", "5G00", "5E", "0200", "3E00", "BE00", "0B", "FF41", "FF",
                                           "6000",            // below the line alone
                                           "5E005E006000",    // not in the editor's order
                                           "5E00FF3D"));      // relation sign with nothing after it

TEST(FormulaNotation, EditorFormShowsRootRunsTheEditorWouldSet)
{
    freshSession();
    const std::string bare = encoded("sqrt 2x");
    // editorForm adds the under-root marks that the editor's root runs would set, and gives back
    // unchanged data that already has them.
    EXPECT_EQ(FormulaNotation::editorForm(bare), encoded("sqrt{2x}"));
    EXPECT_EQ(FormulaNotation::editorForm(encoded("sqrt{2x} + 1 over 3 = y")), encoded("sqrt{2x} + 1 over 3 = y"));
}

// An expected answer is matched only by a formula a pupil can build key by key in the editor.
struct EnterableCase {
    const char* name;
    std::string rawData;
    const char* because;   // a phrase of the reason; nullptr: a pupil can enter it
};

class FormulaEntry : public ::testing::TestWithParam<EnterableCase> {};

TEST_P(FormulaEntry, IsRefusedOnlyWhenNoPupilCanBuildIt)
{
    freshSession();
    const EnterableCase& c = GetParam();
    // An empty reason means a pupil can enter the data; otherwise the reason must contain the
    // case's phrase.
    const std::string why = FormulaNotation::whyNotEnterable(c.rawData);
    if (!c.because)
        EXPECT_EQ(why, "") << c.rawData;
    else
        EXPECT_NE(why.find(c.because), std::string::npos) << c.rawData << ": \"" << why << "\"";
}

// When only the writing differs, the reason names the editor's form: a root mark carried past the
// plus (12) is dropped, and lower-case hex is given in upper case. The notHex literal is split
// after \xC0 because a hex escape would otherwise swallow the following 5.
INSTANTIATE_TEST_SUITE_P(
    Table, FormulaEntry,
    ::testing::Values(
        EnterableCase{"fraction", "5A00DA0012006A00", nullptr},
        EnterableCase{"rootOverTwoTokens", "0E005A805E80", nullptr},
        EnterableCase{"rootThenSum", "0E005A8012005E00", nullptr},
        EnterableCase{"rootBesideRoot", "0E000E005A80", "two root signs side by side"},
        EnterableCase{"rootBesideRootBelowTheLine", "5E0060000E000E005A80", "two root signs side by side"},
        EnterableCase{"rootRunPastAPlus", "0E005A8012805E80", "writes it as 0E005A8012005E00"},
        EnterableCase{"lowerCaseHex", "5a00da0012006a00", "writes it as 5A00DA0012006A00"},
        EnterableCase{"notHex", "3\xC0" "5", "not a hexadecimal digit"},
        EnterableCase{"recordCutShort", "5A0", "pairs"}),
    [](const auto& info) { return std::string(info.param.name); });
