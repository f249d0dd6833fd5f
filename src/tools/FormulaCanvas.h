#pragma once
#include <QImage>
#include <QPoint>
#include <QWidget>
#include <functional>

// Shows the equation editor's drawing pixel for pixel and hands the pointer to its owner in
// drawing coordinates. While the relation sign is dragged its picture follows the pointer.
class FormulaCanvas : public QWidget {
    Q_OBJECT
public:
    struct Handlers {
        std::function<void(QMouseEvent*)> press;
        std::function<void(QMouseEvent*)> move;
        std::function<void(QMouseEvent*)> release;
    };

    explicit FormulaCanvas(QWidget* parent, Handlers handlers = {});
    void setHandlers(Handlers handlers) { handlers_ = std::move(handlers); }
    void setImage(const QImage& image);
    // A picture drawn over the image at `at` (the dragged relation sign); a null image hides it.
    void setFloatingPicture(const QImage& picture, QPoint at);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Handlers handlers_;
    QImage image_;
    QImage floating_;
    QPoint floatingAt_;
};
