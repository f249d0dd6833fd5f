#pragma once
#include <QImage>
#include "platform/accessibility/AccessibleSurface.h"
#include <QWidget>
#include <array>
#include <functional>

class QPainter;

// The desk: the picture box that fills the main window and carries the utility icons, the
// staff-room picture and, during an exam, the clock. Docked windows are its children. Screen
// readers find the icons on show as buttons named after their utilities, and the exam clock.
class WorkArea : public QWidget, public AccessibleSurface {
    Q_OBJECT
public:
    static constexpr QSize kSize{564, 396};
    static constexpr QPoint kStaffRoomAt{292, 82};

    explicit WorkArea(QWidget* parent);
    // The desk, icons and clock pictures of the program folder (the icons and the clock's when
    // first drawn).
    void loadPictures();
    // The staff-room picture of the subject area the topic menu shows, drawn transparently.
    void setStaffRoomPicture(const QImage& picture);
    // The digits the clock shows for a number of seconds: minutes tens, units, seconds tens, units.
    int clockSeconds() const { return clockSeconds_; }

    void setUtilityShown(int utility, bool shown);
    bool utilityShown(int utility) const { return iconShown_[static_cast<size_t>(utility)]; }
    QRect utilityRect(int utility) const;
    void setStaffRoomVisible(bool visible);
    bool staffRoomVisible() const { return staffRoomVisible_; }
    // Seconds left in the exam, or -1 for no clock.
    void setClock(int secondsLeft);
    QPoint lastMouse() const { return lastMouse_; }

    // AccessibleSurface
    std::vector<AccessiblePart> accessibleParts() const override;
    void doAccessibleAction(int part, const QString& action) override;

signals:
    void utilityDoubleClicked(int utility);
    // A utility's icon was pressed through assistive technology.
    void utilityChosen(int utility);
    void rightClicked(QPoint at);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;

private:
    QImage desk_;
    QImage staffRoom_;
    QImage clockFace_;
    std::array<QImage, 10> digits_;
    std::array<QImage, 6> icons_;
    bool picturesWanted_ = false;
    std::array<bool, 6> iconsRead_{};
    bool clockRead_ = false;
    std::array<bool, 6> iconShown_{};
    bool staffRoomVisible_ = true;
    int clockSeconds_ = -1;
    QPoint lastMouse_;
    int utilityAt(QPoint p) const;
    void paintClock(QPainter& p);
    const QImage& iconPicture(int utility);
    void readClockPictures();
};
