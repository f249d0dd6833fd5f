#include "questions/FieldDrop.h"
#include "questions/FieldEditing.h"
#include "questions/TypableValue.h"
#include "tools/NumberTexts.h"
#include "tools/ToolClipboardText.h"

namespace {
using Field = QuestionLayout::AnswerField;

constexpr char kTimes = NumberCodes::byte(NumberCodes::kTimes);
constexpr char kSuperMinus = NumberCodes::byte(NumberCodes::kSuperscriptMinus);
constexpr char kSuperZero = NumberCodes::byte(NumberCodes::kSuperscriptZero);
constexpr char kGap = NumberCodes::byte(NumberCodes::kExponentGap);
constexpr std::size_t kUnitLength = 99;

std::string withoutTrailingSeparator(std::string number, char separator)
{
    if (!number.empty() && (number.back() == separator || number.back() == '.'))
        number.pop_back();
    return number;
}

// The field's text for a number next to a unit marker. A negative amount written with a unit in
// front takes the unit's negative form ("-£"), as typing "-" does, so text and marker agree.
std::string numberWithUnit(std::string number, std::string& marker)
{
    if (marker.empty())
        return number + " ";
    if (!FieldEditing::hasPrefixUnit(marker))
        return number + FieldEditing::unitText(marker) + " ";
    if (!number.empty() && number.front() == '-') {
        number.erase(0, 1);
        if (marker.rfind("<-", 0) != 0)
            marker = "<-" + marker.substr(1);
    }
    return FieldEditing::unitText(marker) + number + " ";
}

// The calculator's display form: mantissa, gap, then a second gap (positive) or "-" (negative),
// then the exponent digits.
std::string fromCalculatorStandardForm(const std::string& value, std::size_t gap, char separator)
{
    std::string text = withoutTrailingSeparator(value.substr(0, gap), separator) + "\xD7" + "10";
    std::string exponent;
    if (gap + 1 < value.size() && value[gap + 1] == kGap)
        exponent = value.substr(gap + 2);
    else if (gap + 1 < value.size() && value[gap + 1] == '-')
        exponent = value.substr(gap + 1);
    return FieldDrop::padStandardForm(text + plainToSuperscript(exponent));
}

// The number a field already holds, as E notation turned back into "×10" standard form.
std::string numberInField(const Field& field, char separator)
{
    const std::string& t = field.text;
    std::size_t first = 0;
    while (first < t.size() && !(t[first] >= '0' && t[first] <= '9') && t[first] != separator && t[first] != '.')
        ++first;
    if (first == t.size())
        return {};
    const bool negative = t.find('-') < first;
    std::string number = leadingNumberText(standardFormToE(t.substr(first)), ExponentLetter::Belongs, separator);
    if (const std::size_t e = number.find('E'); e != std::string::npos) {
        std::string exponent = number.substr(e + 1);
        if (!exponent.empty() && exponent.front() == '+')
            exponent.erase(0, 1);
        number = FieldDrop::padStandardForm(number.substr(0, e) + "\xD7" + "10" + plainToSuperscript(exponent));
    }
    return negative ? "-" + number : number;
}

// A value the keys could not have typed (letters, a second separator, an eleventh digit, a broken
// standard form) or a unit whose symbol the keys would read as number is refused whole: the field
// keeps what it had.
bool putNumberOrUnit(Field& field, int flags, const std::string& value, char separator)
{
    using namespace ToolTextFlags;
    std::string marker = field.unitMarker;
    std::string text;
    if (flags & Number) {
        std::string number = value;
        if (flags & Unit) {
            const std::size_t comma = ToolClipboardText::unitSeparator(value);
            number = value.substr(0, comma);
            marker = comma == std::string::npos ? std::string() : value.substr(comma + 1, kUnitLength);
            if (!marker.empty() && !TypableValue::isUnitCode(marker, separator))
                return false;
        }
        if (const std::size_t gap = number.find(kGap); gap != std::string::npos)
            number = fromCalculatorStandardForm(number, gap, separator);
        number = withoutTrailingSeparator(number, separator);
        if (!TypableValue::isNumber(number, separator))
            return false;
        text = numberWithUnit(number, marker);
    } else {
        marker = value.substr(0, kUnitLength);
        if (!TypableValue::isUnitCode(marker, separator))
            return false;
        text = numberWithUnit(withoutTrailingSeparator(numberInField(field, separator), separator), marker);
    }
    field.text = text == " " ? std::string() : text;
    field.unitMarker = marker;
    return true;
}
} // namespace

namespace FieldDrop {

std::string padStandardForm(std::string value)
{
    const std::size_t times = value.find(std::string("\xD7") + "10");
    if (times == std::string::npos)
        return value;
    std::size_t p = times + 3;
    if (p < value.size() && value[p] == kSuperMinus)
        ++p;
    if (p < value.size() && NumberCodes::isSuperscriptDigit(value[p]) &&
        (p + 1 >= value.size() || !NumberCodes::isSuperscriptDigit(value[p + 1])))
        value.insert(p, 1, kSuperZero);
    return value;
}

bool isHotSpotNumber(std::string_view value)
{
    return !value.empty() && value.size() <= 3 && value.front() != '0' &&
           value.find_first_not_of("0123456789") == std::string_view::npos;
}

bool putValue(QuestionLayout::AnswerField& field, int flags, const std::string& rawValue, char decimalSeparator)
{
    using namespace ToolTextFlags;
    const std::string value = padStandardForm(rawValue);
    switch (field.type) {
    case QuestionLayout::Formula:
        if (!(flags & Formula) || field.text == value + " ")
            return false;
        field.text = value + " ";
        return true;
    case QuestionLayout::Picture:
        // Only a hot-spot number means anything here: any other text would draw some other picture.
        if (!(flags & Picture) || !isHotSpotNumber(value) || field.text == value)
            return false;
        field.text = value;
        return true;
    case QuestionLayout::Letter:
        if ((flags & (Number | Unit)) || !(flags & Letter))
            return false;
        field.text = value.empty() || value.back() == ' ' ? value : value + " ";
        return true;
    default:
        if (!(flags & (Number | Unit)))
            return false;
        return putNumberOrUnit(field, flags, value, decimalSeparator);
    }
}

}
