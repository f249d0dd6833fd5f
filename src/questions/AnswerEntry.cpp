#include "questions/AnswerEntry.h"
#include "core/SessionState.h"
#include "questions/QuestionEngine.h"

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }
} // namespace

AnswerEntry::AnswerEntry(QuestionEngine& engine)
    : engine_(engine)
{
}

bool AnswerEntry::blockFilled() const
{
    const QuestionLayout& layout = engine_.layout();
    const int first = engine_.block().firstField;
    if (layout.fieldCount() < first)
        return false;
    for (int n = first; n <= layout.fieldCount(); ++n) {
        const std::string& text = layout.field(n).text;
        if (text.empty() || text == " ")
            return false;
    }
    return true;
}

bool AnswerEntry::typeKey(char key)
{
    if (!engine_.mayEnterAnswers())
        return false;
    if (key == kEnter) {
        if (blockFilled())
            engine_.submit();
        else
            engine_.drawField(engine_.currentField());
        return true;
    }
    if (key == kBackspace) {
        backspace();
        return true;
    }
    const int n = engine_.currentField();
    if (!engine_.layout().hasField(n) || n < engine_.block().firstField)
        return true;
    QuestionLayout::AnswerField& field = engine_.layout().field(n);
    switch (field.type) {
    case QuestionLayout::Letter:
        if (key >= 'a' && key <= 'z') {
            field.text = std::string(1, key) + " ";
            engine_.drawField(n);
        }
        break;
    case QuestionLayout::Picture:
    case QuestionLayout::Formula:
        break;
    default:
        typeIntoNumber(n, key);
        break;
    }
    return true;
}

void AnswerEntry::typeIntoNumber(int n, char key)
{
    QuestionLayout::AnswerField& field = engine_.layout().field(n);
    const char separator = session().decimalSeparator;
    std::string number = field.text.empty() ? std::string() : field.text.substr(0, field.text.size() - 1);
    if (key == '-') {
        if (!number.empty() && number.front() == '-')
            number.erase(0, 1);
        else
            number.insert(0, 1, '-');
    } else if (isDigit(key) || (key == separator && number.find(separator) == std::string::npos)) {
        const bool hasSeparator = number.find(separator) != std::string::npos;
        if (static_cast<int>(field.text.size()) > 9 + 1 + (hasSeparator ? 1 : 0))
            return;
        number += key;
    } else {
        return;
    }
    field.text = number.empty() ? std::string() : number + " ";
    engine_.drawField(n);
}

void AnswerEntry::backspace()
{
    if (!engine_.mayEnterAnswers())
        return;
    const int n = engine_.currentField();
    if (!engine_.layout().hasField(n) || n < engine_.block().firstField)
        return;
    QuestionLayout::AnswerField& field = engine_.layout().field(n);
    if (field.text.empty() || field.type == QuestionLayout::Formula || field.type == QuestionLayout::Picture)
        return;
    if (field.type == QuestionLayout::Letter || field.text.size() <= 2)
        field.text.clear();
    else
        field.text.erase(field.text.size() - 2, 1);
    if (field.text == "- ")
        field.text.clear();
    engine_.drawField(n);
}

void AnswerEntry::nextField() { moveBy(1); }

void AnswerEntry::previousField() { moveBy(-1); }

void AnswerEntry::moveBy(int step)
{
    if (!engine_.mayEnterAnswers())
        return;
    const int first = engine_.block().firstField;
    const int last = engine_.layout().fieldCount();
    if (last < first)
        return;
    int n = engine_.currentField() < first || engine_.currentField() > last ? first : engine_.currentField() + step;
    if (n > last)
        n = first;
    if (n < first)
        n = last;
    engine_.selectField(n);
}
