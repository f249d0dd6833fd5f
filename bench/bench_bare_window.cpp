// The yardstick of the start-up benchmark: a bare Qt Widgets program that shows one window with a
// line of text and ends once that window has been painted.
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QTimer>

namespace {
class Window : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QLabel::paintEvent(event);
        if (!painted_)
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        painted_ = true;
    }

private:
    bool painted_ = false;
};
} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    Window window(QStringLiteral("A bare window"));
    window.resize(640, 480);
    window.show();
    return QApplication::exec();
}
