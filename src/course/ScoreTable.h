#pragma once
#include "course/CoursePosition.h"
#include <array>
#include <cstdint>
#include <optional>

class MenuTables;

// The learner's marks: items marked, score and weight totals, weights, marks and percentages,
// per run mode m (1 training, 2 testing) and course position. Positions outside the tables are
// never written and read as 0.
class ScoreTable {
public:
    static constexpr std::size_t kPositions = 3640;     // (s, g, t, o): s 0-4, g 0-6, t 0-7, o 0-12
    static constexpr std::size_t kModeTopics = 1040;    // (m, s, g, t): s 0-4, g 0-7, t 0-12
    static constexpr std::size_t kModePositions = 7280; // (m, s, g, t, o)

    // Flat indexes as the learner file stores the tables; nothing when out of range.
    static std::optional<std::size_t> positionIndex(CoursePosition p);        // s + 5g + 35t + 280o
    static std::optional<std::size_t> modeTopicIndex(int m, int s, int g, int t);  // (m-1) + 2s + 10g + 80t
    static std::optional<std::size_t> modePositionIndex(int m, CoursePosition p);  // (m-1) + 2s + 10g + 70t + 560o

    // Books a marked question of the learning point p in run mode m (1 or 2). mark is the score
    // reached, weight the question's maximum mark (0-255), weighting the tier weighting (0-255).
    // Nothing happens for weight 0, another mode or a position outside the tables. counts gives
    // the groups per subject and topics per group for the averages.
    void saveScore(int m, CoursePosition p, float mark, int weight, int weighting, const MenuTables& counts);

    void clear();

    // Items marked at (m, s, g, t); the subject's total at (m, s, 0, 0).
    int doneCount(int m, int s, int g, int t) const;
    // The mark + 1 (0 = never marked).
    float markEntry(int m, CoursePosition p) const;
    int weight(CoursePosition p) const;
    // The rounded average percentage + 1 (0 = none).
    int percentEntry(int m, int s, int g, int t) const;

    // The stored tables, laid out as in the learner file.
    std::array<std::uint8_t, kModeTopics> doneCounts{};
    std::array<float, 2> scoreSum{};
    std::array<float, 2> weightSum{};
    std::array<std::int16_t, 2> itemsScored{};
    std::array<std::int16_t, kPositions> weightTable{};
    std::array<float, kModePositions> scoreTableMarks{};
    std::array<std::uint8_t, kModeTopics> percentTable{};

    bool operator==(const ScoreTable&) const = default;

private:
    void bookAggregate(int m, CoursePosition node, bool firstMarkInMode, int weightChange, float markChange);
    void averageTopic(int m, CoursePosition p);
    void averageOver(int m, int s, int g, int count);
};
