#pragma once
#include <optional>
#include <string>
#include <string_view>

// A learner file as one JSON object, for programs that read learner files: every field of the
// record under its own name, the tables by position. Table entries that are not listed are 0.
class LearnerJson {
public:
    // Nothing when the bytes are not a complete learner file of this program; why says what is wrong.
    static std::optional<std::string> show(std::string_view bytes, std::string& why);
};
