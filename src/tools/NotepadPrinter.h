#pragma once
#include <QFont>
#include <string>

class PrinterPort;

// Prints the notepad's text: every page starts with the header "Quorvanta notes     Page: n" and a
// rule across the page, then the text's lines as they are (long lines are not wrapped).
class NotepadPrinter {
public:
    static constexpr int kMaxPages = 100;
    static constexpr int kMaxLinesPerPage = 100;
    // The gap between the header line and its rule, in twips.
    static constexpr int kRuleGap = 10;

    explicit NotepadPrinter(PrinterPort& printer) : printer_(printer) {}

    // `text` is code-page-1252 bytes with CR LF line ends. An empty text (or one of blanks only)
    // prints nothing. False when the printer failed; what was sent is then dropped.
    bool printMe(const std::string& text, const QFont& font);

    static std::string header(int page);

private:
    PrinterPort& printer_;
};
