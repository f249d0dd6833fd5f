#include "questions/frmRealQuestion.h"
#include "core/SessionState.h"
#include "platform/Cp1252.h"
#include "platform/graphics/VbColour.h"
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

frmRealQuestion::frmRealQuestion(const Services& services, QuestionPorts ports, QWidget* parent, bool docked)
    : QWidget(parent, Qt::FramelessWindowHint)
    , engine_(services, ports, docked)
    , entry_(engine_)
    , pointer_(engine_)
{
    setWindowTitle(kCaption);
    setAccessibleName(kCaption);
    setFixedSize(QuestionEngine::kWidth, QuestionEngine::kHeight);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// A formula field cannot be in use once its window is gone.
frmRealQuestion::~frmRealQuestion() { session().formulaFieldActive = kFalse; }

void frmRealQuestion::setScript(const std::string& script) { engine_.setScript(script); }

void frmRealQuestion::reset()
{
    engine_.reset();
    update();
}

void frmRealQuestion::processCommands()
{
    engine_.processCommands();
    setFocus();
    update();
}

void frmRealQuestion::printText(const std::string& text, bool reprint)
{
    engine_.printText(text, reprint);
    update();
}

void frmRealQuestion::moveOut()
{
    const QPoint at = mapFromGlobal(QPoint(session().cursorX, session().cursorY));
    pointer_.moveOut(at.x(), at.y());
    update();
}

void frmRealQuestion::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, engine_.surface().image());
    if (engine_.fieldMarkerShown() && hasFocus()) {
        const QuestionLayout::Rect r = engine_.fieldMarker();
        painter.setPen(vbColour(kMarkerColour));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
    }
}

void frmRealQuestion::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    setFocus();
    pointer_.mouseDown(at.x(), at.y(), event->button() == Qt::LeftButton);
    update();
}

void frmRealQuestion::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    pointer_.mouseUp(at.x(), at.y(), event->button() == Qt::LeftButton);
    update();
}

void frmRealQuestion::keyPressEvent(QKeyEvent* event)
{
    bool taken = false;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        taken = entry_.typeKey(AnswerEntry::kEnter);
        break;
    case Qt::Key_Backspace:
        entry_.backspace();
        taken = true;
        break;
    default: {
        const std::string typed = unicodeToCp1252(event->text());
        if (typed.size() == 1 && static_cast<unsigned char>(typed[0]) >= 32)
            taken = entry_.typeKey(typed[0]);
        break;
    }
    }
    if (taken)
        update();
    else
        QWidget::keyPressEvent(event);
}

bool frmRealQuestion::focusNextPrevChild(bool next)
{
    if (next)
        entry_.nextField();
    else
        entry_.previousField();
    update();
    return true;
}
