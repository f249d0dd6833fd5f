/*
 * Draws a LearningPointEngine's surface unscaled and routes the pupil's mouse, keyboard and
 * assistive-technology actions to it. Every press first claims the shared session state for this
 * window; a right press on a panel button or a tutor opens the shared context menu instead of
 * reaching the engine, and menuFromButton_ records which of the two opened it so that
 * createFormMenu can show the matching entries. Keyboard focus is held as keyboardTarget_ (a kind
 * and an index) and is resolved against a freshly built LearningPointAccessibleParts on each use,
 * because the parts change with the page. The engine's change and pupil's-turn handlers repaint
 * and reset the keyboard, and the destructor clears them.
 */
#include "presenter/frmRealLP.h"
#include "core/ContextMenuService.h"
#include "core/SessionState.h"
#include "platform/accessibility/SyntheticClick.h"
#include "presenter/SpriteTutorStage.h"
#include <QAction>
#include <algorithm>
#include <QMouseEvent>
#include <QKeyEvent>
#include <QPainter>

namespace {
// "What's this?" help of the panel buttons: Forward, Backward, Key Steps, Do Question.
constexpr int kButtonHelp[PanelButtons::kCount] = {229, 228, 230, 231};
// "What's this?" help of the tutors: the second speaker, and the first by subject area 1-4.
constexpr int kSecondSpeakerHelp = 202;
// Indexed by subject area minus one, after showSpeakerMenu clamps the area to 1-4.
constexpr int kFirstSpeakerHelp[4] = {203, 206, 204, 205};
constexpr std::int16_t kClipboardTargetLP = 5;
// The shared context menu's entries this window shows.
enum MenuEntry { ReturnToMenu = 6, RepeatSpeech = 7, SpeechSeparator = 8, PlaySound = 9, HelpSeparator = 10 };
} // namespace

// A tutor the caller put into the hooks always wins; the given stage only fills an empty slot.
LearningPointEngine::Hooks frmRealLP::withTutor(LearningPointEngine::Hooks hooks, TutorStage* tutor)
{
    if (!hooks.tutor)
        hooks.tutor = tutor;
    return hooks;
}

// tutor_ is made only when hooks.tutor is null, so the engine gets either the caller's stage or
// this SpriteTutorStage, never both; tutor_.get() is usable here because tutor_ is declared before
// engine_.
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
    setFocusPolicy(Qt::StrongFocus);
    // Both handlers capture this; the destructor resets them so that nothing the engine does while
    // it is destroyed calls back into this widget.
    engine_->setChangedHandler([this] { update(); });
    engine_->setPupilsTurnHandler([this] { pageWaitsForPupil(); });
}

frmRealLP::~frmRealLP()
{
    engine_->setChangedHandler({});
    engine_->setPupilsTurnHandler({});
}

void frmRealLP::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(0, 0, engine_->surface().image());
    // Keyboard users see what Enter would press; the page's text needs no frame. As with the
    // question's marker, the window's own focus counts, so that the frame shows without a window
    // manager to make the window active.
    const bool keyboardHere = hasFocus() || window()->focusWidget() == this;
    if (keyboardHere && keyboardTarget_.kind != LearningPointAccessibleParts::Kind::PageText) {
        const LearningPointAccessibleParts parts(*engine_);
        if (const int part = parts.find(keyboardTarget_.kind, keyboardTarget_.index); part >= 0) {
            painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
            painter.setBrush(Qt::NoBrush);
            // The rect is widened by one pixel at the top and left, so the dotted frame sits just
            // outside the part.
            painter.drawRect(parts.parts()[static_cast<size_t>(part)].rect.adjusted(-1, -1, 0, 0));
        }
    }
}

void frmRealLP::mousePressEvent(QMouseEvent* event)
{
    // Done on every press, before any branch returns, so a right press that only opens a menu
    // still claims the context menu and clipboard for this window.
    SessionState& st = session();
    st.dragValue.clear();
    st.dragFlags = 0;
    st.contextTarget = this;
    st.clipboardTarget = kClipboardTargetLP;
    const QPoint p = event->position().toPoint();
    const bool right = event->button() == Qt::RightButton;
    menuFromButton_ = false;
    // Only a right press over a panel button or a tutor is kept from the engine; a right press
    // anywhere else reaches it as mouseDown(..., true).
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
    // Only a left press counts as held, so mouseMoveEvent and moveOut forward drags for the left
    // button alone.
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
    // A right release leaves buttonHeld_ alone, so a left drag continues through it.
    if (!right)
        buttonHeld_ = false;
    engine_->mouseUp(p.x(), p.y(), right);
}

void frmRealLP::moveOut()
{
    if (!buttonHeld_)
        return;
    const SessionState& st = session();
    // The pointer is polled in screen pixels and mapped to widget coordinates, so the engine gets
    // the same kind of position as from mouseMoveEvent.
    const QPoint p = mapFromGlobal(QPoint(st.cursorX, st.cursorY));
    engine_->moveOut(p.x(), p.y());
}

void frmRealLP::showButtonHelp(int button)
{
    if (!services_.contextMenu)
        return;
    // The course window's Forward button also offers the window's own entries ("Return to menu").
    const bool ownEntries = engine_->courseWindow() && button == PanelButtons::Forward;
    // Read by createFormMenu when the shared menu asks for this window's entries.
    menuFromButton_ = true;
    services_.contextMenu->showContextMenu(std::to_string(kButtonHelp[button]), {}, false, ownEntries);
}

void frmRealLP::showSpeakerMenu(int speaker)
{
    engine_->setReplaySpeaker(speaker);
    if (!services_.contextMenu)
        return;
    // The clamp keeps the index inside kFirstSpeakerHelp: an area of 0 uses entry 0 (203), and an
    // area of 7 uses entry 3 (205).
    const int subject = std::clamp(engine_->subjectArea(), 1, 4);
    // Speaker 2 has one help text for all areas; any other speaker gets the first speaker's help
    // for the area.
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
        // A button's menu offers only "Return to menu" and the help separator.
        show(ReturnToMenu);
        show(HelpSeparator);
        return;
    }
    const SessionState& st = session();
    const bool soundOn = st.playSound == kTrue;
    LearningPointEngine& e = *engine_;
    // Repeat is enabled only with sound on, no speech playing, and at least one stored speech for
    // the current key point and the speaker set by showSpeakerMenu.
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

// --- Keyboard and assistive technology ---

std::vector<AccessiblePart> frmRealLP::accessibleParts() const { return LearningPointAccessibleParts(*engine_).parts(); }

int frmRealLP::focusedAccessiblePart() const
{
    // A word of a key point no longer on show hands the keyboard back to the page's text.
    const LearningPointAccessibleParts parts(*engine_);
    const int part = parts.find(keyboardTarget_.kind, keyboardTarget_.index);
    return part >= 0 ? part : parts.find(LearningPointAccessibleParts::Kind::PageText);
}

void frmRealLP::doAccessibleAction(int part, const QString& action)
{
    // A press carries out the part as a click would; setFocus moves the keyboard only for a part
    // index in range, but it still repaints and announces whatever has the keyboard.
    if (action == QAccessibleActionInterface::pressAction()) {
        activate(part);
    } else if (action == QAccessibleActionInterface::setFocusAction()) {
        const LearningPointAccessibleParts parts(*engine_);
        if (part >= 0 && part < static_cast<int>(parts.targets().size()))
            keyboardTarget_ = parts.targets()[static_cast<size_t>(part)];
        update();
        AccessibleSurface::announceFocus(this, focusedAccessiblePart());
    }
}

void frmRealLP::activate(int part)
{
    const LearningPointAccessibleParts parts(*engine_);
    if (part < 0 || part >= static_cast<int>(parts.parts().size()))
        return;
    using Kind = LearningPointAccessibleParts::Kind;
    const auto target = parts.targets()[static_cast<size_t>(part)];
    const AccessiblePart& shown = parts.parts()[static_cast<size_t>(part)];
    // The page's text and disabled parts take no action, and the keyboard stays where it was.
    if (target.kind == Kind::PageText || shown.state.disabled)
        return;
    keyboardTarget_ = target;
    const QPoint centre = shown.rect.center();
    // The action goes through the same mouse path as a pupil's click; a key word gets a
    // double-click because a double-click is what copies it.
    if (target.kind == Kind::KeyWord)
        syntheticDoubleClick(this, centre);
    else
        syntheticClick(this, centre);
    update();
}

void frmRealLP::moveKeyboard(bool next)
{
    using Kind = LearningPointAccessibleParts::Kind;
    const LearningPointAccessibleParts parts(*engine_);
    // The pupil reads first, then uses the words and pictures, then the tutor and the buttons.
    const auto rank = [](Kind kind) {
        switch (kind) {
        case Kind::PageText: return 0;
        case Kind::HelpWord:
        case Kind::LinkWord:
        case Kind::KeyWord: return 1;
        case Kind::HotSpot: return 2;
        case Kind::Tutor: return 3;
        case Kind::PanelButton: return 4;
        }
        return 5;
    };
    // Disabled parts are left out, so Tab skips them.
    std::vector<int> order;
    for (int i = 0; i < static_cast<int>(parts.parts().size()); ++i) {
        if (!parts.parts()[static_cast<size_t>(i)].state.disabled)
            order.push_back(i);
    }
    // The stable sort keeps the parts' own order within a rank, because the comparator returns
    // false for two parts of the same rank that are not words; only words (rank 1) are reordered,
    // top to bottom and then left to right.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const AccessiblePart& pa = parts.parts()[static_cast<size_t>(a)];
        const AccessiblePart& pb = parts.parts()[static_cast<size_t>(b)];
        const int ra = rank(parts.targets()[static_cast<size_t>(a)].kind);
        const int rb = rank(parts.targets()[static_cast<size_t>(b)].kind);
        if (ra != rb)
            return ra < rb;
        // Words in reading order.
        return ra == 1 && (pa.rect.top() != pb.rect.top() ? pa.rect.top() < pb.rect.top() : pa.rect.left() < pb.rect.left());
    });
    if (order.empty())
        return;
    const int now = parts.find(keyboardTarget_.kind, keyboardTarget_.index);
    const auto at = std::find(order.begin(), order.end(), now);
    int position = at == order.end() ? -1 : static_cast<int>(at - order.begin());
    const int count = static_cast<int>(order.size());
    // For example, with count 5: Tab at position 4 wraps to (4 + 1) % 5 = 0, and Shift+Tab at
    // position 0 gives (0 + 4) % 5 = 4; a target that is not in the order starts at the first part
    // for Tab or at the last for Shift+Tab.
    position = at == order.end() ? (next ? 0 : count - 1) : (position + (next ? 1 : count - 1)) % count;
    const int chosen = order[static_cast<size_t>(position)];
    keyboardTarget_ = parts.targets()[static_cast<size_t>(chosen)];
    update();
    AccessibleSurface::announceFocus(this, chosen);
}

bool frmRealLP::focusNextPrevChild(bool next)
{
    // A window being hidden passes the keyboard on to the next widget as any other does.
    if (!isVisible())
        return QWidget::focusNextPrevChild(next);
    // Returning true keeps Tab inside this window while it is visible.
    moveKeyboard(next);
    return true;
}

void frmRealLP::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Enter, Return and Space act on the part that has the keyboard; all other keys go to
        // QWidget.
        activate(focusedAccessiblePart());
        event->accept();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void frmRealLP::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // The repaint shows the focus frame, which paintEvent draws only while this window has the
    // keyboard.
    AccessibleSurface::announceFocus(this, focusedAccessiblePart());
    update();
}

void frmRealLP::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void frmRealLP::pageWaitsForPupil()
{
    // A default target; focusedAccessiblePart then falls back to the page's text if this target
    // matches no part.
    keyboardTarget_ = {};
    const int page = focusedAccessiblePart();
    AccessibleSurface::announceChanged(this, page);
    // The change is announced in any case, but focus is announced only when this window has the
    // keyboard.
    if (hasFocus())
        AccessibleSurface::announceFocus(this, page);
    update();
}
