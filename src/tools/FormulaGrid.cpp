/*
 * Gives checked access to the grid's cells and dividers, clears them, and recomputes two derived
 * states after edits: whether the right side of a relation holds a token, and which cells lie
 * under a root bar. Columns 1 to kMaxColumns index the arrays directly, leaving slot 0 unused.
 * Rows 1 and 2 map to indexes 0 and 1. Cell edits do not update equalsShown or underRoot, so
 * updateEqualsShown and recomputeRootRuns must run again after cells, cellCount or equalsAt
 * change.
 */
#include "tools/FormulaGrid.h"
#include "tools/FormulaTokens.h"
#include <algorithm>
#include <stdexcept>

namespace {
// The bound is kMaxColumns, not cellCount, so columns past the current count stay addressable
// (recomputeRootRuns walks them); anything else throws std::out_of_range.
std::size_t columnIndex(int column)
{
    if (column < 1 || column > FormulaGrid::kMaxColumns)
        throw std::out_of_range("formula grid column");
    return static_cast<std::size_t>(column);
}
// Row 1 maps to index 0 and row 2 to index 1; any other row throws.
std::size_t rowIndex(int row)
{
    if (row != 1 && row != 2)
        throw std::out_of_range("formula grid row");
    return static_cast<std::size_t>(row - 1);
}
} // namespace

FormulaGrid::Cell& FormulaGrid::cell(int column, int row) { return cells_[columnIndex(column)][rowIndex(row)]; }

const FormulaGrid::Cell& FormulaGrid::cell(int column, int row) const
{
    return cells_[columnIndex(column)][rowIndex(row)];
}

std::string& FormulaGrid::divider(int column) { return dividers_[columnIndex(column)]; }

const std::string& FormulaGrid::divider(int column) const { return dividers_[columnIndex(column)]; }

void FormulaGrid::clearCells()
{
    // Assigning {} resets both cells of a column to empty token, empty powers and underRoot false.
    for (auto& column : cells_)
        column = {};
    for (auto& d : dividers_)
        d.clear();
}

void FormulaGrid::clearCell(int column, int row) { cell(column, row) = {}; }

void FormulaGrid::updateEqualsShown()
{
    // Reset first, so a grid without a relation reports false.
    equalsShown = false;
    if (!hasRelation())
        return;
    // Example: equalsAt 4, cellCount 12 scans columns 5 to 12 in both rows; only tokens count, so
    // a lone power leaves it false.
    for (int j = equalsAt + 1; j <= cellCount; ++j)
        if (!cell(j, 1).token.empty() || !cell(j, 2).token.empty())
            equalsShown = true;
}

void FormulaGrid::recomputeRootRuns()
{
    for (int row = 1; row <= 2; ++row) {
        bool inRun = false;
        for (int j = 1; j <= kMaxColumns; ++j) {
            Cell& c = cell(j, row);
            // This boundary test comes before the root test, so a root sign standing in a boundary
            // column still starts a fresh run.
            if (j > cellCount || !divider(j).empty() || (hasRelation() && j == equalsAt + 1))
                inRun = false;
            if (FormulaTokens::isRoot(c.token)) {
                // The root cell itself carries no bar; only the cells after it do.
                c.underRoot = false;
                inRun = true;
                continue;
            }
            if (inRun && !FormulaTokens::extendsRoot(c.token))
                inRun = false;
            // Columns past cellCount are always cleared, so no mark outlives a smaller cellCount.
            c.underRoot = inRun && j <= cellCount;
        }
    }
}

bool FormulaGrid::isAllowed(char capital) const
{
    // Only 'A' to 'Z' are looked up; lower case and every other character give false.
    return capital >= 'A' && capital <= 'Z' && allowedTerms[static_cast<std::size_t>(capital - 'A')];
}

void FormulaGrid::allow(char capital)
{
    // Characters outside 'A' to 'Z' are ignored.
    if (capital >= 'A' && capital <= 'Z')
        allowedTerms[static_cast<std::size_t>(capital - 'A')] = true;
}

int FormulaGrid::evenCount(int count)
{
    // Example: 7 gives 8, 1 gives 2, 40 gives 28; kMaxColumns is even, so rounding up never passes
    // it.
    count = std::clamp(count, 2, kMaxColumns);
    return count % 2 ? count + 1 : count;
}
