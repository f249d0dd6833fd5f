#pragma once
#include <QObject>
#include <QString>

// Ends the event loop (code 0) once the first window of a given class has been painted: the
// hidden --exit-after-first-paint option, with which the start-up benchmark times the program up
// to the topic menu on screen. Watches every widget of the application while it lives.
class ExitAfterFirstPaint : public QObject {
    Q_OBJECT
public:
    explicit ExitAfterFirstPaint(QString windowClass);
    ~ExitAfterFirstPaint() override;
    bool painted() const { return painted_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString windowClass_;
    bool painted_ = false;
};
