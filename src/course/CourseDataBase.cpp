/*
 * Holds the course parts built in the constructor, which share one course tree, one learner record
 * and one session state, and forwards each CourseRun call to the part that answers it. Only
 * newUserProfile and saveScore add steps of their own.
 */
#include "course/CourseDataBase.h"
#include "core/Services.h"
#include "core/SessionState.h"

// Members are initialised in declaration order, not the order written here. tree_ and record_ come
// before scripts_ and catalogue_, so the references and the *record_ handed on already point at
// built objects.
CourseDataBase::CourseDataBase(const Services& services, FileDialogs& dialogs, SessionState& state)
    : state_(state), record_(std::make_unique<LearnerRecord>()),
      scripts_(tree_, state, *services.mediaVolume, *services.prompter),
      catalogue_(tree_, scripts_, *record_, state, *services.mediaVolume, *services.prompter, *services.programExit),
      progress_(catalogue_, record_->scores, state), exam_(catalogue_, scripts_, *record_, state, *services.prompter),
      profiles_(*record_, state, *services.prompter),
      fileCommands_(profiles_, catalogue_, progress_, state, dialogs, *services.prompter, *services.folders)
{
}

int CourseDataBase::getDatabaseInformation(int startNode, int wantedType, bool backwards)
{
    return catalogue_.getDatabaseInformation(startNode, wantedType, backwards);
}

int CourseDataBase::questionToggleOfCurrentOption()
{
    // The toggle is looked up for the learning point given by walkCursor entries 1 to 4.
    return record_->toggle(CoursePosition::fromWalk(state_.walkCursor));
}

void CourseDataBase::createExam() { exam_.createExam(); }

void CourseDataBase::getExamScript() { exam_.getExamScript(); }

int CourseDataBase::examPosition() { return record_->examPosition; }

void CourseDataBase::saveSearches() { scripts_.saveSearches(); }

void CourseDataBase::restoreSearches() { scripts_.restoreSearches(); }

bool CourseDataBase::getIndexScript() { return scripts_.getIndexScript(); }

bool CourseDataBase::getIndexQScript() { return scripts_.getIndexQScript(); }

void CourseDataBase::newUserProfile()
{
    // The first use of the catalogue reads the course map.
    catalogue_.ensureLoaded();
    record_->newUserProfile(state_);
    fileCommands_.forgetOpenFile();
}

void CourseDataBase::createCStructure() { catalogue_.createCStructure(); }

// The learner file named when the program starts: on success it becomes the learner's file.
int CourseDataBase::getUserProfile(const std::string& path) { return fileCommands_.openFromCommandLine(path); }

bool CourseDataBase::askToSaveDataFirst() { return fileCommands_.askToSaveDataFirst(); }

void CourseDataBase::saveScore(float mark, int weight, int weighting)
{
    // This is set before the run-mode test, so a marking in run mode 3 books nothing yet still
    // leaves the record unsaved.
    state_.dataDirty = kTrue;
    if (state_.runMode == 3)
        return;
    record_->scores.saveScore(state_.runMode, CoursePosition::fromWalk(state_.walkCursor), mark, weight, weighting,
                              catalogue_.menuTables());
}
