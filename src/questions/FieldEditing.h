#pragma once
#include "questions/QuestionLayout.h"

// The keys of the pupil's answer fields, as rules over one field's text and unit marker. It knows
// nothing of pages or blocks: the question window decides whether a key reaches a field at all, and
// redraws the field when a rule says it changed.
//
// A field that holds something ends with one space, the cursor. Number fields hold, in order: "£"
// or "-£" for pounds, an optional "-", digits with at most one decimal separator, optionally
// standard form ("×10", an optional superscript minus, two superscript digits), the unit text of a
// unit written after the number, and the cursor space.
namespace FieldEditing {

// A typed character (no Enter, Backspace or Delete) into a number field (and every field type
// that is neither letter, picture nor formula). True when the field changed.
bool typeNumberKey(QuestionLayout::AnswerField& field, char key, char decimalSeparator);
// A lower-case letter replaces a letter field's text; anything else is ignored.
bool typeLetterKey(QuestionLayout::AnswerField& field, char key);

// Delete, on key release: a letter field is emptied; a number field loses its unit.
bool deleteKey(QuestionLayout::AnswerField& field);
// Backspace, on key release: a letter field is emptied; a number field loses its standard form, or
// else its last digit or separator.
bool backspaceKey(QuestionLayout::AnswerField& field, char decimalSeparator);

// The unit's text as the field shows it ("cm", "£", "-£"); empty without a unit.
std::string unitText(const std::string& unitMarker);
bool hasPrefixUnit(const std::string& unitMarker);

}
