#pragma once
#include "course/CourseMap.h"
#include <array>
#include <string>
#include <vector>

// One node of the index's course tree.
struct IndexNode {
    std::string caption;             // as shown: every "&&" of the map reduced to "&"
    int nodeType = 1;                // 1 branch, 2 question, 3 learning point, 4 help item
    int scriptId = 0;
    int level = 1;
    std::string key;                 // "k" and a running node number
    int parent = -1;                 // index of the parent node, -1 for a subject area
    // The position the catalogue's index access counts for it: subject area, group, topic, item
    // (1-based among all siblings in the map, hidden ones and questions included; 0 below the
    // node's own level).
    std::array<int, 4> position{};
};

// The course as the index shows it, built from the course map for one tier: the first four
// subject areas with what lies below them, without questions and without what the tier does not
// take. Built afresh every time the index opens, apart from the catalogue.
class CourseIndexTree {
public:
    // tier: the learner's tier bit (1 Higher, 2 Intermediate, 4 Foundation).
    static CourseIndexTree build(const CourseMap& map, int tier);
    // Every "&&" reduced to "&".
    static std::string showCaption(const std::string& caption);

    const std::vector<IndexNode>& nodes() const { return nodes_; }
    int size() const { return static_cast<int>(nodes_.size()); }
    const IndexNode& at(int index) const { return nodes_.at(static_cast<size_t>(index)); }

private:
    std::vector<IndexNode> nodes_;
};
