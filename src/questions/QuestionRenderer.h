#pragma once
#include "presenter/MarkupRenderer.h"
#include "questions/MutablePrompter.h"
#include "presenter/MarkupRunHandler.h"
#include <string>
#include <string_view>

class Prompter;
class QuestionEngine;

// The question page's text: draws each text line with the shared markup renderer and the question
// code set, keeps the lines of the page for redrawing, and makes the page's answer fields,
// key-step fields, draggable items and word tiles from their codes.
class QuestionRenderer : public MarkupRunHandler {
public:
    QuestionRenderer(QuestionEngine& engine, Prompter& prompter);

    // A new line at the current position, kept with the page; or, with `reprint`, every kept line
    // of the page drawn again at its place (nothing new is made, the position stays).
    void printText(const std::string& text, bool reprint);

    void reset();
    void setLineGap(int pixels) { markup_.setLineGap(pixels); }
    void setLineStartX(int x) { markup_.setLineStartX(x); }
    int bodyTextWidth(std::string_view text) { return markup_.bodyTextWidth(text); }
    // A formula field is being made: the field marker stays hidden meanwhile.
    bool settingUpFormula() const { return settingUpFormula_; }

    void drawRun(MarkupRenderer& renderer, char code, std::string_view runText, bool firstDraw) override;

private:
    QuestionEngine& engine_;
    MutablePrompter prompter_;
    MarkupRenderer markup_;
    bool settingUpFormula_ = false;
    // While a page is redrawn: how many fields, key-step fields and raised tiles of the page its
    // lines have passed, so that each code finds the one it made.
    int redrawnFields_ = 0;
    int redrawnKeySteps_ = 0;
    int redrawnTiles_ = 0;

    void drawItem(std::string_view runText, bool firstDraw);
    void drawFormula(std::string_view runText, bool firstDraw);
    void drawPlainTile(std::string_view runText, bool firstDraw);
    void drawRaisedTile(std::string_view runText, bool firstDraw);
    void drawFieldCode(std::string_view runText, bool firstDraw);
    void makeKeyStepField();
    void makeAnswerField(char letter);
};
