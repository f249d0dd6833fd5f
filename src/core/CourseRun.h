#pragma once
#include <array>
#include <cstdint>
#include <string>

// What the run control of the main window asks of the course catalogue and the learner record.
// The catalogue object implements it; run-control tests use a small course made in code.
class CourseRun {
public:
    virtual ~CourseRun() = default;

    // The next node of wantedType (2 question, 3 learning point) after startNode (1 restarts the
    // walk), backwards when asked; 0 when none. Loads the item's script into currentScript.
    virtual int getDatabaseInformation(int startNode, int wantedType, bool backwards = false) = 0;
    // The questionToggle entry of the current option: 1 means its second question is due.
    virtual int questionToggleOfCurrentOption() = 0;

    // Exam: build the 16 questions, load the next one into currentScript, and where it stands.
    virtual void createExam() = 0;
    virtual void getExamScript() = 0;
    virtual int examPosition() = 0;

    // The index position (used by the floating learning-point window and the learning point that
    // precedes a question).
    virtual void saveSearches() = 0;
    virtual void restoreSearches() = 0;
    // False when the index position names nothing to open (nothing is loaded then).
    virtual bool getIndexScript() = 0;
    virtual bool getIndexQScript() = 0;

    // Learner record.
    virtual void newUserProfile() = 0;
    virtual void createCStructure() = 0;
    // Opens the learner file named when the program starts. 1 when it was opened (it is then the
    // learner's file); any other value: the reader has told the pupil why not.
    virtual int getUserProfile(const std::string& path) = 0;
    // Offers to save unsaved changes; true when the caller may go on.
    virtual bool askToSaveDataFirst() = 0;
    // The remembered positions of the utility windows in the learner record (see
    // UtilityPlacement for the layout); nothing when there is no record.
    virtual std::array<std::int16_t, 27>* utilityPlacement() { return nullptr; }
    // The help topic of a course help item: getHelp of the script store.
    virtual std::string getHelp(const std::string& /*subjectArea*/, const std::string& /*itemName*/) { return {}; }
};
