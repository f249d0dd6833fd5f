/*
 * Keeps a help topic for each attached control and turns that control's context-menu events into a
 * call to the shared context-menu service with the topic.
 */
#include "dialogs/RightClickHelp.h"
#include "core/ContextMenuService.h"
#include <QEvent>
#include <QWidget>

RightClickHelp::RightClickHelp(QObject* owner, ContextMenuService* menu) : QObject(owner), menu_(menu) {}

void RightClickHelp::attach(QWidget* control, const std::string& helpTopic)
{
    topics_.insert(control, helpTopic);
    control->setContextMenuPolicy(Qt::DefaultContextMenu);
    control->installEventFilter(this);
    // The entry is removed when the control is destroyed, so a later widget at the same address
    // cannot inherit its topic.
    connect(control, &QObject::destroyed, this, [this](QObject* gone) { topics_.remove(gone); });
}

std::string RightClickHelp::topicOf(const QWidget* control) const { return topics_.value(control); }

bool RightClickHelp::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ContextMenu)
        return false;
    auto found = topics_.constFind(watched);
    if (found == topics_.constEnd())
        return false;
    if (menu_)
        menu_->showContextMenu(*found, std::string(), false);
    // The event is consumed even without a service, so no built-in menu appears.
    return true;
}
