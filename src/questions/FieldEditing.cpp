/*
 * Edits an answer field's text one key at a time. A trailing space in the text stands for the
 * cursor. The unit marker's first character is '<' for a unit written before the number, and "<-"
 * for its negative form. Standard form is the mantissa, "×10", an optional superscript minus and
 * two superscript exponent digits. The key functions share these helpers and return whether the
 * key was taken, or for backspace whether the text changed.
 */
#include "questions/FieldEditing.h"
#include "tools/NumberTexts.h"
#include <algorithm>
#include <string>

namespace {
using Field = QuestionLayout::AnswerField;

constexpr char kTimes = NumberCodes::byte(NumberCodes::kTimes);
constexpr char kSuperMinus = NumberCodes::byte(NumberCodes::kSuperscriptMinus);
constexpr char kSuperZero = NumberCodes::byte(NumberCodes::kSuperscriptZero);

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Scans from the end, so with a suffix unit this finds the number's last digit, not anything in
// the unit; gives npos when there is none.
std::size_t lastDigitOrSeparator(const std::string& text, char separator)
{
    for (std::size_t i = text.size(); i-- > 0;)
        if (isDigit(text[i]) || text[i] == separator)
            return i;
    return std::string::npos;
}

// A field never holds the cursor alone: it is then empty, as a fresh field is.
void keepCursor(std::string& text)
{
    // Example: "12" becomes "12 ", and a lone " " becomes "".
    if (!text.empty() && text.back() != ' ')
        text += ' ';
    if (text == " ")
        text.clear();
}

// Where the sign of a "×10" exponent stands. Never past the end of the text: a field holds only
// what the keys write, but no key may fail on a text that lost its "10".
std::size_t exponentSignAt(const std::string& text, std::size_t times) { return std::min(times + 3, text.size()); }

// Where the exponent digits of "×10" standard form start (after a superscript minus).
std::size_t exponentStart(const std::string& text, std::size_t times)
{
    // The minus is skipped, so p lands on the first exponent digit.
    std::size_t p = exponentSignAt(text, times);
    if (p < text.size() && text[p] == kSuperMinus)
        ++p;
    return p;
}

bool typeStandardForm(Field& field, char key, std::size_t times)
{
    std::string& t = field.text;
    // '-' toggles the exponent's superscript minus and leaves the digits alone.
    if (key == '-') {
        const std::size_t p = exponentSignAt(t, times);
        if (p < t.size() && t[p] == kSuperMinus)
            t.erase(p, 1);
        else
            t.insert(p, 1, kSuperMinus);
        return true;
    }
    if (!isDigit(key))
        return false;
    const std::size_t p = exponentStart(t, times);
    // The exponent always keeps two digits: the old second digit, or a superscript zero when there
    // is none, moves up to first place, and the typed digit becomes the second. Typing 1 then 2
    // thus gives first zero-one, then one-two.
    const char second = p + 1 < t.size() && NumberCodes::isSuperscriptDigit(t[p + 1]) ? t[p + 1] : kSuperZero;
    // The unit written after the number stays in view: its marker still travels with the answer.
    std::string tail = " ";
    if (!field.unitMarker.empty() && !FieldEditing::hasPrefixUnit(field.unitMarker))
        tail = FieldEditing::unitText(field.unitMarker) + " ";
    // Everything after the exponent is replaced by the suffix unit and the cursor.
    t = t.substr(0, p) + second + static_cast<char>(key + 86) + tail;
    return true;
}

bool typeStandardFormStart(Field& field, char separator)
{
    std::string t = field.text;
    // A separator typed last, with nothing after it, is dropped before the "×10" goes in.
    if (t.size() >= 2 && t[t.size() - 2] == separator && t.back() == ' ')
        t.erase(t.size() - 2);
    const std::string lead = leadingNumberText(t, ExponentLetter::Ends, separator);
    const std::size_t last = lastDigitOrSeparator(lead, separator);
    if (last == std::string::npos)
        return false;
    // Goes in straight after the mantissa's last digit, so a suffix unit after the number stays at
    // the end. Example: "12 " becomes "12×10" with two superscript zeros, then the cursor.
    t.insert(last + 1, std::string("\xD7") + "10" + kSuperZero + kSuperZero);
    keepCursor(t);
    field.text = t;
    return true;
}

// Four cases: a negative prefix unit turns positive and its leading '-' is dropped; a positive
// prefix unit turns negative and gains one; otherwise a leading '-' is removed or added.
void switchSign(Field& field)
{
    std::string& t = field.text;
    std::string& marker = field.unitMarker;
    if (marker.rfind("<-", 0) == 0) {
        marker = "<" + marker.substr(2);
        if (!t.empty())
            t.erase(0, 1);
    } else if (FieldEditing::hasPrefixUnit(marker)) {
        marker = "<-" + marker.substr(1);
        t.insert(0, 1, '-');
    } else if (!t.empty() && t.front() == '-') {
        t.erase(0, 1);
    } else {
        t.insert(0, 1, '-');
    }
    keepCursor(t);
}

bool typeDigit(Field& field, char key, char separator)
{
    std::string& t = field.text;
    const bool hasSeparator = t.find(separator) != std::string::npos;
    // The marker is one character longer than the unit text it shows, just as the cursor adds one
    // to the text. The limit therefore allows ten digits either way, plus one separator.
    const int length = static_cast<int>(t.size()) - static_cast<int>(field.unitMarker.size());
    if (length > 9 + (field.unitMarker.empty() ? 1 : 0) + (hasSeparator ? 1 : 0))
        return false;
    // Without a prefix unit the digit goes straight after the last digit; for a text with no digit
    // yet, it goes at the front or after the sign.
    if (!FieldEditing::hasPrefixUnit(field.unitMarker) && !t.empty() && t != "-" && t != "- ") {
        const std::size_t last = lastDigitOrSeparator(t, separator);
        // A unit typed before any digit stays after the number; a sign stays in front.
        const std::size_t at = last != std::string::npos ? last + 1 : (t.front() == '-' ? 1 : 0);
        t.insert(at, 1, key);
    } else if (t == "-" || t == "- ") {
        t = std::string("-") + key;
    } else if (!t.empty()) {
        // With a prefix unit the digit takes the cursor's place at the end, and keepCursor adds
        // the cursor again.
        t.back() = key;
    } else {
        t = std::string(1, key);
    }
    keepCursor(t);
    return true;
}

bool numberIsZero(const std::string& text, char separator)
{
    std::size_t from = 0;
    // Leading signs and currency bytes are skipped; an empty number also counts as zero.
    while (from < text.size() && (text[from] == '-' || text[from] == '\xA3'))
        ++from;
    for (char c : leadingNumberText(std::string_view(text).substr(from), ExponentLetter::Ends, separator))
        if (c >= '1' && c <= '9')
            return false;
    return true;
}
} // namespace

namespace FieldEditing {

// The marker's first character only says which side the unit is on; the rest is the text the unit
// shows.
std::string unitText(const std::string& unitMarker) { return unitMarker.empty() ? std::string() : unitMarker.substr(1); }

bool hasPrefixUnit(const std::string& unitMarker) { return !unitMarker.empty() && unitMarker.front() == '<'; }

bool typeNumberKey(QuestionLayout::AnswerField& field, char key, char decimalSeparator)
{
    const std::size_t times = field.text.find(kTimes);
    // X starts standard form only once; after that every key works on the exponent, and '-'
    // changes the exponent's sign, not the number's.
    if (key == 'X' || key == 'x')
        return times == std::string::npos && typeStandardFormStart(field, decimalSeparator);
    if (times != std::string::npos)
        return typeStandardForm(field, key, times);
    if (key == '-') {
        switchSign(field);
        return true;
    }
    // A second separator is refused here.
    if (isDigit(key) || (key == decimalSeparator && field.text.find(decimalSeparator) == std::string::npos))
        return typeDigit(field, key, decimalSeparator);
    return false;
}

bool typeLetterKey(QuestionLayout::AnswerField& field, char key)
{
    if (key < 'a' || key > 'z')
        return false;
    // A letter field holds one lowercase letter; a new key replaces the old letter.
    field.text = std::string(1, key) + " ";
    return true;
}

bool deleteKey(QuestionLayout::AnswerField& field)
{
    std::string& t = field.text;
    if (t.empty())
        return false;
    if (field.type == QuestionLayout::Letter) {
        t.clear();
        return true;
    }
    std::string& marker = field.unitMarker;
    // In a number field, delete only removes the unit; with no unit there is nothing to delete.
    if (marker.empty())
        return false;
    const std::string unit = unitText(marker);
    // For a negative prefix unit, the sign is kept as a plain '-' when the text starts with the
    // negative unit text.
    if (marker.rfind("<-", 0) == 0) {
        const std::string plain = unit.substr(1);
        if (t.rfind(unit, 0) == 0)
            t = "-" + t.substr(unit.size());
        else if (t.rfind(plain, 0) == 0)
            t.erase(0, plain.size());
    } else if (hasPrefixUnit(marker)) {
        if (t.rfind(unit, 0) == 0)
            t.erase(0, unit.size());
    } else {
        // Example: marker ">cm" and text "12cm " drop their last three characters, leaving "12",
        // and keepCursor makes it "12 ".
        t.erase(t.size() >= marker.size() ? t.size() - marker.size() : 0);
    }
    marker.clear();
    keepCursor(t);
    return true;
}

bool backspaceKey(QuestionLayout::AnswerField& field, char decimalSeparator)
{
    std::string& t = field.text;
    if (t.empty())
        return false;
    if (field.type == QuestionLayout::Letter) {
        t.clear();
        return true;
    }
    const std::string before = t;
    // Removes "×10" together with the sign and up to two exponent digits, leaving the mantissa as
    // a plain number.
    if (const std::size_t times = t.find(kTimes); times != std::string::npos) {
        std::size_t end = exponentStart(t, times);
        for (int i = 0; i < 2 && end < t.size() && NumberCodes::isSuperscriptDigit(t[end]); ++i)
            ++end;
        t.erase(times, end - times);
    } else {
        if (const std::size_t last = lastDigitOrSeparator(t, decimalSeparator); last != std::string::npos)
            t.erase(last, 1);
        // A sign left in front of nothing but zeros goes. Example: a negative prefix-unit text
        // "-£5 " becomes "-£ " here, then turns into the positive unit text and the cursor, with
        // the marker back to "<".
        if (!t.empty() && t.front() == '-' && numberIsZero(t, decimalSeparator)) {
            if (field.unitMarker.rfind("<-", 0) == 0) {
                field.unitMarker = "<" + field.unitMarker.substr(2);
                t = unitText(field.unitMarker) + " ";
            } else {
                t.erase(0, 1);
            }
        }
    }
    keepCursor(t);
    // The return says whether anything was removed, so backspace on a field with nothing left to
    // remove reports no change.
    return t != before;
}

}
