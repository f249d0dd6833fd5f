/*
 * Checks every explicit search list of the outline against the learning points that the search
 * index can reach. First it maps each reachable path, such as "1,2,3,4", to its node index. Then,
 * for each tier's keywords, it reports a keyword with no topics, a topic path containing blanks, a
 * path that is not in the map, a title that differs from the node's caption, and a node whose tier
 * mask lacks that tier. The tier fault alone is reported as a warning. Each fault names the tier's
 * search file and is collected, not thrown.
 */
#include "authoring/SearchFileCheck.h"
#include "authoring/SearchIndex.h"
#include <map>

namespace {

// Digit 1 gives tier bit 1 and digit 2 gives bit 2. Any other digit, such as 3, falls to bit 4,
// the Foundation tier.
int tierOfDigit(int digit) { return digit == 1 ? 1 : digit == 2 ? 2 : 4; }

const char* tierName(int tier) { return tier == 1 ? "Higher" : tier == 2 ? "Intermediate" : "Foundation"; }

} // namespace

std::vector<SourceError> SearchFileCheck::check(const CourseOutline& outline)
{
    std::vector<SourceError> faults;
    std::map<std::string, int> learningPointAt;
    for (const auto& entry : SearchIndex::reachableLearningPoints(outline))
        learningPointAt[entry.path] = entry.nodeIndex;
    for (const auto& [digit, keywords] : outline.explicitSearch) {
        const std::string file = SearchFile::path(tierOfDigit(digit));
        const int tier = tierOfDigit(digit);
        auto fault = [&](const std::string& message, bool warning = false) {
            faults.push_back({file, 0, 0, message, warning});
        };
        for (const auto& keyword : keywords) {
            const std::string named = "keyword \"" + keyword.keyword + "\"";
            if (keyword.topics.empty())
                fault(named + " leads to no topic; the index lists it and opens nothing");
            for (const auto& topic : keyword.topics) {
                const std::string where = named + ", topic \"" + topic.title + "\": the path \"" + topic.path + "\"";
                // The blank test comes before the lookup so that a spacing slip gets its own
                // message, and continue skips the later checks for that topic.
                if (topic.path.find_first_of(" \t") != std::string::npos) {
                    fault(where + " has blanks; a path is four numbers and three commas");
                    continue;
                }
                const auto found = learningPointAt.find(topic.path);
                if (found == learningPointAt.end()) {
                    fault(where + " names no learning point of the four subject areas");
                    continue;
                }
                const auto& node = outline.nodes[static_cast<std::size_t>(found->second)];
                // The tier is checked only once the title matches, so a topic gets at most one
                // fault.
                if (node.record.caption != topic.title)
                    fault(where + " names the learning point \"" + node.record.caption + "\", not this title");
                else if ((node.record.tierMask & tier) == 0)
                    fault(where + " names a learning point that is not for the " + tierName(tier) + " tier", true);
            }
        }
    }
    return faults;
}
