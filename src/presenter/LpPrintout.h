#pragma once
#include "presenter/LpPrintLayout.h"
#include <QFont>
#include <QImage>
#include <string>

class PrinterPort;

// Puts a learning point's printout on paper, key point by key point, where LpPrintLayout places
// them: the key point's miniature, its frame and its title; after the cells of each page the page
// heading (program text 177), the learning point's name and, when there are several pages,
// "Page n of m" (program texts 178 and 179). The document itself is begun and ended by the caller.
class LpPrintout {
public:
    // titleFont: the font of the key-point titles (the page's text font).
    LpPrintout(PrinterPort& printer, int keyPoints, const QFont& titleFont, std::string learningPointName);

    // Key point n, with its miniature (LpPrintLayout::kDrawingSize pixels square) and title as
    // code-page-1252 bytes. Key points come in order from 1; the first one of a later page
    // finishes the page before and starts a new one. False when the printer refused the picture.
    bool printKeyPoint(int keyPoint, const QImage& miniature, const std::string& title);
    // Finishes the last page.
    void finish();

    // The line under the cells: the name, and "Page n of m" when there is more than one page.
    static std::string nameLine(const std::string& learningPointName, int page, int pages);

private:
    PrinterPort& printer_;
    LpPrintLayout layout_;
    QFont titleFont_;
    std::string name_;
    int page_ = 1;

    void printPageHeading();
};
