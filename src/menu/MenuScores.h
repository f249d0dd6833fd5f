#pragma once
#include "course/CoursePosition.h"
#include <optional>
#include <string>

class ScoreTable;
struct SessionState;

// What the topic menu shows as a node's score, in the score view the learner has chosen
// (1 training marks, 2 testing marks), and the overall grade line.
class MenuScores {
public:
    // The score text of a node that has never been marked in the shown view.
    static constexpr const char* kNeverMarked = "----  ";
    // The overall grade line is shown only once more items than this have been marked.
    static constexpr int kItemsBeforeGrade = 50;

    MenuScores(const ScoreTable& scores, const SessionState& state);

    // The node's percentage, or nothing when it has never been marked in the shown view (or has
    // no weight to measure the mark against).
    std::optional<double> percentage(CoursePosition node) const;
    // The percentage with no decimals and "%", or kNeverMarked.
    std::string getScore(CoursePosition node) const;
    // The grade label of the node's percentage (5 characters), empty when never marked.
    std::string gradeOf(CoursePosition node) const;
    // All marks of the shown view as one percentage, the figure the grade line grades; nothing
    // while nothing with a weight has been marked.
    std::optional<double> overallPercentage() const;
    // The grade of overallPercentage (5 characters); empty until more than kItemsBeforeGrade
    // items have been marked in the shown view.
    std::string overallGrade() const;
    // Program text 91, ":" and overallGrade; empty while that is.
    std::string gradeLine() const;

    // A percentage the way scores are printed: whole, halves away from zero, then "%".
    static std::string percentText(double value);

private:
    const ScoreTable& scores_;
    const SessionState& state_;
};
