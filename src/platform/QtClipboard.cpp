/*
 * Converts at the clipboard edge between the program's code-page-1252 bytes and Qt's Unicode text.
 * Without an application clipboard, setting does nothing and reading gives empty text.
 */
#include "platform/QtClipboard.h"
#include "platform/Cp1252.h"
#include <QClipboard>
#include <QGuiApplication>

void QtClipboard::setText(const std::string& text)
{
    if (auto* cb = QGuiApplication::clipboard())
        cb->setText(cp1252ToUnicode(text));
}

std::string QtClipboard::text() const
{
    if (auto* cb = QGuiApplication::clipboard())
        return unicodeToCp1252(cb->text());
    return {};
}

QString QtClipboard::unicodeText() const
{
    if (auto* cb = QGuiApplication::clipboard())
        return cb->text();
    return {};
}
