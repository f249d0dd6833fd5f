/*
 * Reads and writes the drag payload held in the session record. Every value passes through the
 * tagged-line format, so dragging, pasting and the notepad's display share one encoding.
 */
#include "tools/ToolDragPayload.h"
#include "core/SessionState.h"
#include "tools/ToolClipboardText.h"
#include <cstdint>
#include <limits>

namespace ToolDragPayload {

void set(int flags, std::string_view value)
{
    // Flags are narrowed to 16 bits; takeFromToolText rejects anything above 32767 before calling
    // here.
    session().dragFlags = static_cast<std::int16_t>(flags);
    session().dragValue = std::string(value);
}

void clear() { set(0, {}); }

// Zero flags mean no payload, which is why clear sets zero.
bool active() { return session().dragFlags != 0; }

std::string asToolText()
{
    // The flags are a 16-bit field: read them back unsigned so that no minus sign ever appears.
    return ToolClipboardText::make(static_cast<std::uint16_t>(session().dragFlags), session().dragValue);
}

bool takeFromToolText(std::string_view clipboardText)
{
    const auto tool = ToolClipboardText::parse(clipboardText);
    // A value is cut only after the flags pass, so a rejected line leaves the old payload
    // untouched.
    if (!tool || tool->flags > std::numeric_limits<std::int16_t>::max())
        return false;
    set(tool->flags, std::string_view(tool->value).substr(0, kPasteLength));
    return true;
}

}

std::string dragDisplayText() { return decodeToolText(ToolDragPayload::asToolText()); }
