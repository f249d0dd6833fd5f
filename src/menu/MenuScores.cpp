/*
 * Computes a node's shown percentage and grade from the score table in the session's chosen view,
 * and the course-wide grade from the table's running sums.
 */
#include "menu/MenuScores.h"
#include "core/ProgramText.h"
#include "core/SessionState.h"
#include "course/ScoreTable.h"
#include "menu/GradeTable.h"
#include <algorithm>
#include <cmath>

MenuScores::MenuScores(const ScoreTable& scores, const SessionState& state) : scores_(scores), state_(state) {}

std::optional<double> MenuScores::percentage(CoursePosition node) const
{
    const int m = state_.scoreView;
    const float entry = scores_.markEntry(m, node);
    // Mark entries are stored one above the mark, so 0 means never marked: an entry of 7 is a mark
    // of 6, which is 50% against a weight of 12.
    if (entry == 0)
        return std::nullopt;
    const double mark = entry - 1.0;
    if (state_.useWeighting == kTrue) {
        // An item is measured against its topic's total weight, a branch against its own.
        const int weight = scores_.weight({node.s, node.g, node.t, 0});
        if (weight == 0)
            return std::nullopt;
        return mark / weight * 100.0;
    }
    if (node.o != 0) {
        const int weight = scores_.weight(node);
        if (weight == 0)
            return std::nullopt;
        return mark / weight * 100.0;
    }
    // Without weighting, a branch uses its stored percent, which is also kept one above the value;
    // a stored 0 shows as 0%.
    const int percent = scores_.percentEntry(m, node.s, node.g, node.t);
    return percent > 0 ? percent - 1 : 0;
}

std::string MenuScores::percentText(double value) { return std::to_string(std::lround(value)) + "%"; }

std::string MenuScores::getScore(CoursePosition node) const
{
    const auto value = percentage(node);
    return value ? percentText(*value) : kNeverMarked;
}

std::string MenuScores::gradeOf(CoursePosition node) const
{
    // For 30.5 the pupil reads 31%, and 31 falls in band 2; grading 30.5 directly would round
    // half-even to 30, which is band 1.
    const auto value = percentage(node);
    // The grade of the percentage the pupil reads beside it, not of the unrounded value.
    return value ? GradeTable::gradeFor(state_.tier, static_cast<double>(std::lround(*value))) : std::string();
}

std::optional<double> MenuScores::overallPercentage() const
{
    const int m = state_.scoreView;
    if (m < 1 || m > 2)
        return std::nullopt;
    const auto i = static_cast<std::size_t>(m - 1);
    if (scores_.weightSum[i] == 0)
        return std::nullopt;
    // Items re-marked at another tier's weighting can leave the totals a little out of step.
    return std::clamp(scores_.scoreSum[i] / scores_.weightSum[i] * 100.0, 0.0, 100.0);
}

std::string MenuScores::overallGrade() const
{
    const int m = state_.scoreView;
    const auto percent = overallPercentage();
    // overallPercentage already rejects views other than 1 and 2, so the itemsScored index is in
    // range whenever it is read.
    if (!percent || scores_.itemsScored[static_cast<std::size_t>(m - 1)] <= kItemsBeforeGrade)
        return {};
    return GradeTable::gradeFor(state_.tier, *percent);
}

std::string MenuScores::gradeLine() const
{
    const std::string grade = overallGrade();
    return grade.empty() ? std::string() : getText(91) + ":" + grade;
}
