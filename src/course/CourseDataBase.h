#pragma once
#include "core/CourseRun.h"
#include "course/CourseCatalogue.h"
#include "course/CourseTree.h"
#include "course/ExamBuilder.h"
#include "course/LearnerFileCommands.h"
#include "course/LearnerProfileStore.h"
#include "course/LearnerRecord.h"
#include "course/ProgressTable.h"
#include "course/ScriptStore.h"
#include <memory>

class FileDialogs;
struct Services;

// The catalogue object: the course tree, its script store, the learner record with its score
// tables, the exam and the File commands, as one object the main window and the engines share.
// It is the run control's CourseRun.
class CourseDataBase : public CourseRun {
public:
    // Needs the prompter, program exit, media volume and folders of `services`.
    CourseDataBase(const Services& services, FileDialogs& dialogs, SessionState& state);

    // CourseRun.
    int getDatabaseInformation(int startNode, int wantedType, bool backwards = false) override;
    int questionToggleOfCurrentOption() override;
    void createExam() override;
    void getExamScript() override;
    int examPosition() override;
    void saveSearches() override;
    void restoreSearches() override;
    bool getIndexScript() override;
    bool getIndexQScript() override;
    void newUserProfile() override;
    void createCStructure() override;
    int getUserProfile(const std::string& path) override;
    bool askToSaveDataFirst() override;
    std::array<std::int16_t, 27>* utilityPlacement() override { return &record_->utilityPlacement; }
    std::string getHelp(const std::string& subjectArea, const std::string& itemName) override
    {
        return scripts_.getHelp(subjectArea, itemName);
    }

    // Books a marked question outside exam mode at the learning point the walk stands on
    // (run mode and position from the session). Every marking leaves the record unsaved.
    void saveScore(float mark, int weight, int weighting);
    bool putUserProfile(const std::string& path) { return profiles_.putUserProfile(path); }
    void resetPreference() { LearnerRecord::resetPreference(state_); }

    CourseCatalogue& catalogue() { return catalogue_; }
    ScriptStore& scripts() { return scripts_; }
    LearnerRecord& record() { return *record_; }
    ScoreTable& scores() { return record_->scores; }
    ProgressTable& progress() { return progress_; }
    ExamBuilder& exam() { return exam_; }
    LearnerFileCommands& fileCommands() { return fileCommands_; }

private:
    SessionState& state_;
    CourseTree tree_;
    std::unique_ptr<LearnerRecord> record_;
    ScriptStore scripts_;
    CourseCatalogue catalogue_;
    ProgressTable progress_;
    ExamBuilder exam_;
    LearnerProfileStore profiles_;
    LearnerFileCommands fileCommands_;
};
