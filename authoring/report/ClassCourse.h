#pragma once
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct LearnerRecord;
struct SessionState;

// The course a class works on, read from its media volume: what the progress window measures a
// pupil's marked items against (the learning points of the pupil's tier).
class ClassCourse {
public:
    ~ClassCourse();

    // The course of the first volume among the candidates that holds one; nothing, with why,
    // when none does or its course map cannot be read.
    static std::unique_ptr<ClassCourse> open(const std::vector<std::filesystem::path>& candidates, std::string& why);

    // The progress window's bars for the pupil in run mode m (1 training, 2 testing): index 0
    // the whole course, 1-4 the subject areas, each a whole percentage from 0 to 100 as the
    // window shows it.
    std::array<int, 5> progress(const LearnerRecord& record, const SessionState& state, int m);

private:
    struct Parts;
    explicit ClassCourse(std::unique_ptr<Parts> parts);
    std::unique_ptr<Parts> parts_;
};
