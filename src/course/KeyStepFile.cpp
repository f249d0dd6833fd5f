/*
 * Splits key-step text into CR LF records and reads or writes one record as a flag, a number and a
 * title, leaving the byte coding to ScriptFile. usualRecord accepts a record only when recordText
 * rebuilds it exactly, while keySteps converts every record however it is written.
 */
#include "course/KeyStepFile.h"
#include <cmath>
#include <stdexcept>

namespace KeyStepFile {

Decoded decode(std::string_view bytes) { return ScriptFile::decode(bytes); }

std::string encode(std::string_view text) { return ScriptFile::encode(text); }

std::vector<std::string> records(std::string_view text)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < text.size()) {
        const auto cr = text.find('\r', start);
        if (cr == std::string_view::npos) {
            out.emplace_back(text.substr(start));
            break;
        }
        out.emplace_back(text.substr(start, cr - start));
        // Skips the CR and the character after it, the LF; a text ending in CR LF therefore gives
        // no empty last record.
        start = cr + 2;
    }
    return out;
}

std::string joinRecords(const std::vector<std::string>& list)
{
    std::string text;
    for (const auto& record : list)
        text += record + "\r\n";
    return text;
}

int recordNumber(std::string_view record)
{
    // The number is read from at most nine characters after the two flag columns: " >12,Intro"
    // gives 12, and "  3.6,x" rounds to 4. Reading stops at the first character that is not a
    // digit or the first point.
    const std::string_view field = record.size() > 2 ? record.substr(2, 9) : std::string_view();
    std::size_t i = 0;
    while (i < field.size() && field[i] == ' ')
        ++i;
    bool negative = false;
    if (i < field.size() && (field[i] == '-' || field[i] == '+'))
        negative = field[i++] == '-';
    double value = 0;
    double scale = 0;   // 0 before the decimal point, then the place value of the next digit
    for (; i < field.size(); ++i) {
        const char c = field[i];
        if (c >= '0' && c <= '9') {
            if (scale == 0)
                value = value * 10 + (c - '0');
            else {
                value += (c - '0') * scale;
                scale /= 10;
            }
        } else if (c == '.' && scale == 0)
            scale = 0.1;
        else
            break;
    }
    return static_cast<int>(std::lround(negative ? -value : value));
}

std::string recordTitle(std::string_view record)
{
    const auto comma = record.find(',');
    return comma == std::string_view::npos ? std::string() : std::string(record.substr(comma + 1));
}

std::string recordText(const KeyStep& step)
{
    if (step.number < 0 || step.number > kMaxNumber)
        throw std::invalid_argument("key step number " + std::to_string(step.number) + " does not fit nine characters");
    if (step.title.find_first_of("\r\n") != std::string::npos)
        throw std::invalid_argument("the title of key step " + std::to_string(step.number) + " holds a line break");
    // A blank column, then '>' or a blank, then the number with no padding, and the title after
    // one comma.
    return std::string(" ") + (step.continuesGroup ? ">" : " ") + std::to_string(step.number) + "," + step.title;
}

std::optional<KeyStep> usualRecord(std::string_view record)
{
    if (record.size() < 2)
        return std::nullopt;
    KeyStep step{recordNumber(record), recordTitle(record), record[1] == '>'};
    // A title holding a line break cannot be written back as one record: not a usual record.
    if (step.title.find_first_of("\r\n") != std::string::npos)
        return std::nullopt;
    // The rebuild test rejects padded or signed numbers: "  07,Intro" reads as 7 but rebuilds as "
    // 7,Intro", so it is not usual.
    if (step.number < 0 || step.number > kMaxNumber || recordText(step) != record)
        return std::nullopt;
    return step;
}

std::vector<KeyStep> keySteps(const std::vector<std::string>& list)
{
    std::vector<KeyStep> steps;
    steps.reserve(list.size());
    for (const auto& record : list)
        steps.push_back({recordNumber(record), recordTitle(record), record.size() > 1 && record[1] == '>'});
    return steps;
}

} // namespace KeyStepFile
