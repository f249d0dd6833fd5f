#pragma once
#include <QRect>

class FormulaGrid;

// Where the editor draws each part of the grid, in pixels of its drawing surface, and what a
// click there selects. Rectangles are given by their first and last pixel, as outlines are drawn.
class FormulaGridLayout {
public:
    static constexpr int kX0 = 5;
    static constexpr int kY0 = 10;
    static constexpr int kColumnWidth = 16;
    static constexpr int kRowHeight = 52;
    static constexpr int kSurfaceHeight = 100;

    explicit FormulaGridLayout(const FormulaGrid& grid) : grid_(grid) {}

    int columnLeft(int column) const;
    int rowTop(int row) const { return kY0 + kRowHeight * (row - 1); }
    QRect tokenBox(int column, int row) const;
    QRect powerBand(int column, int row) const;
    // The outlined part of the power band: its right half, or for a root sign its left half.
    QRect powerSlot(int column, int row) const;
    QRect dividerSlot(int column) const;
    QRect relationPicture() const;
    // Width of the drawing: the last column's right edge plus 10.
    int surfaceWidth() const;

    struct Hit {
        enum Kind { None, Token, Power, Divider, Relation } kind = None;
        int column = 0;
        int row = 1;
    };
    Hit hit(QPoint at) const;

private:
    const FormulaGrid& grid_;
};
