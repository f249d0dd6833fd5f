#include "app/WorkArea.h"
#include "core/MediaPaths.h"
#include "platform/MediaStore.h"
#include <QMouseEvent>
#include <QPainter>

namespace {
// Design positions of the six utility icons along the top of the desk, and of the exam clock.
constexpr int kIconTop = 10;
constexpr int kIconLeft = 12;
constexpr int kIconStep = 46;
constexpr QSize kIconSize(40, 40);
constexpr QPoint kClockAt(488, 12);
constexpr QSize kClockSize(56, 28);

const char* const kIconFiles[6] = {"calcicon.bmp", "uniticon.bmp", "equicon.bmp",
                                   "keyicon.bmp",  "noteicon.bmp", "indxicon.bmp"};
const char* const kIconNames[6] = {"Calculator", "Units", "Equation editor", "Key steps", "Notepad", "Index"};

QImage loadPicture(const MediaStore& media, const std::string& relative)
{
    auto path = media.resolve(relative);
    return path ? QImage(QString::fromStdString(path->string())) : QImage();
}

// Pictures of the media volume show their transparent colour as the desk behind them.
QImage withTransparency(const QImage& picture)
{
    if (picture.isNull())
        return picture;
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = out.pixel(0, 0);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if (line[x] == key)
                line[x] = qRgba(0, 0, 0, 0);
    }
    return out;
}
} // namespace

WorkArea::WorkArea(QWidget* parent) : QWidget(parent)
{
    setFixedSize(kSize);
    setMouseTracking(true);
    setAccessibleName(QStringLiteral("Desk"));
    iconShown_.fill(false);
}

void WorkArea::loadPictures(const MediaStore& media)
{
    desk_ = loadPicture(media, interfacePicturePath("desk.bmp"));
    staffRoom_ = withTransparency(loadPicture(media, interfacePicturePath("staffrm.bmp")));
    for (int i = 0; i < 6; ++i)
        icons_[static_cast<size_t>(i)] = withTransparency(loadPicture(media, interfacePicturePath(kIconFiles[i])));
    update();
}

QRect WorkArea::utilityRect(int utility) const
{
    return QRect(QPoint(kIconLeft + utility * kIconStep, kIconTop), kIconSize);
}

void WorkArea::setUtilityShown(int utility, bool shown)
{
    iconShown_[static_cast<size_t>(utility)] = shown;
    update(utilityRect(utility));
}

void WorkArea::setStaffRoomVisible(bool visible)
{
    staffRoomVisible_ = visible;
    update();
}

void WorkArea::setClock(int secondsLeft)
{
    clockSeconds_ = secondsLeft;
    update(QRect(kClockAt, kClockSize));
}

int WorkArea::utilityAt(QPoint p) const
{
    for (int i = 0; i < 6; ++i)
        if (iconShown_[static_cast<size_t>(i)] && utilityRect(i).contains(p))
            return i;
    return -1;
}

void WorkArea::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!desk_.isNull()) {
        p.drawImage(0, 0, desk_);
    } else {
        QLinearGradient wood(0, 0, 0, height());
        wood.setColorAt(0, QColor(196, 150, 98));
        wood.setColorAt(1, QColor(160, 112, 64));
        p.fillRect(rect(), wood);
    }
    for (int i = 0; i < 6; ++i) {
        if (!iconShown_[static_cast<size_t>(i)])
            continue;
        const QRect r = utilityRect(i);
        const QImage& icon = icons_[static_cast<size_t>(i)];
        if (!icon.isNull()) {
            p.drawImage(r.topLeft(), icon);
        } else {
            p.setPen(QColor(60, 40, 20));
            p.setBrush(QColor(250, 245, 225));
            p.drawRoundedRect(r.adjusted(0, 0, -1, -1), 6, 6);
            p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, QString::fromLatin1(kIconNames[i]));
        }
    }
    if (staffRoomVisible_ && !staffRoom_.isNull())
        p.drawImage(kStaffRoomAt, staffRoom_);
    if (clockSeconds_ >= 0) {
        const QRect r(kClockAt, kClockSize);
        p.setPen(Qt::black);
        p.setBrush(QColor(255, 255, 230));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        const int minutes = clockSeconds_ / 60;
        const int seconds = clockSeconds_ % 60;
        QFont f = p.font();
        f.setBold(true);
        f.setPixelSize(16);
        p.setFont(f);
        p.drawText(r, Qt::AlignCenter,
                   QStringLiteral("%1:%2").arg(minutes, 2, 10, QLatin1Char('0')).arg(seconds, 2, 10, QLatin1Char('0')));
    }
}

void WorkArea::mouseMoveEvent(QMouseEvent* e) { lastMouse_ = e->position().toPoint(); }

void WorkArea::mousePressEvent(QMouseEvent* e)
{
    lastMouse_ = e->position().toPoint();
    if (e->button() == Qt::RightButton)
        emit rightClicked(lastMouse_);
}

void WorkArea::mouseDoubleClickEvent(QMouseEvent* e)
{
    lastMouse_ = e->position().toPoint();
    const int utility = utilityAt(lastMouse_);
    if (utility >= 0)
        emit utilityDoubleClicked(utility);
}
