/*
 * Keeps the two tick bits in the learner record's selection bytes consistent as the topic menu
 * changes them. Each command first writes bit 0 through toggle, tickBelow or
 * applyToLearningPoints. It then rebuilds bit 1 of the branches from the bottom up with
 * propagateChecks or propagateAll. Finally afterChange recomputes the session's whole-course flag
 * and marks the learner data changed. The catalogue's menu tables supply the counts and
 * availability of subjects, groups and topics.
 */
#include "menu/TopicChecks.h"
#include "core/SessionState.h"
#include "course/CourseCatalogue.h"
#include "course/LearnerRecord.h"
#include "menu/GradeTable.h"
#include <algorithm>

namespace {
constexpr std::uint8_t kTicked = 1;
constexpr std::uint8_t kBelow = 2;
} // namespace

TopicChecks::TopicChecks(CourseCatalogue& catalogue, LearnerRecord& record, SessionState& state)
    : catalogue_(catalogue), record_(record), state_(state)
{
}

int TopicChecks::learningPointCount(int s, int g, int t) const
{
    // The scan must be pointed at the topic before getLPText is called; each call then yields the
    // next learning point's text until an empty one, and the count stops at kMaxLearningPoints.
    catalogue_.setLPScanBranches(s, g, t);
    int count = 0;
    while (count < kMaxLearningPoints && !catalogue_.getLPText().empty())
        ++count;
    return count;
}

int TopicChecks::groupCount(int s) const { return std::min(kMaxGroups, catalogue_.menuTables().groupCount(s)); }

bool TopicChecks::isChecked(CoursePosition p) const { return (record_.selection(p) & kTicked) != 0; }

// Both bits must be set: the branch is ticked and also holds something ticked.
bool TopicChecks::fullyChecked(CoursePosition p) const { return (record_.selection(p) & 3) == 3; }

void TopicChecks::setBit(CoursePosition p, std::uint8_t bit, bool on)
{
    const std::uint8_t byte = record_.selection(p);
    // Only the requested bit changes; the other bit of the byte is kept.
    record_.setSelection(p, static_cast<std::uint8_t>(on ? byte | bit : byte & ~bit));
}

void TopicChecks::setLearningPoint(CoursePosition p, bool ticked) { record_.setSelection(p, ticked ? kTicked : 0); }

void TopicChecks::toggle(CoursePosition node, int level)
{
    const bool ticked = !isChecked(node);
    if (level >= 4) {
        setLearningPoint(node, ticked);
        // A learning point changes no other ticks, so propagating from it alone is enough; a
        // branch change reaches descendants at several levels, so every branch is recomputed.
        propagateChecks(node, level);
    } else {
        setBit(node, kTicked, ticked);
        tickBelow(node, level, ticked);
        propagateAll();
    }
    afterChange();
}

void TopicChecks::tickBelow(CoursePosition branch, int level, bool ticked)
{
    const MenuTables& menu = catalogue_.menuTables();
    const int s = branch.s;
    switch (level) {
    case 1:
        for (int g = 1; g <= groupCount(s); ++g) {
            // A child that is not available is unticked even when ticking, and that untick is
            // passed down to everything below it.
            const bool on = ticked && menu.isAvailable(s, g, 0);
            setBit({s, g, 0, 0}, kTicked, on);
            tickBelow({s, g, 0, 0}, 2, on);
        }
        break;
    case 2:
        for (int t = 1; t <= menu.topicCount(s, branch.g); ++t) {
            const bool on = ticked && menu.isAvailable(s, branch.g, t);
            setBit({s, branch.g, t, 0}, kTicked, on);
            tickBelow({s, branch.g, t, 0}, 3, on);
        }
        break;
    case 3: {
        // Learning points are set without an availability check; how many there are comes from the
        // learning-point scan.
        const int count = learningPointCount(s, branch.g, branch.t);
        for (int o = 1; o <= count; ++o)
            setLearningPoint({s, branch.g, branch.t, o}, ticked);
        break;
    }
    default:
        break;
    }
}

void TopicChecks::propagateChecks(CoursePosition changed, int level)
{
    const MenuTables& menu = catalogue_.menuTables();
    const int s = changed.s;
    const int g = changed.g;
    // The levels cascade from low to high, so each branch is judged after the one below it has
    // been updated. A topic counts for its group only when fullyChecked, so a ticked learning
    // point under an unticked topic sets the topic's bit 1 but not the group's.
    if (level >= 4) {
        bool any = false;
        const int count = learningPointCount(s, g, changed.t);
        for (int o = 1; o <= count && !any; ++o)
            any = isChecked({s, g, changed.t, o});
        setBit({s, g, changed.t, 0}, kBelow, any);
    }
    if (level >= 3) {
        bool any = false;
        for (int t = 1; t <= menu.topicCount(s, g) && !any; ++t)
            any = menu.isAvailable(s, g, t) && fullyChecked({s, g, t, 0});
        setBit({s, g, 0, 0}, kBelow, any);
    }
    if (level >= 2) {
        bool any = false;
        for (int k = 1; k <= groupCount(s) && !any; ++k)
            any = menu.isAvailable(s, k, 0) && fullyChecked({s, k, 0, 0});
        setBit({s, 0, 0, 0}, kBelow, any);
    }
}

void TopicChecks::propagateAll()
{
    const MenuTables& menu = catalogue_.menuTables();
    for (int s = 1; s <= MenuTables::kSubjects; ++s) {
        for (int g = 1; g <= groupCount(s); ++g) {
            // The order is topics, then their group, then the subject, which is the bottom-up
            // order that propagateChecks needs.
            for (int t = 1; t <= menu.topicCount(s, g); ++t)
                propagateChecks({s, g, t, 0}, 4);
            propagateChecks({s, g, 0, 0}, 3);
        }
        propagateChecks({s, 0, 0, 0}, 2);
    }
}

void TopicChecks::applyToLearningPoints(const std::function<bool(CoursePosition, bool)>& wanted)
{
    const MenuTables& menu = catalogue_.menuTables();
    for (int s = 1; s <= MenuTables::kSubjects; ++s) {
        bool subjectTicked = false;
        for (int g = 1; g <= groupCount(s); ++g) {
            bool groupTicked = false;
            for (int t = 1; t <= menu.topicCount(s, g); ++t) {
                bool topicTicked = false;
                // An unavailable topic yields no learning points here, so its own tick ends up
                // cleared.
                const int count = menu.isAvailable(s, g, t) ? learningPointCount(s, g, t) : 0;
                for (int o = 1; o <= count; ++o) {
                    const CoursePosition lp{s, g, t, o};
                    // wanted sees each point's current tick, which is what lets the invert command
                    // work.
                    const bool on = wanted(lp, isChecked(lp));
                    setLearningPoint(lp, on);
                    topicTicked = topicTicked || on;
                }
                setBit({s, g, t, 0}, kTicked, topicTicked);
                groupTicked = groupTicked || topicTicked;
            }
            setBit({s, g, 0, 0}, kTicked, groupTicked);
            subjectTicked = subjectTicked || groupTicked;
        }
        setBit({s, 0, 0, 0}, kTicked, subjectTicked);
    }
    propagateAll();
    afterChange();
}

void TopicChecks::afterChange()
{
    // The whole-course tick says that every learning point of the tier is ticked.
    const MenuTables& menu = catalogue_.menuTables();
    bool any = false;
    bool all = true;
    for (int s = 1; s <= MenuTables::kSubjects; ++s)
        for (int g = 1; g <= groupCount(s); ++g)
            for (int t = 1; t <= menu.topicCount(s, g); ++t) {
                if (!menu.isAvailable(s, g, t))
                    continue;
                const int count = learningPointCount(s, g, t);
                for (int o = 1; o <= count; ++o) {
                    any = true;
                    // A learning point counts only when it is ticked and its topic, group and
                    // subject are all fully checked. When no available learning point exists
                    // anywhere, any stays false and the flag is cleared.
                    all = all && isChecked({s, g, t, o}) && fullyChecked({s, g, t, 0}) &&
                          fullyChecked({s, g, 0, 0}) && fullyChecked({s, 0, 0, 0});
                }
            }
    state_.wholeCourse = vbool(any && all);
    // Ticks are part of the learner file: leaving without saving would lose them unasked.
    state_.dataDirty = kTrue;
}

void TopicChecks::mnuCheckAll_Click()
{
    applyToLearningPoints([](CoursePosition, bool) { return true; });
}

void TopicChecks::mnuClearCheck_Click()
{
    applyToLearningPoints([](CoursePosition, bool) { return false; });
}

void TopicChecks::mnuInvertCheck_Click()
{
    applyToLearningPoints([](CoursePosition, bool ticked) { return !ticked; });
}

void TopicChecks::mnuCheckBaddly_Click()
{
    const ScoreTable& scores = record_.scores;
    const int view = state_.scoreView;
    applyToLearningPoints([&](CoursePosition lp, bool) {
        const float entry = scores.markEntry(view, lp);
        // A point is ticked when it has been marked and that mark (entry minus one) out of its
        // weight misses the pass grade; points never marked are left unticked.
        return entry != 0 && !GradeTable::gradeFor(state_.tier, state_.passGrade, entry - 1.0, scores.weight(lp));
    });
}

void TopicChecks::mnuNotDone_Click()
{
    const ScoreTable& scores = record_.scores;
    const int view = state_.scoreView;
    // Only points with no mark entry in the shown view are ticked.
    applyToLearningPoints([&](CoursePosition lp, bool) { return scores.markEntry(view, lp) == 0; });
}

void TopicChecks::setWholeCourse(bool ticked)
{
    // Both paths rebuild every tick through applyToLearningPoints, which also runs afterChange.
    if (ticked)
        mnuCheckAll_Click();
    else
        mnuClearCheck_Click();
}
