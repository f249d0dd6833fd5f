#pragma once
#include <QDialog>
#include <QPointer>
#include <array>

class CourseDataBase;
class ExamScoreView;
class ProgressTable;
class QFrame;
class QLabel;
class QProgressBar;
struct Services;

// The progress window: bars for the whole course and the four subject areas (Progress > Progress
// bar), or the exam-score page (Progress > Exam score). Shown modally over the main window.
//
// The main window opens it with
//     frmProgress::mnuProgress_Click(services, course, this, &workArea());
//     frmProgress::mnuShowExamScore_Click(services, course, this, &workArea());
// and can close it with frmProgress::closeOpenWindow() (the exam clock running out closes it with
// every other modal window, through the modal host).
class frmProgress : public QDialog {
public:
    static constexpr int kBars = 5;
    static constexpr int kWidth = 340;
    static constexpr int kBarsHeight = 172;
    static constexpr int kExamHeight = 120;
    static constexpr int kProgressBars = 2;
    static constexpr int kExamScore = 3;
    // Where the window opens, from the work area's top-left corner: beside the staff room.
    static constexpr QPoint kPlace{40, 82 + 18 + 50};

    // The services are those the menu entries were given; the window itself needs none yet.
    frmProgress(Services& services, CourseDataBase& course, QWidget* owner);

    // 2 shows the progress bars, 3 the exam-score page.
    void displayAs(int page);
    int page() const { return page_; }

    // The five bars: 0 the whole course, 1-4 the subject areas, in percent (0-100).
    static std::array<int, kBars> progressValues(ProgressTable& progress);

    QProgressBar* barProgress(int i) const { return barProgress_[static_cast<std::size_t>(i)]; }
    QLabel* lblProgress(int i) const { return lblProgress_[static_cast<std::size_t>(i)]; }
    QFrame* Line1(int i) const { return Line1_[static_cast<std::size_t>(i)]; }
    ExamScoreView* exam() const { return exam_; }

    // The menu entries: hourglass, load, page, place over the work area, show modally.
    static void mnuProgress_Click(Services& services, CourseDataBase& course, QWidget* mainWindow, QWidget* workArea);
    static void mnuShowExamScore_Click(Services& services, CourseDataBase& course, QWidget* mainWindow,
                                       QWidget* workArea);
    // The window that is open, if any.
    static frmProgress* openWindow();
    static void closeOpenWindow();

private:
    CourseDataBase& course_;
    int page_ = 0;
    QWidget* picWindow_ = nullptr;
    ExamScoreView* exam_ = nullptr;
    std::array<QProgressBar*, kBars> barProgress_{};
    std::array<QLabel*, kBars> lblProgress_{};
    std::array<QFrame*, kBars> Line1_{};

    static void showPage(int page, Services& services, CourseDataBase& course, QWidget* mainWindow, QWidget* workArea);
    static QPointer<frmProgress>& current();
    void buildControls();
    void showBars(bool shown);
};
