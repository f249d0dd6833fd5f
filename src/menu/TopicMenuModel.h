#pragma once
#include "course/CoursePosition.h"
#include <cstdint>
#include <string>
#include <vector>

class CourseCatalogue;
struct LearnerRecord;
struct SessionState;

// One line of the topic menu below the title lines.
struct MenuEntry {
    std::string caption;     // as the course map spells it (doubled "&" still doubled)
    CoursePosition node;     // the node the line stands for
    bool grey = false;       // not available: cannot be selected or opened
    bool wholeCourse = false;  // the fifth line of the first level
};

// The topic menu without its window: the four-level drill-down (subject areas, groups, topics,
// learning points) with the path chosen so far as title lines, the selected line, and what a
// start asks the run control for. The level and path live in the session record, so a learner
// file reopens the menu where it was left.
class TopicMenuModel {
public:
    static constexpr int kNone = -2;
    static constexpr int kSubjectTitle = 20;
    static constexpr int kGroupTitle = 21;
    static constexpr int kTopicTitle = 22;
    static constexpr int kWholeCourseEntry = 5;

    // What starting the current selection asks for: the path the run is limited to and which run
    // patterns the run-mode dialog may offer.
    struct StartPlan {
        bool restricted = false;  // the walk target below applies (false: the whole course)
        CoursePosition target;
        bool runAllPossible = false;
        bool runSelectedPossible = false;
    };

    TopicMenuModel(CourseCatalogue& catalogue, LearnerRecord& record, SessionState& state);

    // Lays out the current level again; a path that no longer leads anywhere (another tier, another
    // learner file) falls back to the deepest level it still reaches. Clears the selection.
    void reset();

    int level() const;
    const std::vector<MenuEntry>& entries() const { return entries_; }
    const MenuEntry& entry(int number) const { return entries_.at(static_cast<std::size_t>(number - 1)); }
    int entryCount() const { return static_cast<int>(entries_.size()); }

    // The title lines shown at this level (20, 21, 22 from the top), their captions and nodes.
    std::vector<int> titleLines() const;
    std::string titleCaption(int line) const;
    CoursePosition titleNode(int line) const;
    std::string courseTitle() const;
    // The level of the node a line stands for: 1 subject, 2 group, 3 topic, 4 learning point;
    // 0 for the whole-course entry.
    int nodeLevel(int line) const;
    CoursePosition nodeOf(int line) const;

    int selectedEntry() const { return selected_; }
    bool isSelectable(int line) const;
    // A click: selects a line unless it is grey, not shown or already selected. Returns whether
    // the selection changed.
    bool select(int line);
    // A double-click on an entry of levels 1-3: remembers it in the path and goes one level down.
    bool open(int entry);
    // A double-click on a title line: back to the level that line heads.
    void goUpTo(int titleLine);
    // One level up (Backspace).
    bool goUp();
    // The next selectable line above (direction -1) or below (+1) the selected one, in screen
    // order; kNone when there is none.
    int neighbour(int direction) const;

    // The selection byte shown in a line's check box; the whole-course entry shows 3 when the
    // whole course is ticked and 0 otherwise.
    std::uint8_t checkState(int line) const;

    // The "go" button works only with a selected line or a ticked subject area.
    bool canStart() const;
    bool anySubjectChecked() const;
    StartPlan startPlan() const;

private:
    CourseCatalogue& catalogue_;
    LearnerRecord& record_;
    SessionState& state_;
    std::vector<MenuEntry> entries_;
    int selected_ = kNone;

    bool pathReaches(int level) const;
    void buildEntries();
    int path(int i) const;
};
