#pragma once
#include <QString>
#include <Qt>

// The character the calculator's key handler receives for a key typed on the keyboard: the typed
// character itself, Enter 13, Escape 27, and Ctrl+C, Ctrl+V and Ctrl+Y as their control codes
// 3, 22 and 25. 0 for keys that send nothing.
int calculatorKeyCode(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text);
