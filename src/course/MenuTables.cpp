/*
 * Builds the topic menu's flat tables from the course tree: node 1 is the root, its children are
 * the subject areas, theirs are the groups and theirs the topics, each level cut to the table's
 * room. Captions, availability and counts sit in fixed arrays indexed by (s, g, t). The readers
 * answer empty, false or 0 outside them, so build must run again whenever the tree or the tier
 * changes.
 */
#include "course/MenuTables.h"
#include "course/CourseTree.h"
#include <algorithm>

bool MenuTables::inRange(int s, int g, int t)
{
    return s >= 0 && s <= kSubjects && g >= 0 && g <= kMaxGroups && t >= 0 && t <= kMaxTopics;
}

void MenuTables::build(const CourseTree& tree, int tier)
{
    *this = MenuTables();
    if (tree.empty())
        return;
    titles_[index(0, 0, 0)] = tree.node(1).caption;
    const auto suits = [&](int n) { return (tree.node(n).tierMask & tier) != 0; };
    const int subjects = std::min(kSubjects, static_cast<int>(tree.node(1).children.size()));
    for (int s = 1; s <= subjects; ++s) {
        const int subject = tree.child(1, s - 1);
        titles_[index(s, 0, 0)] = tree.node(subject).caption;
        // A subject area counts as available whenever it has children, whatever the tier; groups
        // and topics also need the tier's bit in tierMask.
        available_[index(s, 0, 0)] = vbool(tree.hasChildren(subject));
        const int groups = std::min(kMaxGroups, static_cast<int>(tree.node(subject).children.size()));
        for (int g = 1; g <= groups; ++g) {
            const int group = tree.child(subject, g - 1);
            titles_[index(s, g, 0)] = tree.node(group).caption;
            available_[index(s, g, 0)] = vbool(tree.hasChildren(group) && suits(group));
            const int topics = std::min(kMaxTopics, static_cast<int>(tree.node(group).children.size()));
            for (int t = 1; t <= topics; ++t) {
                const int topic = tree.child(group, t - 1);
                titles_[index(s, g, t)] = tree.node(topic).caption;
                available_[index(s, g, t)] = vbool(tree.hasChildren(topic) && suits(topic));
            }
            // The counts use the slot s * 8 + g, as index does without t: group (2, 3) is slot 19.
            topicCounts_[static_cast<std::size_t>(s * 8 + g)] = topics;
        }
        groupCounts_[static_cast<std::size_t>(s)] = groups;
    }
    // The menu always shows four subject areas, whatever the course holds.
    subjectCount_ = kSubjects;
}

const std::string& MenuTables::title(int s, int g, int t) const
{
    // The empty string is static, so the returned reference stays valid for positions outside the
    // tables.
    static const std::string none;
    return inRange(s, g, t) ? titles_[index(s, g, t)] : none;
}

VBool MenuTables::available(int s, int g, int t) const
{
    return inRange(s, g, t) ? available_[index(s, g, t)] : kFalse;
}

int MenuTables::groupCount(int s) const
{
    return s >= 1 && s <= kSubjects ? groupCounts_[static_cast<std::size_t>(s)] : 0;
}

int MenuTables::topicCount(int s, int g) const
{
    return s >= 1 && s <= kSubjects && g >= 1 && g <= kMaxGroups ? topicCounts_[static_cast<std::size_t>(s * 8 + g)] : 0;
}
