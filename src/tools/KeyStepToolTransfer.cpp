/*
 * Hands key steps on as free text. The clipboard line and the drag payload both tag the title with
 * the free-text flag, and startDrag begins a drag showing the program's number icon.
 */
#include "tools/KeyStepToolTransfer.h"
#include "tools/ToolClipboardText.h"
#include "tools/ToolDrag.h"
#include "tools/ToolDragPayload.h"

std::string KeyStepToolTransfer::clipboardText(const std::string& title) const
{
    return ToolClipboardText::make(ToolTextFlags::FreeText, title);
}

void KeyStepToolTransfer::armDrag(const std::string& title) { ToolDragPayload::set(ToolTextFlags::FreeText, title); }

void KeyStepToolTransfer::startDrag(QWidget* source)
{
    // Without a source widget no drag is started.
    if (source)
        ToolDrag::start(source, ToolDrag::programIcon(ToolDrag::kNumberIcon));
}
