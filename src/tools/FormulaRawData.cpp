/*
 * Converts between a FormulaGrid and the raw-data text of byte records written as hex pairs.
 * encode(grid) walks the grid one group at a time, where a group runs between dividers and the
 * relation sign, and interleaves top-row and bottom-row tokens. decode reads the hex back into
 * records, and place lays those records into grid columns again. place puts a fraction's bottom
 * tokens in the same columns as its top tokens. powerByte and powerSlots turn a cell's two power
 * slots into one byte and back. They share kPowerOffset and the kUnderRoot bit.
 */
#include "tools/FormulaRawData.h"
#include "platform/Prompter.h"
#include "tools/FormulaGrid.h"
#include "tools/FormulaTokens.h"
#include <algorithm>
#include <charconv>

namespace {
// This marker byte is odd, so decode must test for it before its odd-byte divider rule.
constexpr std::uint8_t kRelationByte = 255;
constexpr std::uint8_t kUnderRoot = 128;
// A power of 2 is stored as 12, -1 as 9 and 0 as 10, so a power of zero stays distinct from the 0
// that means no power.
constexpr int kPowerOffset = 10;

// The whole text must be a number: "", "-" and "2x" all fail, so an empty or half-typed power
// counts as none.
bool parseInt(const std::string& text, int& value)
{
    if (text.empty())
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Walks one row of the grid from a column: the next token's column, or the column where the row
// stops (a divider, the first column after the relation sign, or past the end).
struct RowCursor {
    const FormulaGrid& grid;
    int row;
    int column = 1;

    // Moves to the next non-empty cell before `stopColumn`; false when there is none.
    bool next(int stopColumn)
    {
        while (column < stopColumn && grid.cell(column, row).token.empty())
            ++column;
        return column < stopColumn;
    }
};
} // namespace

// The slots are joined before parsing: {"-","3"} gives -3 and {"1","2"} gives 12, while {"-",""}
// fails.
bool FormulaRawData::powerValue(const std::array<std::string, 2>& power, int& value)
{
    return parseInt(power[0] + power[1], value);
}

// A root sign keeps only its first slot as the index, clamped to 0..127. Other tokens store value
// + 10 clamped to 1..127, so any parsed power stays nonzero. Example: power 2 under a root gives
// 12 | 128 = 140.
std::uint8_t FormulaRawData::powerByte(const std::string& token, const std::array<std::string, 2>& power, bool underRoot)
{
    int low = 0;
    int value = 0;
    if (FormulaTokens::isRoot(token)) {
        if (parseInt(power[0], value))
            low = std::clamp(value, 0, 127);
    } else if (powerValue(power, value)) {
        low = std::clamp(value + kPowerOffset, 1, 127);
    }
    return static_cast<std::uint8_t>(low | (underRoot ? kUnderRoot : 0));
}

// This reverses powerByte. Low bits 0 give empty slots, and a root gives its index in the first
// slot. 22 gives {"1","2"}, 9 gives {"-","1"} and 12 gives {"","2"}.
std::array<std::string, 2> FormulaRawData::powerSlots(bool rootSign, std::uint8_t powerByte)
{
    const int low = powerByte & 0x7F;
    if (low == 0)
        return {};
    if (rootSign)
        return {std::to_string(low), ""};
    const int value = low - kPowerOffset;
    if (value >= 10)
        return {std::to_string(value / 10), std::to_string(value % 10)};
    if (value < 0)
        return {"-", std::to_string(-value)};
    return {"", std::to_string(value)};
}

std::string FormulaRawData::toHex(const std::vector<std::uint8_t>& bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 0x0F];
    }
    return out;
}

std::string FormulaRawData::encode(const FormulaGrid& grid, Prompter* prompter)
{
    std::vector<std::uint8_t> bytes;
    auto tokenRecord = [&](const FormulaGrid::Cell& c, bool top) {
        int number = FormulaTokens::numberOf(c.token);
        if (number == 0) {
            if (prompter)
                prompter->tell(c.token + "Could not convert ");
        }
        // Example: the digit 2 (token 22) in the top row is written as 22 * 4 + 2 = 90, the pair
        // 5A.
        bytes.push_back(static_cast<std::uint8_t>(number * 4 + (top ? 2 : 0)));
        bytes.push_back(powerByte(c.token, c.power, c.underRoot));
    };

    const int last = grid.cellCount;
    // The relation sign sits at column equalsAt, so the right-hand side begins just after it.
    const int gap = grid.equalsAt + 1;   // first column of the right-hand side
    bool gapPending = grid.hasRelation();
    int column = 1;
    for (;;) {
        // This check comes before the end test, so a sign at the last column is still written once
        // the walk passes the last cell.
        if (gapPending && column == gap) {
            // Both cursors wait at the relation sign; an empty right-hand side leaves it out.
            if (grid.equalsShown)
                bytes.insert(bytes.end(), {kRelationByte, static_cast<std::uint8_t>(grid.equalsChar)});
            gapPending = false;
        }
        if (column > last)
            break;
        // The group runs to the next divider column, the relation sign or the end.
        int stop = column;
        // stop ends at the first divider column, at the gap column, or at last + 1.
        while (stop <= last && grid.divider(stop).empty() && !(gapPending && stop == gap))
            ++stop;
        RowCursor top{grid, 1, column};
        RowCursor bottom{grid, 2, column};
        // A group with an empty top row is one line, written as top records.
        const bool oneLineBelow = !RowCursor{grid, 1, column}.next(stop);
        // The rows alternate. Example: x+1 over 2 is written as top x, bottom 2, top +, top 1, so
        // a bottom record in second place marks the fraction for startsFraction.
        for (;;) {
            const bool t = top.next(stop);
            const bool b = bottom.next(stop);
            if (!t && !b)
                break;
            if (t)
                tokenRecord(grid.cell(top.column++, 1), true);
            if (b)
                tokenRecord(grid.cell(bottom.column++, 2), oneLineBelow);
        }
        column = stop;
        if (column > last)
            continue;
        // The gap column holds no divider, so the loop restarts in order to write the relation
        // first.
        if (gapPending && column == gap)
            continue;
        // Here column is a divider column: "+" gives 3 and "×" gives 9. The increment that follows
        // steps past that column.
        bytes.push_back(static_cast<std::uint8_t>(2 * FormulaTokens::dividerNumber(grid.divider(column)) + 1));
        ++column;
    }
    return toHex(bytes);
}

std::string FormulaRawData::encode(const std::vector<Record>& records)
{
    std::vector<std::uint8_t> bytes;
    for (const Record& r : records) {
        switch (r.kind) {
        case Record::Top:
        case Record::Bottom:
            bytes.push_back(static_cast<std::uint8_t>(r.token * 4 + (r.kind == Record::Top ? 2 : 0)));
            bytes.push_back(r.power);
            break;
        case Record::Divider:
            bytes.push_back(static_cast<std::uint8_t>(2 * r.divider + 1));
            break;
        case Record::Relation:
            bytes.insert(bytes.end(), {kRelationByte, r.relation});
            break;
        }
    }
    return toHex(bytes);
}

std::vector<FormulaRawData::Record> FormulaRawData::decode(const std::string& data)
{
    std::vector<std::uint8_t> bytes;
    // A trailing odd character is ignored.
    for (std::size_t i = 0; i + 1 < data.size(); i += 2) {
        const int high = hexDigit(data[i]);
        const int low = hexDigit(data[i + 1]);
        if (high < 0 || low < 0)
            break;
        bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    std::vector<Record> records;
    for (std::size_t i = 0; i < bytes.size() && records.size() < kMaxRecords;) {
        const std::uint8_t b = bytes[i];
        Record r;
        // This test must come first, because 255 would otherwise read as a divider.
        if (b == kRelationByte) {
            r.kind = Record::Relation;
            // A record cut off at the end of the data reads its second byte as 0.
            r.relation = i + 1 < bytes.size() ? bytes[i + 1] : 0;
            i += 2;
        } else if (b & 1) {
            r.kind = Record::Divider;
            r.divider = (b - 1) / 2;
            i += 1;
        } else {
            r.kind = (b & 2) ? Record::Top : Record::Bottom;
            // Example: 0x5A is 90; bit 2 is set, so it is a top record, and 90 >> 2 gives token
            // 22.
            r.token = b >> 2;
            r.power = i + 1 < bytes.size() ? bytes[i + 1] : 0;
            i += 2;
        }
        records.push_back(r);
    }
    return records;
}

bool FormulaRawData::startsFraction(const std::vector<Record>& records, std::size_t index)
{
    return index + 1 < records.size() && records[index + 1].kind == Record::Bottom &&
           (records[index].kind == Record::Top || records[index].kind == Record::Bottom);
}

std::string FormulaRawData::place(const std::vector<Record>& records, FormulaGrid& grid)
{
    std::string letters;
    int counter = 1;
    int widest = 0;
    bool relationPlaced = false;
    bool fraction = false;
    bool groupStart = true;
    Record::Kind previous = Record::Divider;
    // Records falling outside columns 1..kMaxColumns are dropped, yet counter still advances past
    // them.
    auto put = [&](int column, int row, const Record& r) {
        if (column < 1 || column > FormulaGrid::kMaxColumns)
            return;
        FormulaGrid::Cell& c = grid.cell(column, row);
        c.token = FormulaTokens::textOf(r.token);
        c.power = powerSlots(FormulaTokens::isRoot(c.token), r.power);
        c.underRoot = (r.power & kUnderRoot) != 0;
        // A letter is added once per cell, so a letter used twice appears twice.
        if (const char letter = FormulaTokens::letterOf(c.token))
            letters += letter;
        widest = std::max(widest, column);
    };
    for (std::size_t i = 0; i < records.size(); ++i) {
        const Record& r = records[i];
        if (groupStart)
            fraction = startsFraction(records, i);
        switch (r.kind) {
        case Record::Top:
            put(counter++, 1, r);
            groupStart = false;
            break;
        case Record::Bottom:
            // Example: for top x, bottom 2, top +, x goes to column 1 and counter becomes 2. The
            // bottom steps back and takes column 1 in row 2, then + lands in column 2.
            if (fraction && previous == Record::Top)
                --counter;
            put(counter++, 2, r);
            groupStart = false;
            break;
        case Record::Divider:
            // A divider takes a column of its own between the groups.
            if (counter >= 1 && counter <= FormulaGrid::kMaxColumns) {
                grid.divider(counter) = FormulaTokens::dividerText(r.divider);
                widest = std::max(widest, counter);
            }
            ++counter;
            groupStart = true;
            break;
        case Record::Relation:
            // An unknown code leaves the sign's kind and character as they were, but its position
            // is still set below.
            if (const auto relation = FormulaTokens::relationByCode(r.relation)) {
                grid.equalsKind = relation->kind;
                grid.equalsChar = static_cast<char>(relation->code);
            }
            // equalsAt is the last column of the left-hand side. Clamping it to kMaxColumns - 1
            // keeps the right-hand side's first column inside the grid.
            grid.equalsAt = std::min(counter - 1, FormulaGrid::kMaxColumns - 1);
            widest = std::max(widest, grid.equalsAt + 1);
            relationPlaced = true;
            groupStart = true;
            break;
        }
        previous = r.kind;
    }
    // The grid takes the formula's width first: a sign the script put beyond the old last column
    // lies inside a wider formula once the grid has grown.
    if (widest > grid.cellCount)
        grid.cellCount = FormulaGrid::evenCount(widest);
    // A formula without a relation sign must not be split by the sign the script put in the grid:
    // the sign moves right of it, where the empty right-hand side keeps it out of the formula.
    if (!relationPlaced && grid.hasRelation() && grid.equalsAt < widest) {
        grid.equalsAt = std::min(widest, FormulaGrid::kMaxColumns - 1);
        if (grid.equalsAt + 1 > grid.cellCount)
            grid.cellCount = FormulaGrid::evenCount(grid.equalsAt + 1);
    }
    return letters;
}
