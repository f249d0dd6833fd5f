#pragma once
#include <QString>
#include <string>

// Plain code page 1252 <-> Unicode, for file names and the system clipboard. Drawing the program's
// special number codes (superscripts, algebra letters, ...) is DisplayText's job, not this one's.
QString cp1252ToUnicode(const std::string& bytes);
// Characters outside code page 1252 become '?'.
std::string unicodeToCp1252(const QString& text);
// Whether the character has a byte of its own in code page 1252 (and so survives a file of it).
bool cp1252CanHold(char16_t character);
