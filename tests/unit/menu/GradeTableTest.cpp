#include "MenuCourse.h"
#include "core/ProgramText.h"
#include "core/SessionState.h"
#include "menu/GradeTable.h"
#include "support/TestEnvironment.h"
#include <gtest/gtest.h>
#include <set>

namespace {

class GradeTableTest : public ::testing::Test {
protected:
    GradeTableTest() { env.useProgramTexts(numberedProgramTexts()); }
    TestEnvironment env;
};

struct BandCase {
    int tier;
    double percentage;
    int band;
    const char* label;  // exactly five characters
};

// Bands per tier: both limits belong to the band, the first band that holds the value wins,
// values are rounded halves-to-even first, and Foundation's second band is never reached.
TEST_F(GradeTableTest, PercentagesFallIntoTheBandsOfEachTier)
{
    const BandCase cases[] = {
        {1, 0, 1, "T49  "},    {1, 30, 1, "T49  "},   {1, 30.4, 1, "T49  "}, {1, 30.5, 1, "T49  "},
        {1, 30.6, 2, "T96  "}, {1, 35, 2, "T96  "},   {1, 40, 2, "T96  "},   {1, 41, 3, "T95  "},
        {1, 60, 4, "T94  "},   {1, 80, 5, "T93  "},   {1, 81, 6, "T92  "},   {1, 100, 6, "T92  "},
        {2, 30, 1, "T49  "},   {2, 35, 2, "T98  "},   {2, 50, 3, "T97  "},   {2, 59.5, 4, "T96  "},
        {2, 80.5, 5, "T95  "}, {2, 99, 6, "T94  "},
        {4, 30, 1, "T49  "},   {4, 31, 3, "T99  "},   {4, 35, 3, "T99  "},   {4, 50, 3, "T99  "},
        {4, 55, 4, "T98  "},   {4, 75, 5, "T97  "},   {4, 100, 6, "T96  "},
        // A tier the dialogs do not know gets the Foundation table.
        {0, 35, 3, "T99  "},
        // Outside 0-100 after rounding there is no grade.
        {1, -0.4, 1, "T49  "}, {1, -0.6, 0, ""},      {1, 100.4, 6, "T92  "}, {1, 100.6, 0, ""},
        {1, 250, 0, ""},
    };
    for (const BandCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "tier " << c.tier << ", " << c.percentage << "%");
        EXPECT_EQ(GradeTable::bandOf(c.tier, c.percentage), c.band);
        EXPECT_EQ(GradeTable::gradeFor(c.tier, c.percentage), c.label);
    }
}

TEST_F(GradeTableTest, FoundationHasFourGradesAboveTheLowestAndTheOtherTiersFive)
{
    for (int tier : {1, 2, 4}) {
        std::set<std::string> labels;
        for (int p = 0; p <= 100; ++p)
            labels.insert(GradeTable::gradeFor(tier, p));
        EXPECT_EQ(labels.size(), tier == 4 ? 5u : 6u) << "tier " << tier;
    }
}

TEST_F(GradeTableTest, RoundingSendsHalvesToTheEvenNeighbour)
{
    const std::pair<double, int> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {40.5, 40}, {41.5, 42}, {-0.5, 0}, {-1.5, -2}, {2.49, 2}};
    for (const auto& [value, rounded] : cases)
        EXPECT_EQ(GradeTable::roundHalfEven(value), rounded) << value;
}

TEST_F(GradeTableTest, LabelsAreCutOrPaddedToFiveCharacters)
{
    std::string texts;
    for (int i = 1; i <= 300; ++i)
        texts += (i == 92 ? std::string("Distinction") : "T" + std::to_string(i)) + "\r\n";
    env.useProgramTexts(texts);
    EXPECT_EQ(GradeTable::gradeFor(1, 100), "Disti");
    EXPECT_EQ(GradeTable::gradeFor(1, 10), "T49  ");
}

struct PassCase {
    int tier;
    int passGrade;
    double mark;
    double maximum;
    bool passes;
};

// The pass grade is a position in the tier's list of grades, 1 the highest: 7 - passGrade is the
// lowest band that passes.
TEST_F(GradeTableTest, MarksAreJudgedAgainstThePassGrade)
{
    const PassCase cases[] = {
        {1, 3, 6, 10, true},    // 60 % is band 4, pass grade 3 needs band 4
        {1, 2, 6, 10, false},   // pass grade 2 needs band 5
        {1, 1, 10, 10, true},   {1, 1, 8, 10, false},  {1, 5, 3.5, 10, true}, {1, 5, 3, 10, false},
        {4, 4, 3.1, 10, true},  // Foundation 31 % is band 3, the lowest pass grade there
        {4, 5, 3.1, 10, true},  {4, 4, 3, 10, false},
        // A maximum of 0 counts as 50.
        {1, 3, 30, 0, true},    {1, 3, 24, 0, false},
        // No band holds a mark above the maximum.
        {1, 5, 11, 10, false},
    };
    for (const PassCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "tier " << c.tier << " pass " << c.passGrade << ": " << c.mark << "/"
                                          << c.maximum);
        EXPECT_EQ(GradeTable::gradeFor(c.tier, c.passGrade, c.mark, c.maximum), c.passes);
    }
}

TEST_F(GradeTableTest, TheSessionFormsUseTheLearnersTierAndPassGradeAtEachCall)
{
    session().tier = 1;
    session().passGrade = 3;
    EXPECT_EQ(GradeTable::gradeFor(35.0), "T96  ");
    EXPECT_TRUE(GradeTable::gradeFor(6.0, 10.0));
    session().passGrade = 2;
    EXPECT_FALSE(GradeTable::gradeFor(6.0, 10.0));
    // Another tier later in the same run gets its own labels.
    session().tier = 4;
    EXPECT_EQ(GradeTable::gradeFor(35.0), "T99  ");
}

} // namespace

// The pass grade's label is the grade the preferences dialog lists at that place: the tier's
// highest grade first, and marks reach it exactly from the lowest band that carries it.
TEST_F(GradeTableTest, PassGradeLabelsFollowThePreferencesList)
{
    struct Case {
        int tier;
        int passGrade;
        const char* label;
        double lowestPassingPercentage;
    };
    const Case cases[] = {
        {1, 1, "T92  ", 81}, {1, 3, "T94  ", 51}, {1, 5, "T96  ", 31}, {2, 1, "T94  ", 81}, {2, 2, "T95  ", 61},
        {4, 1, "T96  ", 81}, {4, 2, "T97  ", 61}, {4, 4, "T99  ", 31}, {1, 0, "", -1},     {1, 6, "", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "tier " << c.tier << ", pass grade " << c.passGrade);
        EXPECT_EQ(GradeTable::passGradeLabel(c.tier, c.passGrade), c.label);
        if (c.lowestPassingPercentage < 0)
            continue;
        EXPECT_TRUE(GradeTable::gradeFor(c.tier, c.passGrade, c.lowestPassingPercentage, 100));
        EXPECT_FALSE(GradeTable::gradeFor(c.tier, c.passGrade, c.lowestPassingPercentage - 1, 100));
    }
}
