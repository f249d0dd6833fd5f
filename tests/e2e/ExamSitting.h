#pragma once
// Sitting the exam in the end-to-end tests: the right answers of the demo-course questions they
// know, an exam drawn to start with such questions, and answers given the way a pupil gives them.
#include "ProgramHarness.h"
#include "course/LearnerRecord.h"
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace e2e {

// Right answers, one per answer block: typed, or "tile N" for the page's Nth word tile dropped
// on the block's field.
inline const std::map<std::string, std::vector<std::string>> kRightExamAnswers{
    {"Adding fractions: same denominator", {"tile 2"}},
    {"Adding fractions: different denominators", {"5", "3"}},
    {"Percentage of an amount of money", {"6", "9"}},
    {"Percentage increase", {"1.3", "91"}},
    {"Substituting numbers", {"22", "37"}},
    {"Solving a two-step equation", {"6", "7"}},
};

// Questions whose right answers the table types without the unit the question asks for: they
// score, after the note that reminds the pupil of the unit.
inline const std::set<std::string> kRightAnswersWithoutTheirUnit{
    "Percentage of an amount of money",
    "Percentage increase",
};

// The right answers of the exam question at that position (1-16); empty when the table does not
// know the question.
inline std::vector<std::string> rightExamAnswersAt(ProgramHarness& h, int position)
{
    const auto found =
        kRightExamAnswers.find(h.questionTitle(h.course->record().examQuestions[static_cast<size_t>(position - 1)]));
    return found == kRightExamAnswers.end() ? std::vector<std::string>{} : found->second;
}

// Seeds the exam's random draw so that the exam the run builds next starts with `count`
// questions whose right answers `suits`: the first seed from 1 to 100 that gives such a draw, the
// same on every run. False when none does.
inline bool drawExamStartingWith(ProgramHarness& h, int count,
                                 const std::function<bool(const std::vector<std::string>&)>& suits)
{
    auto drawWithSeed = [&h](unsigned seed) {
        auto engine = std::make_shared<std::mt19937>(seed);
        h.course->exam().setRandom([engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); });
    };
    for (unsigned seed = 1; seed <= 100; ++seed) {
        drawWithSeed(seed);
        h.course->exam().createExam();
        bool suitable = true;
        for (int position = 1; position <= count && suitable; ++position) {
            const std::vector<std::string> answers = rightExamAnswersAt(h, position);
            suitable = !answers.empty() && suits(answers);
        }
        if (suitable) {
            drawWithSeed(seed); // the run draws the same exam again
            return true;
        }
    }
    return false;
}

// Any question the table knows will do.
inline bool anyKnownQuestion(const std::vector<std::string>&) { return true; }

// One answer block's answer: typed, or its word tile dropped on the block's field; then Enter.
inline void giveExamAnswer(ProgramHarness& h, const std::string& block)
{
    if (block.starts_with("tile ")) {
        h.dragTileOntoField(std::stoi(block.substr(5)), std::max(1, h.question().engine().currentField()));
        h.answer({""});
    } else {
        h.answer({block});
    }
}

} // namespace e2e
