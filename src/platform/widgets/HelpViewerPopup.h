#pragma once
#include <QTextDocument>
#include <QWidget>

// A "What's this?" pop-up: a small frameless window with one help topic that closes on any click
// or key. A click on a cross-reference also reports the topic it leads to.
class HelpViewerPopup : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTextWidth = 300;

    explicit HelpViewerPopup(const QString& html, QWidget* parent = nullptr);
    // Shows the pop-up just below and right of `point` (global), kept on the screen.
    void popUpAt(const QPoint& point);
    const QTextDocument& document() const { return document_; }

signals:
    void linkActivated(int topic);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    static constexpr int kMargin = 8;
    QTextDocument document_;
    bool pressedInside_ = false;
};
