/*
 * Draws the grid onto a Surface in layers, each drawn over the last. The order is: background,
 * grey outlines of every slot, cell contents, dividers and fraction bars, root bars, the relation
 * picture, and last the red outline of the selection. All positions come from FormulaGridLayout.
 * Root bars are read from each cell's underRoot flag as recomputeRootRuns left it. The surface is
 * switched to formula glyph mode for the drawing and left in text mode with black foreground.
 */
#include "tools/FormulaGridPainter.h"
#include "core/ProgramText.h"
#include "platform/graphics/Surface.h"
#include "tools/FormulaGrid.h"
#include "tools/FormulaGridLayout.h"
#include "tools/FormulaTokens.h"

namespace {
const FontChoice kTokenFont{"Ziduza8", 8.25, false, false, false};
const FontChoice kPowerFont{"Ziduza8", 6.0, false, false, false};

// The rectangle's last pixels are drawn, matching the layout's inclusive rectangles.
void outline(Surface& s, const QRect& r, std::uint32_t colour) { s.box(r.left(), r.top(), r.right(), r.bottom(), colour); }

void clearInside(Surface& s, const QRect& r)
{
    // Fills one pixel inside the edges so the grey outline stays.
    s.fillBox(r.left() + 1, r.top() + 1, r.right() - 1, r.bottom() - 1, FormulaGridPainter::kBack);
}

void printAt(Surface& s, int x, int y, const std::string& text)
{
    s.moveTo(x, y);
    s.print(text);
}

void paintToken(Surface& s, const FormulaGridLayout& layout, const FormulaGrid::Cell& c, int column, int row,
                char decimalSeparator)
{
    const QRect box = layout.tokenBox(column, row);
    const int x = box.left();
    const int t = box.top();
    // A root is three green strokes. The last one rises 16 pixels above the token box, which is
    // the height of the root bar drawn later, so sign and bar meet.
    if (FormulaTokens::isRoot(c.token)) {
        const std::uint32_t g = FormulaGridPainter::kGreen;
        s.line(x + 3, t + 4, x + 7, t + 4, g, 2);
        s.line(x + 7, t + 4, x + 11, t + 11, g, 2);
        s.line(x + 11, t + 11, x + 15, t - 16, g, 2);
    } else {
        // The stored token stays "."; only its drawing uses the caller's separator.
        std::string text = c.token == "." ? std::string(1, decimalSeparator) : c.token;
        // Sine and cosine tokens start further left than other tokens (offsets 4 and 2 against 7).
        const int offset = c.token == FormulaTokens::kSine ? 4 : c.token == FormulaTokens::kCosine ? 2 : 7;
        s.setFont(kTokenFont);
        printAt(s, x + offset, t, text);
    }
    s.setFont(kPowerFont);
    const int top = layout.rowTop(row);
    // A "-" in the first power slot starts at 4 and a digit at 2; the last digit always goes at
    // 10, in the right half that powerSlot outlines.
    if (!c.power[0].empty())
        printAt(s, x + (c.power[0] == "-" ? 4 : 2), top, c.power[0]);
    if (!c.power[1].empty())
        printAt(s, x + 10, top, c.power[1]);
}
} // namespace

void FormulaGridPainter::paintRelation(Surface& s, int x, int y, char relationChar)
{
    // The box is 18 by 16 pixels, both corners included.
    s.fillBox(x, y, x + 17, y + 15, kBack);
    s.box(x, y, x + 17, y + 15, kGrey);
    s.setFont(kTokenFont);
    s.setForeColour(VbColours::black);
    const std::string text(1, relationChar);
    // Centred by measured width; for example, a width of 6 gives x + 6.
    printAt(s, x + (18 - s.textWidth(text)) / 2, y + 1, text);
}

void FormulaGridPainter::paintNotice(Surface& s)
{
    s.fillBox(0, 0, s.width() - 1, s.height() - 1, kBack);
    s.setFont(FontChoice{"MS Sans Serif", 8.25, true, false, false});
    s.setForeColour(VbColours::black);
    s.setGlyphMode(GlyphMode::Text);
    // Program texts 124, 125 and 126, one on each line, 15 pixels apart.
    for (int i = 0; i < 3; ++i)
        printAt(s, 5, 10 + 15 * i, getText(124 + i));
}

void FormulaGridPainter::paint(Surface& s, const FormulaGrid& grid, const Selection& selection, char decimalSeparator)
{
    const FormulaGridLayout layout(grid);
    // The whole surface is cleared, so nothing drawn for a wider grid remains.
    s.fillBox(0, 0, s.width() - 1, s.height() - 1, kBack);
    s.setGlyphMode(GlyphMode::Formula);

    for (int j = 1; j <= grid.cellCount; ++j) {
        for (int row = 1; row <= 2; ++row) {
            const QRect band = layout.powerBand(j, row);
            // Each cell gets a 6-pixel box above its power band, the band itself, and the band's
            // left half. Together these split the band into the two halves that powerSlot selects.
            s.box(band.left(), band.top() - 6, band.right(), band.top(), kGrey);
            outline(s, band, kGrey);
            s.box(band.left(), band.top(), band.left() + 8, band.bottom(), kGrey);
            outline(s, layout.tokenBox(j, row), kGrey);
        }
        outline(s, layout.dividerSlot(j), kGrey);
    }

    s.setForeColour(VbColours::black);
    for (int j = 1; j <= grid.cellCount; ++j)
        for (int row = 1; row <= 2; ++row) {
            const FormulaGrid::Cell& c = grid.cell(j, row);
            // Cells with neither token nor power keep only their outlines; a cell holding only a
            // power is still cleared and drawn.
            if (c.token.empty() && c.power[0].empty() && c.power[1].empty())
                continue;
            clearInside(s, layout.tokenBox(j, row));
            paintToken(s, layout, c, j, row, decimalSeparator);
        }

    // Dividers, and a bar under every group whose two rows both hold tokens.
    s.setFont(kTokenFont);
    s.setForeColour(kBlue);
    int groupStart = 1;
    bool topUsed = false;
    bool bottomUsed = false;
    // The loop runs one past cellCount so that the last group is closed there.
    for (int j = 1; j <= grid.cellCount + 1; ++j) {
        // A group ends at the same boundaries as a root run: past cellCount, at a divider column,
        // or at the first column right of the relation sign.
        const bool end = j > grid.cellCount || !grid.divider(j).empty() || (grid.hasRelation() && j == grid.equalsAt + 1);
        if (end && j > groupStart) {
            // Example: no dividers, equalsAt 4, tokens at column 2 top and column 3 bottom. At j =
            // 5 the group of columns 1 to 4 closes, and the bar runs from x 6 to x 68.
            if (topUsed && bottomUsed) {
                const int y = FormulaGridLayout::kY0 + 27;
                s.line(layout.columnLeft(groupStart) + 1, y, layout.columnLeft(j - 1) + 15, y, kBlue);
            }
        }
        if (end) {
            // A divider column belongs to no group, so the next group starts after it; at the
            // relation boundary the group starts at that column.
            groupStart = j + (j <= grid.cellCount && !grid.divider(j).empty() ? 1 : 0);
            topUsed = bottomUsed = false;
        }
        if (j > grid.cellCount)
            break;
        if (!grid.divider(j).empty())
            printAt(s, layout.columnLeft(j) + 6, FormulaGridLayout::kY0 + 28, grid.divider(j));
        // Only tokens mark a row as used; powers do not.
        topUsed = topUsed || !grid.cell(j, 1).token.empty();
        bottomUsed = bottomUsed || !grid.cell(j, 2).token.empty();
    }

    // Square-root bars over the cells a root reaches.
    for (int row = 1; row <= 2; ++row)
        for (int j = 1; j <= grid.cellCount; ++j) {
            const FormulaGrid::Cell& c = grid.cell(j, row);
            // The bar runs 16 pixels above the token box, where the root sign's last stroke ends.
            const int y = layout.tokenBox(j, row).top() - 16;
            const int x = layout.columnLeft(j);
            if (c.underRoot)
                s.line(x, y, x + 16, y, kGreen, 2);
        }

    if (grid.hasRelation()) {
        const QRect r = layout.relationPicture();
        paintRelation(s, r.left(), r.top(), grid.equalsChar);
    }

    // Column 0 (nothing selected) and columns past cellCount draw no outline. A divider selection
    // takes precedence over a power selection, and a power selection over the token box.
    if (selection.shown && grid.validColumn(selection.column)) {
        const QRect box = selection.divider ? layout.dividerSlot(selection.column)
                          : selection.power ? layout.powerSlot(selection.column, selection.row)
                                            : layout.tokenBox(selection.column, selection.row);
        outline(s, box, kRed);
    }
    s.setForeColour(VbColours::black);
    s.setGlyphMode(GlyphMode::Text);
}
