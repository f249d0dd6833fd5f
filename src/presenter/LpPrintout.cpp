/*
 * Draws each key point's cell as it arrives, and writes the heading and name line of a page only
 * once that page is left behind, so they go on after its cells. printKeyPoint must be called in
 * key-point order and finish called once at the end for the last page. page_ grows each time a
 * page boundary is crossed and supplies the "n" of the name line, while the layout's page count
 * supplies the "m". Fonts are switched on the printer as drawing goes, and the title font is set
 * again after every heading.
 */
#include "presenter/LpPrintout.h"
#include "core/ProgramText.h"
#include "platform/PrinterPort.h"
#include "platform/graphics/DisplayText.h"
#include "platform/graphics/FontChoice.h"
#include "platform/graphics/ProgramFonts.h"
#include <utility>

namespace {
constexpr int kHeadingText = 177;
constexpr int kPageText = 178;
constexpr int kOfText = 179;
// Between the name and the page number.
constexpr const char* kNameGap = "      ";

QFont headingFont(double points) { return ProgramFonts::font(FontChoice{"Arial", points, true}); }
} // namespace

LpPrintout::LpPrintout(PrinterPort& printer, int keyPoints, const QFont& titleFont, std::string learningPointName)
    : printer_(printer), layout_(keyPoints), titleFont_(titleFont), name_(std::move(learningPointName))
{
}

bool LpPrintout::printKeyPoint(int keyPoint, const QImage& miniature, const std::string& title)
{
    // The heading is drawn before newPage and before page_ grows, so it lands on the page just
    // filled and carries that page's number.
    if (LpPrintLayout::startsPage(keyPoint)) {
        printPageHeading();
        ++page_;
        printer_.newPage();
    }
    const LpPrintLayout::Cell cell = LpPrintLayout::cell(keyPoint);
    // When the picture is refused, the frame and title are skipped and the page stays partly
    // drawn.
    if (!printer_.drawPicture(cell.drawing.x(), cell.drawing.y(), miniature))
        return false;
    printer_.setColour(Qt::black);
    const QRect& f = cell.frame;
    // The four sides are drawn clockwise from the top-left corner.
    printer_.drawLine(f.left(), f.top(), f.right(), f.top());
    printer_.drawLine(f.right(), f.top(), f.right(), f.bottom());
    printer_.drawLine(f.right(), f.bottom(), f.left(), f.bottom());
    printer_.drawLine(f.left(), f.bottom(), f.left(), f.top());
    printer_.setFont(titleFont_);
    printer_.drawText(cell.title.x(), cell.title.y(), DisplayText::toUnicode(title));
    return true;
}

void LpPrintout::finish() { printPageHeading(); }

std::string LpPrintout::nameLine(const std::string& learningPointName, int page, int pages)
{
    // One page, or none counted, shows just the name. Page 2 of 3 shows the name, the gap, text
    // 178, "2", text 179 and "3", single-spaced.
    if (pages <= 1)
        return learningPointName;
    return learningPointName + kNameGap + getText(kPageText) + " " + std::to_string(page) + " " + getText(kOfText) +
           " " + std::to_string(pages);
}

void LpPrintout::printPageHeading()
{
    printer_.setColour(Qt::black);
    printer_.setFont(headingFont(18));
    const QPoint heading = LpPrintLayout::headingAt();
    printer_.drawText(heading.x(), heading.y(), DisplayText::toUnicode(getText(kHeadingText)));
    printer_.setFont(headingFont(8));
    // lineHeight is asked after the 8-point font is set, so the blank line above the name follows
    // that font.
    const int top = LpPrintLayout::nameLineTop(printer_.lineHeight(), printer_.pageHeight());
    printer_.drawText(LpPrintLayout::kHeadingX, top, DisplayText::toUnicode(nameLine(name_, page_, layout_.pageCount())));
    // Puts the title font back for the next cell's title.
    printer_.setFont(titleFont_);
}
