/*
 * Forwards the question page's course calls to the catalogue database and its learner record. Most
 * methods delegate in one line, while the exam result and exam position are read and changed here
 * directly on the record.
 */
#include "questions/DataBaseQuestionCourse.h"
#include "presenter/KeyStepTable.h"
#include "core/SessionState.h"
#include "course/CourseDataBase.h"

int DataBaseQuestionCourse::getSubjectNumber() { return dataBase_.catalogue().getSubjectNumber(); }

int DataBaseQuestionCourse::getDatabaseInformation(int startNode, int wantedType, bool backwards)
{
    return dataBase_.getDatabaseInformation(startNode, wantedType, backwards);
}

void DataBaseQuestionCourse::saveSearches() { dataBase_.saveSearches(); }

void DataBaseQuestionCourse::restoreSearches() { dataBase_.restoreSearches(); }

int DataBaseQuestionCourse::questionToggle() { return dataBase_.questionToggleOfCurrentOption(); }

void DataBaseQuestionCourse::setQuestionToggle(int value)
{
    // The toggle is stored against the position of the session's current walk cursor, cut to one
    // byte.
    dataBase_.record().setToggle(CoursePosition::fromWalk(session().walkCursor), static_cast<std::uint8_t>(value));
}

void DataBaseQuestionCourse::saveScore(float mark, int weight, int tierWeight)
{
    dataBase_.saveScore(mark, weight, tierWeight);
}

int DataBaseQuestionCourse::examPosition() { return dataBase_.examPosition(); }

void DataBaseQuestionCourse::storeExamResult(float percent)
{
    LearnerRecord& record = dataBase_.record();
    const int position = record.examPosition;
    // The exam position is 1-based, so position 3 writes examResults[2]; a position outside the
    // table stores nothing.
    if (position >= 1 && position <= static_cast<int>(record.examResults.size()))
        record.examResults[static_cast<size_t>(position - 1)] = percent;
}

void DataBaseQuestionCourse::advanceExamPosition()
{
    LearnerRecord& record = dataBase_.record();
    // The position stops at 17, and later calls leave it there.
    if (record.examPosition < 17)
        ++record.examPosition;
}

// The title comes from the key-step table, not from the database.
std::string DataBaseQuestionCourse::keyStepTitle(int n) { return keyStepTable().title(n); }
