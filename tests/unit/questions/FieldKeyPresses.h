#pragma once
#include "questions/FieldEditing.h"

// Keys pressed in a field as the key tables write them: '<' Backspace, '!' Delete, anything else
// typed (a letter field takes letters, every other field number keys).
inline void pressFieldKeys(QuestionLayout::AnswerField& field, const char* keys, char separator)
{
    for (const char* k = keys; *k; ++k) {
        if (*k == '<')
            FieldEditing::backspaceKey(field, separator);
        else if (*k == '!')
            FieldEditing::deleteKey(field);
        else if (field.type == QuestionLayout::Letter)
            FieldEditing::typeLetterKey(field, *k);
        else
            FieldEditing::typeNumberKey(field, *k, separator);
    }
}
