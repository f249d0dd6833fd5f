#include "presenter/LpPageAttachments.h"
#include "presenter/LearningPointEngine.h"
#include "presenter/frmkeyStepMenu.h"
#include <QWidget>

LpPageAttachments LpPageAttachments::attach(QWidget& window, LearningPointEngine& engine, Services& services,
                                            LpPagePointer::Links links)
{
    LpPageAttachments made;
    made.pointer = new LpPagePointer(window, engine, services, links);
    made.keyStepMenu = new frmkeyStepMenu(services, &window, engine, links.transfer);
    QWidget* page = &window;
    made.keyStepMenu->setWorkAreaOrigin([page] {
        QWidget* area = page->parentWidget() ? page->parentWidget() : page;
        return area->mapToGlobal(QPoint(0, 0));
    });
    engine.setPageClicks(made.pointer);
    engine.setKeyStepMenu(made.keyStepMenu);
    return made;
}
