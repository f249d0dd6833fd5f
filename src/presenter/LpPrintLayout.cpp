/*
 * Turns a key point's number into its page, slot and twip positions on the printout, and gives the
 * positions of the heading and the name line. Everything except the page count is static and needs
 * no instance.
 */
#include "presenter/LpPrintLayout.h"
#include <algorithm>

LpPrintLayout::LpPrintLayout(int keyPoints) : keyPoints_(std::max(0, keyPoints)) {}

int LpPrintLayout::pageCount() const
{
    // Ceiling division: 7 key points give (7 + 5) / 6 = 2 pages, and 0 key points still give 1.
    return std::max(1, (keyPoints_ + kCellsPerPage - 1) / kCellsPerPage);
}

LpPrintLayout::Cell LpPrintLayout::cell(int keyPoint)
{
    Cell c;
    c.keyPoint = keyPoint;
    // Key point 8 takes slot 7: page 2, index 2, column 1, row 0. Numbers below 1 fall into slot 0
    // with key point 1.
    const int slot = std::max(0, keyPoint - 1);
    c.page = slot / kCellsPerPage + 1;
    c.index = slot % kCellsPerPage + 1;
    c.column = (c.index - 1) % kColumns;
    c.row = (c.index - 1) / kColumns;
    const int left = c.column * kCellPitch + kFirstCellX;
    const int top = c.row * kCellPitch + kFirstCellY;
    c.drawing = QPoint(twips(left), twips(top));
    c.frame = QRect(QPoint(twips(left - kFrameLeftGap), twips(top - kFrameTopGap)),
                    QPoint(twips(left + kDrawingSize), twips(top + kDrawingSize)));
    c.title = QPoint(twips(left + kTitleIndent), twips(top + kDrawingSize + kTitleGap));
    return c;
}

// Key point 7 gives true as the first of page 2, while key point 1 gives false because the caller
// begins page 1.
bool LpPrintLayout::startsPage(int keyPoint) { return keyPoint > kCellsPerPage && (keyPoint - 1) % kCellsPerPage == 0; }

QPoint LpPrintLayout::headingAt() { return QPoint(kHeadingX, twips(kHeadingTop)); }

int LpPrintLayout::nameLineTop(int lineHeight, int pageHeight)
{
    return std::min(twips(kNameBlockTop) + lineHeight, pageHeight - lineHeight);
}
