#pragma once
#include <QDialog>
#include <QImage>
#include <string>

class QPushButton;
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

    const QImage& picture() const { return picture_; }
    // The lines drawn, top to bottom, as shown to the pupil.
    const QStringList& lines() const { return lines_; }
    QPushButton* okButton() const { return no_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
    QStringList lines_;
    QPushButton* no_;
};
