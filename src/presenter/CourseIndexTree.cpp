/*
 * Flattens the tree built from the course map into one node list in depth-first order, so every
 * node comes after its parent and its parent field points back at an earlier entry. build starts a
 * Walk at each of the first subject areas under node 1. The Walk carries the shared output list
 * and the running key counter through the recursion.
 */
#include "presenter/CourseIndexTree.h"
#include "course/CourseTree.h"
#include <variant>

namespace {
constexpr int kSubjectAreas = 4;
constexpr int kPositionLevels = 4;

struct Walk {
    const CourseTree& tree;
    int tier;
    std::vector<IndexNode>& out;
    int nextKey = 1;

    // A node the tier does not take is left out together with everything below it: its children
    // have no branch of theirs to hang from.
    void visit(int node, int parent, std::array<int, 4> position)
    {
        const CourseNode& n = tree.node(node);
        // position is passed by value, so each child gets a copy with its own level's slot set; a
        // topic at level 3, third among its siblings, writes 3 into position[2] and keeps its
        // group's slot as inherited.
        if (n.level >= 1 && n.level <= kPositionLevels)
            position[static_cast<size_t>(n.level - 1)] = n.indexInParent + 1;
        if (n.nodeType == kQuestion)
            return;
        // Level-1 nodes are kept whatever the tier; only deeper nodes are tested against the tier
        // bit.
        if (n.level > 1 && (n.tierMask & tier) == 0)
            return;
        IndexNode shown;
        shown.caption = CourseIndexTree::showCaption(n.caption);
        shown.nodeType = n.nodeType;
        shown.scriptId = n.scriptId;
        shown.level = n.level;
        shown.key = "k" + std::to_string(nextKey++);
        shown.parent = parent;
        shown.position = position;
        // The index is taken before the push, so it is this node's own place in the list and its
        // children point back to it.
        const int self = static_cast<int>(out.size());
        out.push_back(std::move(shown));
        for (int child : n.children)
            visit(child, self, position);
    }
};
} // namespace

std::string CourseIndexTree::showCaption(const std::string& caption)
{
    std::string shown;
    shown.reserve(caption.size());
    for (size_t i = 0; i < caption.size(); ++i) {
        shown += caption[i];
        // Only the second '&' of a pair is skipped, so "a&&&b" becomes "a&&b": the first pair
        // folds to one '&' and the third stays.
        if (caption[i] == '&' && i + 1 < caption.size() && caption[i + 1] == '&')
            ++i;
    }
    return shown;
}

CourseIndexTree CourseIndexTree::build(const CourseMap& map, int tier)
{
    CourseIndexTree index;
    auto built = CourseTree::build(map);
    // A map the tree cannot be built from gives an empty index, as does an empty tree.
    if (!std::holds_alternative<CourseTree>(built))
        return index;
    const CourseTree& tree = std::get<CourseTree>(built);
    if (tree.empty())
        return index;
    Walk walk{tree, tier, index.nodes_};
    const auto& subjects = tree.node(1).children;
    // Only the first kSubjectAreas children of the root become subject areas; later ones are left
    // out with everything below them.
    for (size_t s = 0; s < subjects.size() && s < static_cast<size_t>(kSubjectAreas); ++s)
        walk.visit(subjects[s], -1, {});
    return index;
}
