#include "questions/frmRealQuestion.h"
#include "core/MediaVolume.h"
#include "core/SessionState.h"
#include "platform/ClipboardPort.h"
#include "platform/Cp1252.h"
#include "platform/graphics/VbColour.h"
#include "platform/accessibility/SyntheticClick.h"
#include "questions/QuestionFormulaField.h"
#include "tools/FormulaKeys.h"
#include "tools/ToolDrag.h"
#include "tools/ToolDragPayload.h"
#include "tools/UnitCodes.h"
#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>

namespace {
// The shared context menu's entries the question window shows.
enum ContextEntry { Cut = 0, Copy = 1, Paste = 2, Clear = 3, ReturnToMenu = 6, HelpSeparator = 10 };

// Ctrl with C, X, Y or V as the control characters the page's key table uses; Ctrl with A and B
// type the equation editor's sine and cosine while a formula field is in use.
char controlCharacter(const QKeyEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier))
        return 0;
    switch (event->key()) {
    case Qt::Key_A:
        return FormulaKeys::kSineKey;
    case Qt::Key_B:
        return FormulaKeys::kCosineKey;
    case Qt::Key_C:
        return AnswerEntry::kCopy;
    case Qt::Key_X:
        return AnswerEntry::kCut;
    case Qt::Key_Y:
        return AnswerEntry::kClear;
    case Qt::Key_V:
        return AnswerEntry::kPaste;
    default:
        return 0;
    }
}
} // namespace

frmRealQuestion::frmRealQuestion(const Services& services, QuestionPorts ports, QWidget* parent, bool docked)
    : QWidget(parent, Qt::FramelessWindowHint)
    , engine_(services, ports, docked)
    , entry_(engine_)
    , pointer_(engine_, &entry_)
{
    setWindowTitle(kCaption);
    setAccessibleName(kCaption);
    setFixedSize(QuestionEngine::kWidth, QuestionEngine::kHeight);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAcceptDrops(true);
    // The equation editor draws into the page's formula field.
    engine_.formulaField().setChanged([this] { update(); });
}

// A formula field cannot be in use once its window is gone.
frmRealQuestion::~frmRealQuestion() { session().formulaFieldActive = kFalse; }

void frmRealQuestion::setScript(const std::string& script) { engine_.setScript(script); }

void frmRealQuestion::reset()
{
    engine_.reset();
    entry_.setCopyText({});
    entry_.setPasteTarget({});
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

// --- Edit entries of the shared context menu ---

void frmRealQuestion::becomeClipboardTarget()
{
    session().clipboardTarget = 1;
    session().contextTarget = this;
}

void frmRealQuestion::cutField()
{
    entry_.cutField();
    update();
}

void frmRealQuestion::copyField() { entry_.copyField(); }

void frmRealQuestion::pasteField()
{
    entry_.pasteField();
    update();
}

void frmRealQuestion::clearField()
{
    entry_.clearField();
    update();
}

void frmRealQuestion::createFormMenu()
{
    if (!contextEntry_)
        return;
    auto show = [this](int entry, bool enabled) {
        if (QAction* action = contextEntry_(entry)) {
            action->setVisible(true);
            action->setEnabled(enabled);
        }
    };
    if (pointer_.menuOnForward()) {
        show(ReturnToMenu, true);
        show(HelpSeparator, true);
        return;
    }
    const ClipboardPort* clipboard = engine_.services().clipboard;
    const AnswerEntry::EditMenu menu = entry_.editMenu(clipboard ? clipboard->text() : std::string());
    show(Cut, menu.cut);
    show(Copy, menu.copy);
    show(Paste, menu.paste);
    show(Clear, menu.clear);
    show(HelpSeparator, true);
}

// --- Drawing and activation ---

void frmRealQuestion::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, engine_.surface().image());
    // The page keeps the keyboard while its window is active; activation changes show and hide
    // the marker, so asking the window rather than the application survives a missing window manager.
    if (engine_.fieldMarkerShown() && (hasFocus() || window()->focusWidget() == this)) {
        const QuestionLayout::Rect r = engine_.fieldMarker();
        painter.setPen(vbColour(kMarkerColour));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
    }
    if (keyboardPick_ && (hasFocus() || window()->focusWidget() == this)) {
        const QuestionAccessibleParts parts(const_cast<QuestionEngine&>(engine_));
        if (const int part = parts.find(*keyboardPick_); part >= 0) {
            painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(parts.parts()[static_cast<size_t>(part)].rect.adjusted(-2, -2, 1, 1));
        }
    }
}

void frmRealQuestion::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow()) {
            engine_.selectField(0);
            becomeClipboardTarget();
        } else {
            engine_.hideFieldMarker();
        }
        if (isActiveWindow())
            showEditorSelectionSoon();
        else
            engine_.formulaField().activated(false);
        update();
    }
    QWidget::changeEvent(event);
}

// The equation editor hides its selection when it loses the activation or the focus, and that may
// reach it after this window gained them: show the selection once every window knows.
void frmRealQuestion::showEditorSelectionSoon()
{
    QTimer::singleShot(0, this, [this] {
        if (isActiveWindow() && hasFocus())
            engine_.formulaField().activated(true);
    });
}

void frmRealQuestion::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    showEditorSelectionSoon();
}

// --- Mouse ---

void frmRealQuestion::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    setFocus();
    becomeClipboardTarget();
    const bool left = event->button() == Qt::LeftButton;
    if (!left && event->button() != Qt::RightButton)
        return;
    pointer_.mouseDown(at.x(), at.y(), left);
    dragArmed_ = left && ToolDragPayload::active();
    pressedAt_ = at;
    update();
}

void frmRealQuestion::mouseMoveEvent(QMouseEvent* event)
{
    // A hand that trembles while clicking a field should not start a drag.
    const QPoint moved = event->position().toPoint() - pressedAt_;
    if (dragArmed_ && (event->buttons() & Qt::LeftButton) && ToolDragPayload::active() &&
        moved.manhattanLength() >= QApplication::startDragDistance())
        startDrag();
}

void frmRealQuestion::mouseReleaseEvent(QMouseEvent* event)
{
    dragArmed_ = false;
    const QPoint at = event->position().toPoint();
    pointer_.mouseUp(at.x(), at.y(), event->button() == Qt::LeftButton);
    update();
}

void frmRealQuestion::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    pointer_.doubleClick(at.x(), at.y());
}

QPixmap frmRealQuestion::dragIcon()
{
    const std::string path = unitDragIconPath(pointer_.dragUnitCode());
    if (path.empty() || !engine_.services().mediaVolume)
        return ToolDrag::programIcon(ToolDrag::kPictureCardIcon);
    // An unreadable icon asks Retry or Cancel; Cancel ends the program, so the drag goes nowhere.
    const std::optional<std::string> bytes = engine_.services().mediaVolume->readMediaFile(path, 198, ToolDrag::iconFileLimit());
    return bytes ? ToolDrag::iconFromBytes(*bytes) : QPixmap();
}

void frmRealQuestion::startDrag()
{
    dragArmed_ = false;
    ToolDrag::start(this, dragIcon());
    // The button went up inside the drag, so no release reaches the page: whatever the drop did,
    // nothing is being dragged any more.
    ToolDragPayload::clear();
    update();
}

void frmRealQuestion::dragEnterEvent(QDragEnterEvent* event)
{
    if (ToolDrag::carriesToolValue(event->mimeData()))
        event->acceptProposedAction();
}

void frmRealQuestion::dragMoveEvent(QDragMoveEvent* event)
{
    if (ToolDrag::carriesToolValue(event->mimeData()))
        event->acceptProposedAction();
}

void frmRealQuestion::dropEvent(QDropEvent* event)
{
    ToolDrag::adoptDroppedPayload(event->mimeData());
    event->acceptProposedAction();
    // The drag began in a tool window, which keeps the keyboard: the pupil's next Enter is meant
    // for the answer just dropped.
    activateWindow();
    setFocus();
    const QPoint at = event->position().toPoint();
    pointer_.drop(at.x(), at.y());
    update();
}

// --- Keys ---

void frmRealQuestion::keyPressEvent(QKeyEvent* event)
{
    if (pickKey(event))
        return;
    bool taken = false;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        taken = entry_.typeKey(AnswerEntry::kEnter);
        break;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        // The equation editor takes them at once; the page's own fields on release.
        entry_.formulaKeyDown(event->key() == Qt::Key_Backspace ? FormulaKeys::kBackspace : FormulaKeys::kDelete);
        taken = true;
        break;
    default:
        if (const char control = controlCharacter(event)) {
            taken = entry_.typeKey(control);
        } else {
            const std::string typed = unicodeToCp1252(event->text());
            if (typed.size() == 1 && static_cast<unsigned char>(typed[0]) >= 32)
                taken = entry_.typeKey(typed[0]);
        }
        break;
    }
    // Keys the page leaves go to the neutral button, which Enter and Space press.
    if (!taken && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)) {
        entry_.pressNeutralButton();
        taken = true;
    }
    if (taken) {
        update();
        announceField();
    } else {
        QWidget::keyPressEvent(event);
    }
}

void frmRealQuestion::keyReleaseEvent(QKeyEvent* event)
{
    if (event->isAutoRepeat() || QApplication::mouseButtons() != Qt::NoButton) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    if (event->key() == Qt::Key_Backspace)
        entry_.backspace();
    else if (event->key() == Qt::Key_Delete)
        entry_.deleteKey();
    else {
        QWidget::keyReleaseEvent(event);
        return;
    }
    update();
}

bool frmRealQuestion::focusNextPrevChild(bool next)
{
    // A window being hidden passes the keyboard on to the next widget as any other does.
    if (!isVisible())
        return QWidget::focusNextPrevChild(next);
    keyboardPick_.reset();
    if (next)
        entry_.nextField();
    else
        entry_.previousField();
    update();
    AccessibleSurface::announceFocus(this, focusedAccessiblePart());
    return true;
}

// --- Keyboard instead of dragging, and assistive technology ---

std::vector<AccessiblePart> frmRealQuestion::accessibleParts() const
{
    return QuestionAccessibleParts(const_cast<QuestionEngine&>(engine_)).parts();
}

int frmRealQuestion::focusedAccessiblePart() const
{
    using Kind = QuestionAccessibleParts::Kind;
    // Describing the page changes nothing on it; the engine's accessors are simply not const.
    QuestionEngine& engine = const_cast<QuestionEngine&>(engine_);
    const QuestionAccessibleParts parts(engine);
    if (keyboardPick_)
        if (const int part = parts.find(*keyboardPick_); part >= 0)
            return part;
    if (engine.fieldMarkerShown())
        if (const int part = parts.find({Kind::Field, engine.currentField()}); part >= 0)
            return part;
    if (engine.block().keyStepAnswering)
        if (const int part = parts.find({Kind::KeyStepField, engine.layout().keyStepFieldCount()}); part >= 0)
            return part;
    return parts.find({Kind::PageText, 0});
}

void frmRealQuestion::doAccessibleAction(int part, const QString& action)
{
    const QuestionAccessibleParts parts(engine_);
    if (part < 0 || part >= static_cast<int>(parts.targets().size()))
        return;
    const QuestionAccessibleParts::Target target = parts.targets()[static_cast<size_t>(part)];
    if (action == QAccessibleActionInterface::setFocusAction()) {
        using Kind = QuestionAccessibleParts::Kind;
        if (target.kind == Kind::Field) {
            keyboardPick_.reset();
            engine_.selectField(target.index);
        } else if (target.kind != Kind::PageText && target.kind != Kind::KeyStepField) {
            keyboardPick_ = target;
        }
        update();
        AccessibleSurface::announceFocus(this, focusedAccessiblePart());
    } else if (action == QAccessibleActionInterface::pressAction()) {
        usePick(target);
    }
}

void frmRealQuestion::announceField()
{
    const int part = focusedAccessiblePart();
    AccessibleSurface::announceChanged(this, part);
}

bool frmRealQuestion::pickKey(QKeyEvent* event)
{
    const bool control = event->modifiers() & Qt::ControlModifier;
    if (control && (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)) {
        movePick(event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier));
        event->accept();
        return true;
    }
    if (!keyboardPick_)
        return false;
    switch (event->key()) {
    case Qt::Key_Control:
    case Qt::Key_Shift:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
        // The first half of the next Ctrl+Tab, or of a shortcut: the item keeps the keyboard.
        return false;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: {
        const QuestionAccessibleParts::Target target = *keyboardPick_;
        usePick(target);
        event->accept();
        return true;
    }
    case Qt::Key_Escape:
        keyboardPick_.reset();
        update();
        AccessibleSurface::announceFocus(this, focusedAccessiblePart());
        event->accept();
        return true;
    default:
        // Typing goes to the field with the marker, as always.
        keyboardPick_.reset();
        update();
        return false;
    }
}

void frmRealQuestion::movePick(bool next)
{
    const QuestionAccessibleParts parts(engine_);
    const std::vector<QuestionAccessibleParts::Target> round = parts.pickables();
    if (round.empty())
        return;
    const auto at = keyboardPick_ ? std::find(round.begin(), round.end(), *keyboardPick_) : round.end();
    const int count = static_cast<int>(round.size());
    const int position = at == round.end() ? (next ? 0 : count - 1)
                                           : (static_cast<int>(at - round.begin()) + (next ? 1 : count - 1)) % count;
    keyboardPick_ = round[static_cast<size_t>(position)];
    update();
    AccessibleSurface::announceFocus(this, parts.find(*keyboardPick_));
}

void frmRealQuestion::usePick(const QuestionAccessibleParts::Target& target)
{
    using Kind = QuestionAccessibleParts::Kind;
    const QuestionAccessibleParts parts(engine_);
    const int part = parts.find(target);
    if (part < 0 || parts.parts()[static_cast<size_t>(part)].state.disabled)
        return;
    const QPoint centre = parts.parts()[static_cast<size_t>(part)].rect.center();
    switch (target.kind) {
    case Kind::Field:
        keyboardPick_.reset();
        engine_.selectField(target.index);
        break;
    case Kind::Item:
    case Kind::Tile:
    case Kind::HotSpot: {
        const bool carried = target.kind != Kind::HotSpot ||
                             (engine_.hotSpotFieldMode() && engine_.hotSpots()[static_cast<size_t>(target.index)].framed);
        if (!carried) {
            syntheticClick(this, centre);
            break;
        }
        // Picked up as a press would, and dropped on the field with the marker.
        const int field = engine_.currentField();
        if (engine_.engineBusy() || !engine_.fieldMarkerShown() || !engine_.layout().hasField(field))
            break;
        if (target.kind == Kind::Item)
            pointer_.pickUpItem(target.index);
        else if (target.kind == Kind::Tile)
            pointer_.pickUpTile(target.index);
        else
            pointer_.pickUpHotSpot(target.index);
        if (ToolDragPayload::active()) {
            const QuestionLayout::Rect& r = engine_.layout().field(field).rect;
            pointer_.drop((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        }
        ToolDragPayload::clear();
        keyboardPick_.reset();
        break;
    }
    case Kind::Icon:
        syntheticClick(this, centre);
        break;
    case Kind::PageText:
    case Kind::KeyStepField:
        break;
    }
    update();
    AccessibleSurface::announceFocus(this, focusedAccessiblePart());
}
