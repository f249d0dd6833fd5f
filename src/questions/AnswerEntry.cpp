/*
 * Turns the pupil's keys, clipboard actions and drops into edits of the question's answer fields
 * or of its block's key-step field, always through the QuestionEngine, which holds the layout and
 * the block and does the drawing. Handlers check the engine's state (busy, answers allowed, block
 * open and waiting, last page) before changing anything, and while the formula field is active
 * they hand keys to the formula editor. Copying takes two steps: a prepare call fills copyText_
 * from a field or a key step, and copyField puts it on the clipboard. Cut, clear and paste act on
 * pasteTarget_, which the key handlers set from keyTarget and which editMenu reads.
 */
#include "questions/AnswerEntry.h"
#include "core/SessionState.h"
#include "platform/ClipboardPort.h"
#include "questions/FieldCopy.h"
#include "questions/FieldDrop.h"
#include "questions/FieldEditing.h"
#include "questions/QuestionEngine.h"
#include "questions/QuestionFormulaField.h"
#include "questions/QuestionTools.h"
#include "tools/ToolClipboardText.h"
#include "tools/ToolDragPayload.h"

namespace {
// The payload flags each field type takes from the clipboard.
int acceptedFlags(int type)
{
    using namespace ToolTextFlags;
    switch (type) {
    case QuestionLayout::Number:
        return Number | Unit;
    case QuestionLayout::Picture:
        return Picture;
    case QuestionLayout::Formula:
        return Formula;
    // Letter fields and any other type take letter text.
    default:
        return Letter;
    }
}
} // namespace

AnswerEntry::AnswerEntry(QuestionEngine& engine)
    : engine_(engine)
{
}

int AnswerEntry::fieldHelpTopic(int fieldType)
{
    switch (fieldType) {
    case QuestionLayout::Letter:
        return 259;
    case QuestionLayout::Picture:
        return 251;
    case QuestionLayout::Formula:
        return 249;
    default:
        return 258;
    }
}

bool AnswerEntry::fieldInBlock(int n) const
{
    // No answer field is editable while the block is answered with a key step. Otherwise the
    // block's fields are those from its first field onward that the layout has.
    return !engine_.block().keyStepAnswering && n >= engine_.block().firstField && engine_.layout().hasField(n);
}

int AnswerEntry::blockKeyStepField() const { return engine_.blockKeyStepField(); }

bool AnswerEntry::blockFilled() const
{
    const QuestionLayout& layout = engine_.layout();
    const int first = engine_.block().firstField;
    // A block with no fields is not filled, and any field that is empty or only the single cursor
    // space leaves it unfilled.
    if (layout.fieldCount() < first)
        return false;
    for (int n = first; n <= layout.fieldCount(); ++n) {
        const std::string& text = layout.field(n).text;
        if (text.empty() || text == " ")
            return false;
    }
    return true;
}

bool AnswerEntry::neutralButtonSubmits() const
{
    // Submits only while an open block waits and the engine is idle. A key-step block on the last
    // page needs a non-empty key-step field; an ordinary block needs every field filled, the last
    // page and no answer shown.
    if (!engine_.block().open || !engine_.waitingForAnswer() || engine_.engineBusy())
        return false;
    if (engine_.block().keyStepAnswering && engine_.onLastPage()) {
        const int k = blockKeyStepField();
        return k != 0 && !engine_.layout().keyStepField(k).text.empty();
    }
    return blockFilled() && engine_.onLastPage() && !engine_.answerShown();
}

void AnswerEntry::pressNeutralButton()
{
    if (neutralButtonSubmits())
        engine_.submit();
}

bool AnswerEntry::mayEditCurrent() const
{
    return engine_.mayEnterAnswers() && fieldInBlock(engine_.currentField());
}

bool AnswerEntry::mayTakeValues() const
{
    // This is stricter than mayEditCurrent: clipboard and dropped values are taken only on the
    // last page of an open, waiting block with no answer shown.
    return !engine_.engineBusy() && engine_.block().open && engine_.waitingForAnswer() && engine_.onLastPage() &&
           !engine_.answerShown();
}

bool AnswerEntry::typeKey(char key)
{
    // While the engine is busy, every key is reported as handled and does nothing.
    if (engine_.engineBusy())
        return true;
    // The equation editor has the keys of a formula field; Enter must not submit half a formula.
    if (session().formulaFieldActive == kTrue) {
        if (key != kEnter)
            engine_.formulaField().typeKey(static_cast<unsigned char>(key));
        return true;
    }
    // Returning false leaves the key unhandled when answers may not be entered.
    if (!engine_.mayEnterAnswers())
        return false;
    switch (key) {
    case kCopy:
        copyKey();
        return true;
    case kCut:
        // Cut copies the target and then clears it. Clearing rechecks mayTakeValues, so outside an
        // answerable block a cut only copies.
        copyKey();
        pasteTarget_ = keyTarget();
        clearField();
        return true;
    case kClear:
        pasteTarget_ = keyTarget();
        clearField();
        return true;
    case kPaste:
        pasteTarget_ = keyTarget();
        pasteField();
        return true;
    case kEnter:
        enter();
        return true;
    case kBackspace:
        // Backspace works when the key is released; its press is the page's all the same.
        return true;
    default:
        break;
    }
    // Other keys reach only an editable ordinary field. Formula and picture fields ignore them,
    // letter fields take letters, and number fields and any other type follow the number rules
    // with the session's decimal separator.
    if (engine_.block().keyStepAnswering || !mayEditCurrent())
        return true;
    const int n = engine_.currentField();
    QuestionLayout::AnswerField& field = engine_.layout().field(n);
    bool changed = false;
    switch (field.type) {
    case QuestionLayout::Formula:
    case QuestionLayout::Picture:
        break;
    case QuestionLayout::Letter:
        changed = FieldEditing::typeLetterKey(field, key);
        break;
    default:
        changed = FieldEditing::typeNumberKey(field, key, session().decimalSeparator);
        break;
    }
    if (changed)
        engine_.drawField(n);
    return true;
}

void AnswerEntry::enter()
{
    // Enter submits once the key-step field, or every block field, is filled; otherwise it only
    // redraws the target.
    if (engine_.block().keyStepAnswering) {
        const int k = blockKeyStepField();
        if (k != 0 && !engine_.layout().keyStepField(k).text.empty())
            engine_.submit();
        else
            engine_.drawKeyStepField(k);
        return;
    }
    if (blockFilled())
        engine_.submit();
    else
        engine_.drawField(engine_.currentField());
}

AnswerEntry::PasteTarget AnswerEntry::keyTarget() const
{
    // A key-step block targets its key-step field, whose number may be 0; otherwise the target is
    // the current field.
    if (engine_.block().keyStepAnswering)
        return {PasteTarget::KeyStep, blockKeyStepField()};
    return {PasteTarget::Field, engine_.currentField()};
}

void AnswerEntry::copyKey()
{
    // Copying by key never sets a drag payload.
    const PasteTarget from = keyTarget();
    if (from.kind == PasteTarget::KeyStep)
        prepareFromKeyStep(from.n);
    else
        prepareFromField(from.n, false);
    copyField();
}

bool AnswerEntry::formulaKeyDown(int keyCode)
{
    // Returns true while busy or when the formula editor takes the key code; false leaves the key
    // to others.
    if (engine_.engineBusy())
        return true;
    if (session().formulaFieldActive != kTrue)
        return false;
    engine_.formulaField().keyDown(keyCode);
    return true;
}

void AnswerEntry::backspace()
{
    if (engine_.block().keyStepAnswering || session().formulaFieldActive == kTrue || !mayEditCurrent())
        return;
    const int n = engine_.currentField();
    QuestionLayout::AnswerField& field = engine_.layout().field(n);
    // Formula fields change only through their editor, so backspace and delete skip them.
    if (field.type != QuestionLayout::Formula && FieldEditing::backspaceKey(field, session().decimalSeparator))
        engine_.drawField(n);
}

void AnswerEntry::deleteKey()
{
    if (engine_.block().keyStepAnswering || session().formulaFieldActive == kTrue || !mayEditCurrent())
        return;
    const int n = engine_.currentField();
    QuestionLayout::AnswerField& field = engine_.layout().field(n);
    if (field.type != QuestionLayout::Formula && FieldEditing::deleteKey(field))
        engine_.drawField(n);
}

void AnswerEntry::nextField() { moveBy(1); }

void AnswerEntry::previousField() { moveBy(-1); }

void AnswerEntry::moveBy(int step)
{
    if (!engine_.mayEnterAnswers() || engine_.block().keyStepAnswering)
        return;
    const int first = engine_.block().firstField;
    const int last = engine_.layout().fieldCount();
    if (last < first)
        return;
    const int current = engine_.currentField();
    // Moves wrap within firstField..fieldCount. With fields 3..5, +1 from 5 gives 3 and -1 from 3
    // gives 5, while a current field outside the range goes to the first.
    int n = current < first || current > last ? first : current + step;
    if (n > last)
        n = first;
    if (n < first)
        n = last;
    engine_.selectField(n);
}

// --- clipboard and drops ---

void AnswerEntry::prepareFromField(int n, bool withPayload)
{
    // Clearing first means a failed prepare leaves nothing to copy, which turns off Copy, Cut and
    // Clear in editMenu.
    copyText_.clear();
    if (!engine_.layout().hasField(n))
        return;
    const auto tool = FieldCopy::fieldValue(engine_.layout().field(n), session().decimalSeparator);
    if (!tool)
        return;
    copyText_ = tool->text();
    // With withPayload set, the field's flags and value also become the drag payload.
    if (withPayload)
        ToolDragPayload::set(tool->flags, tool->value);
}

void AnswerEntry::prepareFromKeyStep(int k)
{
    copyText_.clear();
    if (k < 1 || k > engine_.layout().keyStepFieldCount())
        return;
    const std::string& text = engine_.layout().keyStepField(k).text;
    // Key-step text goes out as free text, the flag that dropAt and editMenu require for a
    // key-step target.
    if (!text.empty())
        copyText_ = ToolClipboardText::make(ToolTextFlags::FreeText, text);
}

void AnswerEntry::copyField()
{
    if (!copyText_.empty() && engine_.services().clipboard)
        engine_.services().clipboard->setText(copyText_);
}

void AnswerEntry::cutField()
{
    copyField();
    clearField();
}

void AnswerEntry::clearField()
{
    if (!mayTakeValues())
        return;
    if (pasteTarget_.kind == PasteTarget::KeyStep) {
        // Only the block's own key-step field may be cleared. Clearing an answer field also drops
        // its unit marker and, for a formula, empties the editor.
        if (pasteTarget_.n == 0 || pasteTarget_.n != blockKeyStepField())
            return;
        engine_.layout().keyStepField(pasteTarget_.n).text.clear();
        engine_.drawKeyStepField(pasteTarget_.n);
    } else if (pasteTarget_.kind == PasteTarget::Field && fieldInBlock(pasteTarget_.n)) {
        QuestionLayout::AnswerField& field = engine_.layout().field(pasteTarget_.n);
        field.text.clear();
        field.unitMarker.clear();
        engine_.drawField(pasteTarget_.n);
        if (field.type == QuestionLayout::Formula)
            engine_.formulaField().clear();
    }
}

void AnswerEntry::pasteField()
{
    // The clipboard must parse as tool text, and the session's drag value is then what gets
    // pasted. After a successful parse the payload is cleared whichever target is set.
    if (!engine_.services().clipboard ||
        !ToolDragPayload::takeFromToolText(engine_.services().clipboard->text()))
        return;
    if (pasteTarget_.kind == PasteTarget::KeyStep) {
        if (mayTakeValues() && pasteTarget_.n != 0 && pasteTarget_.n == blockKeyStepField()) {
            engine_.layout().keyStepField(pasteTarget_.n).text = session().dragValue;
            engine_.drawKeyStepField(pasteTarget_.n);
        }
        ToolDragPayload::clear();
    } else if (pasteTarget_.kind == PasteTarget::Field) {
        putPayload(pasteTarget_.n);
    } else {
        ToolDragPayload::clear();
    }
}

void AnswerEntry::putPayload(int n)
{
    // The field is selected before the value goes in, and FieldDrop decides whether the value
    // suits it. The payload is cleared whether or not it was taken.
    if (mayTakeValues() && fieldInBlock(n)) {
        engine_.selectField(n);
        QuestionLayout::AnswerField& field = engine_.layout().field(n);
        if (FieldDrop::putValue(field, session().dragFlags, session().dragValue, session().decimalSeparator)) {
            engine_.drawField(n);
            // The editor takes the formula into its grid for editing and draws it into the field.
            if (field.type == QuestionLayout::Formula)
                engine_.formulaField().updateFormulae();
        }
    }
    ToolDragPayload::clear();
}

void AnswerEntry::dropAt(int x, int y)
{
    // A key-step block takes only free text dropped inside its key-step field's rect. Otherwise
    // the drop point is looked up among the fields from the block's first to the current page's
    // last.
    const int flags = session().dragFlags;
    if (mayTakeValues()) {
        if (engine_.block().keyStepAnswering) {
            const int k = blockKeyStepField();
            if (k != 0 && (flags & ToolTextFlags::FreeText) && engine_.layout().keyStepField(k).rect.contains(x, y)) {
                engine_.layout().keyStepField(k).text = session().dragValue;
                engine_.drawKeyStepField(k);
                engine_.showMarkerOn(engine_.layout().keyStepField(k).rect);
            }
        } else {
            const int last = engine_.pages().current().lastField;
            const int n = engine_.layout().fieldAt(x, y, engine_.block().firstField, last);
            if (n != 0) {
                QuestionLayout::AnswerField& field = engine_.layout().field(n);
                switch (field.type) {
                case QuestionLayout::Formula:
                case QuestionLayout::Number:
                case QuestionLayout::Letter:
                    putPayload(n);
                    break;
                default:
                    // Other field types, picture fields among them, take only a picture payload
                    // that FieldDrop accepts as a hot-spot number, stored as the field's text.
                    if ((flags & ToolTextFlags::Picture) && FieldDrop::isHotSpotNumber(session().dragValue)) {
                        engine_.selectField(n);
                        field.text = session().dragValue;
                        engine_.drawField(n);
                    }
                    break;
                }
            }
        }
    }
    ToolDragPayload::clear();
}

AnswerEntry::EditMenu AnswerEntry::editMenu(const std::string& clipboardText) const
{
    // Copy needs prepared text, and Cut also needs an answerable block. Paste needs the clipboard
    // to carry a flag the target accepts, which is free text for the key step. Clear follows Cut,
    // and with no valid target only Copy can be on.
    EditMenu menu;
    menu.copy = !copyText_.empty();
    const bool editable = mayTakeValues();
    if (pasteTarget_.kind == PasteTarget::KeyStep) {
        menu.paste = editable && pasteTarget_.n != 0 && pasteTarget_.n == blockKeyStepField() &&
                     toolTextHasFlag(clipboardText, ToolTextFlags::FreeText);
        menu.cut = editable && !copyText_.empty();
    } else if (pasteTarget_.kind == PasteTarget::Field && fieldInBlock(pasteTarget_.n)) {
        const int type = engine_.layout().field(pasteTarget_.n).type;
        menu.paste = editable && toolTextHasFlag(clipboardText, acceptedFlags(type));
        menu.cut = editable && !copyText_.empty();
    }
    menu.clear = menu.cut;
    return menu;
}
