/*
 * Picks one weight argument of a "@weightingscore" line according to the tier.
 */
#include "course/TierWeight.h"
#include "course/ScriptNumbers.h"
#include "course/ScriptWords.h"
#include <algorithm>

namespace {
constexpr int kWeightsGiven = 4;   // the score, then the L, I and H weights
} // namespace

namespace TierWeight {

std::optional<int> read(const ScriptWords& words, int tier)
{
    // Any argument count other than 4, such as a score alone, weighs 1 for every tier.
    if (words.count != kWeightsGiven)
        return 1;
    int argument = 0;
    switch (tier) {
    case 1: argument = 4; break;
    case 2: argument = 3; break;
    case 4: argument = 2; break;
    default: return std::nullopt;
    }
    const auto weight = scriptWholeNumber(words.arg(argument));
    if (!weight)
        return std::nullopt;
    // For example "7, 1, 2, 300" read for tier 1 takes argument 4, which is 300, and gives 255.
    return std::clamp(*weight, 0, 255);
}

} // namespace TierWeight
