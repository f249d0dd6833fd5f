#pragma once
#include <optional>
#include <string>
#include <string_view>

// A learner file as a person reads it, and the file of a new learner.
class LearnerText {
public:
    // The readable text, or nothing when the bytes are not a complete learner file of this
    // program; why then says what is wrong.
    static std::optional<std::string> show(std::string_view bytes, std::string& why);
    // A new learner's file; tier 1, 2 or 4 marks the learner ready with that tier, 0 leaves the
    // choice to the new-learner dialog.
    static std::string newFile(int tier);
};
