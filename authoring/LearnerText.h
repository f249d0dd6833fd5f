#pragma once
#include <optional>
#include <string>
#include <string_view>

// A learner file as a person reads it, and the file of a new learner.
struct LearnerRecord;
struct SessionState;

class LearnerText {
public:
    // Reads a learner file into a record and the session fields it holds; false with the reason
    // when the bytes are not a complete learner file of this program.
    static bool read(std::string_view bytes, LearnerRecord& record, SessionState& state, std::string& why,
                     bool* repaired = nullptr);
    // The readable text, or nothing when the bytes are not a complete learner file of this
    // program; why then says what is wrong.
    static std::optional<std::string> show(std::string_view bytes, std::string& why);
    // A new learner's file; tier 1, 2 or 4 marks the learner ready with that tier, 0 leaves the
    // choice to the new-learner dialog.
    static std::string newFile(int tier);
};
