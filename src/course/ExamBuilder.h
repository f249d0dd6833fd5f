#pragma once
#include <functional>
#include <string>

class CourseCatalogue;
class Prompter;
class ScriptStore;
struct LearnerRecord;
struct SessionState;

// The 16-question exam: four questions of the learner's tier from each subject area, drawn at
// random and put in course order, with each question's tier weight.
class ExamBuilder {
public:
    // A random number in [0, 1).
    using Random = std::function<double()>;

    ExamBuilder(CourseCatalogue& catalogue, ScriptStore& scripts, LearnerRecord& record, SessionState& state,
                Prompter& prompter);

    // Replaces the random source (seeded from the clock by default).
    void setRandom(Random random) { random_ = std::move(random); }

    // Builds a new exam into the learner record; examPosition becomes 1.
    void createExam();
    // Loads the question at examPosition into currentScript. False when there is none.
    bool getExamScript();

private:
    CourseCatalogue& catalogue_;
    ScriptStore& scripts_;
    LearnerRecord& record_;
    SessionState& state_;
    Prompter& prompter_;
    Random random_;

    int learningPointsOfSubject(int subject);
    void drawSubject(int subject, int base, int learningPoints);
    void ordinalsToQuestions();
    int tierWeight(const std::string& script) const;
};
