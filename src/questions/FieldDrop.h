#pragma once
#include "questions/QuestionLayout.h"
#include <string>
#include <string_view>

// Putting a dragged or pasted value (the drag payload's flags and value) into one answer field:
// formulas into formula fields, hot-spot numbers into picture fields, word tiles into letter
// fields, and numbers, units and calculator results into number fields, where a unit dropped on a
// number joins it on the side its marker says.
namespace FieldDrop {

// True when the field's text or unit marker changed. The caller redraws the field and clears the
// payload, whatever the outcome.
bool putValue(QuestionLayout::AnswerField& field, int flags, const std::string& value, char decimalSeparator);

// Whether a value is a hot-spot number (1 to 999 written plainly), all a picture field can hold.
bool isHotSpotNumber(std::string_view value);

// "×10" standard form with a single exponent digit gets its leading superscript zero.
std::string padStandardForm(std::string value);

}
