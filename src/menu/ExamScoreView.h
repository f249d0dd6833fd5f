#pragma once
#include <QWidget>

struct LearnerRecord;

// The exam-score page of the progress window: white, with the page's lines drawn in 8-point
// type. It is drawn afresh on every repaint, so it always shows the exam as it stands.
class ExamScoreView : public QWidget {
public:
    ExamScoreView(QWidget* parent, const LearnerRecord& record);
    // The height of one line of the page's type.
    int lineHeight() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const LearnerRecord& record_;
    QFont font() const;
};
