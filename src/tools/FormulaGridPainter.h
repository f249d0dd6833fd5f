#pragma once
#include <cstdint>

class FormulaGrid;
class Surface;

// Draws the editor's grid: grey boxes for every token, power and divider slot, the tokens in
// them, roots and their bars in green, dividers and fraction bars in blue, the relation-sign
// picture, and the selected box outlined in red.
class FormulaGridPainter {
public:
    static constexpr std::uint32_t kGrey = 0x808080;
    static constexpr std::uint32_t kRed = 0x0000F0;
    static constexpr std::uint32_t kGreen = 0x008000;
    static constexpr std::uint32_t kBlue = 0xFF0000;
    static constexpr std::uint32_t kBack = 0xFFFFFF;

    struct Selection {
        int column = 0;   // 0: nothing selected
        int row = 1;
        bool power = false;
        bool divider = false;
        bool shown = false;
    };

    static void paint(Surface& surface, const FormulaGrid& grid, const Selection& selection, char decimalSeparator);
    // The relation-sign picture of a relation character, with its top-left at (x, y).
    static void paintRelation(Surface& surface, int x, int y, char relationChar);
    // The notice shown while no question asks for a formula: three bold lines.
    static void paintNotice(Surface& surface);
};
