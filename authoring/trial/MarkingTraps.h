#pragma once
#include "authoring/CourseSource.h"
#include "authoring/SourceError.h"
#include <functional>
#include <string>
#include <vector>

// Question scripts whose outcomes are easy to write so that the marking does what the author did
// not mean. The marking keeps its rules (courses rely on them), so these are warnings, each on
// the line to change; the course tool's README shows the right way to write each one:
//  - a block whose answer carries a unit, with its all-correct "@feedback" before any "?" outcome
//    for that answer: a wrong unit gets full marks and the Correct window beside a red field;
//  - a second "@answer" in an open block after an outcome has applied, with no "@fbmgoto" past
//    it: the new declaration wipes the outcome already chosen;
//  - a "@keypointanswer" block without a "wrongoption" outcome: a wrong or empty key step turns
//    green with the block's full marks;
//  - an expected number ending in a zero after the point while trailing zeros are stripped: no
//    entry can ever match it;
//  - an expected formula that no pupil can build in the equation editor.
class MarkingTraps {
public:
    // The traps of one question script (course bytes), reported under `file`.
    static std::vector<SourceError> find(const std::string& script, const std::string& file);

    // The traps of every question of a course. `scriptName` names a question's script in messages
    // (by default its source file).
    static std::vector<SourceError> check(const CourseSource& source,
                                          const std::function<std::string(const OutlineNode&)>& scriptName = {});
};
