#include "presenter/frmRealLP.h"
#include "core/ContextMenuService.h"
#include "core/SessionState.h"
#include <QMouseEvent>
#include <QPainter>

namespace {
// "What's this?" help of the panel buttons: Forward, Backward, Key Steps, Do Question.
constexpr int kButtonHelp[PanelButtons::kCount] = {229, 228, 230, 231};
constexpr std::int16_t kClipboardTargetLP = 5;
} // namespace

frmRealLP::frmRealLP(QWidget* parent, const Services& services, LearningPointEngine::Hooks hooks, bool courseWindow)
    : QWidget(parent)
    , services_(services)
    , engine_(std::make_unique<LearningPointEngine>(services, hooks, courseWindow))
{
    setWindowTitle(QStringLiteral("Learning point"));
    setAccessibleName(QStringLiteral("Learning point"));
    setFixedSize(LearningPointEngine::kWidth, LearningPointEngine::kHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    engine_->setChangedHandler([this] { update(); });
}

frmRealLP::~frmRealLP()
{
    engine_->setChangedHandler({});
}

void frmRealLP::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(0, 0, engine_->surface().image());
}

void frmRealLP::mousePressEvent(QMouseEvent* event)
{
    SessionState& st = session();
    st.dragValue.clear();
    st.dragFlags = 0;
    st.contextTarget = this;
    st.clipboardTarget = kClipboardTargetLP;
    const QPoint p = event->position().toPoint();
    const bool right = event->button() == Qt::RightButton;
    if (right) {
        if (const auto button = engine_->panel().at(p.x(), p.y())) {
            showButtonHelp(*button);
            return;
        }
    }
    buttonHeld_ = !right;
    engine_->mouseDown(p.x(), p.y(), right);
}

void frmRealLP::mouseMoveEvent(QMouseEvent* event)
{
    if (buttonHeld_) {
        const QPoint p = event->position().toPoint();
        engine_->moveOut(p.x(), p.y());
    }
}

void frmRealLP::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    const bool right = event->button() == Qt::RightButton;
    if (!right)
        buttonHeld_ = false;
    engine_->mouseUp(p.x(), p.y(), right);
}

void frmRealLP::moveOut()
{
    if (!buttonHeld_)
        return;
    const SessionState& st = session();
    const QPoint p = mapFromGlobal(QPoint(st.cursorX, st.cursorY));
    engine_->moveOut(p.x(), p.y());
}

void frmRealLP::showButtonHelp(int button)
{
    if (!services_.contextMenu)
        return;
    // The course window's Forward button also offers the window's own entries ("Return to menu").
    const bool ownEntries = engine_->courseWindow() && button == PanelButtons::Forward;
    services_.contextMenu->showContextMenu(std::to_string(kButtonHelp[button]), {}, false, ownEntries);
}
