/*
 * Turns a trial's answer text into `TrialEntry` values and splits number answers into keys and
 * units. `parse` reads one entry: its first word, in any case, may be a keyword (lp, click, drop,
 * step, tile, formula) that fixes the kind and what may follow; other text is a plain entry.
 * `parseList` parses each semicolon-separated piece and stops at the first bad one.
 * `NumberKeys::split` peels a leading pound unit, collects key characters, rewrites standard form
 * and looks up a trailing unit in the units palette.
 */
#include "authoring/trial/TrialEntry.h"
#include "tools/NumberTexts.h"
#include "tools/UnitCodes.h"
#include <cctype>

namespace {

// Strips spaces and tabs at both ends only; other whitespace is kept.
std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// Splits at spaces only, skipping runs of them, so a tab stays inside a word.
std::vector<std::string_view> words(std::string_view text)
{
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ')
            ++i;
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ')
            ++i;
        if (i > start)
            out.push_back(text.substr(start, i - start));
    }
    return out;
}

// Accepts unsigned decimal digits only, at most six, so the value cannot overflow an int; "007"
// gives 7, while "-1" and "" give nothing.
std::optional<int> wholeNumber(std::string_view text)
{
    if (text.empty() || text.size() > 6)
        return std::nullopt;
    int n = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

std::string lower(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Accepts a non-empty, even-length run of hex digits in either case.
bool isHex(std::string_view text)
{
    if (text.empty() || text.size() % 2 != 0)
        return false;
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// The palette unit whose symbol is the text: its code, or nothing.
std::optional<std::string> paletteUnit(std::string_view symbol)
{
    for (const UnitRow& row : unitRows())
        if (unitSymbol(row.code) == symbol)
            return std::string(row.code);
    return std::nullopt;
}

} // namespace

std::optional<TrialEntry> TrialEntry::parse(std::string_view raw, std::string& why)
{
    const std::string_view text = trimmed(raw);
    TrialEntry entry;
    entry.text = std::string(text);
    // Blank text returns at once, with no keyword read.
    if (text.empty())
        return entry;
    const auto parts = words(text);
    const std::string keyword = lower(parts.front());
    // Accepts only when the count of words after the keyword lies within [atLeast, atMost] and
    // each is a whole number of at least `lowest`; "click 2 5" gives numbers {2, 5}.
    const auto numbersAfterKeyword = [&](std::size_t atLeast, std::size_t atMost, int lowest) {
        if (parts.size() - 1 < atLeast || parts.size() - 1 > atMost)
            return false;
        for (std::size_t i = 1; i < parts.size(); ++i) {
            const auto n = wholeNumber(parts[i]);
            if (!n || *n < lowest)
                return false;
            entry.numbers.push_back(*n);
        }
        return true;
    };
    if (keyword == "lp") {
        entry.kind = LearningPoint;
        if (parts.size() == 1)
            return entry;
        why = "\"lp\" takes nothing after it";
        return std::nullopt;
    }
    if (keyword == "click") {
        entry.kind = Click;
        // A bare "click" is accepted with no numbers, and up to 110 may follow.
        if (numbersAfterKeyword(0, 110, 1))
            return entry;
        why = "\"click\" takes the numbers (from 1) of the block's hot spots clicked";
        return std::nullopt;
    }
    if (keyword == "drop") {
        entry.kind = Drop;
        if (numbersAfterKeyword(1, 1, 1))
            return entry;
        why = "\"drop\" takes the number (from 1) of one hot spot";
        return std::nullopt;
    }
    if (keyword == "step") {
        entry.kind = Step;
        if (numbersAfterKeyword(1, 1, 0))
            return entry;
        why = "\"step\" takes the number of one key step";
        return std::nullopt;
    }
    if (keyword == "tile") {
        entry.kind = Tile;
        // The tile's word is the rest of the text with inner spaces kept: "tile ice cream" gives
        // "ice cream".
        entry.text = std::string(trimmed(text.substr(parts.front().size())));
        if (!entry.text.empty())
            return entry;
        why = "\"tile\" takes the word of the tile";
        return std::nullopt;
    }
    if (keyword == "formula") {
        entry.kind = Formula;
        if (parts.size() == 2 && isHex(parts[1])) {
            entry.text = std::string(parts[1]);
            return entry;
        }
        why = "\"formula\" takes the formula's raw data: an even number of hex digits";
        return std::nullopt;
    }
    // Any other first word makes a plain entry of the whole trimmed text.
    entry.kind = Plain;
    return entry;
}

// A blank line gives an empty list. Otherwise each piece between semicolons is one entry, so
// "3;;4" gives three entries with the middle one blank.
std::optional<std::vector<TrialEntry>> TrialEntry::parseList(std::string_view text, std::string& why)
{
    std::vector<TrialEntry> entries;
    if (trimmed(text).empty())
        return entries;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(';', start);
        const std::string_view part = text.substr(start, end == std::string_view::npos ? text.npos : end - start);
        std::string reason;
        auto entry = parse(part, reason);
        if (!entry) {
            why = "\"" + std::string(trimmed(part)) + "\": " + reason;
            return std::nullopt;
        }
        entries.push_back(std::move(*entry));
        if (end == std::string_view::npos)
            return entries;
        start = end + 1;
    }
}

// A leading pound sign, alone or after a minus, becomes a unit dropped before the number; "-£5"
// gives that unit and keys "-5", with the minus moved onto the keys.
std::optional<NumberKeys> NumberKeys::split(std::string_view text, char decimalSeparator, std::string& why)
{
    constexpr char kPound = '\xA3';
    constexpr char kTimes = NumberCodes::byte(NumberCodes::kTimes);
    constexpr char kSuperMinus = NumberCodes::byte(NumberCodes::kSuperscriptMinus);
    NumberKeys out;
    std::string_view rest = text;
    bool negativePounds = false;
    if (!rest.empty() && rest.front() == kPound) {
        out.unitBefore = "<\xA3";
        rest.remove_prefix(1);
    } else if (rest.size() >= 2 && rest[0] == '-' && rest[1] == kPound) {
        out.unitBefore = "<\xA3";
        negativePounds = true;
        rest.remove_prefix(2);
    }
    const auto isKey = [&](char c) {
        return (c >= '0' && c <= '9') || c == decimalSeparator || c == '.' || c == ',' || c == '-' || c == 'X' ||
               c == 'x';
    };
    std::size_t i = 0;
    // Key characters are taken greedily: digits, '.', ',', the given separator, '-' and 'x' or
    // 'X'.
    while (i < rest.size() && isKey(rest[i]))
        out.keys += rest[i++];
    // Standard form as the field shows it: ×10, a superscript minus, superscript digits.
    if (rest.substr(i, 3) == std::string_view("\xD7" "10")) {
        i += 3;
        out.keys += 'X';
        bool negative = false;
        if (i < rest.size() && rest[i] == kSuperMinus) {
            negative = true;
            ++i;
        }
        const std::size_t digits = i;
        while (i < rest.size() && NumberCodes::isSuperscriptDigit(rest[i]))
            out.keys += static_cast<char>('0' + (static_cast<unsigned char>(rest[i++]) - NumberCodes::kSuperscriptZero));
        if (i == digits) {
            why = "standard form needs superscript digits after " + std::string(1, kTimes) + "10";
            return std::nullopt;
        }
        // A negative exponent's minus is keyed after its digits, so 3, then a superscript minus
        // and superscript 2, give keys "3X2-".
        if (negative)
            out.keys += '-';
    }
    if (negativePounds)
        out.keys = "-" + out.keys;
    // "5 days" is written as readily as the field's "5days".
    while (i < rest.size() && rest[i] == ' ')
        ++i;
    const std::string_view unit = rest.substr(i);
    if (!unit.empty()) {
        const auto code = paletteUnit(unit);
        // Only a palette unit that goes after the number is accepted; a before-unit or unknown
        // text fails the whole split.
        if (!code || unitGoesBefore(*code)) {
            why = "\"" + std::string(unit) + "\" is neither a key nor a unit of the units palette";
            return std::nullopt;
        }
        out.unitAfter = *code;
    }
    return out;
}
