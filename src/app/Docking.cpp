/*
 * Reparents windows into a work area and places them. DockBatch turns off the parent's updates for
 * its lifetime and applies every queued move in its destructor, before one repaint. centreWindow
 * uses the window's own screen, or the primary one.
 */
#include "app/Docking.h"
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void dockWindow(QWidget& window, QWidget& parent, int x, int y)
{
    // Read before setParent, which hides the window, so that it can be shown again afterwards.
    const bool wasVisible = window.isVisible() || !window.isHidden();
    if (window.parentWidget() != &parent || window.isWindow()) {
        window.setParent(&parent, Qt::Widget);
        if (wasVisible)
            window.show();
    }
    window.move(x, y);
    window.update();
}

DockBatch::DockBatch(QWidget& parent) : parent_(parent) { parent_.setUpdatesEnabled(false); }

void DockBatch::add(QWidget& window, int x, int y) { moves_.push_back({&window, QPoint(x, y)}); }

DockBatch::~DockBatch()
{
    for (const Move& m : moves_)
        dockWindow(*m.window, parent_, m.at.x(), m.at.y());
    parent_.setUpdatesEnabled(true);
    parent_.update();
}

void centreWindow(QWidget& window)
{
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize size = window.frameGeometry().size();
    window.move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
}
