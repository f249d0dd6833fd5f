#pragma once
#include <QAccessible>
#include <QRect>
#include <QString>
#include <QStringList>
#include <utility>

// One thing a pupil can read or use on a drawn surface (a menu line, a word, a button drawn in a
// picture, an answer field), as assistive technology is told about it. Rectangles are in the
// widget's own pixels; actions are the standard names of QAccessibleActionInterface.
struct AccessiblePart {
    AccessiblePart() = default;
    AccessiblePart(QAccessible::Role role, QString name, QString description, QString text, QRect rect)
        : role(role), name(std::move(name)), description(std::move(description)), text(std::move(text)), rect(rect)
    {
    }

    QAccessible::Role role = QAccessible::StaticText;
    QString name;
    QString description;
    // The readable text of text parts (the name is then a short label, or empty).
    QString text;
    QRect rect;
    QAccessible::State state;
    QStringList actions;
    // Table cells only: where the cell stands (0-based); -1 elsewhere.
    int row = -1;
    int column = -1;

    bool hasText() const
    {
        return role == QAccessible::StaticText || role == QAccessible::EditableText ||
               role == QAccessible::Paragraph || role == QAccessible::Document;
    }
};
