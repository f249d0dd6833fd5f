/*
 * Holds the topic menu's state without any window: the level and the chosen path are read from and
 * written to the shared session record, while the entry list and the selected line live here. Each
 * step that changes level or path (reset, open, goUpTo) zeroes the path slots from the new level
 * down, clears the selection and rebuilds the entries from the catalogue's menu tables, so the
 * entries always match the level. Lines are numbered 1..n for entries and 20..22 for title lines.
 * Check states come from the learner record's selection bytes, and startPlan turns the selection
 * into what a run asks for.
 */
#include "menu/TopicMenuModel.h"
#include "core/ProgramText.h"
#include "core/SessionState.h"
#include "course/CourseCatalogue.h"
#include "course/LearnerRecord.h"
#include "menu/TopicChecks.h"
#include <algorithm>

TopicMenuModel::TopicMenuModel(CourseCatalogue& catalogue, LearnerRecord& record, SessionState& state)
    : catalogue_(catalogue), record_(record), state_(state)
{
}

// A stored level outside 1..4 is read as the nearest end, so the switch in buildEntries and the
// path loops always get a level they handle.
int TopicMenuModel::level() const { return std::clamp<int>(state_.menuLevel, 1, 4); }

// menuPath is indexed by level: slot 1 holds the subject, 2 the group, 3 the topic and 4 the
// learning point.
int TopicMenuModel::path(int i) const { return state_.menuPath[static_cast<std::size_t>(i)]; }

// Checks each chosen component from the top down and stops at the level asked about. Level 1 needs
// nothing. Level 2 needs a subject that is in range and available. Level 3 also needs a group
// within both the table's group count and the tick store's limit. Level 4 also needs an available
// topic. For example, with group 7 stored and a subject that has 5 groups, level 3 fails and reset
// drops back to level 2.
bool TopicMenuModel::pathReaches(int lvl) const
{
    const MenuTables& menu = catalogue_.menuTables();
    const int s = path(1);
    const int g = path(2);
    const int t = path(3);
    if (lvl <= 1)
        return true;
    if (s < 1 || s > MenuTables::kSubjects || !menu.isAvailable(s, 0, 0))
        return false;
    if (lvl == 2)
        return true;
    if (g < 1 || g > std::min(TopicChecks::kMaxGroups, menu.groupCount(s)) || !menu.isAvailable(s, g, 0))
        return false;
    if (lvl == 3)
        return true;
    return t >= 1 && t <= menu.topicCount(s, g) && menu.isAvailable(s, g, t);
}

void TopicMenuModel::reset()
{
    // The menu tables must be loaded before pathReaches and buildEntries read them.
    catalogue_.ensureLoaded();
    int lvl = level();
    // Stepping down one level at a time keeps the deepest level the stored path still reaches;
    // level 1 always qualifies.
    while (lvl > 1 && !pathReaches(lvl))
        --lvl;
    // The path slots are cleared only when the level changes, so a path that is still valid keeps
    // its components. At level n, slots n..4 hold no choice yet.
    if (lvl != state_.menuLevel) {
        state_.menuLevel = static_cast<std::int16_t>(lvl);
        for (int k = lvl; k <= 4; ++k)
            state_.menuPath[static_cast<std::size_t>(k)] = 0;
    }
    selected_ = kNone;
    buildEntries();
}

void TopicMenuModel::buildEntries()
{
    // Entry k is stored at index k-1, which is how entry(number) finds it.
    entries_.clear();
    const MenuTables& menu = catalogue_.menuTables();
    const int s = path(1);
    const int g = path(2);
    const int t = path(3);
    switch (level()) {
    case 1:
        // Level 1 lists every subject, with unavailable ones as grey lines, and then appends the
        // whole-course line. That line has an empty node and is never grey.
        for (int k = 1; k <= MenuTables::kSubjects; ++k)
            entries_.push_back({menu.title(k, 0, 0), {k, 0, 0, 0}, !menu.isAvailable(k, 0, 0), false});
        entries_.push_back({getText(67), {}, false, true});
        break;
    case 2:
        // Groups beyond the tick store's limit are not listed, which matches the bound pathReaches
        // checks.
        for (int k = 1; k <= std::min(TopicChecks::kMaxGroups, menu.groupCount(s)); ++k)
            entries_.push_back({menu.title(s, k, 0), {s, k, 0, 0}, !menu.isAvailable(s, k, 0), false});
        break;
    case 3:
        // A topic with nothing for the learner's tier is left out altogether.
        for (int k = 1; k <= menu.topicCount(s, g); ++k)
            if (menu.isAvailable(s, g, k))
                entries_.push_back({menu.title(s, g, k), {s, g, k, 0}, false, false});
        break;
    default: {
        // After the scan branches are set to the chosen topic, getLPText is called again and
        // again. The loop stops at the first empty caption or after kMaxLearningPoints entries,
        // and entry k gets learning point k in its node.
        catalogue_.setLPScanBranches(s, g, t);
        for (int k = 1; k <= TopicChecks::kMaxLearningPoints; ++k) {
            std::string caption = catalogue_.getLPText();
            if (caption.empty())
                break;
            entries_.push_back({std::move(caption), {s, g, t, k}, false, false});
        }
        break;
    }
    }
}

std::vector<int> TopicMenuModel::titleLines() const
{
    std::vector<int> lines;
    for (int k = 2; k <= level(); ++k)
        lines.push_back(kSubjectTitle + k - 2);
    return lines;
}

// A title node copies the path down to its own level; any other line gives an empty position.
CoursePosition TopicMenuModel::titleNode(int line) const
{
    switch (line) {
    case kSubjectTitle:
        return {path(1), 0, 0, 0};
    case kGroupTitle:
        return {path(1), path(2), 0, 0};
    case kTopicTitle:
        return {path(1), path(2), path(3), 0};
    default:
        return {};
    }
}

std::string TopicMenuModel::titleCaption(int line) const
{
    const CoursePosition p = titleNode(line);
    return catalogue_.menuTables().title(p.s, p.g, p.t);
}

std::string TopicMenuModel::courseTitle() const { return catalogue_.menuTables().title(0, 0, 0); }

int TopicMenuModel::nodeLevel(int line) const
{
    if (line >= kSubjectTitle && line <= kTopicTitle)
        return line - kSubjectTitle + 1;
    if (line >= 1 && line <= entryCount())
        return entry(line).wholeCourse ? 0 : level();
    return 0;
}

CoursePosition TopicMenuModel::nodeOf(int line) const
{
    if (line >= kSubjectTitle && line <= kTopicTitle)
        return titleNode(line);
    if (line >= 1 && line <= entryCount())
        return entry(line).node;
    return {};
}

bool TopicMenuModel::isSelectable(int line) const
{
    if (line >= kSubjectTitle && line <= kTopicTitle)
        return line - kSubjectTitle + 2 <= level();
    return line >= 1 && line <= entryCount() && !entry(line).grey;
}

bool TopicMenuModel::select(int line)
{
    // Selecting the current line again reports no change, so callers skip the repaint and the
    // announcement.
    if (!isSelectable(line) || line == selected_)
        return false;
    selected_ = line;
    return true;
}

// Only levels 1-3 open. The entry's component for this level goes into the path slot with the same
// number, deeper slots are cleared, and the level rises by one. For example, at level 2 opening
// entry 3 with node {2,3,0,0} stores 3 in slot 2 and moves to level 3. The entryCount test rules
// out title lines, which isSelectable can accept.
bool TopicMenuModel::open(int number)
{
    const int lvl = level();
    if (lvl >= 4 || !isSelectable(number) || number > entryCount() || entry(number).wholeCourse)
        return false;
    const CoursePosition n = entry(number).node;
    const int component = lvl == 1 ? n.s : (lvl == 2 ? n.g : n.t);
    state_.menuPath[static_cast<std::size_t>(lvl)] = static_cast<std::int16_t>(component);
    for (int k = lvl + 1; k <= 4; ++k)
        state_.menuPath[static_cast<std::size_t>(k)] = 0;
    state_.menuLevel = static_cast<std::int16_t>(lvl + 1);
    selected_ = kNone;
    buildEntries();
    return true;
}

void TopicMenuModel::goUpTo(int titleLine)
{
    if (!isSelectable(titleLine) || titleLine > kTopicTitle)
        return;
    const int lvl = titleLine - kSubjectTitle + 1;
    for (int k = lvl; k <= 4; ++k)
        state_.menuPath[static_cast<std::size_t>(k)] = 0;
    state_.menuLevel = static_cast<std::int16_t>(lvl);
    selected_ = kNone;
    buildEntries();
}

bool TopicMenuModel::goUp()
{
    const int lvl = level();
    if (lvl <= 1)
        return false;
    goUpTo(kSubjectTitle + lvl - 2);
    return true;
}

// Builds the screen order (title lines first, then entries) and drops unselectable lines. If the
// current selection is not in that order, down picks the first line and up the last. At either end
// the result is kNone; it does not wrap round.
int TopicMenuModel::neighbour(int direction) const
{
    std::vector<int> order = titleLines();
    for (int k = 1; k <= entryCount(); ++k)
        order.push_back(k);
    std::erase_if(order, [this](int line) { return !isSelectable(line); });
    if (order.empty())
        return kNone;
    const auto at = std::find(order.begin(), order.end(), selected_);
    if (at == order.end())
        return direction > 0 ? order.front() : order.back();
    const auto index = (at - order.begin()) + (direction > 0 ? 1 : -1);
    if (index < 0 || index >= static_cast<long>(order.size()))
        return kNone;
    return order[static_cast<std::size_t>(index)];
}

std::uint8_t TopicMenuModel::checkState(int line) const
{
    // The whole-course line shows the session's whole-course flag as 3 or 0, not a record byte.
    if (line >= 1 && line <= entryCount() && entry(line).wholeCourse)
        return state_.wholeCourse == kTrue ? 3 : 0;
    // Nothing lies below a learning point: its box is ticked or not, never half-ticked.
    const std::uint8_t mask = nodeLevel(line) == 4 ? 1 : 3;
    // Above learning points both low bits are kept, so the values 0-3 come through.
    return static_cast<std::uint8_t>(record_.selection(nodeOf(line)) & mask);
}

// A subject counts only when both low bits of its selection byte are set.
bool TopicMenuModel::anySubjectChecked() const
{
    for (int s = 1; s <= MenuTables::kSubjects; ++s)
        if ((record_.selection({s, 0, 0, 0}) & 3) == 3)
            return true;
    return false;
}

bool TopicMenuModel::canStart() const { return selected_ != kNone || anySubjectChecked(); }

TopicMenuModel::StartPlan TopicMenuModel::startPlan() const
{
    // runAllPossible follows whether any subject is ticked. With nothing selected, the plan stays
    // unrestricted and offers no selected run.
    StartPlan plan;
    plan.runAllPossible = anySubjectChecked();
    if (selected_ == kNone)
        return plan;
    if (selected_ <= entryCount() && entry(selected_).wholeCourse) {
        // The whole course is what the exam is drawn from: choosing it offers the exam, which the
        // run-mode dialog gives only when neither run pattern applies. Ticked topics are still
        // run by pressing "go" with nothing selected.
        plan.runAllPossible = false;
        return plan;
    }
    // A selected title line or entry offers a run of the selection, limited to that line's node.
    plan.runSelectedPossible = true;
    plan.restricted = true;
    plan.target = nodeOf(selected_);
    return plan;
}
