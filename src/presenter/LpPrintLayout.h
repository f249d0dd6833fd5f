#pragma once
#include "platform/PrinterPort.h"
#include <QPoint>
#include <QRect>

// Where the key points of a learning point go on its printout: six cells to a page in two columns
// and three rows, filled left to right and top to bottom. Each cell holds a miniature of the page
// as the key point left it (the page area kDrawingSize pixels square from its top-left corner), a
// frame around it and the key point's title under the frame. Every page carries a heading at the
// top and, below the cells, the learning point's name; pages are numbered only when there is more
// than one.
//
// Positions are twips from the top-left corner of the printable area; the layout itself is
// measured in pixels of the 96-dpi design, PrinterPort::kTwipsPerPixel twips each.
class LpPrintLayout {
public:
    static constexpr int kCellsPerPage = 6;
    static constexpr int kColumns = 2;
    // From one cell to the next, across and down, in pixels.
    static constexpr int kCellPitch = 300;
    // The first cell's drawing starts here, in pixels.
    static constexpr int kFirstCellX = 80;
    static constexpr int kFirstCellY = 60;
    // The square of the page that a cell shows, in pixels.
    static constexpr int kDrawingSize = 255;
    // The frame runs this far left of and above the drawing; its right and bottom edges are the
    // drawing's (pixels).
    static constexpr int kFrameLeftGap = 5;
    static constexpr int kFrameTopGap = 10;
    // The title starts this far in from the drawing's left edge, and this far below the frame.
    static constexpr int kTitleIndent = 10;
    static constexpr int kTitleGap = 8;
    // The page heading: left edge in twips, top in pixels.
    static constexpr int kHeadingX = 30;
    static constexpr int kHeadingTop = 10;
    // The line with the learning point's name follows one blank line below this row (pixels):
    // under the titles of the last row of cells.
    static constexpr int kNameBlockTop = 990;

    struct Cell {
        int keyPoint = 0;
        int page = 0;        // from 1
        int index = 0;       // 1 to kCellsPerPage on its page
        int column = 0;      // 0 left, 1 right
        int row = 0;         // 0 top to 2 bottom
        QPoint drawing;      // top-left corner of the page miniature
        QRect frame;         // the frame's corners; right() and bottom() lie on the frame
        QPoint title;        // top-left corner of the title's line
    };

    explicit LpPrintLayout(int keyPoints);

    int keyPoints() const { return keyPoints_; }
    // Key points divided by six, rounded up; a learning point without key points still prints
    // its heading on one page.
    int pageCount() const;
    // The cell of key point n (1-based; n need not be within keyPoints()).
    static Cell cell(int keyPoint);
    // Whether key point n is the first on a page after the first: the page before it is then
    // complete (heading printed) and a new page starts.
    static bool startsPage(int keyPoint);

    static QPoint headingAt();
    // Top of the line with the learning point's name: one blank line (lineHeight twips) below
    // kNameBlockTop, or as much higher as keeps the line on a page pageHeight twips high.
    static int nameLineTop(int lineHeight, int pageHeight);

    static constexpr int twips(int pixels) { return pixels * PrinterPort::kTwipsPerPixel; }

private:
    int keyPoints_;
};
