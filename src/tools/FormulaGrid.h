#pragma once
#include <array>
#include <string>

// The equation editor's expression: two rows of single-token cells (numerator on top, denominator
// below), a power slot over every cell, square-root marks, an operator slot between the rows at
// every column, and at most one relation sign splitting the columns into a left and a right side.
// Columns and rows count from 1 as the editor shows them.
class FormulaGrid {
public:
    static constexpr int kMaxColumns = 28;
    static constexpr int kNoRelation = 100;
    static constexpr int kStartColumns = 12;

    struct Cell {
        std::string token;
        // First slot: "-" or a tens digit (for a root sign its index); second slot: the last digit.
        std::array<std::string, 2> power;
        bool underRoot = false;
    };

    int cellCount = kStartColumns;     // always even
    int equalsAt = kNoRelation;        // columns left of the relation sign
    int equalsKind = 3;
    char equalsChar = '=';
    bool equalsShown = false;
    std::array<bool, 26> allowedTerms{};

    Cell& cell(int column, int row);
    const Cell& cell(int column, int row) const;
    std::string& divider(int column);
    const std::string& divider(int column) const;
    bool validColumn(int column) const { return column >= 1 && column <= cellCount; }

    // Empties every cell, power, root mark and divider; the relation sign and terms stay.
    void clearCells();
    void clearCell(int column, int row);
    // Whether the grid has a relation sign at a column boundary inside it.
    bool hasRelation() const { return equalsAt >= 0 && equalsAt <= cellCount; }
    // Whether a column lies right of the relation sign.
    bool rightOfRelation(int column) const { return hasRelation() && column > equalsAt; }
    // Recomputes equalsShown: the right-hand side holds a token.
    void updateEqualsShown();
    // Square-root runs, row by row from the left: a root sign reaches over the following empty
    // cells, digits, letters and round brackets up to a divider, another token or the relation sign.
    void recomputeRootRuns();
    bool isAllowed(char capital) const;
    void allow(char capital);

    // A cell count from a script: at least 2, even (rounded up), at most kMaxColumns.
    static int evenCount(int count);

private:
    std::array<std::array<Cell, 2>, kMaxColumns + 1> cells_{};
    std::array<std::string, kMaxColumns + 1> dividers_{};
};
