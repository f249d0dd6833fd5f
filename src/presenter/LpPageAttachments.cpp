/*
 * Creates the page pointer and the Key Steps menu without parents, so the engine's hooks can hold
 * them before the window exists. attach then gives them the window as parent and the engine as
 * their target.
 */
#include "presenter/LpPageAttachments.h"
#include "presenter/frmkeyStepMenu.h"
#include <QWidget>

LpPageAttachments LpPageAttachments::make(Services& services, LpPagePointer::Links links)
{
    LpPageAttachments made;
    made.pointer = new LpPagePointer(services, links);
    made.keyStepMenu = new frmkeyStepMenu(services, nullptr, links.transfer);
    return made;
}

void LpPageAttachments::addTo(LearningPointEngine::Hooks& hooks) const
{
    hooks.pageClicks = pointer;
    hooks.keyStepMenu = keyStepMenu;
}

void LpPageAttachments::attach(QWidget& window, LearningPointEngine& engine) const
{
    pointer->attach(window, engine);
    keyStepMenu->setParent(&window, keyStepMenu->windowFlags());
    keyStepMenu->setInvoker(&engine);
    QWidget* page = &window;
    // The origin is computed at each call, so the menu follows the window when it is docked or
    // floated again.
    keyStepMenu->setWorkAreaOrigin([page] {
        QWidget* area = page->parentWidget() ? page->parentWidget() : page;
        return area->mapToGlobal(QPoint(0, 0));
    });
}
