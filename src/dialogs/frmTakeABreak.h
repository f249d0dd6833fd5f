#pragma once
#include <QDialog>
#include <QImage>

struct Services;

// The reminder after 45 minutes of work: OK ends the session (the main window then offers to
// save), Cancel carries on. Showing it sets the next reminder 45 minutes on.
class frmTakeABreak : public QDialog {
    Q_OBJECT
public:
    static constexpr QSize kSize{340, 170};
    frmTakeABreak(QWidget* parent, Services& services);
    // True when the pupil chose to stop.
    bool stopChosen() const { return stopChosen_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage background_;
    QImage tutor_;
    bool stopChosen_ = false;
};
