#pragma once
#include <array>
#include <optional>
#include <string>

class ClassCourse;
struct LearnerRecord;
struct SessionState;

// What the program shows one pupil about their marks, worked out by the program's own score
// code: the figures a teacher's class report lists. Texts are UTF-8.
struct PupilFigures {
    // One run mode's marks (training or testing), as the topic menu shows them in that view.
    struct View {
        // Index 0 the whole course, 1-4 the subject areas.
        std::array<int, 5> itemsDone{};
        // The subject area's score as the topic menu shows it; nothing while nothing has been
        // marked there. The menu shows no score for the whole course (index 0 stays empty).
        std::array<std::optional<double>, 5> score{};
        // The grade the menu shows beside that score; empty with no score.
        std::array<std::string, 5> grade{};
        // The progress window's bars: marked items over the learning points of the pupil's tier,
        // in whole percentages up to 100 as the window shows them. Only when the course is known.
        std::optional<std::array<int, 5>> progress;
        // The grade line's grade; empty until enough items have been marked for the menu to show it.
        std::string menuGrade;
    };
    static constexpr int kTraining = 0;
    static constexpr int kTesting = 1;

    std::string name;       // the learner file's name without its extension
    int tier = 0;           // 1 Higher, 2 Intermediate, 4 Foundation
    std::string tierName;
    bool tierChosen = false;
    std::string passGrade;  // the preferred grade's label
    std::array<View, 2> views;
    bool examSat = false;   // an exam has been built and started
    int examQuestionsDone = 0;
    bool examFinished = false;
    double examPercentage = 0;
    std::string examGrade;

    // The figures of a learner file's record (the notes are never looked at); the progress only
    // with a course.
    static PupilFigures of(const std::string& name, const LearnerRecord& record, const SessionState& state,
                           ClassCourse* course);
    static std::string tierNameOf(int tier);
};
