#include "menu/TopicMenuLayout.h"
#include "menu/TopicMenuModel.h"
#include <algorithm>

namespace {
constexpr int kSubjectTitleLeft = 42;
constexpr int kSubjectTitleTop = 51;
constexpr int kGroupTitleLeft = 38;
constexpr int kGroupTitleTop = 74;
constexpr int kTitleGap = 9;         // between the group title and the topic title
constexpr int kGraphicGap = 18;      // a title icon sits this far left of its check box
constexpr int kGroupGraphic = 5;

TopicMenuLayout::Line lineAt(int line, int captionLeft, int top, int width, int height)
{
    TopicMenuLayout::Line l;
    l.line = line;
    l.caption = QRect(captionLeft, top, width, height);
    l.check = QRect(captionLeft - TopicMenuLayout::kCheckGap, top + 1, TopicMenuLayout::kCheckSize,
                    TopicMenuLayout::kCheckSize);
    l.score = QRect(TopicMenuLayout::kScoreLeft, top, TopicMenuLayout::kGradeLeft - TopicMenuLayout::kScoreLeft,
                    TopicMenuLayout::kLineHeight);
    l.grade = QRect(TopicMenuLayout::kGradeLeft, top, TopicMenuLayout::kSize.width() - 4 - TopicMenuLayout::kGradeLeft,
                    TopicMenuLayout::kLineHeight);
    return l;
}
} // namespace

int TopicMenuLayout::captionLeft(int level) { return level == 1 ? 20 : 58; }

int TopicMenuLayout::captionWidth(int level) { return level == 1 ? 172 : 134; }

TopicMenuLayout TopicMenuLayout::compute(const TopicMenuModel& model, const TitleHeight& titleHeight)
{
    TopicMenuLayout layout;
    const int level = model.level();

    // Title lines: the path chosen so far. A long caption wraps and pushes what follows down.
    int shift = 0;
    int lastTitleCheckX = 0;
    int lastTitleBottom = 0;
    int nextTitleTop = kSubjectTitleTop;
    for (int line : model.titleLines()) {
        const int left = line == TopicMenuModel::kSubjectTitle ? kSubjectTitleLeft : kGroupTitleLeft;
        // A subject title long enough to wrap pushes the group title down instead of running into it.
        const int top = line == TopicMenuModel::kGroupTitle ? std::max(kGroupTitleTop, nextTitleTop) : nextTitleTop;
        const int width = kScoreColumn - left;
        const int height = std::max(kLineHeight, titleHeight(model.titleCaption(line), width));
        Line l = lineAt(line, left, top, width, height);
        l.graphicAt = QPoint(l.check.left() - kGraphicGap, top - 1);
        l.graphic = line == TopicMenuModel::kSubjectTitle ? model.titleNode(line).s : kGroupGraphic;
        layout.lines_.push_back(l);
        shift += height - kLineHeight;
        nextTitleTop = top + height + kTitleGap;
        lastTitleCheckX = l.check.center().x();
        lastTitleBottom = l.check.bottom() + 1;
    }

    // Entry lines, 20 pixels apart unless that would run into the grade strip.
    const int first = kLevelStep * (level + 1) + 8 + shift;
    const int count = model.entryCount();
    int pitch = kRowPitch;
    if (count > 1 && first + pitch * (count - 1) + kLineHeight > kEntriesBottom)
        pitch = std::max(kLineHeight, (kEntriesBottom - kLineHeight - first) / (count - 1));
    const int left = captionLeft(level);
    for (int k = 0; k < count; ++k) {
        int top = first + pitch * k;
        if (model.entry(k + 1).wholeCourse)
            top += kWholeCourseDrop;
        layout.lines_.push_back(lineAt(k + 1, left, top, captionWidth(level), kLineHeight));
    }

    // Tree lines from the last title's check box to each entry's check box.
    if (lastTitleCheckX != 0 && count > 0) {
        const Line& last = layout.lines_.back();
        const int bottom = last.check.center().y();
        layout.treeLines_.push_back(QLine(lastTitleCheckX, lastTitleBottom, lastTitleCheckX, bottom));
        for (const Line& l : layout.lines_)
            if (l.line < TopicMenuModel::kSubjectTitle)
                layout.treeLines_.push_back(
                    QLine(lastTitleCheckX, l.check.center().y(), l.check.left() - 2, l.check.center().y()));
    }
    return layout;
}

const TopicMenuLayout::Line* TopicMenuLayout::find(int line) const
{
    for (const Line& l : lines_)
        if (l.line == line)
            return &l;
    return nullptr;
}

TopicMenuLayout::Hit TopicMenuLayout::hit(QPoint at) const
{
    if (kGo.contains(at))
        return {Part::Go, 0};
    if (kViewType.contains(at))
        return {Part::ViewType, 0};
    for (const Line& l : lines_) {
        if (l.check.adjusted(-1, -1, 1, 1).contains(at))
            return {Part::Check, l.line};
        if (l.score.contains(at) || l.grade.contains(at))
            return {Part::Score, l.line};
        // The whole row from the check box to the score column counts as the caption.
        const QRect row(l.check.right() + 2, l.caption.top(), kScoreColumn - l.check.right() - 2, l.caption.height());
        if (row.contains(at))
            return {Part::Caption, l.line};
    }
    return {};
}
