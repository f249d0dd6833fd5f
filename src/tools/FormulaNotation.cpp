/*
 * Converts between a plain-text notation for formulas and the editor's hexadecimal raw data, using
 * FormulaRawData records as the meeting point. encode parses text with Reader into token, Divider
 * and Relation records and hands them to FormulaRawData::encode. decode first checks the hex and
 * decodes it into records, then rejects records the notation cannot express. It writes the rest
 * back as text and accepts that text only if encoding it again gives the same hex. editorForm and
 * whyNotEnterable place the data in a grid as the editor does and compare the result, so every
 * check here rests on round trips.
 */
#include "tools/FormulaNotation.h"
#include "tools/FormulaGrid.h"
#include "tools/FormulaRawData.h"
#include "tools/FormulaTokens.h"
#include <array>
#include <cctype>
#include <optional>
#include <vector>

namespace FormulaNotation {
namespace {
using Record = FormulaRawData::Record;

// A flag bit in a token's power byte; the low seven bits hold the stored power.
constexpr int kUnderRoot = 128;
// Powers are stored plus 10: power -9 is stored as 1 and 117 as 127, leaving 0 for no power. Root
// indexes are stored as they are.
constexpr int kPowerOffset = 10;
constexpr int kMaxLow = 127;

// Words of the notation, written in lower case; a run of letters spelling one is split.
const std::array<std::string_view, 5> kWords = {"sqrt", "sin", "cos", "over", "prop"};

// Signs that may be typed as themselves (UTF-8) or in ASCII.
struct Spelling {
    std::string_view text;
    std::string token;
};
// readToken takes the first spelling that matches, and only then falls back to single letters. So
// "sin" becomes one token, not the letters s, i, n.
const std::vector<Spelling>& tokenSpellings()
{
    static const std::vector<Spelling> spellings = {
        {"sqrt", std::string(1, FormulaTokens::kRootSign)},
        {"\xE2\x88\x9A", std::string(1, FormulaTokens::kRootSign)},
        {"sin", FormulaTokens::kSine},
        {"cos", FormulaTokens::kCosine},
        {"+-", std::string(1, FormulaTokens::kPlusMinus)},
        {"\xC2\xB1", std::string(1, FormulaTokens::kPlusMinus)},
        {"\xC3\x97", std::string(1, FormulaTokens::kTimes)},
        {"\xC3\xB7", std::string(1, FormulaTokens::kDivide)},
        {"*", std::string(1, FormulaTokens::kTimes)},
        {"/", std::string(1, FormulaTokens::kDivide)},
    };
    return spellings;
}

struct RelationSpelling {
    std::string_view text;
    unsigned char code;
};
// Longest first, so that "<=" is not read as "<".
const std::array<RelationSpelling, 11> kRelationSpellings = {{
    {"prop", 129}, {"<=", 126}, {">=", 128}, {"~~", 131},
    {"\xE2\x89\xA4", 126}, {"\xE2\x89\xA5", 128}, {"\xE2\x89\x88", 131}, {"\xE2\x88\x9D", 129},
    {"=", '='}, {"<", '<'}, {">", '>'},
}};

// The reverse of the ASCII spellings above. nullptr marks a code that is no relation sign, which
// fault reports.
const char* relationText(unsigned char code)
{
    switch (code) {
    case 126: return "<=";
    case 128: return ">=";
    case 131: return "~~";
    case 129: return "prop";
    case '=': return "=";
    case '<': return "<";
    case '>': return ">";
    default: return nullptr;
    }
}

// ---------------------------------------------------------------------------------------------
// Reading

struct Item {
    std::string token;
    // Same layout as a record's power byte: kUnderRoot flag plus stored power.
    std::uint8_t power = 0;
};

struct Group {
    std::vector<Item> top;
    std::vector<Item> bottom;
    // Set by "over"; from then on, tokens go to the bottom row.
    bool fraction = false;
};

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    // Appends records and returns an empty string on success, or the first error message.
    std::string read(std::vector<Record>& records)
    {
        Group group;
        bool underRoot = false;
        auto row = [&]() -> std::vector<Item>& { return group.fraction ? group.bottom : group.top; };
        // Flushes the current group at each divider, at each relation and at the end. That is
        // where an open "{" or a one-sided fraction is reported. An empty group writes no records.
        auto endGroup = [&]() -> std::string {
            if (underRoot)
                return "a { is not closed before " + where();
            if (group.fraction && (group.top.empty() || group.bottom.empty()))
                return "a fraction needs tokens above and below \"over\" (" + where() + ")";
            writeGroup(group, records);
            group = Group{};
            return {};
        };
        while (skipSpaces(), pos_ < text_.size()) {
            const std::size_t start = pos_;
            if (take("|")) {
                const std::optional<std::string> op = readToken();
                // A divider must be "|op|" where op reads as a token with a nonzero divider
                // number.
                const int number = op ? FormulaTokens::dividerNumber(*op) : 0;
                if (number == 0 || !take("|"))
                    return "a divider is written |+|, |-|, |*| or |/| (" + at(start) + ")";
                if (std::string e = endGroup(); !e.empty())
                    return e;
                Record r;
                r.kind = Record::Divider;
                r.divider = number;
                records.push_back(r);
                continue;
            }
            // Relations are tried before "over" and before tokens, so "prop" and "<" never reach
            // readToken.
            if (const std::optional<unsigned char> code = readRelation()) {
                if (std::string e = endGroup(); !e.empty())
                    return e;
                Record r;
                r.kind = Record::Relation;
                r.relation = *code;
                records.push_back(r);
                continue;
            }
            // takeWord compares characters only, so the letters of "over" written together always
            // read as the word. writeRow spaces letters apart to avoid that.
            if (takeWord("over")) {
                if (group.fraction)
                    return "a group has one \"over\" (" + at(start) + ")";
                if (underRoot)
                    return "a { is not closed before " + at(start);
                group.fraction = true;
                continue;
            }
            if (take("{")) {
                if (underRoot)
                    return "{ inside { (" + at(start) + ")";
                underRoot = true;
                continue;
            }
            if (take("}")) {
                if (!underRoot)
                    return "} without { (" + at(start) + ")";
                underRoot = false;
                continue;
            }
            if (take("^")) {
                // The mask ignores the root flag, so a token inside braces without a power can
                // still take one.
                if (row().empty() || row().back().power & ~kUnderRoot)
                    return "^ must follow a token that has no power yet (" + at(start) + ")";
                Item& item = row().back();
                const std::optional<int> value = readInteger();
                const bool root = FormulaTokens::isRoot(item.token);
                // Example: "x^2" stores 12 and "x^-9" stores 1; "x^-10" gives 0 and is refused. A
                // root's "^3" stores 3.
                const int low = value ? (root ? *value : *value + kPowerOffset) : -1;
                if (low < 1 || low > kMaxLow)
                    return std::string(root ? "a root's index is 1 to 127" : "a power is -9 to 117") + " (" +
                           at(start) + ")";
                // OR keeps the kUnderRoot flag already set on the item.
                item.power = static_cast<std::uint8_t>(item.power | low);
                continue;
            }
            const std::optional<std::string> token = readToken();
            if (!token)
                return "unknown sign " + at(start);
            // Each token records whether it was read inside braces.
            row().push_back({*token, static_cast<std::uint8_t>(underRoot ? kUnderRoot : 0)});
        }
        if (std::string e = endGroup(); !e.empty())
            return e;
        dropEmptyRightSides(records);
        return {};
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;

    std::string at(std::size_t position) const
    {
        // Quotes up to 8 characters from the position and numbers the position from 1.
        return "\"" + std::string(text_.substr(position, 8)) + "\" at " + std::to_string(position + 1);
    }
    std::string where() const { return pos_ < text_.size() ? at(pos_) : std::string("the end"); }

    void skipSpaces()
    {
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_])))
            ++pos_;
    }
    bool take(std::string_view s)
    {
        if (text_.substr(pos_, s.size()) != s)
            return false;
        pos_ += s.size();
        return true;
    }
    bool takeWord(std::string_view word) { return take(word); }

    std::optional<unsigned char> readRelation()
    {
        for (const RelationSpelling& r : kRelationSpellings)
            if (take(r.text))
                return r.code;
        return std::nullopt;
    }

    std::optional<int> readInteger()
    {
        const bool minus = take("-");
        int value = 0;
        std::size_t digits = 0;
        // At most four digits are read.
        while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_])) && digits < 4) {
            value = value * 10 + (text_[pos_++] - '0');
            ++digits;
        }
        if (digits == 0)
            return std::nullopt;
        return minus ? -value : value;
    }

    // A cell text of the editor, or none.
    std::optional<std::string> readToken()
    {
        for (const Spelling& s : tokenSpellings())
            if (take(s.text))
                return s.token;
        if (pos_ >= text_.size())
            return std::nullopt;
        const char c = text_[pos_];
        if (std::isalpha(static_cast<unsigned char>(c))) {
            ++pos_;
            return std::string(1, FormulaTokens::letterCode(static_cast<char>(std::toupper(static_cast<unsigned char>(c)))));
        }
        // Any other single character is accepted when numberOf gives it a nonzero token number.
        if (FormulaTokens::numberOf(std::string_view(&c, 1)) != 0) {
            ++pos_;
            return std::string(1, c);
        }
        return std::nullopt;
    }

    static Record tokenRecord(const Item& item, bool top)
    {
        Record r;
        r.kind = top ? Record::Top : Record::Bottom;
        r.token = FormulaTokens::numberOf(item.token);
        r.power = item.power;
        return r;
    }

    // The editor walks both rows at once: the k-th token above, then the k-th below.
    static void writeGroup(const Group& group, std::vector<Record>& records)
    {
        // Example: top a, b, c and bottom x give the records a, x, b, c.
        const std::size_t n = std::max(group.top.size(), group.bottom.size());
        for (std::size_t k = 0; k < n; ++k) {
            if (k < group.top.size())
                records.push_back(tokenRecord(group.top[k], true));
            if (k < group.bottom.size())
                records.push_back(tokenRecord(group.bottom[k], false));
        }
    }

    // A relation sign counts only when a token follows it somewhere.
    static void dropEmptyRightSides(std::vector<Record>& records)
    {
        bool tokenAfter = false;
        // The scan runs backwards, so erasing at i leaves the indexes still to visit unchanged. "x
        // =" and "x = |+|" both lose the relation.
        for (std::size_t i = records.size(); i-- > 0;) {
            if (records[i].kind == Record::Top || records[i].kind == Record::Bottom)
                tokenAfter = true;
            else if (records[i].kind == Record::Relation && !tokenAfter)
                records.erase(records.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
};

// ---------------------------------------------------------------------------------------------
// Writing

bool isWordStart(const std::vector<Record>& group, std::size_t k)
{
    // Checks whether the letters starting at k spell any word in kWords. A non-letter gives letter
    // 0, which ends the match.
    for (std::string_view word : kWords) {
        if (k + word.size() > group.size())
            continue;
        bool spelt = true;
        for (std::size_t i = 0; i < word.size() && spelt; ++i) {
            const char letter = FormulaTokens::letterOf(FormulaTokens::textOf(group[k + i].token));
            spelt = letter != 0 && std::tolower(static_cast<unsigned char>(letter)) == word[i];
        }
        if (spelt)
            return true;
    }
    return false;
}

std::string tokenText(const std::string& token)
{
    // A root is written as "sqrt", letters in lower case, operators padded with spaces, and other
    // tokens as stored.
    if (FormulaTokens::isRoot(token))
        return "sqrt";
    if (const char letter = FormulaTokens::letterOf(token))
        return std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(letter))));
    switch (token.size() == 1 ? token[0] : 0) {
    case FormulaTokens::kTimes: return " * ";
    case FormulaTokens::kDivide: return " / ";
    case FormulaTokens::kPlusMinus: return " +- ";
    case '+': return " + ";
    case '-': return " - ";
    default: return token;
    }
}

// One row of a group: tokens with their powers, root runs in braces. `spaced` puts a space after
// every token, for the rare rows whose letters run into a word however they are split.
std::string writeRow(const std::vector<Record>& row, bool spaced)
{
    std::string out;
    bool inRoot = false;
    for (std::size_t k = 0; k < row.size(); ++k) {
        const Record& r = row[k];
        const std::string token = FormulaTokens::textOf(r.token);
        const bool under = (r.power & kUnderRoot) != 0;
        // A brace opens when the root flag turns on and closes when it turns off; a run still open
        // at the end of the row is closed at the end.
        if (under != inRoot)
            out += under ? "{" : "}";
        inRoot = under;
        out += tokenText(token);
        const int low = r.power & ~kUnderRoot;
        if (low != 0)
            out += "^" + std::to_string(FormulaTokens::isRoot(token) ? low : low - kPowerOffset);
        const bool word = token == FormulaTokens::kSine || token == FormulaTokens::kCosine;
        const bool next = k + 1 < row.size();
        // In spaced mode, a space follows every token. Otherwise a space follows a sine or cosine
        // unless the next token opens a brace.
        if (next && (spaced || (word && (row[k + 1].power & kUnderRoot) == 0)))
            out += ' ';
        else if (next && FormulaTokens::letterOf(token) && isWordStart(row, k))
            out += ' ';
    }
    if (inRoot)
        out += "}";
    // Operators carry their own spaces; trim them at the ends and where two meet.
    std::string tidy;
    // Drops leading spaces and collapses doubled ones, so the tokens x, +, y give "x + y".
    for (char c : out)
        if (!(c == ' ' && (tidy.empty() || tidy.back() == ' ')))
            tidy += c;
    while (!tidy.empty() && tidy.back() == ' ')
        tidy.pop_back();
    return tidy;
}

std::string describe(std::size_t index) { return "record " + std::to_string(index + 1); }

// The reason the records cannot be written in the notation, or empty.
std::string fault(const std::vector<Record>& records)
{
    // Token records are consumed a whole group at a time; dividers and relations are consumed one
    // at a time.
    for (std::size_t i = 0; i < records.size();) {
        const Record& r = records[i];
        if (r.kind == Record::Divider) {
            if (FormulaTokens::dividerText(r.divider).empty())
                return describe(i) + ": " + std::to_string(r.divider) + " is not a divider";
            ++i;
        } else if (r.kind == Record::Relation) {
            if (!relationText(r.relation))
                return describe(i) + ": character " + std::to_string(r.relation) + " is not a relation sign";
            ++i;
        } else {
            // Whether the group is a fraction is judged by FormulaRawData::startsFraction; bottom
            // records are allowed only then.
            const bool fraction = FormulaRawData::startsFraction(records, i);
            if (fraction && r.kind != Record::Top)
                return describe(i) + ": a fraction begins with a token above the line";
            for (; i < records.size() && (records[i].kind == Record::Top || records[i].kind == Record::Bottom); ++i) {
                if (FormulaTokens::textOf(records[i].token).empty())
                    return describe(i) + ": token number " + std::to_string(records[i].token) + " stands for no token";
                if (records[i].kind == Record::Bottom && !fraction)
                    return describe(i) + ": a token below the line in a group that is not a fraction";
            }
        }
    }
    return {};
}

// The printed formula; `spaced` as for writeRow.
std::string writeAll(const std::vector<Record>& records, bool spaced)
{
    std::string out;
    // Dividers and relations are padded with a space on each side, except at the very start.
    auto separate = [&](const std::string& text) { out += out.empty() ? text + " " : " " + text + " "; };
    for (std::size_t i = 0; i < records.size();) {
        const Record& r = records[i];
        if (r.kind == Record::Divider) {
            // An operator's text is padded like " * ", so substr(1, 1) takes the character between
            // the spaces, giving "|*|".
            separate("|" + tokenText(FormulaTokens::dividerText(r.divider)).substr(1, 1) + "|");
            ++i;
            continue;
        }
        if (r.kind == Record::Relation) {
            separate(relationText(r.relation));
            ++i;
            continue;
        }
        // A group: the token records up to the next divider or relation sign.
        const bool fraction = FormulaRawData::startsFraction(records, i);
        std::vector<Record> top;
        std::vector<Record> bottom;
        for (; i < records.size() && (records[i].kind == Record::Top || records[i].kind == Record::Bottom); ++i)
            (records[i].kind == Record::Top ? top : bottom).push_back(records[i]);
        if (!out.empty() && out.back() != ' ')
            out += ' ';
        out += writeRow(top, spaced);
        if (fraction)
            out += " over " + writeRow(bottom, spaced);
    }
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

} // namespace

// On a parse error, the result holds the message and no data.
Result encode(std::string_view notation)
{
    std::vector<Record> records;
    Reader reader(notation);
    if (std::string error = reader.read(records); !error.empty())
        return {{}, error};
    return {FormulaRawData::encode(records), {}};
}

Result decode(std::string_view rawData)
{
    // Lower-case digits are accepted; the comparisons below are made against the upper-cased copy.
    std::string hex;
    for (char c : rawData) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return {{}, "not a hexadecimal digit: \"" + std::string(1, c) + "\""};
        hex += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    if (hex.size() % 2 != 0)
        return {{}, "the hex digits come in pairs; the last pair is incomplete"};
    const std::vector<Record> records = FormulaRawData::decode(hex);
    // Decoding and then encoding must give back exactly the same hex; any difference is reported
    // with this message.
    if (FormulaRawData::encode(records) != hex)
        return {{}, "the data ends in the middle of a record or holds more than 999 records"};
    if (std::string reason = fault(records); !reason.empty())
        return {{}, reason};
    // Only a formula written the editor's way reads back to the same bytes (token order within a
    // fraction, a relation sign with something after it).
    std::string text;
    // The unspaced text is tried first; the spaced one is used only when the unspaced text does
    // not encode back to the same hex.
    for (bool spaced : {false, true}) {
        text = writeAll(records, spaced);
        if (encode(text).text == hex)
            return {text, {}};
    }
    // The text quoted here is that of the spaced attempt.
    return {{}, "not laid out the way the equation editor writes formulas (it reads as \"" + text + "\")"};
}

namespace {
// The formula taken into the editor's widest grid, as the editor takes a formula it is given.
FormulaGrid placed(const std::string& rawData)
{
    FormulaGrid grid{};   // value-initialised: clang 14 crashes on the default-initialised form here
    // The grid is set to its widest before placing, so the placement has all kMaxColumns columns
    // to use.
    grid.cellCount = FormulaGrid::kMaxColumns;
    FormulaRawData::place(FormulaRawData::decode(rawData), grid);
    return grid;
}
} // namespace

// The data as the editor would save it: placed into the grid, with root runs and the relation flag
// recomputed, then encoded.
std::string editorForm(const std::string& rawData)
{
    FormulaGrid grid = placed(rawData);
    grid.recomputeRootRuns();
    grid.updateEqualsShown();
    return FormulaRawData::encode(grid);
}

// Three checks, in order: the data reads as notation, the editor's placement leaves it unchanged,
// and no two root signs stand side by side. An empty result means it passes all three.
std::string whyNotEnterable(const std::string& rawData)
{
    if (const Result readable = decode(rawData); !readable.ok())
        return readable.error;
    if (const std::string editor = editorForm(rawData); editor != rawData)
        return "the equation editor writes it as " + editor + " (\"" + decode(editor).text + "\")";
    const FormulaGrid grid = placed(rawData);
    // The column stops before cellCount, so column + 1 stays inside the grid.
    for (int row = 1; row <= 2; ++row)
        for (int column = 1; column < grid.cellCount; ++column)
            if (FormulaTokens::isRoot(grid.cell(column, row).token) && FormulaTokens::isRoot(grid.cell(column + 1, row).token))
                return "it has two root signs side by side, and the equation editor clears a root sign beside the "
                       "one typed";
    return {};
}

} // namespace FormulaNotation
