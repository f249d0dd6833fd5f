/*
 * Builds the screen-reader view of the equation editor's grid. cells walks row 1 and then row 2,
 * column by column, and makes one table cell per grid cell with its text, on-screen box and
 * selection state. selected gives the flat index of the selected cell in that same row-major
 * order, so the two orderings must stay in step.
 */
#include "tools/FormulaAccessibleCells.h"
#include "platform/graphics/DisplayText.h"
#include "tools/FormulaEditor.h"
#include "tools/FormulaGridLayout.h"

namespace {
QString cellText(const FormulaGrid::Cell& cell)
{
    // The two power slots are joined into one exponent, so a first slot "-" and a second slot "2"
    // read as "^-2"; a cell under a root is prefixed with the square-root sign.
    QString text = DisplayText::toUnicode(cell.token, GlyphMode::Formula);
    const std::string power = cell.power[0] + cell.power[1];
    if (!power.empty())
        text += QStringLiteral("^") + DisplayText::toUnicode(power, GlyphMode::Formula);
    if (cell.underRoot)
        text = QStringLiteral("\u221A") + text;
    return text;
}
} // namespace

std::vector<AccessiblePart> FormulaAccessibleCells::cells(const FormulaEditor& editor)
{
    const FormulaGrid& grid = editor.grid();
    const FormulaGridLayout layout(grid);
    const FormulaGridPainter::Selection& selection = editor.selection();
    std::vector<AccessiblePart> parts;
    for (int row = 1; row <= 2; ++row) {
        for (int column = 1; column <= grid.cellCount; ++column) {
            const QString text = cellText(grid.cell(column, row));
            // The name and the value both carry the cell text; row and column are stored
            // zero-based.
            AccessiblePart cell{QAccessible::Cell, text, {}, text, layout.tokenBox(column, row)};
            cell.row = row - 1;
            cell.column = column - 1;
            cell.state.selectable = true;
            cell.state.selected = selection.shown && selection.column == column && selection.row == row;
            parts.push_back(cell);
        }
    }
    return parts;
}

int FormulaAccessibleCells::selected(const FormulaEditor& editor)
{
    const FormulaGridPainter::Selection& s = editor.selection();
    if (!s.shown || s.column < 1 || s.column > editor.grid().cellCount)
        return -1;
    // Row-major index matching the order of cells: with 8 columns, row 2 column 3 gives 1 * 8 + 2
    // = 10.
    return (s.row - 1) * editor.grid().cellCount + s.column - 1;
}
