#include "authoring/report/ClassCourse.h"
#include "authoring/RecordingPrompter.h"
#include "core/MediaVolume.h"
#include "core/SessionState.h"
#include "course/CourseCatalogue.h"
#include "course/CourseTree.h"
#include "course/LearnerRecord.h"
#include "course/ProgressTable.h"
#include "course/ScriptStore.h"
#include "platform/Cp1252.h"
#include "platform/MediaStore.h"
#include "platform/ProgramExit.h"

// The program's catalogue and progress table, with a learner slot that each pupil's marks are
// copied into in turn.
struct ClassCourse::Parts {
    explicit Parts(const std::vector<std::filesystem::path>& candidates)
        : prompter(shown), store(candidates), volume(store, prompter, exit),
          scripts(tree, state, volume, prompter), catalogue(tree, scripts, *record, state, volume, prompter, exit),
          progress(catalogue, record->scores, state)
    {
    }
    std::vector<std::string> shown;
    RecordingPrompter prompter;
    RecordingProgramExit exit;
    MediaStore store;
    MediaVolume volume;
    CourseTree tree;
    SessionState state;
    std::unique_ptr<LearnerRecord> record = std::make_unique<LearnerRecord>();
    ScriptStore scripts;
    CourseCatalogue catalogue;
    ProgressTable progress;
    int tierBuilt = 0;
};

ClassCourse::ClassCourse(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}
ClassCourse::~ClassCourse() = default;

std::unique_ptr<ClassCourse> ClassCourse::open(const std::vector<std::filesystem::path>& candidates, std::string& why)
{
    auto parts = std::make_unique<Parts>(candidates);
    // Located here rather than through the volume's own search: its Cancel path tidies up the
    // program's marker file in the current folder, which is no business of a report.
    if (!parts->store.locate()) {
        why = "no course volume found (name one with --media)";
        return nullptr;
    }
    if (!parts->catalogue.ensureLoaded()) {
        why = parts->shown.empty() ? std::string("the course map cannot be read")
                                   : cp1252ToUnicode(parts->shown.back()).toStdString();
        return nullptr;
    }
    return std::unique_ptr<ClassCourse>(new ClassCourse(std::move(parts)));
}

std::array<int, 5> ClassCourse::progress(const LearnerRecord& record, const SessionState& state, int m)
{
    Parts& p = *parts_;
    p.record->scores = record.scores;
    if (p.tierBuilt != state.tier) {
        p.state.tier = state.tier;
        p.catalogue.createCStructure();
        p.progress.CreateTrueMax(true);
        p.tierBuilt = state.tier;
    }
    return p.progress.bars(m);
}
