/*
 * Maps a Qt key event to the key handler's character code. Ctrl combinations are checked first,
 * then Enter and Escape, then the typed text.
 */
#include "tools/CalculatorKeyboard.h"
#include "tools/CalculatorEngine.h"

int calculatorKeyCode(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text)
{
    if (modifiers & Qt::ControlModifier) {
        switch (qtKey) {
        case Qt::Key_C: return CalculatorEngine::kKeyCtrlC;
        case Qt::Key_V: return CalculatorEngine::kKeyCtrlV;
        case Qt::Key_Y: return CalculatorEngine::kKeyCtrlY;
        default: return 0;
        }
    }
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return CalculatorEngine::kKeyEnter;
    case Qt::Key_Escape: return CalculatorEngine::kKeyEscape;
    default: break;
    }
    if (text.size() != 1)
        return 0;
    const char16_t c = text.at(0).unicode();
    // Only printable ASCII passes; other characters, and text of more or fewer than one character,
    // give 0.
    return c >= 32 && c < 127 ? static_cast<int>(c) : 0;
}
