#pragma once
#include "course/AtomicFile.h"
#include <filesystem>
#include <string>

class Prompter;
struct LearnerRecord;
struct SessionState;

// Reads and writes the learner record as a learner file, telling the learner when it cannot.
// Every message names the file.
class LearnerProfileStore {
public:
    static constexpr const char* kForeignVersion = "This data file does not belong to this maths program.";
    // Program texts of the reader's messages, each followed by a blank and the file's name in
    // quotes.
    static constexpr int kNotALearnerFileText = 190;
    static constexpr int kDamagedText = 300;
    static constexpr int kRepairedText = 299;
    // Followed by a blank, the name in quotes and the system's reason in brackets.
    static constexpr int kCannotOpenText = 295;

    LearnerProfileStore(LearnerRecord& record, SessionState& state, Prompter& prompter);

    // Writes the whole record, atomically: on failure the previous file is untouched. Clears
    // dataDirty on success and sets it on failure. Says nothing; the File commands report.
    bool putUserProfile(const std::string& path);
    // 1 loaded; 2 not a learner file of this program, or a damaged one; 0 could not be opened.
    // Whatever the result the pupil has been told why, with the file's name; only 1 changes the
    // learner. A file loaded with values set back to a new learner's says so too.
    int getUserProfile(const std::string& path);

    // Why the last write failed.
    const WriteFailure& lastFailure() const { return lastFailure_; }
    const std::string& lastError() const { return lastFailure_.reason; }

    // The file's name as the learner sees it in messages (code page 1252).
    static std::string titleOf(const std::filesystem::path& path);
    // "text 'name'": a program text followed by the file's name.
    static std::string namingFile(int text, const std::filesystem::path& path);

private:
    LearnerRecord& record_;
    SessionState& state_;
    Prompter& prompter_;
    WriteFailure lastFailure_;
};
