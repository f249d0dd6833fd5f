/*
 * Builds the flat list of accessible parts for the topic menu from its model and layout. Four
 * fixed parts come first, then one list item for each laid-out line. lines_ runs parallel to
 * parts_ and records each part's menu line, 0 for the fixed parts, and lineOf and partOf use it to
 * map between parts and lines.
 */
#include "menu/TopicMenuAccessibleParts.h"
#include "core/ProgramText.h"
#include "core/SessionState.h"
#include "menu/MenuDisplayText.h"
#include "menu/frmOptionControl.h"

namespace {
QString text(int n) { return menuLabel(getText(n)); }

// The score and grade beside a line, as one sentence a reader can speak.
QString scoreAndGrade(const frmOptionControl& menu, int line)
{
    const QString score = menuLabel(menu.scoreText(line));
    const QString grade = menuLabel(menu.gradeText(line));
    if (grade.isEmpty())
        return score;
    // Whichever of score and grade is present is returned alone; when both are present they are
    // joined with a comma.
    return score.isEmpty() ? grade : score + QStringLiteral(", ") + grade;
}
} // namespace

TopicMenuAccessibleParts::TopicMenuAccessibleParts(const frmOptionControl& menu)
{
    const TopicMenuModel& model = menu.model();
    const TopicMenuLayout& layout = menu.layout();

    AccessiblePart title{QAccessible::StaticText, menuCaption(model.courseTitle()), {}, {},
                         QRect(TopicMenuLayout::kMainTitle, QSize(TopicMenuLayout::kSize.width() - 36, 24))};
    title.text = title.name;
    // Texts 65 and 66 name what a press of the icon shows.
    AccessiblePart view{QAccessible::Button, text(session().scoreView == 1 ? 65 : 66), {}, {}, TopicMenuLayout::kViewType};
    view.actions = {QAccessibleActionInterface::pressAction()};
    AccessiblePart go{QAccessible::Button, text(kGoName), {}, {}, TopicMenuLayout::kGo};
    go.actions = {QAccessibleActionInterface::pressAction()};
    AccessiblePart grade{QAccessible::StaticText, menuLabel(menu.gradeLine()), {}, {}, TopicMenuLayout::kGradeLine};
    grade.text = grade.name;
    // The pushes follow the order of the Fixed enum, so each enum value is the index of its part.
    for (AccessiblePart* fixed : {&title, &view, &go, &grade}) {
        parts_.push_back(*fixed);
        lines_.push_back(0);
    }

    for (const TopicMenuLayout::Line& l : layout.lines()) {
        // Lines numbered from kSubjectTitle on are title lines, which read no model entry and are
        // never grey.
        const bool isTitle = l.line >= TopicMenuModel::kSubjectTitle;
        const bool grey = !isTitle && model.entry(l.line).grey;
        AccessiblePart item{QAccessible::ListItem,
                            menuCaption(isTitle ? model.titleCaption(l.line) : model.entry(l.line).caption),
                            scoreAndGrade(menu, l.line), {}, l.caption.united(l.check).united(l.grade)};
        const std::uint8_t ticks = model.checkState(l.line);
        item.state.checkable = true;
        // Both bits mean fully ticked; a learning point (level 4) holds only bit 0, so that bit
        // alone counts as checked there. Any other nonzero byte, such as bit 1 alone, is shown as
        // mixed.
        item.state.checked = ticks == 3 || (ticks == 1 && model.nodeLevel(l.line) == 4);
        item.state.checkStateMixed = !item.state.checked && ticks != 0;
        item.state.disabled = grey;
        item.state.selectable = !grey;
        item.state.focusable = !grey;
        item.state.selected = l.line == model.selectedEntry();
        if (!grey)
            item.actions = {QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::toggleAction()};
        parts_.push_back(item);
        lines_.push_back(l.line);
    }
}

int TopicMenuAccessibleParts::lineOf(int part) const
{
    return part >= 0 && part < static_cast<int>(lines_.size()) ? lines_[static_cast<size_t>(part)] : 0;
}

int TopicMenuAccessibleParts::partOf(int line) const
{
    for (size_t i = 0; i < lines_.size(); ++i) {
        // A line value of 0 is never matched, so the fixed parts cannot be found by line; the
        // first matching part wins.
        if (lines_[i] == line && line != 0)
            return static_cast<int>(i);
    }
    return -1;
}
