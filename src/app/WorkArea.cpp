/*
 * Draws the desk and handles its input. The desk picture sits over a wooden gradient fallback,
 * followed by the utility icons that are switched on, the staff-room picture and, while
 * clockSeconds_ is not negative, a minutes-and-seconds clock. Pictures other than the desk are
 * read on their first paint after loadPictures. When a file is missing, a drawn box with a label
 * stands in for it. Mouse events record the last position for the main window, raise rightClicked,
 * and turn a double-click on a shown icon into utilityDoubleClicked. Assistive technology sees the
 * same icons and clock as parts it can press or read.
 */
#include "app/WorkArea.h"
#include "core/MediaPaths.h"
#include "core/ProgramText.h"
#include "platform/graphics/DisplayText.h"
#include "platform/MediaStore.h"
#include "platform/graphics/ProgramImages.h"
#include <QMouseEvent>
#include <QPainter>

namespace {
// Design positions of the six utility icons along the top of the desk, and of the exam clock.
constexpr int kIconTop = 10;
constexpr int kIconLeft = 16;
// Icon i's left edge is 16 + 46·i. The sixth icon therefore starts at x 246 and ends at 286.
constexpr int kIconStep = 46;
constexpr QSize kIconSize(40, 40);
constexpr QPoint kClockAt(488, 16);
constexpr QSize kClockSize(56, 28);
// Program texts naming the utilities (calculator to index) and the clock.
constexpr int kFirstUtilityName = 13;
constexpr int kClockName = 203;

// Labels for the box that stands in for an icon picture that could not be read, indexed by utility
// number.
const char* const kIconNames[6] = {"Calculator", "Units", "Equation editor", "Key steps", "Notepad", "Index"};

} // namespace

WorkArea::WorkArea(QWidget* parent) : QWidget(parent)
{
    setFixedSize(kSize);
    // Every paint covers the whole desk: nothing of the window behind needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setAccessibleName(QStringLiteral("Desk"));
    iconShown_.fill(false);
}

void WorkArea::loadPictures()
{
    desk_ = ProgramImages::loadOpaque("desk.bmp");
    // The icons and the exam clock are read the first time they are drawn: at start the desk
    // shows none of them.
    picturesWanted_ = true;
    // Clearing the read flags makes a second call read every picture again on its next paint.
    iconsRead_.fill(false);
    clockRead_ = false;
    update();
}

const QImage& WorkArea::iconPicture(int utility)
{
    const auto i = static_cast<size_t>(utility);
    // Before loadPictures, nothing is read and the empty image comes back, which paintEvent shows
    // as the labelled box. A failed read is still marked as read, so it is not tried on every
    // paint.
    if (picturesWanted_ && !iconsRead_[i]) {
        icons_[i] = ProgramImages::loadTransparent("utility" + std::to_string(utility) + ".bmp");
        iconsRead_[i] = true;
    }
    return icons_[i];
}

void WorkArea::readClockPictures()
{
    // Same rule as the icons: nothing before loadPictures, and one read attempt per loadPictures.
    if (!picturesWanted_ || clockRead_)
        return;
    // The face has rounded corners: its background colour is see-through, like the icons'.
    clockFace_ = ProgramImages::loadTransparent("clock.bmp");
    for (int d = 0; d < 10; ++d)
        digits_[static_cast<size_t>(d)] = ProgramImages::loadOpaque("digit" + std::to_string(d) + ".bmp");
    clockRead_ = true;
}

void WorkArea::setStaffRoomPicture(const QImage& picture)
{
    staffRoom_ = picture;
    update();
}

QRect WorkArea::utilityRect(int utility) const
{
    // For example, utility 2 gives the 40×40 square at (108, 10).
    return QRect(QPoint(kIconLeft + utility * kIconStep, kIconTop), kIconSize);
}

void WorkArea::setUtilityShown(int utility, bool shown)
{
    iconShown_[static_cast<size_t>(utility)] = shown;
    // Only that icon's square is repainted.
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
    // Hidden icons never match, so a double-click where a disabled icon would be returns −1 and
    // emits nothing.
    for (int i = 0; i < 6; ++i)
        if (iconShown_[static_cast<size_t>(i)] && utilityRect(i).contains(p))
            return i;
    return -1;
}

void WorkArea::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // A null desk image counts as 0×0. The gradient covers the widget whenever the picture is
    // missing or smaller in either direction, so with opaque painting no area is left unpainted.
    if (desk_.width() < width() || desk_.height() < height()) {
        QLinearGradient wood(0, 0, 0, height());
        wood.setColorAt(0, QColor(196, 150, 98));
        wood.setColorAt(1, QColor(160, 112, 64));
        p.fillRect(rect(), wood);
    }
    if (!desk_.isNull())
        p.drawImage(0, 0, desk_);
    for (int i = 0; i < 6; ++i) {
        if (!iconShown_[static_cast<size_t>(i)])
            continue;
        const QRect r = utilityRect(i);
        const QImage& icon = iconPicture(i);
        if (!icon.isNull()) {
            p.drawImage(r.topLeft(), icon);
        } else {
            p.setPen(QColor(60, 40, 20));
            p.setBrush(QColor(250, 245, 225));
            p.drawRoundedRect(r.adjusted(0, 0, -1, -1), 6, 6);
            p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, QString::fromLatin1(kIconNames[i]));
        }
    }
    // The staff-room picture is painted after the icons, at (292, 82), so it lies over anything
    // beneath it.
    if (staffRoomVisible_ && !staffRoom_.isNull())
        p.drawImage(kStaffRoomAt, staffRoom_);
    if (clockSeconds_ >= 0)
        paintClock(p);
}

// The clock face and four digit pictures: minutes tens and units, seconds tens and units.
void WorkArea::paintClock(QPainter& p)
{
    // For example, 754 seconds gives 12 minutes and 34 seconds, shown as the digits 1, 2, 3, 4.
    // The tens digit takes % 10, so 100 minutes or more shows only the last two digits.
    const int minutes = clockSeconds_ / 60;
    const int seconds = clockSeconds_ % 60;
    const int shown[4] = {minutes / 10 % 10, minutes % 10, seconds / 10, seconds % 10};
    // These are the left edges of the four digits on the face. A wider step separates the minute
    // pair from the second pair.
    const int offsets[4] = {6, 16, 30, 40};
    readClockPictures();
    // Pictures are used only when the face and digit 0 were read. Otherwise the same four digits
    // are written as "mm:ss" text in a plain box.
    if (!clockFace_.isNull() && !digits_[0].isNull()) {
        p.drawImage(kClockAt, clockFace_);
        for (int i = 0; i < 4; ++i)
            p.drawImage(kClockAt + QPoint(offsets[i], 6), digits_[static_cast<size_t>(shown[i])]);
        return;
    }
    const QRect r(kClockAt, kClockSize);
    p.setPen(Qt::black);
    p.setBrush(QColor(255, 255, 230));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.drawText(r, Qt::AlignCenter, QStringLiteral("%1%2:%3%4").arg(shown[0]).arg(shown[1]).arg(shown[2]).arg(shown[3]));
}

// With mouse tracking on, this runs even with no button pressed. utilityToggle(-1) in the main
// window reads the position to find the icon that was double-clicked.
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

// --- Assistive technology ---

std::vector<AccessiblePart> WorkArea::accessibleParts() const
{
    std::vector<AccessiblePart> parts;
    for (int utility = 0; utility < 6; ++utility) {
        // Every icon is listed, shown or not, so part indices 0 to 5 equal utility numbers. Hidden
        // icons are only flagged invisible.
        AccessiblePart icon{QAccessible::Button, DisplayText::toUnicode(getText(kFirstUtilityName + utility)), {}, {},
                            utilityRect(utility)};
        icon.state.invisible = !iconShown_[static_cast<size_t>(utility)];
        icon.actions = {QAccessibleActionInterface::pressAction()};
        parts.push_back(icon);
    }
    if (clockSeconds_ >= 0) {
        // For example, 754 seconds reads "12:34". Here the minutes are padded to two digits but
        // not cut to two.
        const QString left = QStringLiteral("%1:%2").arg(clockSeconds_ / 60, 2, 10, QLatin1Char('0')).arg(clockSeconds_ % 60, 2, 10, QLatin1Char('0'));
        AccessiblePart clock{QAccessible::Clock, DisplayText::toUnicode(getText(kClockName)), left, left, QRect(kClockAt, kClockSize)};
        parts.push_back(clock);
    }
    return parts;
}

void WorkArea::doAccessibleAction(int part, const QString& action)
{
    // The clock is part 6 and hidden icons are skipped, so only a press on a visible icon emits
    // utilityChosen.
    if (action == QAccessibleActionInterface::pressAction() && part >= 0 && part < 6 && iconShown_[static_cast<size_t>(part)])
        emit utilityChosen(part);
}
