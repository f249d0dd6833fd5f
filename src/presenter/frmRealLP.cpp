#include "presenter/frmRealLP.h"
#include "core/ContextMenuService.h"
#include "core/SessionState.h"
#include "presenter/SpriteTutorStage.h"
#include <QAction>
#include <algorithm>
#include <QMouseEvent>
#include <QPainter>

namespace {
// "What's this?" help of the panel buttons: Forward, Backward, Key Steps, Do Question.
constexpr int kButtonHelp[PanelButtons::kCount] = {229, 228, 230, 231};
// "What's this?" help of the tutors: the second speaker, and the first by subject area 1-4.
constexpr int kSecondSpeakerHelp = 202;
constexpr int kFirstSpeakerHelp[4] = {203, 206, 204, 205};
constexpr std::int16_t kClipboardTargetLP = 5;
// The shared context menu's entries this window shows.
enum MenuEntry { ReturnToMenu = 6, RepeatSpeech = 7, SpeechSeparator = 8, PlaySound = 9, HelpSeparator = 10 };
} // namespace

LearningPointEngine::Hooks frmRealLP::withTutor(LearningPointEngine::Hooks hooks, TutorStage* tutor)
{
    if (!hooks.tutor)
        hooks.tutor = tutor;
    return hooks;
}

frmRealLP::frmRealLP(QWidget* parent, const Services& services, LearningPointEngine::Hooks hooks, bool courseWindow)
    : QWidget(parent)
    , services_(services)
    , tutor_(hooks.tutor ? nullptr : std::make_unique<SpriteTutorStage>(*services.scheduler, services.mediaVolume))
    , engine_(std::make_unique<LearningPointEngine>(services, withTutor(hooks, tutor_.get()), courseWindow))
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
    menuFromButton_ = false;
    if (right) {
        if (const auto button = engine_->panel().at(p.x(), p.y())) {
            showButtonHelp(*button);
            return;
        }
        if (const int speaker = engine_->speakerAt(p.x(), p.y())) {
            showSpeakerMenu(speaker);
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
    menuFromButton_ = true;
    services_.contextMenu->showContextMenu(std::to_string(kButtonHelp[button]), {}, false, ownEntries);
}

void frmRealLP::showSpeakerMenu(int speaker)
{
    engine_->setReplaySpeaker(speaker);
    if (!services_.contextMenu)
        return;
    const int subject = std::clamp(engine_->subjectArea(), 1, 4);
    const int help = speaker == 2 ? kSecondSpeakerHelp : kFirstSpeakerHelp[subject - 1];
    menuFromButton_ = false;
    services_.contextMenu->showContextMenu(std::to_string(help), {}, false, true);
}

void frmRealLP::createFormMenu()
{
    if (!contextEntry_)
        return;
    auto show = [this](int entry) -> QAction* {
        QAction* action = contextEntry_(entry);
        if (action)
            action->setVisible(true);
        return action;
    };
    // The other menu with the window's own entries is a tutor's.
    if (menuFromButton_) {
        show(ReturnToMenu);
        show(HelpSeparator);
        return;
    }
    const SessionState& st = session();
    const bool soundOn = st.playSound == kTrue;
    LearningPointEngine& e = *engine_;
    if (QAction* repeat = show(RepeatSpeech))
        repeat->setEnabled(soundOn && !e.speech().playing() &&
                           e.speech().storedCount(e.currentKeyPoint(), e.replaySpeaker()) > 0);
    show(SpeechSeparator);
    if (QAction* sound = show(PlaySound)) {
        sound->setCheckable(true);
        sound->setChecked(soundOn);
    }
    show(HelpSeparator);
}
