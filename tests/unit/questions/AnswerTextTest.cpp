/*
 * Tests the text helpers used when answers are judged: normalising an entered number, adding a
 * leading zero, splitting a value from its unit, localising numbers in text, parsing and assigning
 * interchangeable answer groups, and grading a key-step title. Every call is static or works on
 * values built in the test, so no engine or fixture is needed.
 */
#include "questions/AnswerGroup.h"
#include "questions/AnswerText.h"
#include "questions/KeyStepCheck.h"
#include "course/KeyStepFile.h"
#include <gtest/gtest.h>

namespace {
// Input, whether trailing zeros are stripped, whether leading zeros are kept, the separator, the
// expected text, and whether the separator itself was removed.
struct NormaliseCase {
    const char* entry;
    bool strip;
    bool keepLeadingZeros;
    char separator;
    const char* expected;
    bool pointDropped;
};

class NormaliseTest : public ::testing::TestWithParam<NormaliseCase> {};

TEST_P(NormaliseTest, GivesTheJudgedForm)
{
    const NormaliseCase& c = GetParam();
    const auto out = AnswerText::normalise(c.entry, c.strip, c.keepLeadingZeros, c.separator);
    EXPECT_EQ(out.text, c.expected);
    EXPECT_EQ(out.pointDropped, c.pointDropped);
}

// Traces: "4.0" stripped loses the zero and then the point, so pointDropped is true. "3.20" keeps
// its point, so it is false. "0." unstripped still loses its bare point but reports false. "000"
// keeps a single 0.
INSTANTIATE_TEST_SUITE_P(Entries, NormaliseTest,
    ::testing::Values(NormaliseCase{"4.0", true, false, '.', "4", true},
                      NormaliseCase{"4.0", false, false, '.', "4.0", false},
                      NormaliseCase{"3.20", true, false, '.', "3.2", false},
                      NormaliseCase{"3,20", true, false, ',', "3,2", false},
                      NormaliseCase{"3.20", true, false, ',', "3.20", false},   // a point is no separator then
                      NormaliseCase{"300", true, false, '.', "300", false},     // no separator: zeros stay
                      NormaliseCase{"007", true, false, '.', "7", false},
                      NormaliseCase{"007", true, true, '.', "007", false},
                      NormaliseCase{"0.50", true, false, '.', "0.5", false},
                      NormaliseCase{"0.", false, false, '.', "0", false},
                      NormaliseCase{"000", true, false, '.', "0", false},
                      NormaliseCase{"0.0", true, false, '.', "0", true},
                      NormaliseCase{"", true, false, '.', "", false}));

TEST(AnswerTextTest, LeadingZeroIsPutInFrontOfABarePoint)
{
    struct Case { const char* in; char sep; const char* out; bool added; };
    for (const Case& c : {Case{".5", '.', "0.5", true}, Case{"-.5", '.', "-0.5", true}, Case{",5", ',', "0,5", true},
                          Case{"0.5", '.', "0.5", false}, Case{"-5", '.', "-5", false}, Case{"", '.', "", false}}) {
        std::string answer = c.in;
        // addLeadingZero edits the string in place and returns whether it added a zero, which it
        // does only for a separator with no digit in front of it.
        EXPECT_EQ(AnswerText::addLeadingZero(answer, c.sep), c.added) << c.in;
        EXPECT_EQ(answer, c.out) << c.in;
    }
}

TEST(AnswerTextTest, NumbersAndUnitsOfExpectedAnswers)
{
    EXPECT_EQ(AnswerText::numberOf("\xA3" "3.20", '.'), "3.20");
    // A sum owed is compared by its amount: the "-£" in front is its unit, sign and all.
    EXPECT_EQ(AnswerText::numberOf("-\xA3" "4", '.'), "4");
    EXPECT_EQ(AnswerText::numberOf("2.5cm", '.'), "2.5");
    EXPECT_EQ(AnswerText::expectedUnit("2.5cm", '.'), "cm");
    EXPECT_EQ(AnswerText::expectedUnit("\xA3" "3.20", '.'), "\xA3");
    EXPECT_EQ(AnswerText::expectedUnit("-\xA3" "3", '.'), "-\xA3");
    EXPECT_EQ(AnswerText::expectedUnit("17", '.'), "");
}

TEST(AnswerTextTest, PointsBetweenDigitsFollowTheSeparator)
{
    // Only a point between two digits is changed. ".5" and the sentence-ending points stay as they
    // are.
    EXPECT_EQ(AnswerText::localiseNumbers("Use 2.5 not .5. Done.", ','), "Use 2,5 not .5. Done.");
    EXPECT_EQ(AnswerText::localiseNumbers("(ie 0.14, not .14)", ','), "(ie 0,14, not .14)");
    EXPECT_EQ(AnswerText::localiseNumbers("2.5", '.'), "2.5");
}

TEST(AnswerGroupTest, RecognisesOnlyRealGroups)
{
    // Members are joined by '&' and values by '|' after '='. Both sides need at least two entries
    // or parse gives nothing.
    const auto group = AnswerGroup::parse("1&2=3|4");
    ASSERT_TRUE(group);
    EXPECT_EQ(group->members(), (std::vector<int>{1, 2}));
    EXPECT_EQ(group->values(), (std::vector<std::string>{"3", "4"}));
    EXPECT_FALSE(AnswerGroup::parse("1=3|4"));      // one member
    EXPECT_FALSE(AnswerGroup::parse("1&2=3"));      // one value
    EXPECT_FALSE(AnswerGroup::parse("3|4"));
    EXPECT_FALSE(AnswerGroup::parse("x=y"));
}

TEST(AnswerGroupTest, EntriesTakeTheirValuesThenTheRestGoInOrder)
{
    const auto group = AnswerGroup::parse("1&2&3=3|4|5");
    ASSERT_TRUE(group);
    const auto with = [&](std::vector<std::string> entries) {
        // The callback tells assign whether entry m matches value v. Each member keeps a value it
        // matches, and the unused values fill the rest in order.
        return group->assign([&](size_t m, const std::string& v) { return entries[m] == v; });
    };
    EXPECT_EQ(with({"4", "3", "5"}), (std::vector<std::string>{"4", "3", "5"}));
    // Only member 0 matches, so it keeps 4, and members 1 and 2 get 3 and 5 in their written
    // order.
    EXPECT_EQ(with({"4", "9", "9"}), (std::vector<std::string>{"4", "3", "5"}));
    // Member 1 keeps 5, and the leftover 3 and 4 go to members 0 and 2.
    EXPECT_EQ(with({"9", "5", "9"}), (std::vector<std::string>{"3", "5", "4"}));
    // The same value typed twice serves only one member.
    EXPECT_EQ(with({"4", "4", "9"}), (std::vector<std::string>{"4", "3", "5"}));
}

TEST(KeyStepCheckTest, GroupsDecideHowWrongAKeyStepIs)
{
    // Three key-step records built with KeyStepFile::recordText. Record 2 is the one judged
    // against.
    const std::vector<std::string> records = {
        KeyStepFile::recordText({1, "Add fractions", false}),
        KeyStepFile::recordText({2, "Subtract fractions", true}),
        KeyStepFile::recordText({3, "Area of a circle", false}),
    };
    struct Case { const char* entered; KeyStepCheck::Result result; };
    for (const Case& c : {Case{"Subtract fractions", KeyStepCheck::Right}, Case{"Add fractions", KeyStepCheck::SameGroup},
                          Case{"Area of a circle", KeyStepCheck::OtherGroup}, Case{"", KeyStepCheck::OtherGroup}}) {
        const KeyStepCheck check = KeyStepCheck::judge(records, 2, c.entered);
        EXPECT_EQ(check.result, c.result) << c.entered;
        // The expected title is that of record 2 whatever is entered. An empty entry grades as
        // OtherGroup.
        EXPECT_EQ(check.expectedTitle, "Subtract fractions");
    }
}

TEST(KeyStepCheckTest, ExpectedTitleIsCutTo99Characters)
{
    const std::vector<std::string> records = {KeyStepFile::recordText({4, std::string(120, 'x'), false})};
    // The 120-character title comes back cut to its first 99 characters.
    EXPECT_EQ(KeyStepCheck::judge(records, 4, "").expectedTitle, std::string(99, 'x'));
}
} // namespace
