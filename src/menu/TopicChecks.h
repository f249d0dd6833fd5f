#pragma once
#include "course/CoursePosition.h"
#include <cstdint>
#include <functional>

class CourseCatalogue;
struct LearnerRecord;
struct SessionState;

// The check state of the course as the topic menu changes it. Bit 0 of a node's selection byte is
// its own tick; bit 1 of a branch says that something below it is ticked. The course walk enters
// a branch only when both are set and takes an item when bit 0 is set, so every change here ends
// by making bit 1 true to the entries below (propagateChecks).
class TopicChecks {
public:
    // Positions the learner record has room for.
    static constexpr int kMaxGroups = 6;
    static constexpr int kMaxLearningPoints = 12;

    TopicChecks(CourseCatalogue& catalogue, LearnerRecord& record, SessionState& state);

    // The learning points of a topic that suit the learner's tier (as the walk numbers them).
    int learningPointCount(int s, int g, int t) const;
    int groupCount(int s) const;

    // Toggles bit 0 of one node (level 1 subject, 2 group, 3 topic, 4 learning point), carries
    // the new state down to everything below a branch, and propagates the change upwards.
    void toggle(CoursePosition node, int level);
    // Makes bit 1 of the branches above a change at `level` true to what lies below them.
    void propagateChecks(CoursePosition changed, int level);
    // The same over the whole course.
    void propagateAll();

    // The five commands of the check-box menu.
    void mnuCheckAll_Click();     // tick everything
    void mnuClearCheck_Click();   // untick everything
    void mnuInvertCheck_Click();  // swap ticked and unticked learning points
    void mnuCheckBaddly_Click();  // exactly the learning points marked below the pass grade
    void mnuNotDone_Click();      // exactly the learning points never marked in the shown view

    // Ticks everything or nothing (the whole-course entry's check box).
    void setWholeCourse(bool ticked);

private:
    CourseCatalogue& catalogue_;
    LearnerRecord& record_;
    SessionState& state_;

    bool isChecked(CoursePosition p) const;
    void setBit(CoursePosition p, std::uint8_t bit, bool on);
    // A learning point holds its own tick only: bit 1 (something below) means nothing there.
    void setLearningPoint(CoursePosition p, bool ticked);
    // Ticks or unticks everything below a branch at `level`; a branch that cannot be opened gets
    // no tick.
    void tickBelow(CoursePosition branch, int level, bool ticked);
    bool fullyChecked(CoursePosition p) const;
    // Sets bit 0 of every learning point to wanted(position, ticked now), ticks exactly the
    // branches that hold a ticked learning point, then propagates.
    void applyToLearningPoints(const std::function<bool(CoursePosition, bool)>& wanted);
    void afterChange();
};
