#pragma once
#include <array>
#include <string>

class CourseCatalogue;
class ScoreTable;
struct SessionState;

// Per topic, group and subject area the number of learning points of the learner's tier
// (trueMax, not saved), and the progress window's cursor over it.
class ProgressTable {
public:
    ProgressTable(CourseCatalogue& catalogue, const ScoreTable& scores, const SessionState& state);

    // Builds trueMax; without force only when it has not been built yet.
    void CreateTrueMax(bool force = false);
    // The entry for (s, g, t): the group's total at t = 0, the subject's at g = t = 0.
    int getTrueMax(int s, int g, int t) const;
    bool built() const { return built_; }

    // Level 1 goes through the subject areas one by one, level 6 is the whole course.
    void pq_setLevel(int level);
    // Marked items of the shown run mode (scoreView) over trueMax, as a percentage in text;
    // "100" when there is nothing for the tier. Empty text at any other level.
    std::string pq_getProgress(int scoreView) const;
    // The same for the run mode the learner is shown (scoreView).
    std::string pq_getProgress() const;
    void pq_next();

    // The progress window's five bars for run mode scoreView (0 the whole course, 1-4 the subject
    // areas) in whole percentages from 0 to 100, as the pupil sees them. The share itself can pass
    // 100: a pupil who answers both questions of a learning point marks two items against it, and
    // a changed tier may hold fewer learning points than were marked.
    std::array<int, 5> bars(int scoreView);
    // The same for the run mode the learner is shown (scoreView).
    std::array<int, 5> bars();

private:
    CourseCatalogue& catalogue_;
    const ScoreTable& scores_;
    const SessionState& state_;
    std::array<int, 5 * 7 * 8> trueMax_{};  // s + 5g + 35t
    bool built_ = false;
    int level_ = 0;
    int subject_ = 1;
};
