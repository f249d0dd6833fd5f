/*
 * Paints the exam-score page of a learner record on a white widget. ExamScorePage lays out the
 * page's lines from the record, the session and the current line height, and paintEvent draws each
 * line in the page's 8-point font.
 */
#include "menu/ExamScoreView.h"
#include "core/SessionState.h"
#include "menu/ExamScorePage.h"
#include "platform/graphics/DisplayText.h"
#include "platform/graphics/ProgramFonts.h"
#include <QPainter>

ExamScoreView::ExamScoreView(QWidget* parent, const LearnerRecord& record) : QWidget(parent), record_(record)
{
    setObjectName(QStringLiteral("exam"));
    // paintEvent fills its whole rectangle white itself, so Qt does not need to clear it first.
    setAutoFillBackground(false);
}

QFont ExamScoreView::font() const
{
    FontChoice spec;
    spec.name = "MS Sans Serif";
    spec.size = 8;
    return ProgramFonts::font(spec);
}

int ExamScoreView::lineHeight() const { return QFontMetrics(font()).height(); }

void ExamScoreView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setFont(font());
    p.setPen(Qt::black);
    const int height = lineHeight();
    for (const ExamScorePage::Line& line : ExamScorePage::lines(record_, session(), height))
        p.drawText(QRect(ExamScorePage::kLeft, line.top, width() - 2 * ExamScorePage::kLeft, height),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, DisplayText::toUnicode(line.text));
}
