/*
 * Sets up an invisible key that never takes focus, that screen readers name and that the mouse
 * passes through.
 */
#include "tools/CalculatorKeyButton.h"

CalculatorKeyButton::CalculatorKeyButton(const QString& name, QWidget* parent) : QAbstractButton(parent)
{
    setAccessibleName(name);
    setText(name);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}
