#pragma once
#include <QWidget>

class PresenterPort;

// The separate window that holds a second learning-point or question presenter, opened from the
// index, a link word or a See Also entry, without disturbing the docked run.
class frmFloatingWindow : public QWidget {
    Q_OBJECT
public:
    enum class Holds { Nothing, LearningPoint, Question };
    explicit frmFloatingWindow(QWidget* owner);
    // Takes the presenter in, at (0, 0), and sizes itself to it: 4 pixels wider, 24 taller.
    void hold(PresenterPort& presenter, Holds what);
    Holds holds() const { return holds_; }

signals:
    // The pupil closed the window: what it held is unloaded with it.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Holds holds_ = Holds::Nothing;
};
