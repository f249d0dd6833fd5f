/*
 * Formats 0.5 in the locale and returns the character between its '0' and '5', or '.' when that
 * pattern or a one-byte character is missing.
 */
#include "platform/DecimalSeparator.h"

char decimalSeparatorOf(const QLocale& locale)
{
    const QString text = locale.toString(0.5);
    const qsizetype zero = text.indexOf(QLatin1Char('0'));
    const qsizetype five = text.indexOf(QLatin1Char('5'));
    if (zero >= 0 && five == zero + 2) {
        const QChar sep = text.at(zero + 1);
        if (sep.unicode() < 0x100)
            return static_cast<char>(sep.unicode());
    }
    return '.';
}
