#pragma once
#include <QDialog>
#include <QImage>

class QLabel;
class QPushButton;
struct Services;

// The warning before the pupil looks at the learning point behind a question: looking costs part
// of the question's marks. Yes looks, No (or closing the window) does not.
class frmAccessLPForQuestion : public QDialog {
    Q_OBJECT
public:
    static constexpr QSize kSize{261, 156};
    static constexpr QPoint kTutorAt{10, 10};

    frmAccessLPForQuestion(QWidget* parent, const Services& services);

    // The percentage of the question's score this look costs; the warning shows it.
    void setMark(int percent);
    int mark() const { return mark_; }
    bool yesChosen() const { return yesChosen_; }

    QPushButton* yesButton() const { return yes_; }
    QPushButton* noButton() const { return no_; }
    QLabel* label() const { return label1_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture1_;
    QLabel* label1_;
    QPushButton* yes_;
    QPushButton* no_;
    int mark_ = 0;
    bool yesChosen_ = false;
};
