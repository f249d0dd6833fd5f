/*
 * Turns grid columns and rows into pixel rectangles on the editor's surface, and turns a pointer
 * position back into the box under it. Each column is kColumnWidth wide from kX0, and one extra
 * column width is inserted right of the relation sign; both columnLeft and hit account for it.
 * Each row is a 13-pixel power band over a 13-pixel token box, and the divider band lies between
 * the two rows.
 */
#include "tools/FormulaGridLayout.h"
#include "tools/FormulaGrid.h"
#include "tools/FormulaTokens.h"

int FormulaGridLayout::columnLeft(int column) const
{
    // Example: column 3 without a relation starts at 5 + 32 = 37; with equalsAt 2 it starts at 53,
    // leaving the gap for the relation picture.
    return kX0 + kColumnWidth * (column - 1) + (grid_.rightOfRelation(column) ? kColumnWidth : 0);
}

QRect FormulaGridLayout::tokenBox(int column, int row) const
{
    const int x = columnLeft(column);
    const int y = rowTop(row);
    // Both corners are included, so the box is 17 pixels wide and shares its edge pixel with the
    // next column's box.
    return QRect(QPoint(x, y + 13), QPoint(x + 16, y + 26));
}

QRect FormulaGridLayout::powerBand(int column, int row) const
{
    const int x = columnLeft(column);
    const int y = rowTop(row);
    return QRect(QPoint(x, y), QPoint(x + 16, y + 13));
}

QRect FormulaGridLayout::powerSlot(int column, int row) const
{
    const int x = columnLeft(column);
    const int y = rowTop(row);
    // The validColumn test keeps cell() from throwing for columns outside the grid.
    if (grid_.validColumn(column) && FormulaTokens::isRoot(grid_.cell(column, row).token))
        return QRect(QPoint(x, y), QPoint(x + 8, y + 13));
    return QRect(QPoint(x + 8, y), QPoint(x + 16, y + 13));
}

QRect FormulaGridLayout::dividerSlot(int column) const
{
    const int x = columnLeft(column);
    return QRect(QPoint(x + 4, kY0 + 29), QPoint(x + 12, kY0 + 42));
}

QRect FormulaGridLayout::relationPicture() const
{
    if (!grid_.hasRelation())
        return {};
    // The picture sits in the gap column after equalsAt, at the divider band's height: for
    // equalsAt 4 its left is 68.
    return QRect(kColumnWidth * grid_.equalsAt + kX0 - 1, kY0 + 27, 18, 16);
}

int FormulaGridLayout::surfaceWidth() const { return columnLeft(grid_.cellCount) + 26; }

// The box under the pointer. Rounding to the nearest column edge would hand the left half of
// every box to its left neighbour, so the column is taken from the box edges.
FormulaGridLayout::Hit FormulaGridLayout::hit(QPoint at) const
{
    Hit h;
    // This test comes first because the picture lies in the gap column that the column arithmetic
    // below rejects.
    if (relationPicture().contains(at)) {
        h.kind = Hit::Relation;
        return h;
    }
    if (at.x() < kX0)
        return h;
    // Example: x 40 gives (40 - 5) / 16 + 1 = 3.
    int column = (at.x() - kX0) / kColumnWidth + 1;
    if (grid_.hasRelation() && column > grid_.equalsAt) {
        if (column == grid_.equalsAt + 1)
            return h;   // the gap that holds the relation sign
        // Columns past the gap are shifted back by one to undo the inserted width.
        --column;
    }
    if (!grid_.validColumn(column))
        return h;
    h.column = column;
    const int y = at.y();
    // The tests below use half-open ranges, so a shared edge pixel belongs to only one box.
    if (y >= kY0 + 29 && y < kY0 + 42) {
        h.kind = Hit::Divider;
        return h;
    }
    for (int row = 1; row <= 2; ++row) {
        const int top = rowTop(row);
        if (y >= top + 13 && y < top + 26) {
            h.kind = Hit::Token;
            h.row = row;
            return h;
        }
    }
    for (int row = 1; row <= 2; ++row) {
        const int top = rowTop(row);
        if (y >= top && y < top + 13) {
            h.kind = Hit::Power;
            h.row = row;
            return h;
        }
    }
    // The point falls in no box: column goes back to 0 and kind stays None.
    h.column = 0;
    return h;
}
