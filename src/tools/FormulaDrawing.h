#pragma once
#include "tools/FormulaRawData.h"
#include <QRect>
#include <array>
#include <optional>
#include <string>
#include <vector>

class FormulaGrid;
class Surface;

// Draws a formula on the question page in the surface's own font and colour, lines in black.
// Groups between dividers and the relation sign are one line (text top 12 pixels below the start)
// or a fraction (numerator at the start height, denominator 20 lower, bar 16 below the start).
// Two sources share the layout: the editor's grid, drawn into the current formula field after
// every change (field drawing), and a raw-data text drawn at the surface's pen (data drawing).
class FormulaDrawing {
public:
    struct Token {
        std::string text;
        std::array<std::string, 2> power;
        bool underRoot = false;
    };
    // A group of tokens, or the divider or relation sign between two groups.
    struct Part {
        bool separator = false;
        std::string text;            // separator text
        bool fraction = false;
        std::vector<Token> top;      // a one-line group keeps all its tokens here, in order
        std::vector<Token> bottom;
    };
    using Parts = std::vector<Part>;
    enum class Style { Field, Data };

    static Parts fromGrid(const FormulaGrid& grid);
    // Unknown token numbers are left out; a relation sign with no token after it is not drawn.
    static Parts fromRecords(const std::vector<FormulaRawData::Record>& records);

    // Lays the parts out from (x0, y0) and returns the further pen of the last group.
    // `rightLimit`: no line is drawn right of it.
    static int draw(Surface& surface, const Parts& parts, int x0, int y0, Style style, char decimalSeparator,
                    std::optional<int> rightLimit = std::nullopt);

    // The field drawing: fills the field's inner rectangle (left + 1, top + 1, right, bottom)
    // white, draws the grid clipped to it from (left + 4, top + 3) and restores the pen.
    static void drawField(Surface& surface, const FormulaGrid& grid, const QRect& inner, char decimalSeparator);
    // The data drawing at the surface's pen; leaves the pen's x at the end and returns the width.
    static int drawData(Surface& surface, const std::vector<FormulaRawData::Record>& records, char decimalSeparator);
};
