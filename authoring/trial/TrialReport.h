#pragma once
#include "authoring/trial/QuestionTrial.h"
#include <string>

// The result of a question run as the course tool prints it: readable text or JSON, both UTF-8,
// the program's own codes turned into the characters the page shows (superscripts, ×, £).
namespace TrialReport {

std::string text(const QuestionTrial::Result& result);
std::string json(const QuestionTrial::Result& result);
// A course text (code page 1252 with the program's codes) as UTF-8; line breaks become "\n".
std::string readable(const std::string& bytes);

}
