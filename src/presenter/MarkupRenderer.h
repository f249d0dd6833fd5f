#pragma once
#include "platform/graphics/FontChoice.h"
#include "presenter/MarkupCodeSet.h"
#include "presenter/PrintRecordList.h"
#include "presenter/TextWidthCache.h"
#include "presenter/WordSpotTable.h"
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class MarkupRunHandler;
class Prompter;
class Surface;

// How drawing one line ended.
struct LineOutcome {
    bool complete = true;   // false: a run lacked its closing "#"; the rest was not drawn
    int endX = 0;           // x after the line's last character, before any line break
};

// Draws marked-up text ("#B...#" runs) at a surface's current position. One engine serves every
// text surface; what each run code does comes from the surface's MarkupCodeSet.
//
// For the learning-point page it also keeps the page's records (printText / reprint), the method
// and definition texts with their visibility rule, and the tables of clickable words. The question
// page and the feedback windows draw single lines with drawLine and keep their own line lists.
class MarkupRenderer {
public:
    static constexpr const char* kMissingHash =
        "Error: Missing # to indicate end of # statement in printText() routine";
    static constexpr int kTabStops = 31;
    static constexpr int kRightEdge = 240;      // "<" headings end here
    static constexpr int kKeyWordCount = 20;
    static constexpr int kHelpWordCount = 10;
    static constexpr int kLinkWordCount = 10;
    static constexpr int kFixedWordCount = 4;   // help and link positions that belong to the fixed text
    static constexpr std::uint32_t kMethodColour = 0x8B;
    static constexpr std::uint32_t kDefinitionColour = 0x7B0000;
    static constexpr size_t kLongestCaption = 999;

    MarkupRenderer(Surface& surface, Prompter& prompter,
                   const MarkupCodeSet& codes = MarkupCodeSet::learningPoint(),
                   int recordCapacity = PrintRecordList::kCapacity);

    // --- Drawing ---
    // Draws a new text of the learning-point page and keeps it as a record. A text put back from
    // a key point's store (restored) told the pupil of its faults when it was first drawn.
    void printText(const std::string& text, bool restored = false);
    // Draws every record of the page again at its place (the page was covered, a key point changed,
    // or it is being printed). Adds no record, enters no clickable word, reports nothing and leaves
    // the position where it was. A record cut short by a missing "#" is drawn as far as it goes.
    void reprint();
    // Draws one line at the current position without keeping it.
    LineOutcome drawLine(std::string_view text, bool firstDraw = true);

    // --- Position and line state ---
    void newLine();
    void moveTo(int x, int y);
    int lineStartX() const { return lineStartX_; }
    void setLineStartX(int x) { lineStartX_ = x; }
    int lineFontSize() const { return lineFontSize_; }
    // The question page's fixed line advance; -1 (the default) is the line's font size + 4.
    void setLineGap(int pixels) { lineGap_ = pixels; }
    int tabStop(int index) const { return tabStops_.at(static_cast<size_t>(index)); }

    // --- Output target ---
    Surface& surface() { return surface_; }
    // The surface being drawn on: the page surface, or the printout while printing.
    Surface& target();
    // While printing, records are drawn onto `page` shifted by the margin (pixels of that page).
    void beginPrinting(Surface& page, int marginX, int marginY);
    void endPrinting();
    bool printing() const { return printTarget_ != nullptr; }
    int printMarginX() const { return printing() ? printMarginX_ : 0; }
    int printMarginY() const { return printing() ? printMarginY_ : 0; }

    // --- Method and definition text ---
    void beginMethod();
    void beginDefinition();
    void endMethodAndDefinition();
    bool methodMode() const { return methodMode_; }
    bool definitionMode() const { return definitionMode_; }
    // The key point on show (0 before the first); records of later key points stay hidden.
    void setCurrentKeyPoint(int keyPoint) { currentKeyPoint_ = keyPoint; }
    int currentKeyPoint() const { return currentKeyPoint_; }
    // Called when a method block starts once key points have begun: the key-point area is wiped
    // so that the next key point starts on a clean area.
    void setKeyPointAreaWiper(std::function<void()> wiper) { wipeKeyPointArea_ = std::move(wiper); }
    // Before another key point is shown: erases the method and definition texts on show when the
    // ones in force there differ.
    void eraseChangingMethodAndDefinition(int fromKeyPoint, int toKeyPoint);

    // --- Records and clickable words ---
    PrintRecordList& records() { return records_; }
    const PrintRecordList& records() const { return records_; }
    WordSpotTable& keyWords() { return keyWords_; }
    WordSpotTable& helpWords() { return helpWords_; }
    WordSpotTable& linkWords() { return linkWords_; }
    void clearKeyWords() { keyWords_.clear(); }
    // 0 when the page is reset, kFixedWordCount when a key point starts.
    void restartHelpAndLinkWords(int counter);

    // --- Widths and key steps ---
    // Width of a text in the heading font ("Arial" 12 point bold).
    int headingTextWidth(std::string_view text);
    // Width of a text in the surface's font as it was at the first measurement.
    int bodyTextWidth(std::string_view text);
    void setKeyStepTitles(std::function<std::string(int)> lookup) { keyStepTitles_ = std::move(lookup); }
    std::string keyStepTitle(int n) const;

    void setRunHandler(MarkupRunHandler* handler) { runHandler_ = handler; }
    const MarkupCodeSet& codes() const { return codes_; }

    // Empties the records, the word tables and the tab stops and ends method and definition mode.
    void reset();

private:
    Surface& surface_;
    Prompter& prompter_;
    const MarkupCodeSet& codes_;
    MarkupRunHandler* runHandler_ = nullptr;
    Surface* printTarget_ = nullptr;
    int printMarginX_ = 0;
    int printMarginY_ = 0;

    PrintRecordList records_;
    WordSpotTable keyWords_{kKeyWordCount};
    WordSpotTable helpWords_{kHelpWordCount};
    WordSpotTable linkWords_{kLinkWordCount};
    TextWidthCache headingWidths_{FontChoice{"Arial", 12, true}};
    TextWidthCache bodyWidths_;
    std::function<std::string(int)> keyStepTitles_;
    std::function<void()> wipeKeyPointArea_;

    int lineStartX_ = 0;
    int lineFontSize_ = 8;
    int lineGap_ = -1;
    std::array<int, kTabStops> tabStops_{};
    int tabIndex_ = 0;
    bool methodMode_ = false;
    bool definitionMode_ = false;
    bool blockStarting_ = false;
    bool quiet_ = false;   // faults of the text being drawn have been reported before
    int currentKeyPoint_ = 0;

    LineOutcome drawRecord(const PrintRecord& record, bool firstDraw, int position);
    LineOutcome drawMarkup(std::string_view text, bool firstDraw, QRect* box);
    void drawRun(char code, const RunCode& run, std::string_view runText, bool firstDraw, int startSize);
    void drawWord(WordSpotTable& table, std::string_view shown, const std::string& opens, bool firstDraw);
    void drawKeyWord(std::string_view runText, bool firstDraw);
    void halfLine();
    void eraseTagged(bool method, int tag);
};
