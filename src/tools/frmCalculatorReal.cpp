/*
 * Builds and runs the on-screen calculator window. The constructor paints the face, lays key areas
 * full of buttons over it, adds the display and the INV lamp, and then refreshes. A left press on
 * a key draws its pressed picture as a sprite on the face; the release wipes it and feeds the
 * key's character to keyHandler, and typed keys reach the same function through calculatorKeyCode.
 * keyHandler passes every key to the engine, acts on the engine's copy or paste outcome, and ends
 * in refresh, which copies the engine's display and INV state into the widgets. The display trades
 * values with the other tools through the session's drag fields and the tools' clipboard text.
 */
#include "tools/frmCalculatorReal.h"
#include "core/ContextMenuService.h"
#include "core/ProgramText.h"
#include "core/Services.h"
#include "core/SessionState.h"
#include "platform/ClipboardPort.h"
#include "platform/Cp1252.h"
#include "platform/MediaStore.h"
#include "platform/graphics/BmpReader.h"
#include "platform/graphics/ProgramImages.h"
#include "tools/CalculatorDisplay.h"
#include "tools/CalculatorKeyArea.h"
#include "tools/CalculatorKeyButton.h"
#include "tools/CalculatorKeyboard.h"
#include "tools/ToolClipboardText.h"
#include "tools/ToolDrag.h"
#include "tools/ToolDragPayload.h"
#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace {
// Accessible names of the key areas, indexed by area number like areas_ and
// CalculatorKeyGrid::areas(). buildKeys reads this array for every slot of areas_, so it needs a
// name for each of the six.
const char* const kAreaNames[] = {"Function keys, first row", "Function keys, second row",
                                  "Function keys, third row", "Function keys, fourth row",
                                  "Number keys", "Operator keys"};
// Fill colour of the face surface wherever no picture covers it.
constexpr std::uint32_t kFaceSilver = 0xC0C0C0;
}

frmCalculatorReal::frmCalculatorReal(Services& services, QWidget* owner, ToolWindowHost host)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      services_(services), host_(std::move(host)), engine_(session().decimalSeparator),
      face_(kFaceWidth, kFaceHeight, kFaceSilver)
{
    setObjectName("frmCalculatorReal");
    setWindowTitle(cp1252ToUnicode(getText(13)));
    setAccessibleName(windowTitle());
    setFixedSize(kFaceWidth, kFaceHeight);
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    // The sprite drawer is only created when a prompter service exists. Without it, key_MouseDown
    // returns early and presses show no pressed picture, but keys still work.
    if (services_.prompter)
        sprites_.emplace(*services_.prompter, mask_);

    // The face is built before the keys so that buildKeys and the fallback outlines both use the
    // same CalculatorKeyGrid positions.
    buildFace();
    buildKeys();

    display_ = new CalculatorDisplay(this);
    // Positions are written as quotients of 15, so the display lands at 8, 15 and is 100 by 15
    // pixels.
    display_->setGeometry(120 / 15, 225 / 15, 1500 / 15, 225 / 15);
    display_->setAccessibleDescription("Calculator display");
    // Press arms a drag, moving with the left button starts it, release disarms it, a double click
    // copies the value and a drop takes one in.
    display_->pressed = [this](Qt::MouseButton b) { display_MouseDown(b); };
    display_->draggedWithLeft = [this] { display_DragStart(); };
    display_->leftReleased = [this] { display_MouseUp(); };
    display_->doubleClicked = [this] { copyDisplayIfAllowed(); };
    display_->dropped = [this] { acceptDroppedValue(); };

    imgInv2_ = new QLabel(this);
    imgInv2_->setObjectName("imgInv2");
    imgInv2_->setAccessibleName("Inverse is on");
    // By the same division, the lamp sits at 5, 45 and measures 14 by 10 pixels.
    imgInv2_->setGeometry(75 / 15, 675 / 15, 210 / 15, 150 / 15);
    const QImage lamp = ProgramImages::load("calcInv.bmp");
    if (!lamp.isNull()) {
        imgInv2_->setPixmap(QPixmap::fromImage(lamp));
    } else {
        imgInv2_->setText("INV");
        imgInv2_->setAlignment(Qt::AlignCenter);
        imgInv2_->setStyleSheet("background: #404040; color: red; font-size: 7px;");
    }
    // The lamp stays hidden until refresh finds an INV pending in the engine.
    imgInv2_->hide();

    numberIcon_ = ToolDrag::programIcon(ToolDrag::kNumberIcon);
    // refresh needs display_ and imgInv2_, so it has to come after both are created.
    refresh();
}

// ---------------------------------------------------------------------------------------------
// Building the face

void frmCalculatorReal::buildFace()
{
    // When calcFace.bmp loads, it becomes the background and the key pictures line up with it.
    const QImage picture = ProgramImages::load("calcFace.bmp");
    if (!picture.isNull()) {
        face_.setBackground(picture);
    } else {
        // Without the picture the keys are at least outlined where the hit areas expect them.
        for (std::size_t a = 0; a < CalculatorKeyGrid::areas().size(); ++a) {
            const CalculatorArea& area = CalculatorKeyGrid::areas()[a];
            for (int row = 1; row <= area.rows; ++row)
                for (int col = 1; col <= area.columns; ++col) {
                    const QPoint at = CalculatorKeyGrid::pressedOrigin(static_cast<int>(a), col, row);
                    // Each outline is drawn 2 pixels smaller than its cell in both directions, so
                    // neighbouring keys keep a gap.
                    const int w = static_cast<int>(area.cellWidth()) - 2;
                    const int h = static_cast<int>(area.cellHeight()) - 2;
                    face_.box(at.x(), at.y(), at.x() + w, at.y() + h, 0x606060);
                }
        }
        // A green panel from 5, 11 to 108, 33 encloses the display's area (8, 15 to 108, 30) on
        // the fallback face.
        face_.fillBox(5, 11, 108, 33, 0x90C8A0);
        // The outlined image becomes the background, so later wipes bring back the outlines and
        // not an empty face.
        face_.setBackground(face_.image());
    }
    // Starts from the plain background. key_Click calls the same wipe to take a pressed key off
    // the face.
    face_.wipe();
}

void frmCalculatorReal::buildKeys()
{
    // Each area gets the mouse handlers, and each key inside it also gets its own button whose
    // clicked signal goes straight to keyHandler, without the pressed-picture sprite.
    for (std::size_t a = 0; a < areas_.size(); ++a) {
        auto* area = new CalculatorKeyArea(static_cast<int>(a), this);
        area->setAccessibleName(kAreaNames[a]);
        area->leftPressed = [this](const CalculatorKeyHit& hit) { key_MouseDown(hit); };
        area->leftReleased = [this](const std::optional<CalculatorKeyHit>& hit) { key_Click(hit); };
        area->rightPressed = [this](const CalculatorKeyHit& hit) { key_RightClick(hit); };
        areas_[a] = area;

        const CalculatorArea& grid = CalculatorKeyGrid::areas()[a];
        for (int row = 1; row <= grid.rows; ++row)
            for (int col = 1; col <= grid.columns; ++col) {
                // Keys are stored row by row. In a 4-column area, row 2 column 3 is keys[(2 - 1) *
                // 4 + 3 - 1] = keys[6].
                const CalculatorKey& key = grid.keys[static_cast<std::size_t>((row - 1) * grid.columns + col - 1)];
                auto* button = new CalculatorKeyButton(
                    QString::fromLatin1(key.name.data(), static_cast<qsizetype>(key.name.size())), area);
                button->setGeometry(CalculatorKeyGrid::cellRect(static_cast<int>(a), col, row));
                // The lambda keeps a reference into the table returned by
                // CalculatorKeyGrid::areas(), so that table must outlive the buttons.
                connect(button, &QAbstractButton::clicked, this, [this, &key] {
                    // The character is worked out at click time, so it follows the engine's
                    // decimal separator as it is then.
                    keyHandler(CalculatorKeyGrid::characterOf(key, engine_.decimalSeparator()));
                });
            }
    }
}

const QImage& frmCalculatorReal::pressedPicture(std::string_view path)
{
    // The map's transparent comparator lets a string_view look up a std::string key without making
    // a copy.
    auto it = pressedPictures_.find(path);
    if (it == pressedPictures_.end()) {
        QImage picture;
        if (services_.media)
            if (const auto bytes = services_.media->readAll(path, BmpReader::fileLimit()))
                picture = BmpReader::read(*bytes).value_or(QImage());
        // A failed load (no media service, unreadable file or bad bitmap) caches a null image. The
        // load is not retried, and key_MouseDown then skips drawing.
        it = pressedPictures_.emplace(std::string(path), std::move(picture)).first;
    }
    return it->second;
}

// ---------------------------------------------------------------------------------------------
// Keys

void frmCalculatorReal::keyHandler(int key)
{
    // Only the copy and paste outcomes need the window. Every other key is handled inside the
    // engine, and the refresh below runs in every case.
    switch (engine_.handleKey(key)) {
    case CalculatorEngine::KeyOutcome::CopyDisplay:
        copyDisplayIfAllowed();
        break;
    case CalculatorEngine::KeyOutcome::PasteValue:
        pasteField();
        break;
    default:
        break;
    }
    refresh();
}

void frmCalculatorReal::key_MouseDown(const CalculatorKeyHit& hit)
{
    // A key with no pressed picture, or no sprite drawer, gets no visual feedback, but it still
    // acts when released.
    if (hit.key->pressed.empty() || !sprites_)
        return;
    const QImage& picture = pressedPicture(hit.key->pressed);
    if (picture.isNull() || !sprites_->prepareSprite(picture))
        return;
    const QPoint at = CalculatorKeyGrid::pressedOrigin(hit.area, hit.column, hit.row);
    // The sprite is drawn into face_ itself, so faceImage() shows the pressed key until key_Click
    // wipes it.
    sprites_->drawSprite(face_, picture, at.x(), at.y(), 0);
    update();
}

void frmCalculatorReal::key_Click(const std::optional<CalculatorKeyHit>& hit)
{
    // The face is wiped even when the release lands off any key (no hit). That cancels the press
    // without sending a key.
    face_.wipe();
    update();
    if (hit)
        keyHandler(CalculatorKeyGrid::characterOf(*hit->key, engine_.decimalSeparator()));
}

void frmCalculatorReal::key_RightClick(const CalculatorKeyHit& hit)
{
    // A help topic of 0 means the key has no help, so a right click on it does nothing.
    if (hit.key->helpTopic != 0 && services_.contextMenu)
        services_.contextMenu->showContextMenu(std::to_string(hit.key->helpTopic), {}, false);
}

void frmCalculatorReal::keyPressEvent(QKeyEvent* event)
{
    const int code = calculatorKeyCode(event->key(), event->modifiers(), event->text());
    // 0 marks a key the calculator does not take, and the base widget gets the event instead.
    if (code == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    keyHandler(code);
    event->accept();
}

void frmCalculatorReal::refresh()
{
    display_->setDisplayText(engine_.display());
    imgInv2_->setVisible(engine_.invPending());
}

const std::string& frmCalculatorReal::displayText() const { return display_->displayText(); }

// Checks the label's own hidden flag rather than its visibility, so the answer holds even while
// the window is hidden.
bool frmCalculatorReal::invLampShown() const { return !imgInv2_->isHidden(); }

// ---------------------------------------------------------------------------------------------
// Display: drag, copy, paste, drop

void frmCalculatorReal::becomeClipboardTarget()
{
    // Makes the calculator the session's clipboard target (2) and context-menu receiver, so the
    // shared menu's copy, paste and clear come to the overrides below.
    session().clipboardTarget = kClipboardTarget;
    session().contextTarget = this;
}

void frmCalculatorReal::display_MouseDown(Qt::MouseButton button)
{
    becomeClipboardTarget();
    if (button == Qt::LeftButton) {
        // The payload is set at press time, so a drag started by the next move already carries the
        // display. A display that cannot be copied arms nothing.
        dragArmed_ = engine_.displayCanBeCopied();
        if (dragArmed_)
            ToolDragPayload::set(ToolTextFlags::Number, engine_.display());
    } else if (button == Qt::RightButton && services_.contextMenu) {
        services_.contextMenu->showContextMenu({}, {}, false, true);
    }
}

void frmCalculatorReal::display_DragStart()
{
    if (!dragArmed_)
        return;
    // The drag is disarmed before it starts, so one press gives at most one drag.
    dragArmed_ = false;
    ToolDrag::start(display_, numberIcon_);
}

void frmCalculatorReal::display_MouseUp()
{
    dragArmed_ = false;
    // Resets the shared payload to flags 0 and text "0", so a later drop finds no Number flag.
    ToolDragPayload::set(0, "0");
}

void frmCalculatorReal::acceptDroppedValue()
{
    // Reads the session's drag fields, filled either by a drag or by pasteField. Only values
    // flagged Number are taken, and the Unit flag is passed on to the engine.
    const int flags = session().dragFlags;
    if (flags & ToolTextFlags::Number)
        engine_.acceptValue(session().dragValue, (flags & ToolTextFlags::Unit) != 0);
    // The payload is cleared whether or not a value was taken.
    ToolDragPayload::clear();
    refresh();
    // Focus comes back to the calculator so that typed keys reach keyPressEvent after a drop or a
    // paste.
    activateWindow();
    setFocus();
}

void frmCalculatorReal::copyDisplayIfAllowed()
{
    if (engine_.displayCanBeCopied())
        copyField();
}

void frmCalculatorReal::copyField()
{
    // The copyable check is repeated here because the shared context menu calls copyField
    // directly.
    if (services_.clipboard && engine_.displayCanBeCopied())
        services_.clipboard->setText(ToolClipboardText::make(ToolTextFlags::Number, engine_.display()));
}

void frmCalculatorReal::pasteField()
{
    // Paste reuses the drop path. takeFromToolText loads the clipboard's tool text into the drag
    // fields, and a false result stops the paste.
    if (!services_.clipboard || !ToolDragPayload::takeFromToolText(services_.clipboard->text()))
        return;
    acceptDroppedValue();
}

void frmCalculatorReal::clearField()
{
    engine_.allClear();
    refresh();
}

void frmCalculatorReal::createFormMenu()
{
    if (!host_.contextEntry)
        return;
    // Entries 1, 2, 3 and 10 are shown. Copy, paste and clear are then enabled from the current
    // state, and entry 10 is only made visible.
    for (int entry : {1, 2, 3, 10})
        if (QAction* a = host_.contextEntry(entry))
            a->setVisible(true);
    const bool pasteable = services_.clipboard && toolTextHasFlag(services_.clipboard->text(), ToolTextFlags::Number);
    if (QAction* copy = host_.contextEntry(1))
        copy->setEnabled(engine_.displayCanBeCopied());
    if (QAction* paste = host_.contextEntry(2))
        paste->setEnabled(pasteable);
    if (QAction* clear = host_.contextEntry(3))
        clear->setEnabled(true);
}

// A drop anywhere but the display takes no value; it only ends the drag.
void frmCalculatorReal::dragEnterEvent(QDragEnterEvent* event)
{
    // Only drags carrying a tool value are accepted over the window.
    if (ToolDrag::carriesToolValue(event->mimeData()))
        event->acceptProposedAction();
}

void frmCalculatorReal::dragMoveEvent(QDragMoveEvent* event)
{
    if (ToolDrag::carriesToolValue(event->mimeData()))
        event->acceptProposedAction();
}

void frmCalculatorReal::dropEvent(QDropEvent* event)
{
    // The drop is accepted so the drag ends, and the payload is cleared without any value being
    // taken.
    event->acceptProposedAction();
    ToolDragPayload::clear();
}

// ---------------------------------------------------------------------------------------------
// Window

void frmCalculatorReal::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The whole window is the face image, pressed-key sprite included.
    painter.drawImage(0, 0, face_.image());
}

void frmCalculatorReal::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        becomeClipboardTarget();
    QWidget::changeEvent(event);
}

void frmCalculatorReal::closeEvent(QCloseEvent* event)
{
    // While the program is closing, the window really closes. Any other close is turned into a
    // hide.
    if (session().closing == kTrue) {
        event->accept();
        return;
    }
    // Only hidden: the engine keeps the pupil's calculation until the program ends.
    event->ignore();
    // The position is recorded before hiding, while x() and y() still describe the window.
    if (host_.rememberPlacement)
        host_.rememberPlacement(kUtility, x(), y());
    if (host_.utilityToggle)
        host_.utilityToggle(kUtility);
    hide();
}
