#pragma once
#include <QAbstractButton>

// One key of the calculator face for screen readers and keyboard-free testing: invisible, it lies
// over its key and lets the mouse through to the hit area beneath, which does the real hit
// testing. Pressing it through accessibility clicks it.
class CalculatorKeyButton : public QAbstractButton {
    Q_OBJECT
public:
    CalculatorKeyButton(const QString& name, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override {}
};
