/*
 * Keeps the question's answer fields, key-step fields, draggable items and word tiles in four
 * capped vectors and finds which one lies under a point. All four tables are filled through
 * append(), which hands back the new entry's 1-based position or 0 at the cap. Each lookup walks
 * its table in creation order and returns the first hit, or 0. clear() empties all four tables
 * together.
 */
#include "questions/QuestionLayout.h"
#include <algorithm>

namespace {
template <typename T>
int append(std::vector<T>& table, const T& entry, int limit)
{
    // At the limit nothing is added and 0 is returned; otherwise the size after push_back is the
    // new entry's 1-based position, e.g. the first field added returns 1.
    if (static_cast<int>(table.size()) >= limit)
        return 0;
    table.push_back(entry);
    return static_cast<int>(table.size());
}

bool inside(int x, int y, int left, int top, int width, int height)
{
    // Half-open bounds: an item at x 10 with width 5 covers x 10..14, unlike Rect::contains, which
    // includes right and bottom.
    return x >= left && x < left + width && y >= top && y < top + height;
}
} // namespace

int QuestionLayout::fieldTypeFor(char letter)
{
    switch (letter) {
    case 'n': case 'N': return Number;
    case 'a': case 'A': return Letter;
    case 'p': case 'P': return Picture;
    case 'f': case 'F': return Formula;
    default: return Other;
    }
}

void QuestionLayout::clear()
{
    fields_.clear();
    keySteps_.clear();
    items_.clear();
    tiles_.clear();
}

int QuestionLayout::addField(const AnswerField& field) { return append(fields_, field, kMaxFields); }

int QuestionLayout::fieldAt(int x, int y, int first, int last) const
{
    // A first below 1 is raised to 1 and the loop stops at the table's size, so an out-of-range
    // first or last never reaches field(); e.g. first 0 and last 200 with 3 fields checks 1..3.
    for (int n = std::max(first, 1); n <= last && n <= fieldCount(); ++n)
        if (field(n).rect.contains(x, y))
            return n;
    return 0;
}

int QuestionLayout::addKeyStepField(const KeyStepField& field)
{
    return append(keySteps_, field, kMaxKeyStepFields);
}

int QuestionLayout::addItem(const DragItem& item) { return append(items_, item, kMaxItems); }

int QuestionLayout::itemAt(int x, int y, int page) const
{
    for (int n = 1; n <= itemCount(); ++n) {
        const DragItem& i = item(n);
        // Only items of the given page count, even when an item of another page lies under the
        // point.
        if (i.page == page && inside(x, y, i.x, i.y, i.width, i.height))
            return n;
    }
    return 0;
}

int QuestionLayout::addTile(const WordTile& tile) { return append(tiles_, tile, kMaxTiles); }

int QuestionLayout::tileAt(int x, int y, int page) const
{
    for (int n = 1; n <= tileCount(); ++n) {
        const WordTile& t = tile(n);
        if (t.page == page && inside(x, y, t.x, t.y, t.width, t.height))
            return n;
    }
    return 0;
}

int QuestionLayout::tileOfPage(int page, int k) const
{
    for (int n = 1; n <= tileCount(); ++n)
        if (tile(n).page == page && --k == 0)
            return n;
    return 0;
}
