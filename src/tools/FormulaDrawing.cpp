/*
 * Turns a formula into a list of parts and lays them out left to right on a surface. A part is
 * either a group of tokens or the divider or relation text between groups. The parts come either
 * from the editor's grid (fromGrid) or from decoded raw-data records (fromRecords). draw uses one
 * RowPen per row of each group; a group is as wide as its wider row, and a fraction's bar spans
 * that width. drawField and drawData wrap draw, one for the field's clip and one for the surface's
 * pen.
 */
#include "tools/FormulaDrawing.h"
#include "platform/graphics/Surface.h"
#include "tools/FormulaGrid.h"
#include "tools/FormulaTokens.h"
#include "tools/NumberTexts.h"
#include <algorithm>

namespace {
constexpr char kRadical = '\xB2';
constexpr int kOneLineDrop = 12;
constexpr int kDenominatorDrop = 20;
constexpr int kBarDrop = 16;

// Only '-' and digits survive; each digit is offset from the superscript zero code, so "-12"
// becomes superscript minus, one, two, and every other character is dropped.
std::string superscript(const std::string& plain)
{
    std::string out;
    for (char c : plain) {
        if (c == '-')
            out += NumberCodes::byte(NumberCodes::kSuperscriptMinus);
        else if (c >= '0' && c <= '9')
            out += static_cast<char>(NumberCodes::kSuperscriptZero + (c - '0'));
    }
    return out;
}

FormulaDrawing::Token pageToken(const FormulaGrid::Cell& c) { return {c.token, c.power, c.underRoot}; }

// One row of a group: its pen, its text height and the overline of a root reaching over it.
class RowPen {
public:
    RowPen(Surface& s, int x, int y, FormulaDrawing::Style style, char separator, std::optional<int> rightLimit)
        : s_(s), x_(x), y_(y), style_(style), separator_(separator), rightLimit_(rightLimit) {}

    int x() const { return x_; }

    void print(const FormulaDrawing::Token& t)
    {
        // A token outside a root closes any open root run first, so a field overline ends where
        // the root's covered tokens end.
        if (!t.underRoot)
            endRun();
        const int start = x_;
        if (FormulaTokens::isRoot(t.text)) {
            // The root's index (its first power slot) is printed 8 pixels left of and 4 above the
            // pen after the radical. The overline run then starts 9 pixels right of where the root
            // began. The early return keeps the root from getting an exponent.
            text(std::string(" ") + kRadical);
            if (!t.power[0].empty()) {
                s_.moveTo(x_ - 8, y_ - 4);
                s_.print(superscript(t.power[0]));
            }
            runStart_ = start + 9;
            return;
        }
        if (FormulaTokens::isOperator(t.text))
            text(" " + t.text + " ");
        else if (t.text == ".")
            text(style_ == FormulaDrawing::Style::Data ? std::string(" ") + separator_ + " " : std::string(1, separator_));
        else
            text(t.text);
        text(superscript(t.power[0] + t.power[1]));
        // In data style each token under a root gets its own overline, starting 2 pixels before
        // it. Field style instead draws one overline per run, in endRun.
        if (t.underRoot && style_ == FormulaDrawing::Style::Data)
            overline(start - 2, x_);
    }

    // The field drawing closes a root's overline where its run ends.
    void endRun()
    {
        if (runStart_ && style_ == FormulaDrawing::Style::Field)
            overline(*runStart_, x_);
        runStart_.reset();
    }

private:
    Surface& s_;
    int x_;
    int y_;
    FormulaDrawing::Style style_;
    char separator_;
    std::optional<int> rightLimit_;
    std::optional<int> runStart_;

    void text(const std::string& bytes)
    {
        s_.moveTo(x_, y_);
        s_.print(bytes);
        // The pen's x follows the surface's text cursor, so each print continues where the last
        // one ended.
        x_ = s_.currentX();
    }
    void overline(int from, int to)
    {
        // Lines are cut at rightLimit, and a line left with no length is not drawn.
        if (rightLimit_)
            to = std::min(to, *rightLimit_);
        if (to > from)
            s_.line(from, y_, to, y_, VbColours::black);
    }
};
} // namespace

FormulaDrawing::Parts FormulaDrawing::fromGrid(const FormulaGrid& grid)
{
    Parts parts;
    // gap is the first column after the relation sign. With 6 columns, the relation at 3 and a
    // divider at column 2, the result is: group {1}, the divider, group {3}, the relation, group
    // {4,5,6}.
    const int gap = grid.equalsAt + 1;
    bool gapPending = grid.hasRelation();
    int column = 1;
    for (;;) {
        if (gapPending && column == gap) {
            if (grid.equalsShown)
                parts.push_back({true, std::string(1, grid.equalsChar), false, {}, {}});
            gapPending = false;
        }
        if (column > grid.cellCount)
            break;
        Part group;
        int stop = column;
        // A group runs until a column that has a divider or the gap column. A divider column
        // contributes only its divider: its cells are never added to a group, because the column
        // is skipped after the divider is pushed.
        for (; stop <= grid.cellCount && grid.divider(stop).empty() && !(gapPending && stop == gap); ++stop) {
            if (!grid.cell(stop, 1).token.empty())
                group.top.push_back(pageToken(grid.cell(stop, 1)));
            if (!grid.cell(stop, 2).token.empty())
                group.bottom.push_back(pageToken(grid.cell(stop, 2)));
        }
        // The group is a fraction only when both rows have tokens. A group with only bottom tokens
        // moves them to the top and is drawn as one line.
        group.fraction = !group.top.empty() && !group.bottom.empty();
        if (group.top.empty())
            group.top.swap(group.bottom);
        parts.push_back(std::move(group));
        column = stop;
        // When the group stopped at the gap, the next loop pass pushes the relation sign instead
        // of a divider.
        if (column > grid.cellCount || (gapPending && column == gap))
            continue;
        parts.push_back({true, grid.divider(column), false, {}, {}});
        ++column;
    }
    return parts;
}

FormulaDrawing::Parts FormulaDrawing::fromRecords(const std::vector<FormulaRawData::Record>& records)
{
    using Record = FormulaRawData::Record;
    Parts parts;
    Part group;
    bool groupStart = true;
    auto closeGroup = [&] {
        parts.push_back(std::move(group));
        group = {};
        groupStart = true;
    };
    for (std::size_t i = 0; i < records.size(); ++i) {
        const Record& r = records[i];
        // A divider or relation record always closes the current group, even an empty one. The
        // relation sign is kept only if a top or bottom token record appears anywhere after it.
        if (r.kind == Record::Divider || r.kind == Record::Relation) {
            closeGroup();
            const bool tokenFollows = std::any_of(records.begin() + static_cast<std::ptrdiff_t>(i) + 1, records.end(),
                                                  [](const Record& n) { return n.kind == Record::Top || n.kind == Record::Bottom; });
            if (r.kind == Record::Divider)
                parts.push_back({true, FormulaTokens::dividerText(r.divider), false, {}, {}});
            else if (tokenFollows)
                parts.push_back({true, std::string(1, static_cast<char>(r.relation)), false, {}, {}});
            continue;
        }
        if (groupStart) {
            // Whether a group is a fraction is decided once, at its first token record, by
            // FormulaRawData::startsFraction.
            group.fraction = FormulaRawData::startsFraction(records, i);
            groupStart = false;
        }
        Token t;
        t.text = FormulaTokens::textOf(r.token);
        if (t.text.empty())
            continue;
        t.power = FormulaRawData::powerSlots(FormulaTokens::isRoot(t.text), r.power);
        // Bit 0x80 of the power byte marks a token under a root; powerSlots turns the byte into
        // the two slots. In a group that is not a fraction, bottom records go to the top row.
        t.underRoot = (r.power & 0x80) != 0;
        (group.fraction && r.kind == Record::Bottom ? group.bottom : group.top).push_back(std::move(t));
    }
    closeGroup();
    return parts;
}

int FormulaDrawing::draw(Surface& s, const Parts& parts, int x0, int y0, Style style, char separator,
                         std::optional<int> rightLimit)
{
    const GlyphMode mode = s.glyphMode();
    // The glyph mode is switched to formula glyphs for the whole layout and restored before
    // returning.
    s.setGlyphMode(GlyphMode::Formula);
    int start = x0;
    for (const Part& p : parts) {
        if (p.separator) {
            if (p.text.empty())
                continue;
            // Separators are printed at one-line height, padded with a space on each side; a
            // separator with empty text takes no room.
            s.moveTo(start, y0 + kOneLineDrop);
            s.print(" " + p.text + " ");
            start = s.currentX();
            continue;
        }
        // The top row sits at y0 in a fraction and 12 pixels lower otherwise; the bottom row
        // always sits 20 pixels below y0.
        RowPen top(s, start, p.fraction ? y0 : y0 + kOneLineDrop, style, separator, rightLimit);
        RowPen bottom(s, start, y0 + kDenominatorDrop, style, separator, rightLimit);
        for (const Token& t : p.top)
            top.print(t);
        for (const Token& t : p.bottom)
            bottom.print(t);
        // Closing both rows draws any root overline still open at the end of the group.
        top.endRun();
        bottom.endRun();
        const int end = p.fraction ? std::max(top.x(), bottom.x()) : top.x();
        if (p.fraction) {
            const int barEnd = rightLimit ? std::min(end, *rightLimit) : end;
            if (barEnd > start)
                s.line(start, y0 + kBarDrop, barEnd, y0 + kBarDrop, VbColours::black);
        }
        start = end;
    }
    s.setGlyphMode(mode);
    return start;
}

void FormulaDrawing::drawField(Surface& s, const FormulaGrid& grid, const QRect& inner, char separator)
{
    const int penX = s.currentX();
    const int penY = s.currentY();
    // The white fill and the clip use the same inner rectangle, one pixel short of right and
    // bottom. The overline and bar limit is inner.right().
    s.fillBox(inner.left(), inner.top(), inner.right() - 1, inner.bottom() - 1, VbColours::white);
    s.setClip(QRect(QPoint(inner.left(), inner.top()), QPoint(inner.right() - 1, inner.bottom() - 1)));
    draw(s, fromGrid(grid), inner.left() + 4, inner.top() + 3, Style::Field, separator, inner.right());
    s.clearClip();
    // The pen is put back, so the field drawing leaves the page's pen where the caller had it.
    s.moveTo(penX, penY);
}

int FormulaDrawing::drawData(Surface& s, const std::vector<FormulaRawData::Record>& records, char separator)
{
    const int x0 = s.currentX();
    const int y0 = s.currentY();
    const int end = draw(s, fromRecords(records), x0, y0, Style::Data, separator);
    // The pen ends on the start line, just after the formula, so later output on the page follows
    // it.
    s.moveTo(end, y0);
    return end - x0;
}
