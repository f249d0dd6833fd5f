#pragma once
// What must hold after every action of the pupil robot. Each check gives the reason it failed, or
// nothing.
#include "course/LearnerRecord.h"
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace robot {

class RobotProgram;

class RobotInvariants {
public:
    // A new learner's file, run state "options"; every other run state changes the size only by
    // the length of its name.
    static constexpr std::size_t kNewLearnerFileSize = 54065;

    RobotInvariants(RobotProgram& program, std::filesystem::path files);

    // Everything, after one action; the first broken invariant. Once the program has ended its
    // windows are gone while its clock object still lives, so the exam is not looked at then.
    std::optional<std::string> check(bool programEnded);

    // The learner was replaced (a file opened, the program restarted): marks are compared with
    // the new learner's from now on.
    void learnerReplaced();
    // The new-learner dialog was confirmed: unless only the tier stayed as it was, no marks,
    // notes or exam of the previous learner may be left once the dialog has done its work.
    void newLearnerConfirmed(bool freshExpected);
    // A file that is no learner file was chosen to open: its refusal is a message the pupil is
    // meant to see.
    void hostileFileChosen() { hostileOpen_ = true; }

private:
    RobotProgram& program_;
    std::filesystem::path files_;
    std::size_t promptsSeen_ = 0;
    std::size_t scriptedPromptsSeen_ = 0;
    bool hostileOpen_ = false;
    bool freshDue_ = false;
    LearnerRecord baseline_;
    bool baselineSet_ = false;
    std::map<std::filesystem::path, std::pair<std::uintmax_t, std::filesystem::file_time_type>> filesSeen_;

    std::optional<std::string> checkMessages();
    std::optional<std::string> checkExam();
    std::optional<std::string> checkMarksKept();
    std::optional<std::string> checkFresh();
    std::optional<std::string> checkSavedFiles();
    static std::optional<std::string> checkSavedFile(const std::filesystem::path& file);
};

} // namespace robot
