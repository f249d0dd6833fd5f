#pragma once
#include <string>

// What the question page needs from the catalogue and the learner record. The defaults stand for
// a question shown outside any course run: subject area 1, nothing follows, nothing is booked.
class QuestionCourse {
public:
    virtual ~QuestionCourse() = default;
    // Subject area (1-4) of the question shown; in exam mode that of the exam position.
    virtual int getSubjectNumber() { return 1; }
    // The course walk (2 question, 3 learning point) from startNode; 0 when nothing follows.
    virtual int getDatabaseInformation(int startNode, int wantedType, bool backwards)
    {
        (void)startNode, (void)wantedType, (void)backwards;
        return 0;
    }
    virtual void saveSearches() {}
    virtual void restoreSearches() {}
    // The option's questionToggle entry (which of its two questions comes next).
    virtual int questionToggle() { return 0; }
    virtual void setQuestionToggle(int value) { (void)value; }
    virtual void saveScore(float mark, int weight, int tierWeight) { (void)mark, (void)weight, (void)tierWeight; }
    virtual int examPosition() { return 1; }
    // Books the percentage of the question at the exam position.
    virtual void storeExamResult(float percent) { (void)percent; }
    virtual void advanceExamPosition() {}
    // The title of key step n (empty when the key-step table has none).
    virtual std::string keyStepTitle(int n) { (void)n; return {}; }
};
