#pragma once
#include "questions/QuestionLayout.h"
#include "tools/ToolClipboardText.h"
#include <optional>
#include <string>

// What the question page hands out: the value of an answer field (copied, cut or dragged away) and
// the value of a draggable item or word tile picked up from the page, in the tools' payload form.
namespace FieldCopy {

// Nothing for an empty field. Number fields give their number (without pounds sign) and, with a
// unit, the number, "," and the unit code, or the unit code alone.
std::optional<ToolClipboardText> fieldValue(const QuestionLayout::AnswerField& field, char decimalSeparator);

struct PickedUp {
    ToolClipboardText payload;
    std::string unitCode;   // the unit whose drag icon shows; empty for the picture-card icon
};

// A draggable item: formulas as they are; a number with a unit after or before it (12cm, £12,
// -£12); a unit on its own (cm, centimetres, £).
PickedUp pickUpItem(const QuestionLayout::DragItem& item, char decimalSeparator);
// A word tile carries its text for letter fields.
PickedUp pickUpTile(const QuestionLayout::WordTile& tile);

}
