#pragma once
#include <QObject>
#include <QString>
#include <functional>

// Runs some work once, just after the first window of a given class (any widget when the class is
// empty) has been painted, from the event loop so that the paint completes and reaches the screen
// first. Start-up work the first screen does not need waits for it (the window icon); the hidden
// --exit-after-first-paint option, with which the start-up benchmark times the program up to the
// topic menu on screen, ends the loop with it. Watches every widget of the application while it
// lives; work that has not run by then never runs.
class AfterFirstPaint : public QObject {
    Q_OBJECT
public:
    AfterFirstPaint(QString windowClass, std::function<void()> work);
    ~AfterFirstPaint() override;
    bool painted() const { return painted_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString windowClass_;
    std::function<void()> work_;
    bool painted_ = false;
};
