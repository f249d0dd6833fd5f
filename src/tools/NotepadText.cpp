/*
 * Converts the notepad's text between the learner record, the text box and readable tool values.
 * fromRecord and toRecord drop trailing blanks and keep at most kLength bytes from the end. toBox
 * and fromBox swap CR LF line ends for "\n" around the code-page-1252 conversion. readableValue
 * chains the E-notation, power and fraction rewrites in a fixed order.
 */
#include "tools/NotepadText.h"
#include "platform/Cp1252.h"
#include "tools/NumberTexts.h"

namespace {
constexpr char kSuperscriptOne = '\xB9';
constexpr char kSuperscriptTwo = '\xB2';
constexpr char kSuperscriptThree = '\xB3';

// A power may mix digits and the superscript minus, so both count as part of one run.
bool isSuperscript(char c) { return NumberCodes::isSuperscriptDigit(c) || c == NumberCodes::byte(NumberCodes::kSuperscriptMinus); }

std::string readablePowers(std::string_view text)
{
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (!isSuperscript(text[i])) {
            out += text[i++];
            continue;
        }
        // The whole run is collected and rewritten as one unit: a superscript minus and four give
        // "^-4", while a lone superscript two becomes the single code-page character.
        std::size_t end = i;
        while (end < text.size() && isSuperscript(text[end]))
            ++end;
        const std::string plain = superscriptToPlain(text.substr(i, end - i));
        if (plain == "1")
            out += kSuperscriptOne;
        else if (plain == "2")
            out += kSuperscriptTwo;
        else if (plain == "3")
            out += kSuperscriptThree;
        else
            out += "^" + plain;
        i = end;
    }
    return out;
}

// Only the first two separators are looked at. One separator makes a plain fraction (3/4); two
// make a mixed number with a blank before the whole part's fraction (2 3/4). Any further separator
// stays as it is.
std::string readableFractions(std::string text)
{
    const char separator = NumberCodes::byte(NumberCodes::kFractionSeparator);
    const std::size_t first = text.find(separator);
    if (first == std::string::npos)
        return text;
    const std::size_t second = text.find(separator, first + 1);
    if (second == std::string::npos) {
        text[first] = '/';
    } else {
        text[first] = ' ';
        text[second] = '/';
    }
    return text;
}
} // namespace

std::string NotepadText::fromRecord(std::string_view stored)
{
    std::size_t end = stored.size();
    // Only trailing blanks go, so an all-blank record becomes empty text.
    while (end > 0 && stored[end - 1] == ' ')
        --end;
    return std::string(stored.substr(0, end));
}

std::string NotepadText::toRecord(std::string_view text)
{
    const std::string trimmed = fromRecord(text);
    // The end of the text is kept: an 8010-byte text loses its first 10 bytes.
    return trimmed.size() > kLength ? trimmed.substr(trimmed.size() - kLength) : trimmed;
}

QString NotepadText::toBox(std::string_view bytes)
{
    std::string lines;
    lines.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // A CR, with or without a following LF, becomes one "\n"; a lone LF is copied as it is.
        if (bytes[i] == '\r') {
            lines += '\n';
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else {
            lines += bytes[i];
        }
    }
    return cp1252ToUnicode(lines);
}

std::string NotepadText::fromBox(const QString& text)
{
    QString unified = text;
    // Paragraph and line separators become "\n" before the code-page conversion, so every kind of
    // line break gets the CR LF below.
    unified.replace(QChar::ParagraphSeparator, QChar('\n'));
    unified.replace(QChar::LineSeparator, QChar('\n'));
    const std::string bytes = unicodeToCp1252(unified);
    std::string out;
    // Leaves room for some added CRs; the string still grows if there are more line ends.
    out.reserve(bytes.size() + bytes.size() / 16);
    for (char c : bytes) {
        if (c == '\n')
            out += "\r\n";
        else
            out += c;
    }
    return out;
}

std::string NotepadText::readableValue(std::string_view value)
{
    // The E conversion runs first, so the exponent after "×10" is already plain digits.
    // readablePowers then only rewrites powers left elsewhere, such as in cm².
    return readableFractions(readablePowers(standardFormToE(value)));
}
