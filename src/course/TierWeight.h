#pragma once
#include <optional>

struct ScriptWords;

// The weight a question carries for the learner's tier, from its "@weightingscore" line: a score
// alone (every tier weighs 1), or a score and the Foundation, Intermediate and Higher weights. The
// question engine and the exam builder read the line the same way, so a question weighs in an
// exam what it weighs in the score table.
namespace TierWeight {

// The weight the line's arguments give for the tier (1 Higher, 2 Intermediate, 4 Foundation),
// rounded as every whole-number argument of a question script is and kept within 0 to 255.
// Nothing when the line names no weight for the tier (another tier value, or an argument that is
// not a number): the weight stays what it was.
std::optional<int> read(const ScriptWords& words, int tier);

} // namespace TierWeight
