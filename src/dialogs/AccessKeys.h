#pragma once
#include <QSet>
#include <QString>

// Hands out access keys ("&" marks) for the captions of one window. The captions come from the
// translatable program texts, so fixed marks would clash as soon as the wording changes; each
// caption gets the first word-initial letter still free, else any free letter or digit.
class AccessKeys {
public:
    // The caption ready for a button, label or tab: a literal "&" is doubled, and the chosen key
    // is marked. A caption with no free letter keeps no access key.
    QString mark(const QString& caption);
    // The caption shown as it is, with no access key (a literal "&" doubled): OK and Cancel,
    // which Enter and Escape already reach, and frame titles.
    static QString literal(const QString& caption);
    // Reserves a key so that no caption takes it (a key the window handles itself).
    void reserve(QChar key) { used_.insert(key.toLower()); }

private:
    QSet<QChar> used_;
    bool take(QChar c);
};
