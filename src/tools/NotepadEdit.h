#pragma once
#include <QPlainTextEdit>

// The notepad's text box. Cut, Copy and Paste keys and drops of tool values are handed to the
// window, which goes through the program's clipboard and drag payload; the right mouse button
// does nothing.
class NotepadEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit NotepadEdit(QWidget* parent = nullptr);

signals:
    void cutRequested();
    void copyRequested();
    void pasteRequested();
    // A value dragged from a tool or a question was dropped (SessionState's drag payload).
    void toolValueDropped();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
