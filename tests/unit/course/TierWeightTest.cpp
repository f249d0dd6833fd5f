#include "course/ScriptWords.h"
#include "course/TierWeight.h"
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {
struct WeightCase {
    const char* line;
    int tier;
    std::optional<int> weight;
};

class TierWeightTest : public ::testing::TestWithParam<WeightCase> {};

// The exam builder and the question engine both read a question's weight through this one rule.
TEST_P(TierWeightTest, OneReadingOfTheWeightingLine)
{
    const WeightCase& c = GetParam();
    ScriptWords words;
    splitScriptLine(c.line, ",", words);
    EXPECT_EQ(TierWeight::read(words, c.tier), c.weight) << c.line << " tier " << c.tier;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, TierWeightTest,
    ::testing::Values(WeightCase{"@weightingscore 10, 3, 2, 1", 1, 1}, WeightCase{"@weightingscore 10, 3, 2, 1", 2, 2},
                      WeightCase{"@weightingscore 10, 3, 2, 1", 4, 3}, WeightCase{"@weightingscore 10", 1, 1},
                      WeightCase{"@weightingscore 10, 3, 2", 4, 1},
                      // Rounded like every whole number of a script: halves to the even neighbour.
                      WeightCase{"@weightingscore 10, 2.6, 2, 1", 4, 3}, WeightCase{"@weightingscore 10, 2.5, 2, 1", 4, 2},
                      WeightCase{"@weightingscore 10, 3.5, 2, 1", 4, 4},
                      // No weight for the tier: the caller keeps what it had.
                      WeightCase{"@weightingscore 10, x, 2, 1", 4, std::nullopt},
                      WeightCase{"@weightingscore 10, 3, 2, 1", 3, std::nullopt},
                      WeightCase{"@weightingscore 10, 3, 2, 900", 1, 255},
                      WeightCase{"@weightingscore 10, 3, 2, -4", 1, 0}));
} // namespace
