#pragma once
#include <QAccessible>
#include <QString>
#include <QStringList>
#include "support/QStringPrinter.h"
#include <vector>

class QObject;

// Reading a window the way assistive technology does, through QAccessible only.
namespace accessibleTree {
QAccessibleInterface* of(QObject* object);
// Every child of an interface, in order.
std::vector<QAccessibleInterface*> children(QAccessibleInterface* iface);
// The first descendant with the role and name (any name when `name` is null); null when none.
QAccessibleInterface* find(QAccessibleInterface* root, QAccessible::Role role, const QString& name = QString());
// The descendants with a role, in tree order.
std::vector<QAccessibleInterface*> all(QAccessibleInterface* root, QAccessible::Role role);
QStringList names(const std::vector<QAccessibleInterface*>& ifaces);
// The whole text of a text interface (empty when the interface has none).
QString text(QAccessibleInterface* iface);
// Carries out an action through the action interface; false when the interface has no such action.
bool act(QAccessibleInterface* iface, const QString& action);
// One line per interface, indented by depth: role, name, and the states that matter to a pupil.
QString dump(QAccessibleInterface* root);
} // namespace accessibleTree
