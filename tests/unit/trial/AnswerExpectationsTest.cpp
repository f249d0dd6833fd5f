/*
 * Tests AnswerExpectations::check against one question file whose "' expect" lines are placed
 * ahead of a fixed two-block question. Each expect line gives one entry per answer field across
 * the blocks, separated by ";", then "=> MARKS". The checker enters them and compares the marks
 * the answers earn with the stated total. Lines that add up give no faults; a wrong total is an
 * error at its own line; and the cases below cover entry counts, bad syntax, entries a field
 * cannot show, and missing right, wrong or any expect lines.
 */
#include "support/QtTestApp.h"
#include "authoring/trial/AnswerExpectations.h"
#include "presenter/KeyStepTable.h"
#include <gtest/gtest.h>

namespace {

constexpr const char* kOutline = "course : C\n"
                                 "  subject : S\n"
                                 "    group : G\n"
                                 "      topic : T\n"
                                 "        learning 1 : L\n"
                                 "        question 1 : Q\n";

// A question of two blocks worth 3: 2 for the bracket, 1 for the unit answer.
constexpr const char* kQuestion = "@weightingscore 3\n"
                                  "@inputwidth 40\n"
                                  "2(x + 5) = #[n]x + #[n]\n"
                                  "@answer 2, 2, 10\n"
                                  "@feedback 2\n"
                                  "@feedback e1, ?, ?\n"
                                  "@question\n"
                                  "Length = #[n]\n"
                                  "@answer 1, 12cm\n"
                                  "@feedback 1\n"
                                  "@feedback 0, ?\n";

struct ExpectationsFixture : ::testing::Test {
    KeyStepTable keySteps;
    // The checker needs a Qt application, so one is made before any test runs.
    ExpectationsFixture() { ensureQtApplication(); }

    std::vector<SourceError> check(const std::string& expectLines)
    {
        std::vector<SourceError> errors;
        // The expect lines go first, ahead of the question's own "@" lines; the outline and the
        // learning page only make the source complete.
        const auto source = CourseSource::fromTexts(
            kOutline, {{"learning/ID1.txt", "Learn\n"}, {"question/ID1.txt", expectLines + kQuestion}}, errors);
        // Loading must succeed cleanly, so every fault a test sees comes from the checker.
        EXPECT_TRUE(errors.empty());
        return AnswerExpectations::check(source, {}, keySteps);
    }
};

// Joins the faults' texts one per line, so a failing comparison shows them all.
std::string texts(const std::vector<SourceError>& faults)
{
    std::string out;
    for (const auto& f : faults)
        out += f.text() + "\n";
    return out;
}

TEST_F(ExpectationsFixture, LinesThatAddUpPass)
{
    EXPECT_EQ(texts(check("' expect 2; 10; 12cm => 3\n' expect 2; 7; 12 => 2\n' expect 3; 7; 13cm => 0\n")), "");
}

TEST_F(ExpectationsFixture, WrongMarksAreAnErrorAtTheirLine)
{
    // The second line scores 1 for the first block and 1 for the second, 2 in all, against the 3
    // it states, so it is the only fault.
    const auto faults = check("' expect 2; 10; 12cm => 3\n' expect 2; 7; 12cm => 3\n' expect 3; 7; 13cm => 0\n");
    ASSERT_EQ(faults.size(), 1u) << texts(faults);
    EXPECT_FALSE(faults[0].warning);
    EXPECT_EQ(faults[0].file, "question/ID1.txt");
    // The line number is that of the expect line in the question file, here its second line.
    EXPECT_EQ(faults[0].line, 2);
    EXPECT_EQ(faults[0].message, "the answers give 2 marks (block by block: 1, 1), not the 3 expected");
}

struct FaultCase {
    const char* name;
    std::string lines;
    std::string message;        // part of the first fault
    bool warning;
};

class ExpectationFaultTest : public ExpectationsFixture, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(ExpectationFaultTest, IsReported)
{
    const FaultCase& c = GetParam();
    const auto faults = check(c.lines);
    ASSERT_FALSE(faults.empty());
    EXPECT_NE(faults[0].message.find(c.message), std::string::npos) << texts(faults);
    EXPECT_EQ(faults[0].warning, c.warning) << texts(faults);
}

// Cases: fewer entries than fields, more entries than fields, no "=> MARKS", and "1.2.5cm" in a
// number field, which shows as "1.25cm", are errors; no wrong-answer line, no right-answer line,
// or no expect lines at all are warnings. The lambda names each case after its name field.
INSTANTIATE_TEST_SUITE_P(
    Lines, ExpectationFaultTest,
    ::testing::Values(
        FaultCase{"entriesRunOut", "' expect 2; 10 => 2\n' expect 1; 1; 1 => 0\n", "the entries run out at answer block 2",
                  false},
        FaultCase{"entriesLeftOver", "' expect 2; 10; 12cm; 4 => 3\n' expect 1; 1; 1 => 0\n", "1 entry left over", false},
        FaultCase{"noMarks", "' expect 2; 10; 12cm\n", "\"' expect ENTRY; ENTRY; ... => MARKS\"", false},
        FaultCase{"entryTheFieldCannotShow", "' expect 2; 10; 1.2.5cm => 3\n' expect 1; 1; 1 => 0\n",
                  "leaves field 3 (number) showing \"1.25cm\"", false},
        FaultCase{"noWrongAnswerSet", "' expect 2; 10; 12cm => 3\n", "no expect line gives a wrong answer", true},
        FaultCase{"noRightAnswerSet", "' expect 2; 7; 12cm => 2\n", "no expect line answers the question right", true},
        FaultCase{"noExpectLines", "", "has no \"' expect\" lines", true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
