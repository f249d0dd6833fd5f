#pragma once
#include <string>
#include <string_view>

// The value being dragged inside the program lives in the session record (dragFlags, dragValue),
// laid out like the value of a ToolClipboardText with the same flags. These are the rules every
// drag source, drop target and Paste follows.
namespace ToolDragPayload {

// Pastes longer than this are cut before they reach a field.
constexpr std::size_t kPasteLength = 999;

void set(int flags, std::string_view value);
// After every drop on the calculator or a question, accepted or not.
void clear();
bool active();

// The payload as a tagged line (what a drag carries to other programs).
std::string asToolText();

// Paste as the calculator and the question window do it: a tagged clipboard line becomes the
// payload (value cut to kPasteLength). Plain text, or flags that do not fit the payload's 16 bits,
// change nothing and give false.
bool takeFromToolText(std::string_view clipboardText);

}

// decodeToolText of the payload (the notepad shows a dropped value this way).
std::string dragDisplayText();
