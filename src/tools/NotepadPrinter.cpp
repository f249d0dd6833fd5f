/*
 * Prints the notepad text. Each page starts with a numbered header and a rule, then takes lines
 * until the page height or kMaxLinesPerPage is reached. Printing ends after kMaxPages pages, when
 * the text runs out, or when the printer fails, in which case the document is aborted and false is
 * returned.
 */
#include "tools/NotepadPrinter.h"
#include "platform/Cp1252.h"
#include "platform/PrinterPort.h"
#include <string_view>

namespace {
// The next line of `text` from `pos`, moving `pos` past its line break (CR LF, or a lone CR or LF).
std::string_view nextLine(std::string_view text, std::size_t& pos)
{
    const std::size_t end = text.find_first_of("\r\n", pos);
    const std::string_view line = text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
    if (end == std::string_view::npos) {
        pos = text.size();
    } else {
        // Example: for "a\r\nb" the line is "a" and pos moves to 3.
        pos = end + 1;
        if (text[end] == '\r' && pos < text.size() && text[pos] == '\n')
            ++pos;
    }
    return line;
}

bool blank(std::string_view text) { return text.find_first_not_of(" \r\n\t") == std::string_view::npos; }
} // namespace

std::string NotepadPrinter::header(int page) { return "Quorvanta notes     Page: " + std::to_string(page); }

bool NotepadPrinter::printMe(const std::string& text, const QFont& font)
{
    // Blank text counts as printed without opening a document.
    if (blank(text))
        return true;
    if (!printer_.beginDocument("Quorvanta notes"))
        return false;
    printer_.setFont(font);
    printer_.setColour(Qt::black);
    const int lineHeight = printer_.lineHeight();
    std::size_t pos = 0;
    for (int page = 1; page <= kMaxPages && pos < text.size(); ++page) {
        if (page > 1)
            printer_.newPage();
        int y = 0;
        printer_.drawText(0, y, cp1252ToUnicode(header(page)));
        y += lineHeight;
        const int ruleY = y + kRuleGap;
        // Two line heights are used so the rule drawn at ruleY sits between the header and the
        // first text line.
        y += lineHeight;
        printer_.drawLine(0, ruleY, printer_.pageWidth(), ruleY);
        // A line that would run over the foot of the page starts the next page instead.
        for (int lines = 0; lines < kMaxLinesPerPage && pos < text.size(); ++lines) {
            // The first line is always drawn, so each page consumes text and the loop moves
            // forward.
            if (lines > 0 && y + lineHeight > printer_.pageHeight())
                break;
            printer_.drawText(0, y, cp1252ToUnicode(std::string(nextLine(text, pos))));
            y += lineHeight;
        }
        if (printer_.failed())
            break;
    }
    if (printer_.failed()) {
        printer_.abortDocument();
        return false;
    }
    return printer_.endDocument();
}
