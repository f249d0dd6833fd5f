#pragma once
#include "questions/QuestionCourse.h"

class CourseDataBase;

// The question page's view of the program's catalogue object: the course walk, the learner
// record's toggles, score table and exam.
class DataBaseQuestionCourse : public QuestionCourse {
public:
    explicit DataBaseQuestionCourse(CourseDataBase& dataBase) : dataBase_(dataBase) {}

    int getSubjectNumber() override;
    // Key-step titles come from the program's key-step table.
    std::string keyStepTitle(int n) override;
    int getDatabaseInformation(int startNode, int wantedType, bool backwards) override;
    void saveSearches() override;
    void restoreSearches() override;
    int questionToggle() override;
    void setQuestionToggle(int value) override;
    void saveScore(float mark, int weight, int tierWeight) override;
    int examPosition() override;
    void storeExamResult(float percent) override;
    void advanceExamPosition() override;

private:
    CourseDataBase& dataBase_;
};
