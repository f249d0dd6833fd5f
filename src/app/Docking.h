#pragma once
#include <QPoint>
#include <vector>

class QWidget;

// Parents a window into another at a pixel position, keeping its size and its visibility.
void dockWindow(QWidget& window, QWidget& parent, int x, int y);

// A batch of docking moves applied together, so the work area repaints once (the deferred
// window-position batch of old). Moves are only ever added inside an open batch.
class DockBatch {
public:
    explicit DockBatch(QWidget& parent);
    ~DockBatch(); // applies the moves
    void add(QWidget& window, int x, int y);

private:
    QWidget& parent_;
    struct Move {
        QWidget* window;
        QPoint at;
    };
    std::vector<Move> moves_;
};

// Places a top-level window in the middle of its screen.
void centreWindow(QWidget& window);
