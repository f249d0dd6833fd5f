/*
 * Turns what is on the question page into clipboard/drag payloads: a flags word that says what
 * kind of value it is, plus the value text. Answer fields give formula, letter or picture text as
 * they stand. Number fields give their leading number, joined by "," to the unit marker when there
 * is one. Draggable items are split into a number and a unit code, and the side of the number the
 * unit stood on is kept in the code.
 */
#include "questions/FieldCopy.h"
#include "questions/AnswerText.h"
#include "tools/NumberTexts.h"
#include "tools/UnitCodes.h"

using AnswerText::withoutCursor;

namespace {
// Accepts both the given decimal separator and '.', so a number written either way counts.
bool startsNumber(char c, char separator) { return (c >= '0' && c <= '9') || c == separator || c == '.' || c == '-'; }

} // namespace

namespace FieldCopy {

// An empty field, or a number field with neither a number nor a unit, gives nothing.
std::optional<ToolClipboardText> fieldValue(const QuestionLayout::AnswerField& field, char decimalSeparator)
{
    using namespace ToolTextFlags;
    if (field.text.empty())
        return std::nullopt;
    switch (field.type) {
    case QuestionLayout::Formula:
        return ToolClipboardText{Formula, withoutCursor(field.text)};
    case QuestionLayout::Letter:
        return ToolClipboardText{Letter, field.text};
    case QuestionLayout::Picture:
        return ToolClipboardText{Picture, field.text};
    default:
        break;
    }
    std::string_view text = field.text;
    // The longer, negative prefix is tried first. Either way, only the leading currency text is
    // dropped.
    for (std::string_view pounds : {"-\xA3", "\xA3"})
        if (text.substr(0, pounds.size()) == pounds) {
            text.remove_prefix(pounds.size());
            break;
        }
    ToolClipboardText tool;
    tool.value = leadingNumberText(text, ExponentLetter::Ends, decimalSeparator);
    tool.flags = tool.value.empty() ? 0 : Number;
    if (!field.unitMarker.empty()) {
        // Example: text "12cm " with marker ">cm" gives "12,>cm" flagged Number|Unit; a field
        // holding only a unit gives the marker alone, flagged Unit.
        tool.value = tool.value.empty() ? field.unitMarker : tool.value + "," + field.unitMarker;
        tool.flags |= Unit;
    }
    if (tool.flags == 0)
        return std::nullopt;
    return tool;
}

PickedUp pickUpItem(const QuestionLayout::DragItem& item, char decimalSeparator)
{
    using namespace ToolTextFlags;
    const std::string& text = item.text;
    if (item.kind == QuestionLayout::FormulaItem)
        return {{Formula, text}, {}};
    // A negative prefix-currency item starts with '-' but is sent on to the prefix-unit scan below
    // instead.
    if (!text.empty() && startsNumber(text.front(), decimalSeparator) && text.rfind("-\xA3", 0) != 0) {
        const std::string number = leadingNumberText(text, ExponentLetter::Ends, decimalSeparator);
        const std::string rest = text.substr(number.size());
        if (rest.empty())
            return {{Number, number}, {}};
        // A long name such as centimetres becomes its symbol, as it does for a unit on its own.
        const std::string code = unitCodeFromName(">" + rest);
        // The unit code is sent both inside the payload and on its own, so the drag icon can show
        // it.
        return {{Number | Unit, number + "," + code}, code};
    }
    // Scans for the first character that can start a number, starting after the first character;
    // everything before it is a prefix unit, and the rest is the number.
    for (std::size_t i = 1; i < text.size(); ++i)
        if (startsNumber(text[i], decimalSeparator)) {
            const std::string code = "<" + unitCodeFromName(text.substr(0, i));
            return {{Number | Unit, text.substr(i) + "," + code}, code};
        }
    const bool pounds = text == "\xA3" || text == "-\xA3";
    // With no number anywhere, the currency forms count as prefix units and every other name as a
    // suffix unit.
    const std::string code = unitCodeFromName((pounds ? "<" : ">") + text);
    return {{Unit, code}, code};
}

PickedUp pickUpTile(const QuestionLayout::WordTile& tile) { return {{ToolTextFlags::Letter, tile.text}, {}}; }

}
