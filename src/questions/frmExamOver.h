#pragma once
#include <QDialog>
#include <QImage>
#include <string>

class QPushButton;
class Scheduler;
struct Services;

// The end of a timed exam: how many questions were done, the weighted score and its grade. The
// main window shows it when the exam clock reaches 0 and then returns to the topic menu, whether
// the pupil pressed OK or closed the window.
class frmExamOver : public QDialog {
    Q_OBJECT
public:
    static constexpr QSize kPictureSize{320, 120};
    static constexpr QSize kSize{320, 154};
    static constexpr QPoint kTutorAt{4, 5};
    static constexpr int kTextLeft = 105;
    static constexpr int kFirstTop = 5;
    static constexpr int kBlockGap = 4;

    // examPosition 1 to 17; percentage the exam score (100 x weighted marks / all 16 weights);
    // grade its grade label.
    frmExamOver(QWidget* parent, const Services& services, int examPosition, double percentage,
                const std::string& grade);

    // The window is drawn again 1 ms after it is made and then every 500 ms, so that nothing
    // drawn over it (a window closed above it as the clock ran out) stays on it.
    static constexpr int kFirstRepaintMs = 1;
    static constexpr int kRepaintEveryMs = 500;

    ~frmExamOver() override;

    const QImage& picture() const { return picture_; }
    // How many times the window has been painted.
    int paintCount() const { return paintCount_; }
    // The lines drawn, top to bottom, as shown to the pupil.
    const QStringList& lines() const { return lines_; }
    QPushButton* okButton() const { return no_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Scheduler* scheduler_ = nullptr;
    int repaintTimer_ = 0;
    int paintCount_ = 0;
    QImage picture_;
    QStringList lines_;
    QPushButton* no_;
};
