/*
 * Builds the course tree from the depth-first map records and answers child and sibling questions
 * by node number, with 0 meaning none at every step. Each node keeps its parent, its place among
 * the siblings and its children's numbers, so sibling moves are index steps in the parent's list.
 */
#include "course/CourseTree.h"
#include <charconv>

std::variant<CourseTree, CourseMapError> CourseTree::build(const CourseMap& map)
{
    CourseTree tree;
    tree.nodes_.reserve(map.records.size());
    // branchAt[L] is the current parent for records of level L + 1.
    std::vector<int> branchAt;
    int number = 0;
    for (const auto& record : map.records) {
        ++number;
        CourseNode node;
        node.level = record.level;
        node.nodeType = record.nodeType;
        node.scriptId = record.scriptId;
        node.tierMask = record.tierMask;
        node.caption = record.caption;
        if (number == 1) {
            if (record.level != 0)
                return CourseMapError{number, "the first record is not the root (level 0)"};
        } else {
            if (record.level == 0)
                return CourseMapError{number, "a second root record \"" + record.caption + "\""};
            const auto above = static_cast<std::size_t>(record.level - 1);
            // Example: root, subject, group and topic branches give branchAt [1,2,3,4]; a new
            // subject at record 6 cuts it to [1,6], so a level-3 record right after it is refused.
            // Records under a leaf are refused too, since only branches enter branchAt.
            if (above >= branchAt.size() || branchAt[above] == 0)
                return CourseMapError{number, "\"" + record.caption + "\" at level " + std::to_string(record.level) +
                                                  " has no branch of level " + std::to_string(record.level - 1) +
                                                  " above it"};
            node.parent = branchAt[above];
            // The parent always has a smaller number than this record, so its node is already
            // stored.
            auto& siblings = tree.nodes_[static_cast<std::size_t>(node.parent - 1)].children;
            node.indexInParent = static_cast<int>(siblings.size());
            siblings.push_back(number);
        }
        if (record.nodeType == kBranch) {
            const auto level = static_cast<std::size_t>(record.level);
            // A new branch closes every deeper branch: their children cannot follow it.
            branchAt.resize(level + 1, 0);
            branchAt[level] = number;
        }
        tree.nodes_.push_back(std::move(node));
    }
    return tree;
}

int CourseTree::firstChild(int n) const { return child(n, 0); }

int CourseTree::child(int n, int index) const
{
    if (!valid(n) || index < 0)
        return 0;
    const auto& children = node(n).children;
    return static_cast<std::size_t>(index) < children.size() ? children[static_cast<std::size_t>(index)] : 0;
}

int CourseTree::nextSibling(int n) const
{
    if (!valid(n) || node(n).parent == 0)
        return 0;
    return child(node(n).parent, node(n).indexInParent + 1);
}

int CourseTree::previousSibling(int n) const
{
    if (!valid(n) || node(n).parent == 0)
        return 0;
    // For a first child indexInParent - 1 is -1, which child turns into 0.
    return child(node(n).parent, node(n).indexInParent - 1);
}

int CourseTree::nodeFromKey(const std::string& key)
{
    if (key.size() < 2)
        return 0;
    int position = -1;
    // The number is read after the first character: "k12" gives node 13 and "k0" the root. A plus
    // sign, a negative number or trailing text gives 0.
    const auto [end, ec] = std::from_chars(key.data() + 1, key.data() + key.size(), position);
    if (ec != std::errc() || end != key.data() + key.size() || position < 0)
        return 0;
    return position + 1;
}
