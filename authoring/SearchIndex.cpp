/*
 * Walks the nodes in order, keeping a sibling counter for each level to build "a,b,c,d" paths for
 * learning points at level 4. Those paths are used only when the three levels above are branches
 * and the level-1 node is among the first four. keywords() then groups those learning points by
 * keyword for one tier bit, ordered by the keyword bytes through std::map.
 */
#include "authoring/SearchIndex.h"
#include "course/CourseTree.h"
#include <map>

std::vector<SearchIndex::Entry> SearchIndex::reachableLearningPoints(const CourseOutline& outline)
{
    std::vector<Entry> entries;
    // Sibling positions along the current path, by level; a deeper level restarts when a
    // shallower one moves on.
    std::vector<int> position(8, 0);
    std::vector<int> typeAt(8, 0);
    for (std::size_t i = 0; i < outline.nodes.size(); ++i) {
        const auto& r = outline.nodes[i].record;
        // Level 0 and levels of 8 or more are skipped, so they neither count nor reset the
        // counters.
        if (r.level < 1 || r.level >= static_cast<int>(position.size()))
            continue;
        const auto level = static_cast<std::size_t>(r.level);
        // For example, the fourth learning point under the first topic of the third group of the
        // second subject gets the path "2,3,1,4".
        ++position[level];
        typeAt[level] = r.nodeType;
        for (std::size_t deeper = level + 1; deeper < position.size(); ++deeper)
            position[deeper] = 0;
        // position[1] counts level-1 nodes of every type, so the fifth one onward is never
        // indexed.
        if (r.level == 4 && r.nodeType == kLearningPoint && position[1] <= 4 && typeAt[1] == kBranch &&
            typeAt[2] == kBranch && typeAt[3] == kBranch)
            entries.push_back({static_cast<int>(i), std::to_string(position[1]) + "," + std::to_string(position[2]) + "," +
                                                        std::to_string(position[3]) + "," + std::to_string(position[4])});
    }
    return entries;
}

std::vector<SearchKeyword> SearchIndex::keywords(const CourseOutline& outline, int tier)
{
    std::map<std::string, std::vector<SearchTopic>> byKeyword;
    for (const auto& entry : reachableLearningPoints(outline)) {
        const auto& node = outline.nodes[static_cast<std::size_t>(entry.nodeIndex)];
        if ((node.record.tierMask & tier) == 0)
            continue;
        for (const auto& k : node.keywords) {
            auto& topics = byKeyword[k];
            const SearchTopic topic{node.record.caption, entry.path};
            // Only a repeat of the last topic added is dropped, so a learning point that lists the
            // same keyword twice yields one topic.
            if (topics.empty() || !(topics.back() == topic))
                topics.push_back(topic);
        }
    }
    std::vector<SearchKeyword> out;
    for (auto& [k, topics] : byKeyword)
        out.push_back({k, std::move(topics)});
    return out;
}
