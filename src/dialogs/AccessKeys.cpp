/*
 * Assigns one unused letter or digit per caption, ignoring case, and tracks the keys taken across
 * calls on the same object.
 */
#include "dialogs/AccessKeys.h"

bool AccessKeys::take(QChar c)
{
    if (!c.isLetterOrNumber())
        return false;
    const QChar key = c.toLower();
    if (used_.contains(key))
        return false;
    used_.insert(key);
    return true;
}

QString AccessKeys::mark(const QString& caption)
{
    int chosen = -1;
    for (int i = 0; i < caption.size() && chosen < 0; ++i) {
        const bool wordStart = i == 0 || !caption[i - 1].isLetterOrNumber();
        if (wordStart && take(caption[i]))
            chosen = i;
    }
    // Second pass, used when no word start is free: with "s" taken, "Save" gets "a" and becomes
    // "S&ave".
    for (int i = 0; i < caption.size() && chosen < 0; ++i)
        if (take(caption[i]))
            chosen = i;

    QString marked;
    marked.reserve(caption.size() + 2);
    for (int i = 0; i < caption.size(); ++i) {
        if (i == chosen)
            marked += QLatin1Char('&');
        marked += caption[i];
        // Doubled so the toolkit shows the ampersand itself. "&" is never chosen as a key, because
        // it fails the letter-or-digit test.
        if (caption[i] == QLatin1Char('&'))
            marked += QLatin1Char('&');
    }
    return marked;
}

QString AccessKeys::literal(const QString& caption)
{
    QString shown = caption;
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return shown;
}
