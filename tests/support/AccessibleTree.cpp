/*
 * Reads a window's accessibility tree through QAccessible alone. children lists an interface's
 * children and leaves out any that are null. all walks that list depth first, each node before its
 * own children, with the root itself left out. find and names build on all, and dump prints the
 * same walk as indented lines. Each helper takes a null interface and returns an empty or false
 * result.
 */
#include "support/AccessibleTree.h"
#include <QAccessibleInterface>

namespace accessibleTree {

QAccessibleInterface* of(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

std::vector<QAccessibleInterface*> children(QAccessibleInterface* iface)
{
    std::vector<QAccessibleInterface*> found;
    // A null interface has no children, so every walk built on this ends at once.
    if (!iface)
        return found;
    for (int i = 0; i < iface->childCount(); ++i)
        if (QAccessibleInterface* child = iface->child(i))
            found.push_back(child);
    return found;
}

namespace {
// The root is never tested against the role. Matches are found in pre-order: a node, then all of
// its descendants, then its next sibling.
void collect(QAccessibleInterface* root, QAccessible::Role role, std::vector<QAccessibleInterface*>& found)
{
    for (QAccessibleInterface* child : children(root)) {
        if (child->role() == role)
            found.push_back(child);
        collect(child, role, found);
    }
}

void dumpInto(QAccessibleInterface* iface, int depth, QString& out)
{
    // Only the listed states are printed, and they are printed in a fixed order; "editable" is
    // printed only when the text is not also read-only.
    const QAccessible::State s = iface->state();
    QStringList states;
    if (s.focused)
        states << QStringLiteral("focused");
    if (s.disabled)
        states << QStringLiteral("unavailable");
    if (s.checked)
        states << QStringLiteral("checked");
    if (s.checkStateMixed)
        states << QStringLiteral("partly checked");
    if (s.selected)
        states << QStringLiteral("selected");
    if (s.editable && !s.readOnly)
        states << QStringLiteral("editable");
    // The role is printed in hex and the name is cut to 60 characters, with line breaks turned
    // into "|". A focused push button named OK at depth 1 gives "  2b OK [focused]".
    out += QString(depth * 2, QLatin1Char(' ')) + QString::number(iface->role(), 16) + QLatin1Char(' ') +
           iface->text(QAccessible::Name).left(60).replace(QLatin1Char('\n'), QLatin1Char('|'));
    if (!states.isEmpty())
        out += QStringLiteral(" [") + states.join(QStringLiteral(", ")) + QLatin1Char(']');
    out += QLatin1Char('\n');
    for (QAccessibleInterface* child : children(iface))
        dumpInto(child, depth + 1, out);
}
} // namespace

QAccessibleInterface* find(QAccessibleInterface* root, QAccessible::Role role, const QString& name)
{
    // A null name matches any name, while an empty but non-null name matches only an empty name.
    for (QAccessibleInterface* candidate : all(root, role))
        if (name.isNull() || candidate->text(QAccessible::Name) == name)
            return candidate;
    return nullptr;
}

std::vector<QAccessibleInterface*> all(QAccessibleInterface* root, QAccessible::Role role)
{
    std::vector<QAccessibleInterface*> found;
    collect(root, role, found);
    return found;
}

QStringList names(const std::vector<QAccessibleInterface*>& ifaces)
{
    QStringList out;
    for (QAccessibleInterface* iface : ifaces)
        out << iface->text(QAccessible::Name);
    return out;
}

QString text(QAccessibleInterface* iface)
{
    QAccessibleTextInterface* t = iface ? iface->textInterface() : nullptr;
    // The text is read from position 0 to characterCount, which is all of it.
    return t ? t->text(0, t->characterCount()) : QString();
}

bool act(QAccessibleInterface* iface, const QString& action)
{
    QAccessibleActionInterface* a = iface ? iface->actionInterface() : nullptr;
    // The action is carried out only when its name is among the interface's action names, so an
    // unknown action does nothing and returns false.
    if (!a || !a->actionNames().contains(action))
        return false;
    a->doAction(action);
    return true;
}

QString dump(QAccessibleInterface* root)
{
    QString out;
    if (root)
        dumpInto(root, 0, out);
    return out;
}

} // namespace accessibleTree
