/*
 * Connects the question page to the equation editor that the engine's tools provide. attach
 * registers this object as the editor's field port, and the editor then calls back through
 * formulaSurface, formulaFieldClip, saveFEData and updateFormulae to draw into and store the
 * current formula field. The operations that use the editor first check that the tools return one;
 * with none, clear falls back to the tools' wipeOut and the others do nothing. editableField is
 * the shared gate for clipping, saving and reloading.
 */
#include "questions/QuestionFormulaField.h"
#include "core/SessionState.h"
#include "questions/AnswerText.h"
#include "questions/QuestionEngine.h"
#include "questions/QuestionTools.h"
#include "tools/FormulaEditor.h"

QuestionFormulaField::QuestionFormulaField(QuestionEngine& engine) : engine_(engine) {}

// The editor outlives every question window: it must not keep drawing into a page that is gone.
QuestionFormulaField::~QuestionFormulaField()
{
    // Unhooks only when the editor still points at this page, since another page may have attached
    // since.
    if (FormulaEditor* e = editor(); e && e->fieldPort() == this)
        e->setFieldPort(nullptr);
}

FormulaEditor* QuestionFormulaField::editor() const { return engine_.tools().equationEditor(); }

void QuestionFormulaField::attach()
{
    if (FormulaEditor* e = editor())
        e->setFieldPort(this);
}

bool QuestionFormulaField::blockHasFormulaField() const
{
    const QuestionLayout& layout = engine_.layout();
    // The scan runs from the block's first field to the layout's last field; fields numbered below
    // firstField are not considered.
    for (int n = engine_.block().firstField; n <= layout.fieldCount(); ++n)
        if (layout.field(n).type == QuestionLayout::Formula)
            return true;
    return false;
}

void QuestionFormulaField::activated(bool active)
{
    // Does nothing unless the session marks a formula field as active.
    if (session().formulaFieldActive != kTrue)
        return;
    FormulaEditor* e = editor();
    if (!e)
        return;
    if (active) {
        // Of the docked page and its floating copy, the one the pupil works in with a formula
        // field gets the editor's work.
        if (blockHasFormulaField())
            attach();
        e->selectLastCellSelected();
    } else {
        e->removeLastCellSelected();
    }
}

void QuestionFormulaField::typeKey(int key)
{
    if (FormulaEditor* e = editor(); e && engine_.tools().equationEditorShowing())
        e->keyPress(key);
}

void QuestionFormulaField::keyDown(int keyCode)
{
    if (FormulaEditor* e = editor(); e && engine_.tools().equationEditorShowing())
        e->keyDown(keyCode);
}

void QuestionFormulaField::clear()
{
    if (FormulaEditor* e = editor()) {
        // Attaching first makes the editor hand the cleared expression back to this page, not to
        // the page last attached.
        attach();
        e->clear();
    } else {
        engine_.tools().wipeOut();
    }
}

int QuestionFormulaField::editableField() const
{
    const int n = engine_.currentField();
    const QuestionLayout& layout = engine_.layout();
    const AnswerBlock& block = engine_.block();
    // Returns 0 in several cases: the answer is shown, key-step answering is on, n is below the
    // block's first field, or the layout has no field n (as with an initial current field of -5).
    if (engine_.answerShown() || block.keyStepAnswering || n < block.firstField || !layout.hasField(n))
        return 0;
    return layout.field(n).type == QuestionLayout::Formula ? n : 0;
}

void QuestionFormulaField::setOutPutClip()
{
    const int n = engine_.currentField();
    if (!engine_.layout().hasField(n))
        return;
    const QuestionLayout::Rect& r = engine_.layout().field(n).rect;
    // The clip leaves out the one-pixel left and top border: a field from (10,20) to (50,40) gives
    // a clip from (11,21) to (50,40).
    clip_ = QRect(QPoint(r.left + 1, r.top + 1), QPoint(r.right, r.bottom));
}

Surface* QuestionFormulaField::formulaSurface() { return &engine_.surface(); }

std::optional<QRect> QuestionFormulaField::formulaFieldClip()
{
    if (editableField() == 0)
        return std::nullopt;
    setOutPutClip();
    return clip_;
}

bool QuestionFormulaField::lastPageShown() { return engine_.onLastPage(); }

void QuestionFormulaField::saveFEData(const std::string& rawData)
{
    const int n = editableField();
    if (n == 0)
        return;
    // An empty expression leaves the field empty, so that it counts as not filled in.
    engine_.layout().field(n).text = rawData.empty() ? std::string() : rawData + " ";
    if (changed_)
        changed_();
}

void QuestionFormulaField::updateFormulae()
{
    FormulaEditor* e = editor();
    if (!e)
        return;
    attach();
    // The editor receives the stored text with its cursor marker removed; with no editable field,
    // the editor only redraws.
    if (const int n = editableField())
        e->setExternalData(AnswerText::withoutCursor(engine_.layout().field(n).text), true, false, true);
    else
        e->redraw();
}
