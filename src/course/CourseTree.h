#pragma once
#include "course/CourseMap.h"
#include <string>
#include <variant>
#include <vector>

// A node of the course tree. Node numbers are 1-based positions in the course map; 0 is "none".
struct CourseNode {
    int level = 0;
    int nodeType = 1;
    int scriptId = 0;
    int tierMask = 0;
    std::string caption;
    int parent = 0;
    int indexInParent = 0;          // 0-based position among its siblings
    std::vector<int> children;
};

enum NodeType { kBranch = 1, kQuestion = 2, kLearningPoint = 3, kHelpItem = 4 };

// The course as one ordered tree with parent and sibling navigation.
class CourseTree {
public:
    // Builds the tree from the records in depth-first order. A record of level L is the last child
    // of the most recent branch of level L - 1; a record whose level has no such branch above it
    // (a skipped level, a second root) is refused, naming the record.
    static std::variant<CourseTree, CourseMapError> build(const CourseMap& map);

    bool empty() const { return nodes_.empty(); }
    int size() const { return static_cast<int>(nodes_.size()); }
    bool valid(int n) const { return n >= 1 && n <= size(); }
    // The node with number n; n must be valid.
    const CourseNode& node(int n) const { return nodes_[static_cast<std::size_t>(n - 1)]; }

    // 0 when there is no such node.
    int firstChild(int n) const;
    int child(int n, int index) const;  // 0-based
    int nextSibling(int n) const;
    int previousSibling(int n) const;
    bool isFirstSibling(int n) const { return previousSibling(n) == 0; }
    bool isLastSibling(int n) const { return nextSibling(n) == 0; }
    bool hasChildren(int n) const { return valid(n) && !node(n).children.empty(); }

    // "k" followed by the 0-based record position; the root's key is "k0".
    static std::string key(int n) { return "k" + std::to_string(n - 1); }
    // The node number named by a key, 0 when it is not a key.
    static int nodeFromKey(const std::string& key);

private:
    std::vector<CourseNode> nodes_;
};
