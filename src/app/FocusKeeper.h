#pragma once
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class QWidget;

// Keeps the keyboard on something a pupil can use. When a window or dialog closes, or the window
// that had the keyboard is hidden, the keyboard would otherwise be left nowhere in the main window:
// it then goes to the docked window the pupil works in (which a screen reader announces). F8 and
// Shift+F8 go round the docked windows on show (the question's Tab is its fields').
class FocusKeeper : public QObject {
    Q_OBJECT
public:
    // `docked` lists the docked windows on show, the one the pupil works in first.
    FocusKeeper(QWidget& mainWindow, std::function<std::vector<QWidget*>()> docked);

    // Gives the keyboard to the first docked window unless something usable already has it.
    void keepFocus();
    // F8: the next (or previous) docked window on show.
    void nextDockedWindow(bool forward);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr int kSettleMs = 50;

    QWidget& main_;
    std::function<std::vector<QWidget*>()> docked_;
    bool checkDue_ = false;

    void checkSoon();
    bool usable(const QWidget* widget) const;
};
