#pragma once
#include <string_view>

class MarkupRenderer;

// Draws the runs whose codes a surface's code set leaves to its owner (the question page's answer
// fields, draggable items, word tiles and formulas). The renderer has already applied the run's
// look and puts the position's height and the look back afterwards.
class MarkupRunHandler {
public:
    virtual ~MarkupRunHandler() = default;
    // `firstDraw` is false while a page is drawn again: nothing new may be created then.
    virtual void drawRun(MarkupRenderer& renderer, char code, std::string_view runText, bool firstDraw) = 0;
};
