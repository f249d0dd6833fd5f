/*
 * The notepad's text box turns the cut, copy and paste keys into signals. When a tool value is
 * being dragged, it accepts the drag and reports the drop by a signal. All other keys and drops go
 * on to QPlainTextEdit.
 */
#include "tools/NotepadEdit.h"
#include "core/SessionState.h"
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {
// A nonzero session drag flag means a tool value, not ordinary data, is being dragged.
bool toolValueDragged() { return session().dragFlags != 0; }
} // namespace

NotepadEdit::NotepadEdit(QWidget* parent) : QPlainTextEdit(parent)
{
    setContextMenuPolicy(Qt::NoContextMenu);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAcceptDrops(true);
}

void NotepadEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cut)) {
        emit cutRequested();
    } else if (event->matches(QKeySequence::Copy)) {
        emit copyRequested();
    } else if (event->matches(QKeySequence::Paste)) {
        emit pasteRequested();
    } else {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    event->accept();
}

void NotepadEdit::dragEnterEvent(QDragEnterEvent* event)
{
    // The drag is accepted on both enter and move so that the drop is delivered here.
    if (toolValueDragged())
        event->acceptProposedAction();
    else
        QPlainTextEdit::dragEnterEvent(event);
}

void NotepadEdit::dragMoveEvent(QDragMoveEvent* event)
{
    if (toolValueDragged())
        event->acceptProposedAction();
    else
        QPlainTextEdit::dragMoveEvent(event);
}

void NotepadEdit::dropEvent(QDropEvent* event)
{
    if (!toolValueDragged()) {
        QPlainTextEdit::dropEvent(event);
        return;
    }
    event->acceptProposedAction();
    emit toolValueDropped();
}

void NotepadEdit::mousePressEvent(QMouseEvent* event)
{
    // The right button is swallowed, so it neither moves the cursor nor starts a selection.
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QPlainTextEdit::mousePressEvent(event);
}
