#pragma once
#include "core/SessionState.h"
#include <array>
#include <string>

class CourseTree;

// The topic menu's view of the course: captions, availability and counts per subject area s,
// group g and topic t. Position 0 at a level stands for the level above; (0, 0, 0) is the root.
class MenuTables {
public:
    static constexpr int kSubjects = 4;
    static constexpr int kMaxGroups = 7;
    static constexpr int kMaxTopics = 7;

    // Rebuilds the tables for the learner's tier. Groups and topics beyond the table's room are
    // left out of the menu.
    void build(const CourseTree& tree, int tier);

    // Empty text / false / 0 outside the tables.
    const std::string& title(int s, int g, int t) const;
    VBool available(int s, int g, int t) const;
    bool isAvailable(int s, int g, int t) const { return available(s, g, t) != kFalse; }
    int subjectCount() const { return subjectCount_; }
    int groupCount(int s) const;
    int topicCount(int s, int g) const;

private:
    static bool inRange(int s, int g, int t);
    static std::size_t index(int s, int g, int t) { return static_cast<std::size_t>((s * 8 + g) * 8 + t); }
    std::array<std::string, 5 * 8 * 8> titles_{};
    std::array<VBool, 5 * 8 * 8> available_{};
    std::array<int, 5> groupCounts_{};
    std::array<int, 5 * 8> topicCounts_{};
    int subjectCount_ = 0;
};
