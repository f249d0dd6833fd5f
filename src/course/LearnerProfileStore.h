#pragma once
#include <string>

class Prompter;
struct LearnerRecord;
struct SessionState;

// Reads and writes the learner record as a learner file, telling the learner when it cannot.
class LearnerProfileStore {
public:
    static constexpr const char* kForeignVersion = "This data file does not belong to this maths program.";

    LearnerProfileStore(LearnerRecord& record, SessionState& state, Prompter& prompter);

    // Writes the whole record, atomically: on failure the previous file is untouched. Clears
    // dataDirty on success and sets it on failure. Says nothing; the File commands report.
    bool putUserProfile(const std::string& path);
    // 1 loaded; 2 not a learner file of this program (program text 190 or the version message
    // shown); 0 could not be opened (the system's error text shown). Only 1 changes the learner.
    int getUserProfile(const std::string& path);

    // The system's reason for the last failed write.
    const std::string& lastError() const { return lastError_; }

private:
    LearnerRecord& record_;
    SessionState& state_;
    Prompter& prompter_;
    std::string lastError_;
};
