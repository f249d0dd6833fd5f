#pragma once
#include <QDialog>
#include <QImage>
#include <vector>

class QPushButton;
struct Services;

// The grade dialog after a question outside an exam: well done or not yet, and whether to try the
// option's other question now. Yes sets session().anotherQuestion; No and closing the window
// clear it.
class frmGoodGrade : public QDialog {
    Q_OBJECT
public:
    static constexpr QSize kSize{344, 132};
    static constexpr QPoint kTutorAt{2, 0};
    static constexpr QPoint kPassedTextAt{115, 15};
    static constexpr QPoint kNotPassedTextAt{100, 0};

    // showAsBad: the question did not reach the pass grade.
    frmGoodGrade(QWidget* parent, const Services& services, bool showAsBad);

    // The program texts drawn in the window, one a line (0 for an empty line).
    static std::vector<int> textNumbers(bool showAsBad);

    const QImage& picture() const { return picture_; }
    QPushButton* yesButton() const { return yes_; }
    QPushButton* noButton() const { return no_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QImage picture_;
    QPushButton* yes_;
    QPushButton* no_;
};
