#pragma once
#include "authoring/CourseSource.h"
#include "authoring/SourceError.h"
#include "authoring/trial/QuestionTrial.h"
#include <functional>
#include <string>
#include <vector>

class KeyStepTable;

// The answers a question script promises in its comment lines
//   ' expect ENTRY; ENTRY; ... => MARKS
// (one entry per answer field in field order across all blocks and pages, "click ..." for a block
// of hot spots, "step N" for a key-step field; MARKS is the score before any learning-point
// penalty), replayed through the question as a pupil would enter them.
struct AnswerExpectation {
    int line = 0;
    std::string entries;     // course bytes, as written
    double marks = 0;
};

class AnswerExpectations {
public:
    static constexpr const char* kPrefix = "' expect";

    // The expect lines of a script (course bytes). A line that starts with the prefix but cannot
    // be read is a fault of `file`.
    static std::vector<AnswerExpectation> read(const std::string& script, const std::string& file,
                                               std::vector<SourceError>& faults);

    // Runs one expect line; the faults found go to `faults` under `file`. Returns the result.
    static QuestionTrial::Result replay(const std::string& script, const AnswerExpectation& expectation,
                                        const std::string& file, const QuestionTrial::Settings& settings,
                                        const KeyStepTable& keySteps, std::vector<SourceError>& faults);

    // Every question of a course: each expect line must give its marks (errors), and each question
    // needs an answer set worth full marks and one worth less (warnings). `scriptName` names a
    // question's script in messages (by default its source file).
    static std::vector<SourceError> check(const CourseSource& source, const QuestionTrial::Settings& settings,
                                          const KeyStepTable& keySteps,
                                          const std::function<std::string(const OutlineNode&)>& scriptName = {});
};
