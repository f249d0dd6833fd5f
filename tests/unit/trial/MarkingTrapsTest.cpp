/*
 * Checks MarkingTraps, which reads a question script and warns about answer and feedback setups
 * whose marking goes astray, such as a wrong unit getting full marks or an answer no entry can
 * match. Each TrapCase holds script lines and the warnings expected, in order, each given as a
 * script line and a phrase of the message. script() joins the lines before MarkingTraps::find
 * reads them under a fixed file name. The suites group the traps by kind, and each pairs a trap
 * with near misses that must stay silent. A last test runs MarkingTraps::check over a whole course
 * source.
 */
#include "authoring/trial/MarkingTraps.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A question script as course bytes.
std::string script(const std::vector<std::string>& lines)
{
    // Every line, the last included, ends in CR LF, so the scanner sees the same line ends it
    // meets in course bytes.
    std::string text;
    for (const auto& line : lines)
        text += line + "\r\n";
    return text;
}

struct Warned {
    int line;
    std::string says;   // a phrase of the message
};

// name becomes the test name through the instantiation lambdas, so it must be unique within its
// suite and usable as a gtest name.
struct TrapCase {
    const char* name;
    std::vector<std::string> lines;
    std::vector<Warned> warnings;
};

class MarkingTrapsTest : public ::testing::TestWithParam<TrapCase> {};

TEST_P(MarkingTrapsTest, WarnsOnTheLineToChange)
{
    const TrapCase& c = GetParam();
    const auto found = MarkingTraps::find(script(c.lines), "question/ID7.txt");
    // Warnings are compared in order, so the counts must match before indexing; an empty warnings
    // list asserts that the script raises nothing.
    ASSERT_EQ(found.size(), c.warnings.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        // Every finding must be a warning and carry the file name passed to find unchanged.
        EXPECT_TRUE(found[i].warning);
        EXPECT_EQ(found[i].file, "question/ID7.txt");
        EXPECT_EQ(found[i].line, c.warnings[i].line) << found[i].message;
        // Only a phrase is checked, so the rest of the message may be worded freely; the message
        // is streamed on failure to show what was produced.
        EXPECT_NE(found[i].message.find(c.warnings[i].says), std::string::npos) << found[i].message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    UnitBeforeItsJudge, MarkingTrapsTest,
    ::testing::Values(
        TrapCase{"allCorrectFirst",
                 {"@weightingscore 1", "Length = #[n]", "@answer 1, 31.4cm", "@feedback 1", "Right", "@feedback 0, ?",
                  "Wrong"},
                 {{4, "a wrong unit gets full marks"}}},
        TrapCase{"poundsAllCorrectFirst",
                 {"@weightingscore 1", "Cost = #[n]", "@answer 1, \xA3" "4.5", "@feedback 1", "Right"},
                 {{4, "expects \xC2\xA3" "4.5"}}},
        TrapCase{"questionMarkFirst",
                 {"@weightingscore 1", "Length = #[n]", "@answer 1, 31.4cm", "@feedback 0, ?", "Wrong", "@feedback 1",
                  "Right"},
                 {}},
        TrapCase{"secondAnswerJudgedFirstIsNot",
                 {"@weightingscore 2", "#[n] and #[n]", "@answer 2, 3cm, 4cm", "@feedback 0, 3, ?", "Second wrong",
                  "@feedback 2", "Right"},
                 {{6, "answer 1 expects 3cm"}}},
        TrapCase{"noUnitNoTrap",
                 {"@weightingscore 1", "#[n]", "@answer 1, 31.4", "@feedback 1", "Right"}, {}},
        TrapCase{"standardFormIsNoUnit",
                 {"@weightingscore 1", "#[n]", "@answer 1, 3\xD7" "10\x86\x89", "@feedback 1", "Right"}, {}},
        TrapCase{"letterFieldHasNoUnit",
                 {"@weightingscore 1", "#[a]", "@answer 1, x", "@feedback 1", "Right"}, {}},
        TrapCase{"formulaFieldHasNoUnit",
                 {"@weightingscore 1", "#[f]", "@answer 1, 5A00DA0012006A00", "@feedback 1", "Right"}, {}},
        TrapCase{"groupIsNoUnit",
                 {"@weightingscore 2", "#[n] #[n]", "@answer 2, 1&2=3|4, 0", "@feedback 2", "Right"}, {}},
        TrapCase{"hotSpotsHaveNoUnit",
                 {"@weightingscore 1", "@hspicture a.bmp, b.bmp", "@answer 1, 1", "@feedback 1", "Right"}, {}},
        TrapCase{"fieldsOfAnEarlierBlockDoNotCount",
                 {"@weightingscore 2", "#[n]", "@answer 1, 3", "@feedback 1", "@question", "#[a]", "@answer 1, 4cm",
                  "@feedback 1"},
                 {}}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    SecondDeclaration, MarkingTrapsTest,
    ::testing::Values(
        TrapCase{"wipesTheChosenOutcome",
                 {"@weightingscore 2", "#[n]", "@answer 2, 5", "@feedback 0, 4", "Four is the sum", "@answer 2, 6",
                  "@feedback 0, 6", "Six is the product"},
                 {{6, "wipes that outcome"}}},
        TrapCase{"jumpsPastTheLaterSet",
                 {"@weightingscore 2", "#[n]", "@answer 2, 5", "@feedback 0, 4", "Four is the sum", "@fbmgoto done",
                  "@answer 2, 6", "@feedback 0, 6", "Six is the product", "@label done"},
                 {}},
        TrapCase{"secondSetBeforeAnyOutcome",
                 {"@weightingscore 2", "#[n]", "@answer 2, 5", "@answer 2, 6", "@feedback 0, 6", "Six"}, {}},
        TrapCase{"closedBlockStartsAfresh",
                 {"@weightingscore 2", "#[n]", "@answer 1, 5", "@feedback 1", "@question", "#[n]", "@answer 1, 6",
                  "@feedback 1"},
                 {}}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    KeySteps, MarkingTrapsTest,
    ::testing::Values(
        TrapCase{"noWrongOutcome",
                 {"@weightingscore 4", "#[K]", "@keypointanswer 4, 12", "@keypointfeedback", "Right"},
                 {{3, "gives the block its 4 marks"}}},
        TrapCase{"onlyTheSameGroup",
                 {"@weightingscore 4", "#[K]", "@keypointanswer 4, 12", "@keypointfeedback", "Right",
                  "@keypointfeedback 1, wrongoption, samegroup", "Close", "@newpage", "Next"},
                 {{3, "a wrong or empty key step"}}},
        TrapCase{"wrongOption",
                 {"@weightingscore 4", "#[K]", "@keypointanswer 4, 12", "@keypointfeedback", "Right",
                  "@keypointfeedback 0, WrongOption", "Wrong"},
                 {}},
        TrapCase{"wrongGroupTakesBoth",
                 {"@weightingscore 4", "#[K]", "@keypointanswer 4, 12", "@keypointfeedback 0, wrongoption, wronggroup",
                  "Wrong", "@question"},
                 {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Answers with zeros after the decimal point: 3.20, whether plain or inside a group value, is
// flagged at its @answer line unless "@striptrailingzeros false" is set. A zero before the point,
// as in 10.5, or a whole number such as 30 raises nothing.
INSTANTIATE_TEST_SUITE_P(
    TrailingZeros, MarkingTrapsTest,
    ::testing::Values(
        TrapCase{"poundsWithPence",
                 {"@weightingscore 1", "Cost = #[n]", "@answer 1, \xA3" "3.20", "@feedback 0, ?", "@feedback 1"},
                 {{3, "none can match it"}}},
        TrapCase{"groupValue",
                 {"@weightingscore 2", "#[n] #[n]", "@answer 2, 1&2=3.50|4, 0", "@feedback 2"},
                 {{3, "expects 3.50"}}},
        TrapCase{"zerosKept",
                 {"@weightingscore 1", "@striptrailingzeros false", "#[n]", "@answer 1, \xA3" "3.20", "@feedback 0, ?",
                  "@feedback 1"},
                 {}},
        TrapCase{"zeroBeforeThePoint",
                 {"@weightingscore 1", "#[n]", "@answer 1, 10.5", "@feedback 1"}, {}},
        TrapCase{"wholeNumber",
                 {"@weightingscore 1", "#[n]", "@answer 1, 30", "@feedback 1"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Formula answers whose data the field cannot be given: warnings land on the @answer line and
// quote the expected data or the form the editor writes instead. In secondFieldOfTheBlock the
// formula is the block's second field, so the message names answer 2. The F field type is checked
// alongside f, and the same data in a letter field is not read as a formula.
INSTANTIATE_TEST_SUITE_P(
    FormulaNoPupilCanEnter, MarkingTrapsTest,
    ::testing::Values(
        TrapCase{"rootBesideRoot",
                 {"@weightingscore 1", "#[f]", "@answer 1, 0E000E005A80", "@feedback 1", "Right"},
                 {{3, "two root signs side by side"}}},
        TrapCase{"rootRunTheEditorEndsEarlier",
                 {"@weightingscore 1", "#[F]", "@answer 1, 0E005A8012805E80", "@feedback 1", "Right"},
                 {{3, "writes it as 0E005A8012005E00"}}},
        TrapCase{"scriptTextInsteadOfRawData",
                 {"@weightingscore 1", "#[f]", "@answer 1, 3\xC0" "5", "@feedback 1", "Right"},
                 {{3, "answer 1 expects the formula"}}},
        TrapCase{"secondFieldOfTheBlock",
                 {"@weightingscore 2", "#[n] and #[f]", "@answer 2, 4, 5a00da0012006a00", "@feedback 2"},
                 {{3, "answer 2 expects the formula 5a00da0012006a00"}}},
        TrapCase{"enterableFormulas",
                 {"@weightingscore 2", "#[f] #[f]", "@answer 2, 0E005A805E80, 5A00DA0012006A00", "@feedback 2"}, {}},
        TrapCase{"hexInALetterFieldIsNoFormula",
                 {"@weightingscore 1", "#[a]", "@answer 1, 0E000E005A80", "@feedback 1"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MarkingTrapsCourse, EveryQuestionIsLookedAtOnceUnderItsName)
{
    std::vector<SourceError> errors;
    const auto source = CourseSource::fromTexts("course : C\n"
                                                "  subject : S\n"
                                                "    group : G\n"
                                                "      topic : T\n"
                                                "        learning 1 : L\n"
                                                "        question 1 : Q\n"
                                                "        question 2 : R\n",
                                                {{"learning/ID1.txt", "Learn\n"},
                                                 {"question/ID1.txt", "@weightingscore 1\n#[n]\n@answer 1, 2cm\n@feedback 1\n"},
                                                 {"question/ID2.txt", "@weightingscore 1\n#[n]\n@answer 1, 2\n@feedback 1\n"}},
                                                errors);
    // A load error here would leave the finding count below meaningless, so it stops the test.
    ASSERT_TRUE(errors.empty());
    const auto found = MarkingTraps::check(source, [](const OutlineNode& node) {
        return "ID" + std::to_string(node.record.scriptId);
    });
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].file, "ID1");
    EXPECT_EQ(found[0].line, 4);
}

} // namespace
