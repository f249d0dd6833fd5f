#pragma once
#include "authoring/CourseSource.h"
#include <functional>
#include <string>

// The question scripts of a course, each once however many outline items share it.
namespace QuestionScripts {

// Calls `visit` with each question's script (course bytes) and the name that messages give it:
// `scriptName` of its outline item, or by default its source file.
void each(const CourseSource& source, const std::function<std::string(const OutlineNode&)>& scriptName,
          const std::function<void(const std::string& script, const std::string& name)>& visit);

} // namespace QuestionScripts
