/*
 * Draws marked-up text on the screen surface or, between beginPrinting and endPrinting, on a print
 * page with margins, and target() picks between them. Texts given to printText are kept in a
 * PrintRecordList together with the method or definition tag of their key point. That lets reprint
 * redraw what is in force and lets eraseTagged restore the screen under a block that is replaced.
 * drawMarkup strips line suffixes, walks the "#" codes and hands each run to drawRun, which
 * changes and then restores the surface's font, colour and y. Tab stops, the line's start x and
 * its tallest font are state shared between these steps.
 */
#include "presenter/MarkupRenderer.h"
#include "platform/Prompter.h"
#include "platform/graphics/Surface.h"
#include "presenter/KeyStepTitle.h"
#include "presenter/MarkupRunHandler.h"
#include <algorithm>
#include <cmath>

MarkupRenderer::MarkupRenderer(Surface& surface, Prompter& prompter, const MarkupCodeSet& codes,
                               int recordCapacity)
    : surface_(surface)
    , prompter_(prompter)
    , codes_(codes)
    , records_(recordCapacity)
{
}

Surface& MarkupRenderer::target()
{
    // While printing, drawing goes to the page; erasing and width measuring still use surface_.
    return printTarget_ ? *printTarget_ : surface_;
}

void MarkupRenderer::beginPrinting(Surface& page, int marginX, int marginY)
{
    printTarget_ = &page;
    printMarginX_ = marginX;
    printMarginY_ = marginY;
}

void MarkupRenderer::endPrinting()
{
    printTarget_ = nullptr;
}

// --- Records ---

void MarkupRenderer::printText(const std::string& text, bool restored)
{
    Surface& s = target();
    // lineStartX_ is where newLine returns the x to.
    lineStartX_ = s.currentX();
    s.setBold(false);

    PrintRecord record;
    record.x = s.currentX();
    record.y = s.currentY();
    record.text = text;
    // Tags are currentKeyPoint_ + 1, so key point 0's method gets tag 1 and tag 0 stays free to
    // mean none.
    const bool tagged = methodMode_ || definitionMode_;
    if (methodMode_) {
        record.colour = kMethodColour;
        record.methodTag = currentKeyPoint_ + 1;
    } else if (definitionMode_) {
        record.colour = kDefinitionColour;
        record.definitionTag = currentKeyPoint_ + 1;
    }

    // Only the first text of a new block erases the previous block of its kind. For a method after
    // key point 0 it also calls the wipe hook, and later lines of the block add to it.
    if (tagged && blockStarting_) {
        blockStarting_ = false;
        const auto inForce = records_.tagsInForce(currentKeyPoint_ + 1);
        eraseTagged(methodMode_, methodMode_ ? inForce.first : inForce.second);
        if (methodMode_ && currentKeyPoint_ > 0 && wipeKeyPointArea_)
            wipeKeyPointArea_();
    }

    // Beyond the list's capacity the text is still drawn, but not kept.
    const int position = tagged && currentKeyPoint_ > 0 ? records_.insertIntoFixedPart(record)
                                                        : records_.append(record);
    // The record's own tags count as in force, so the text just added is always visible when this
    // check is reached.
    auto inForce = records_.tagsInForce(currentKeyPoint_ + 1);
    inForce.first = std::max(inForce.first, record.methodTag);
    inForce.second = std::max(inForce.second, record.definitionTag);
    if (!PrintRecordList::visible(record, inForce))
        return;
    // Restored texts are drawn without the missing-# message.
    quiet_ = restored;
    drawRecord(record, true, position);
    quiet_ = false;
}

void MarkupRenderer::reprint()
{
    Surface& s = target();
    // Position and line start are saved because each drawRecord moves both.
    const int x = s.currentX();
    const int y = s.currentY();
    const int lineStart = lineStartX_;
    s.setBold(false);
    // Only records visible at currentKeyPoint_ are redrawn, and with firstDraw false, so no
    // message is told and no word is entered again.
    const auto inForce = records_.tagsInForce(currentKeyPoint_);
    for (int position = 1; position <= records_.size(); ++position) {
        const PrintRecord record = records_.at(position);
        if (!PrintRecordList::visible(record, inForce))
            continue;
        drawRecord(record, false, position);
    }
    // A redraw can come at any moment while a page is being written: the next text must still go
    // where the script left the position.
    s.moveTo(x, y);
    lineStartX_ = lineStart;
}

LineOutcome MarkupRenderer::drawRecord(const PrintRecord& record, bool firstDraw, int position)
{
    Surface& s = target();
    s.moveTo(record.x + printMarginX(), record.y + printMarginY());
    lineStartX_ = s.currentX();
    s.setForeColour(record.colour);
    QRect* box = nullptr;
    // A tagged record kept in the list (position above 0) gets the box it is drawn in stored, for
    // eraseTagged to use later.
    if (position > 0 && (record.methodTag != 0 || record.definitionTag != 0))
        box = &records_.at(position).box;
    return drawMarkup(record.text, firstDraw, box);
}

LineOutcome MarkupRenderer::drawLine(std::string_view text, bool firstDraw)
{
    lineStartX_ = target().currentX();
    return drawMarkup(text, firstDraw, nullptr);
}

// --- One text ---

LineOutcome MarkupRenderer::drawMarkup(std::string_view text, bool firstDraw, QRect* box)
{
    Surface& s = target();
    bool sameLine = false;
    bool extraLine = false;
    bool halfBreak = false;
    for (const auto& [character, meaning] : codes_.suffixes()) {
        if (text.empty() || text.back() != character)
            continue;
        text.remove_suffix(1);
        switch (meaning) {
        case LineSuffix::SameLine: sameLine = true; break;
        case LineSuffix::ExtraLine: extraLine = true; break;
        case LineSuffix::HalfLine: halfBreak = true; break;
        }
    }

    s.setBold(false);
    // Each text starts at tab index 0, so its first marker of either kind uses stop 0.
    tabIndex_ = 0;
    const int startSize = s.font().wholeSize();
    // lineFontSize_ starts at the text's own size and grows with any larger run, setting the next
    // newLine's step.
    lineFontSize_ = startSize;

    size_t pos = 0;
    for (size_t hash = text.find('#'); hash != std::string_view::npos; hash = text.find('#', pos)) {
        s.print(text.substr(pos, hash - pos));
        // A trailing "#" gives code "\0", a plain run with no closer, which stops the line with
        // the message.
        const char code = hash + 1 < text.size() ? text[hash + 1] : '\0';
        const RunCode& run = codes_.code(code);
        if (code != '\0' && codes_.isMarker(code)) {
            drawRun(code, run, {}, firstDraw, startSize);
            pos = hash + 2;
            continue;
        }
        const size_t runStart = std::min(hash + 2, text.size());
        const size_t close = text.find(run.closer, runStart);
        std::string_view runText;
        if (close == std::string_view::npos) {
            if (run.reportsMissingClose) {
                if (firstDraw && !quiet_)
                    prompter_.tell(kMissingHash);
                // The line is left without a newline, and the outcome reports failure and the x
                // reached.
                return {false, s.currentX()};
            }
            runText = text.substr(runStart);
            pos = text.size();
        } else {
            runText = text.substr(runStart, close - runStart);
            pos = close + 1;
        }
        drawRun(code, run, runText, firstDraw, startSize);
    }

    const std::string_view rest = text.substr(std::min(pos, text.size()));
    const int left = s.currentX() - 1;
    const int top = s.currentY();
    s.print(rest);
    if (box)
        *box = QRect(left, top, s.currentX() - left, s.currentY() - top + s.font().wholeSize() + 4);
    const LineOutcome outcome{true, s.currentX()};

    // A same-line suffix keeps the position after the text; otherwise an extra line, then a half
    // line, come before the ordinary newline.
    if (!sameLine) {
        if (extraLine)
            newLine();
        if (halfBreak)
            halfLine();
        newLine();
    }
    return outcome;
}

void MarkupRenderer::drawRun(char code, const RunCode& run, std::string_view runText, bool firstDraw,
                             int startSize)
{
    Surface& s = target();
    switch (run.action) {
    case RunAction::TabStop:
        // Stops and moves share one index: a "#T" after two "#^" in the same text goes to stop 2.
        // Indexes beyond kTabStops are counted but store or move nothing.
        if (tabIndex_ < kTabStops)
            tabStops_[static_cast<size_t>(tabIndex_)] = s.currentX() - printMarginX();
        ++tabIndex_;
        return;
    case RunAction::TabMove:
        if (tabIndex_ < kTabStops)
            s.setCurrentX(tabStops_[static_cast<size_t>(tabIndex_)] + printMarginX());
        ++tabIndex_;
        return;
    default:
        break;
    }

    // Font, colour and y are saved so that each run's look and offset end with the run.
    const FontChoice savedFont = s.font();
    const std::uint32_t savedColour = s.foreColour();
    const int savedY = s.currentY();

    if (run.bold)
        s.setBold(true);
    if (run.italic)
        s.setItalic(true);
    if (run.underline)
        s.setUnderline(true);
    if (run.colour)
        s.setForeColour(*run.colour);
    if (run.heading == HeadingFont::Arial12) {
        s.setFontName("Arial");
        s.setFontSize(12);
        if (codes_.blackHeadings)
            s.setForeColour(0);
        // A 12-point heading on a smaller line moves up by 12 - startSize - 4. On a 6-point line
        // that lifts it 2 pixels, at 8 points it stays put, and at 10 points it drops 2.
        if (12 > startSize)
            s.setCurrentY(s.currentY() - (12 - startSize - 4));
    } else if (run.heading == HeadingFont::Size12) {
        s.setFontSize(12);
    }
    if (run.lowerBy != 0 || run.lowerByFontSize)
        s.setCurrentY(s.currentY() + run.lowerBy + (run.lowerByFontSize ? savedFont.wholeSize() : 0));

    switch (run.action) {
    case RunAction::Plain:
        if (codes_.thickBlankRules && run.underline && !runText.empty() && runText.front() == '_') {
            const int x = s.currentX();
            s.setCurrentY(s.currentY() - 1);
            s.print(runText);
            // x is put back so that the second print starts where the first did.
            s.setCurrentX(x);
            s.setCurrentY(s.currentY() + 1);
        }
        s.print(runText);
        break;
    case RunAction::RightHeading:
        // The heading's right end lands at kRightEdge, and its width is measured through
        // headingWidths_ on the screen surface.
        s.setCurrentX(kRightEdge - headingTextWidth(runText) + printMarginX());
        s.print(runText);
        break;
    case RunAction::Columns:
        for (size_t i = 0; i < runText.size(); ++i) {
            // Characters beyond the last tab stop simply follow the one before.
            if (i < static_cast<size_t>(kTabStops))
                s.setCurrentX(tabStops_[i] + printMarginX());
            s.print(runText.substr(i, 1));
        }
        break;
    case RunAction::HelpWord:
        drawWord(helpWords_, runText, std::string(runText), firstDraw);
        break;
    case RunAction::LinkWord:
        // The link's first character is drawn not, but stays in what the spot opens.
        drawWord(linkWords_, runText.empty() ? runText : runText.substr(1), std::string(runText), firstDraw);
        break;
    case RunAction::KeyWord:
        drawKeyWord(runText, firstDraw);
        break;
    case RunAction::Custom:
        // Without a handler a custom run draws nothing.
        if (runHandler_)
            runHandler_->drawRun(*this, code, runText, firstDraw);
        break;
    case RunAction::TabStop:
    case RunAction::TabMove:
        break;
    }

    s.setCurrentY(savedY);
    // Read before the font is restored, so a 12-point heading makes the next newLine step 16
    // pixels when lineGap_ is negative.
    lineFontSize_ = std::max(lineFontSize_, s.font().wholeSize());
    s.setFont(savedFont);
    // Italic and underline are cleared outright, not restored to what they were.
    s.setItalic(false);
    s.setUnderline(false);
    s.setForeColour(savedColour);
}

void MarkupRenderer::drawWord(WordSpotTable& table, std::string_view shown, const std::string& opens,
                              bool firstDraw)
{
    Surface& s = target();
    const int x = s.currentX();
    const int y = s.currentY();
    s.print(shown);
    // Spots are entered only on a first draw to the screen, so reprints and printouts add no
    // duplicates.
    if (firstDraw && !printing())
        table.add(WordSpot{x, y, s.currentX() - x, s.font().wholeSize(), opens, std::string(shown)});
}

void MarkupRenderer::drawKeyWord(std::string_view runText, bool firstDraw)
{
    // A number too large for any key step names none (and must not overflow on the way).
    const int n = static_cast<int>(std::clamp(std::nearbyint(leadingValue(runText)), -1.0e9, 1.0e9));
    const auto comma = runText.find(',');
    // Only here is the caption cut to kLongestCaption characters; without a comma the whole run is
    // the caption.
    std::string caption(comma == std::string_view::npos ? runText : runText.substr(comma + 1, kLongestCaption));
    const std::string title = keyStepTitle(n);
    if (!caption.empty() && caption.front() == '*')
        caption = title;
    // The spot opens the key step's title even when the caption is the run's own text.
    drawWord(keyWords_, caption, title, firstDraw);
}

// --- Lines and position ---

void MarkupRenderer::newLine()
{
    Surface& s = target();
    s.setCurrentX(lineStartX_);
    // A negative lineGap_ makes the step follow the line's tallest font: at 10 points it is 14
    // pixels.
    s.setCurrentY(s.currentY() + (lineGap_ >= 0 ? lineGap_ : lineFontSize_ + 4));
}

void MarkupRenderer::halfLine()
{
    Surface& s = target();
    // A half line adds just the font size, without newLine's 4 pixels.
    s.setCurrentY(s.currentY() + lineFontSize_);
}

void MarkupRenderer::moveTo(int x, int y)
{
    Surface& s = target();
    s.setCurrentX(printMarginX() + x);
    s.setCurrentY(y);
    // lineStartX_ is stored without the print margin.
    lineStartX_ = x;
}

// --- Method and definition ---

void MarkupRenderer::beginMethod()
{
    // The two modes exclude each other, and blockStarting_ makes the next printText clear the
    // previous block.
    methodMode_ = true;
    definitionMode_ = false;
    blockStarting_ = true;
}

void MarkupRenderer::beginDefinition()
{
    definitionMode_ = true;
    methodMode_ = false;
    blockStarting_ = true;
}

void MarkupRenderer::endMethodAndDefinition()
{
    methodMode_ = false;
    definitionMode_ = false;
    blockStarting_ = false;
}

void MarkupRenderer::eraseTagged(bool method, int tag)
{
    // Tag 0 means no block in force, so there is nothing to erase.
    if (tag == 0)
        return;
    for (const PrintRecord& r : records_.all()) {
        // Records with an empty box are skipped; the screen under each of the others is restored
        // on surface_, even while printing.
        if ((method ? r.methodTag : r.definitionTag) == tag && !r.box.isEmpty())
            surface_.restoreRect(r.box.x(), r.box.y(), r.box.width(), r.box.height());
    }
}

void MarkupRenderer::eraseChangingMethodAndDefinition(int fromKeyPoint, int toKeyPoint)
{
    const auto before = records_.tagsInForce(fromKeyPoint);
    const auto after = records_.tagsInForce(toKeyPoint);
    // Only a kind whose tag changes between the two key points is erased, so a block both share
    // stays on screen.
    if (before.first != after.first)
        eraseTagged(true, before.first);
    if (before.second != after.second)
        eraseTagged(false, before.second);
}

// --- Words, widths, key steps ---

void MarkupRenderer::restartHelpAndLinkWords(int counter)
{
    helpWords_.restart(counter);
    linkWords_.restart(counter);
}

int MarkupRenderer::headingTextWidth(std::string_view text)
{
    return headingWidths_.width(surface_, text);
}

int MarkupRenderer::bodyTextWidth(std::string_view text)
{
    return bodyWidths_.width(surface_, text);
}

std::string MarkupRenderer::keyStepTitle(int n) const
{
    return keyStepTitles_ ? keyStepTitles_(n) : std::string();
}

void MarkupRenderer::reset()
{
    // The print target, lineGap_ and lineStartX_ are left as they are.
    records_.clear();
    keyWords_.clear();
    restartHelpAndLinkWords(0);
    tabStops_.fill(0);
    tabIndex_ = 0;
    endMethodAndDefinition();
    currentKeyPoint_ = 0;
}
