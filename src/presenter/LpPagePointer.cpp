/*
 * Handles the pupil's presses, clicks, moves and double-clicks on a learning-point page. The
 * engine reports presses and clicks through the PageClickPort methods, which look up key, help and
 * link words and hot spots in the renderer's tables. The event filter on the window adds the moves
 * that start an armed drag, the releases that disarm it, and the double-click that copies the word
 * found by the last press. attach must run before any of this has an effect, since every path
 * checks for the engine or window.
 */
#include "presenter/LpPagePointer.h"
#include "core/ContextMenuService.h"
#include "core/SessionState.h"
#include "platform/ClipboardPort.h"
#include "presenter/CourseLinks.h"
#include "presenter/KeyStepTransfer.h"
#include "presenter/LearningPointEngine.h"
#include "presenter/RunControl.h"
#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

LpPagePointer::LpPagePointer(const Services& services, Links links) : services_(services), links_(links) {}

void LpPagePointer::attach(QWidget& window, LearningPointEngine& engine)
{
    window_ = &window;
    engine_ = &engine;
    setParent(&window);
    window.installEventFilter(this);
}

bool LpPagePointer::eventFilter(QObject* watched, QEvent* event)
{
    // Only events of the attached window are handled; everything else passes through.
    if (!window_ || watched != window_)
        return false;
    switch (event->type()) {
    case QEvent::MouseMove:
        pointerMoved(static_cast<QMouseEvent*>(event)->position().toPoint());
        break;
    case QEvent::MouseButtonRelease:
        // Disarming on release means a move after a plain click starts no drag.
        dragArmed_ = false;
        break;
    case QEvent::MouseButtonDblClick:
        if (!redelivering_ && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            // The window takes the second press as a press first: it finds the word again, or
            // forgets the last one when the pointer is elsewhere.
            redelivering_ = true;
            QCoreApplication::sendEvent(window_, event);
            redelivering_ = false;
            copyField();
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

void LpPagePointer::pagePressed(int x, int y, bool rightButton)
{
    lastPosition_ = QPoint(x, y);
    // Cleared on every press, so a press away from a key word leaves nothing for copyField to
    // copy.
    keyWordText_.clear();
    dragArmed_ = false;
    if (!engine_)
        return;

    WordSpotTable& words = engine_->renderer().keyWords();
    const auto found = words.find(x, y);
    if (!found)
        return;
    const std::string& title = words.at(*found).target;
    if (links_.transfer)
        keyWordText_ = links_.transfer->clipboardText(title);
    // The shared Edit commands now act on this word.
    session().contextTarget = this;
    if (rightButton) {
        // A right press opens the menu with Copy; a left press arms a drag that the next pointer
        // move starts.
        openContextMenu(kKeyWordHelp, true);
    } else if (links_.transfer) {
        links_.transfer->armDrag(title);
        dragArmed_ = true;
    }
}

bool LpPagePointer::pageClicked(int x, int y, bool rightButton)
{
    lastPosition_ = QPoint(x, y);
    if (!engine_)
        return false;
    MarkupRenderer& renderer = engine_->renderer();
    // Help and link words are checked independently, so one point may trigger both; the link opens
    // a learning point only when the course finds its text.
    if (const auto help = renderer.helpWords().find(x, y); help && links_.run)
        links_.run->showHelp(kHelpSubject, renderer.helpWords().at(*help).target);

    if (const auto link = renderer.linkWords().find(x, y); link && links_.course) {
        if (links_.course->setIndexAccessUsingText(renderer.linkWords().at(*link).target, nullptr) && links_.run)
            links_.run->requestLP();
    }

    if (rightButton && engine_->hotSpots().find(engine_->currentKeyPoint(), x, y)) {
        openContextMenu(kHotSpotHelp, false);
        return true; // explained, not run
    }
    return false;
}

void LpPagePointer::pointerMoved(QPoint at)
{
    lastPosition_ = at;
    if (!dragArmed_)
        return;
    // Disarmed first, so each press starts at most one drag.
    dragArmed_ = false;
    if (links_.transfer)
        links_.transfer->startDrag(window_);
}

void LpPagePointer::copyField()
{
    if (!keyWordText_.empty() && services_.clipboard)
        services_.clipboard->setText(keyWordText_);
}

void LpPagePointer::openContextMenu(int helpTopic, bool withCopy)
{
    // The topic goes as its decimal text, e.g. 241 becomes "241".
    if (services_.contextMenu)
        services_.contextMenu->showContextMenu(std::to_string(helpTopic), {}, withCopy);
}
