#pragma once
#include "platform/accessibility/AccessiblePart.h"
#include <vector>

class FormulaEditor;

// The equation editor's grid as a screen reader reads it: a table of two rows (the top row and
// the one under the dividing line) with one cell per column, each cell its token and power,
// and the cell the editor has selected marked so.
class FormulaAccessibleCells {
public:
    static std::vector<AccessiblePart> cells(const FormulaEditor& editor);
    // The cell selected in the editor; -1 when none is.
    static int selected(const FormulaEditor& editor);
};
