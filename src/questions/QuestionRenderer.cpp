/*
 * Draws a question's script lines through the markup renderer and, on the first drawing, records
 * the interactive parts they create in the layout. printText() either stores a new line in the
 * current page and draws it as a first drawing, or replays every stored line of the current page
 * as a redraw with the prompter muted. drawRun() receives each coded run back from the markup
 * renderer and hands it to the item, formula, tile or field drawer. On redraws, redrawnFields_,
 * redrawnKeySteps_ and redrawnTiles_ match each run to the layout entry made for it the first
 * time, by order on the page.
 */
#include "questions/QuestionRenderer.h"
#include "core/SessionState.h"
#include "platform/graphics/Surface.h"
#include "questions/QuestionCourse.h"
#include "questions/QuestionEngine.h"
#include "questions/QuestionFormulaField.h"
#include "questions/QuestionRunControl.h"
#include "questions/QuestionTools.h"
#include "questions/SubjectTileColours.h"

namespace {
constexpr std::uint32_t kItemColour = 0x004000;
constexpr int kKeyStepTextX = 234;
} // namespace

QuestionRenderer::QuestionRenderer(QuestionEngine& engine, Prompter& prompter)
    : engine_(engine)
    , prompter_(prompter)
    , markup_(engine.surface(), prompter_, MarkupCodeSet::question())
{
    // This object is registered so that markup_ calls drawRun() for coded runs.
    markup_.setRunHandler(this);
}

void QuestionRenderer::reset()
{
    markup_.reset();
    settingUpFormula_ = false;
}

void QuestionRenderer::printText(const std::string& text, bool reprint)
{
    Surface& s = engine_.surface();
    QuestionPages& pages = engine_.pages();
    if (!reprint) {
        // A full page drops the line undrawn and tells the engine; a stored line is one a later
        // redraw replays at the same start point.
        if (!pages.addLine({text, s.currentX(), s.currentY()})) {
            engine_.textBufferFull();
            return;
        }
        s.setForeColour(VbColours::black);
        markup_.drawLine(text, true);
        return;
    }

    const int x = s.currentX();
    const int y = s.currentY();
    const int lineStart = markup_.lineStartX();
    // The counters restart for each redraw because coded runs are matched to layout entries by
    // their order on the page.
    redrawnFields_ = redrawnKeySteps_ = redrawnTiles_ = 0;
    // The prompter stays muted only for the replay, and the pen position and line start are
    // restored afterwards, so drawing continues where it was.
    prompter_.muted = true;
    for (const QuestionPages::TextLine& line : pages.current().lines) {
        s.moveTo(line.x, line.y);
        s.setForeColour(VbColours::black);
        markup_.drawLine(line.text, false);
    }
    prompter_.muted = false;
    s.moveTo(x, y);
    markup_.setLineStartX(lineStart);
}

void QuestionRenderer::drawRun(MarkupRenderer&, char code, std::string_view runText, bool firstDraw)
{
    switch (code) {
    // Lower case 'a' is a plain tile and upper case 'A' a raised one, while 'p' and 'f' take
    // either case; any other code prints its text as it is.
    case 'p': case 'P': drawItem(runText, firstDraw); break;
    case 'f': case 'F': drawFormula(runText, firstDraw); break;
    case 'a': drawPlainTile(runText, firstDraw); break;
    case 'A': drawRaisedTile(runText, firstDraw); break;
    case '[': drawFieldCode(runText, firstDraw); break;
    default: engine_.surface().print(runText); break;
    }
}

// --- Items and tiles ---

void QuestionRenderer::drawItem(std::string_view runText, bool firstDraw)
{
    Surface& s = engine_.surface();
    s.setBold(true);
    s.setForeColour(kItemColour);
    // A value is shown and carried with the pupil's decimal separator; redraws show it the same.
    std::string text(runText);
    // Only the first '.' is swapped; e.g. "3.5" with a ',' separator is shown and stored as "3,5".
    if (const auto point = text.find('.'); point != std::string::npos)
        text[point] = session().decimalSeparator;
    const int x = s.currentX();
    const int y = s.currentY();
    s.print(text);
    if (firstDraw)
        engine_.layout().addItem({x, y, s.currentX() - x, s.font().wholeSize(), text, engine_.pages().currentPage(),
                                  QuestionLayout::ValueItem});
}

void QuestionRenderer::drawFormula(std::string_view runText, bool firstDraw)
{
    Surface& s = engine_.surface();
    s.setBold(true);
    s.setForeColour(kItemColour);
    const std::string text(runText);
    const int x = s.currentX();
    const int y = s.currentY();
    // The tools draw the formula and return its width, and the pen is then moved past it here.
    const int width = engine_.tools().drawFormula(s, x, y, text);
    s.moveTo(x + width, y);
    if (firstDraw) {
        // Formula items get a fixed height of 38 and start 5 pixels left of the pen; the engine
        // keeps the text of the latest formula item made.
        engine_.layout().addItem({x - 5, y, width, 38, text, engine_.pages().currentPage(), QuestionLayout::FormulaItem});
        engine_.formulaText_ = text;
    }
}

void QuestionRenderer::drawPlainTile(std::string_view runText, bool firstDraw)
{
    Surface& s = engine_.surface();
    s.setBold(true);
    s.setForeColour(kItemColour);
    const int x = s.currentX();
    const int y = s.currentY();
    s.print(runText);
    if (firstDraw)
        engine_.layout().addTile({x, y, s.currentX() - x, 10, std::string(runText), engine_.pages().currentPage()});
    else
        ++redrawnTiles_;
}

void QuestionRenderer::drawRaisedTile(std::string_view runText, bool firstDraw)
{
    Surface& s = engine_.surface();
    QuestionLayout& layout = engine_.layout();
    const int x = s.currentX();
    const int y = s.currentY();
    int width = engine_.inputWidth();
    int height = 15;
    if (firstDraw) {
        layout.addTile({x, y, width, height, std::string(runText), engine_.pages().currentPage()});
    } else if (const int n = layout.tileOfPage(engine_.pages().currentPage(), ++redrawnTiles_)) {
        width = layout.tile(n).width;
        height = layout.tile(n).height;
    }
    const SubjectTileColours colours = subjectTileColours(engine_.course().getSubjectNumber());
    // The frame reaches 3 pixels left of the tile and 1 above and below; e.g. x 100, width 60 and
    // height 15 fill x 97..160 and y-1..y+16.
    s.fillBox(x - 3, y - 1, x + width, y + height + 1, colours.face);
    s.box(x - 3, y - 1, x + width, y + height + 1, VbColours::black);
    s.box(x - 2, y, x + width - 1, y + height, colours.light);
    s.line(x - 2, y + height, x + width - 1, y + height, colours.shadow);
    s.line(x + width - 1, y, x + width - 1, y + height, colours.shadow);
    s.setBold(false);
    // The text is centred on the tile: a width of 60 and text 40 wide start at x + 10. The pen
    // then moves to the tile's right edge.
    s.moveTo(x + (width - markup_.bodyTextWidth(runText)) / 2, y);
    s.print(runText);
    s.moveTo(x + width, y);
}

// --- Fields ---

void QuestionRenderer::drawFieldCode(std::string_view runText, bool firstDraw)
{
    // An empty run counts as letter 0, which makes an answer field of type Other.
    const char letter = runText.empty() ? '\0' : runText.front();
    const bool keyStep = letter == 'K' || letter == 'k';
    // The block's key-step mode follows the latest field code, on redraws too.
    engine_.block_.keyStepAnswering = keyStep;
    Surface& s = engine_.surface();
    if (!firstDraw) {
        const QuestionPages::Page& page = engine_.pages().current();
        if (keyStep) {
            ++redrawnKeySteps_;
            s.setCurrentX(kKeyStepTextX);
        } else if (const int n = page.firstField + redrawnFields_++; n <= page.lastField) {
            s.setCurrentX(engine_.layout().field(n).rect.right + 2);
        }
        return;
    }
    // Fields are made only on the first drawing and only while the engine is active.
    if (!engine_.engineActive())
        return;
    if (keyStep)
        makeKeyStepField();
    else
        makeAnswerField(letter);
}

void QuestionRenderer::makeKeyStepField()
{
    Surface& s = engine_.surface();
    const SessionState& state = session();
    QuestionRunControl& run = engine_.runControl();
    // The tool is brought forward only when auto-open is set or the run mode is not 1.
    if (state.autoOpen || state.runMode != 1) {
        if (run.utilityOpen(QuestionRunControl::kKeyStepsViewer))
            run.focusUtility(QuestionRunControl::kKeyStepsViewer, true);
        else
            run.openUtility(QuestionRunControl::kKeyStepsViewer);
    }
    const int y = s.currentY();
    QuestionLayout::KeyStepField field;
    // Key-step fields span x 28 to 229 and are 17 high, starting at the pen's line.
    field.rect = {28, y, 229, y + 17};
    const int n = engine_.layout().addKeyStepField(field);
    s.setCurrentX(kKeyStepTextX);
    // The picture is placed and the pen moved even when the table is full and no field is made.
    engine_.placePicture("keystpiv.bmp", 5, y);
    if (n == 0)
        return;
    // Only a field that was made extends the page's key-step range and gets the marker.
    engine_.pages().current().lastKeyStepField = n;
    engine_.showMarkerOn(field.rect);
    engine_.drawKeyStepField(n);
}

void QuestionRenderer::makeAnswerField(char letter)
{
    Surface& s = engine_.surface();
    const SessionState& state = session();
    QuestionLayout& layout = engine_.layout();
    AnswerBlock& block = engine_.block_;
    QuestionRunControl& run = engine_.runControl();
    const int x = s.currentX();
    const int y = s.currentY();
    const int type = QuestionLayout::fieldTypeFor(letter);

    // Only the first two fields of a block bring their tool forward.
    if (layout.fieldCount() <= block.firstField && (state.autoOpen || state.runMode != 1)) {
        if (type == QuestionLayout::Number) {
            if (run.utilityOpen(QuestionRunControl::kCalculator))
                run.focusUtility(QuestionRunControl::kCalculator, true);
            else if (!engine_.calculatorDisabled())
                run.openUtility(QuestionRunControl::kCalculator);
        } else if (type == QuestionLayout::Formula) {
            if (engine_.inputWidth() == 160)
                engine_.placePicture("equatico.bmp", 15, y + 10);
            if (run.utilityOpen(QuestionRunControl::kEquationEditor))
                run.focusUtility(QuestionRunControl::kEquationEditor, true);
            else
                run.openUtility(QuestionRunControl::kEquationEditor);
            run.focusUtility(QuestionRunControl::kEquationEditor, false);
        }
    }

    QuestionLayout::AnswerField field;
    int width = engine_.inputWidth();
    int height = 15;
    // In hot-spot field mode the field takes the size of the last framed hot spot in the list;
    // e.g. a frame 40..100 by 20..50 gives a field 60 by 30.
    if (engine_.hotSpotFieldMode()) {
        for (auto h = engine_.hotSpots().rbegin(); h != engine_.hotSpots().rend(); ++h) {
            if (h->framed) {
                width = h->frame.right - h->frame.left;
                height = h->frame.bottom - h->frame.top;
                break;
            }
        }
    }
    // Formula fields are 38 high whatever the hot spot's height.
    if (type == QuestionLayout::Formula)
        height = 38;
    field.rect = {x, y, x + width, y + height};
    field.type = type;
    // The pen moves past the field even when the table is full.
    s.setCurrentX(field.rect.right + 2);
    const int n = layout.addField(field);
    if (n == 0)
        return;
    // A field that was made closes both the block's and the page's range at n.
    block.lastField = n;
    engine_.pages().current().lastField = n;
    engine_.drawField(n);
    engine_.hideFieldMarker();

    if (type == QuestionLayout::Formula) {
        session().formulaFieldActive = kTrue;
        // For a formula field the block's first field is selected before the formula field is
        // attached, and the tools then get the engine's formula text.
        settingUpFormula_ = true;
        engine_.selectField(block.firstField);
        engine_.formulaField().attach();
        engine_.tools().prepareFormulaField(engine_.formulaText());
        settingUpFormula_ = false;
    }
    // Selection goes back to the block's first field unless that field is already current with its
    // marker showing.
    if (engine_.currentField() != block.firstField || !engine_.fieldMarkerShown())
        engine_.selectField(block.firstField);
}
