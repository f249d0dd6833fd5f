#include "course/ScoreTable.h"
#include "course/MenuTables.h"
#include <algorithm>
#include <cmath>

namespace {
// Counts and percentages are stored in single bytes; a count that would pass 255 stays at 255
// instead of wrapping round to a small number.
std::uint8_t clampByte(double v)
{
    // Half-way cases go to the even neighbour, the rounding the stored tables have always used.
    const double rounded = std::nearbyint(v);
    return static_cast<std::uint8_t>(std::clamp(rounded, 0.0, 255.0));
}
} // namespace

std::optional<std::size_t> ScoreTable::positionIndex(CoursePosition p)
{
    if (p.s < 0 || p.s > 4 || p.g < 0 || p.g > 6 || p.t < 0 || p.t > 7 || p.o < 0 || p.o > 12)
        return std::nullopt;
    return static_cast<std::size_t>(p.s + 5 * p.g + 35 * p.t + 280 * p.o);
}

std::optional<std::size_t> ScoreTable::modeTopicIndex(int m, int s, int g, int t)
{
    if (m < 1 || m > 2 || s < 0 || s > 4 || g < 0 || g > 7 || t < 0 || t > 12)
        return std::nullopt;
    return static_cast<std::size_t>((m - 1) + 2 * s + 10 * g + 80 * t);
}

std::optional<std::size_t> ScoreTable::modePositionIndex(int m, CoursePosition p)
{
    if (m < 1 || m > 2 || !positionIndex(p))
        return std::nullopt;
    return static_cast<std::size_t>((m - 1) + 2 * p.s + 10 * p.g + 70 * p.t + 560 * p.o);
}

void ScoreTable::clear() { *this = ScoreTable(); }

int ScoreTable::doneCount(int m, int s, int g, int t) const
{
    const auto i = modeTopicIndex(m, s, g, t);
    return i ? doneCounts[*i] : 0;
}

float ScoreTable::markEntry(int m, CoursePosition p) const
{
    const auto i = modePositionIndex(m, p);
    return i ? scoreTableMarks[*i] : 0.0f;
}

int ScoreTable::weight(CoursePosition p) const
{
    const auto i = positionIndex(p);
    return i ? weightTable[*i] : 0;
}

int ScoreTable::percentEntry(int m, int s, int g, int t) const
{
    const auto i = modeTopicIndex(m, s, g, t);
    return i ? percentTable[*i] : 0;
}

void ScoreTable::saveScore(int m, CoursePosition p, float mark, int weight, int weighting, const MenuTables& counts)
{
    const auto markAt = modePositionIndex(m, p);
    const auto weightAt = positionIndex(p);
    if (weight <= 0 || !markAt || !weightAt)
        return;
    weight = std::min(weight, 255);
    weighting = std::clamp(weighting, 0, 255);
    const std::size_t mi = static_cast<std::size_t>(m - 1);
    // The running totals give the overall grade: scoreSum / weightSum is the average share of
    // the marks, each item counted by its tier weighting. (Scaling the mark by weight / 100
    // instead put a pupil with every mark at a few per cent.)
    const float w = static_cast<float>(weighting) / static_cast<float>(weight);
    const float old = scoreTableMarks[*markAt];
    const int oldWeight = weightTable[*weightAt];

    if (old == 0.0f) {
        weightSum[mi] += static_cast<float>(weighting);
        itemsScored[mi] = static_cast<std::int16_t>(std::min(itemsScored[mi] + 1, 32767));
    } else {
        // The earlier mark was booked out of the earlier question's maximum (the two questions of
        // a learning point share its entry). Never below nothing, should the weighting differ.
        const float oldW = oldWeight > 0 ? static_cast<float>(weighting) / static_cast<float>(oldWeight) : w;
        scoreSum[mi] = std::max(0.0f, scoreSum[mi] - (old - 1.0f) * oldW);
    }
    scoreSum[mi] += w * mark;
    const float prev = old != 0.0f ? old - 1.0f : 0.0f;

    weightTable[*weightAt] = static_cast<std::int16_t>(weight);
    scoreTableMarks[*markAt] = mark + 1.0f;

    // An item counts as done in a mode the first time it is marked in that mode. (Judging this by
    // the shared weight table would leave every item first marked in training uncounted in testing.)
    const bool firstMarkInMode = old == 0.0f;
    const int weightChange = weight - oldWeight;
    const float markChange = mark - prev;
    bookAggregate(m, {p.s, p.g, p.t, 0}, firstMarkInMode, weightChange, markChange);
    bookAggregate(m, {p.s, p.g, 0, 0}, firstMarkInMode, weightChange, markChange);
    bookAggregate(m, {p.s, 0, 0, 0}, firstMarkInMode, weightChange, markChange);

    averageTopic(m, p);
    averageOver(m, p.s, p.g, counts.topicCount(p.s, p.g));
    averageOver(m, p.s, 0, counts.groupCount(p.s));
}

void ScoreTable::bookAggregate(int m, CoursePosition node, bool firstMarkInMode, int weightChange, float markChange)
{
    const auto markAt = *modePositionIndex(m, node);
    const auto weightAt = *positionIndex(node);
    const auto doneAt = *modeTopicIndex(m, node.s, node.g, node.t);
    if (scoreTableMarks[markAt] == 0.0f) {
        scoreTableMarks[markAt] = 1.0f;
        doneCounts[doneAt] = clampByte(doneCounts[doneAt] + 1.0);
    } else if (firstMarkInMode) {
        doneCounts[doneAt] = clampByte(doneCounts[doneAt] + 1.0);
    }
    weightTable[weightAt] = static_cast<std::int16_t>(std::clamp(weightTable[weightAt] + weightChange, -32768, 32767));
    scoreTableMarks[markAt] += markChange;
}

void ScoreTable::averageTopic(int m, CoursePosition p)
{
    // Only learning points 1-6 take part in a topic's percentage.
    double sum = 0;
    int n = 0;
    for (int o = 1; o <= 6; ++o) {
        const CoursePosition lp{p.s, p.g, p.t, o};
        const float entry = markEntry(m, lp);
        const int w = weight(lp);
        // A mark without a weight can only come from a damaged file; it cannot give a percentage.
        if (entry > 0.0f && w > 0) {
            sum += (entry - 1.0) / w * 100.0;
            ++n;
        }
    }
    percentTable[*modeTopicIndex(m, p.s, p.g, p.t)] = clampByte((n ? sum / n : 0.0) + 1.0);
}

void ScoreTable::averageOver(int m, int s, int g, int count)
{
    // g = 0: the groups of subject s; otherwise the topics of group g.
    double sum = 0;
    int n = 0;
    for (int k = 1; k <= count; ++k) {
        const int entry = g == 0 ? percentEntry(m, s, k, 0) : percentEntry(m, s, g, k);
        if (entry != 0) {
            sum += entry - 1;
            ++n;
        }
    }
    percentTable[*modeTopicIndex(m, s, g, 0)] = clampByte((n ? sum / n : 0.0) + 1.0);
}
