#pragma once
#include <QLocale>

// The locale's decimal separator: the character between "0" and "5" in the locale's text for 0.5.
char decimalSeparatorOf(const QLocale& locale = QLocale::system());
