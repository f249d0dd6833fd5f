/*
 * Builds and runs a fixed-size modal dialog that draws a message onto an off-screen Surface
 * through FeedbackRenderer, then paints that surface as its whole face. prepare lays the text out
 * twice: once on a large scratch surface to measure it, and again on a surface cut to the measured
 * size. It then sizes the window and puts the Continue button under the text. Callers may move the
 * window between prepare and showPrepared, which pulls it back inside the screen area before
 * running it modally. Continue, or Enter where the design allows, closes it.
 */
#include "questions/FeedbackWindow.h"
#include "core/MediaPaths.h"
#include "core/MediaVolume.h"
#include "core/ProgramText.h"
#include "core/SessionState.h"
#include "platform/ModalHost.h"
#include "platform/graphics/BmpReader.h"
#include "platform/graphics/DisplayText.h"
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

// The flags make a fixed-size dialog with only a title, a system menu and a close button. The
// renderer's picture loader captures this window, so the renderer can load pictures only while the
// window lives.
FeedbackWindow::FeedbackWindow(const Services& services, const Design& design, QWidget* owner)
    : QWidget(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
    , services_(services)
    , design_(design)
    , owner_(owner)
    , continue_(new QPushButton(this))
    , renderer_(*services.prompter, [this](const std::string& name) { return loadPicture(name); })
{
    setWindowTitle(DisplayText::toUnicode(getText(design.captionText)));
    continue_->setText(DisplayText::toUnicode(getText(161)));
    continue_->setAccessibleName(continue_->text());
    continue_->resize(kButtonWidth, kButtonHeight);
    // The button has the focus when the window opens, and Enter on a focused button presses it,
    // so a pupil can always go on from the keyboard.
    continue_->setAutoDefault(true);
    // Every way out of the window (the button, Enter when allowed) goes through continue_Click,
    // which only closes the window.
    connect(continue_, &QPushButton::clicked, this, [this] { continue_Click(); });
    setAccessibleName(windowTitle());
}

FeedbackWindow::~FeedbackWindow() = default;

// Gives nothing when there is no media volume or the file can't be read, so the renderer gets no
// picture rather than an error. The read is capped at BmpReader's file limit before any decoding.
std::optional<QImage> FeedbackWindow::loadPicture(const std::string& name)
{
    if (!services_.mediaVolume)
        return std::nullopt;
    const auto bytes = services_.mediaVolume->readMediaFile(contentPicturePath(name), kPictureText, BmpReader::fileLimit());
    if (!bytes)
        return std::nullopt;
    return BmpReader::read(*bytes);
}

void FeedbackWindow::redraw(bool reportErrors)
{
    surface_.setBackColour(design_.background);
    surface_.wipe();
    // The renderer reports the widest line, where the text ends and the picture's box, if any.
    // prepare sizes the window from these.
    const FeedbackRenderer::Layout layout = renderer_.draw(surface_, messageText_, reportErrors);
    widest_ = layout.widest;
    textEndY_ = layout.endY;
    pictureBox_ = layout.picture;
}

void FeedbackWindow::prepare(const std::string& message)
{
    messageText_ = message;
    widest_ = 0;
    // Measure on a generous scratch surface first: the window's own size follows from the text.
    surface_ = Surface(640, 480, design_.background);
    // Only this measuring pass reports errors, so each problem is reported once and not again on
    // the second pass.
    redraw(true);

    // Example: text 90 wide gives width 120 + 8 = 128.
    const int widest = std::max(widest_, kMinimumWidest);
    int y = textEndY_;
    if (pictureBox_ && pictureBox_->bottom() + 1 > y)
        y = pictureBox_->height() - 2;
    const int width = widest + kSideMargin;
    // Example: text ending at 60 gives height 60 + 52 = 112, and the button below goes to ((128 -
    // 73) / 2, 65) = (27, 65).
    const int height = y + kBottomMargin;
    surface_ = Surface(width, height, design_.background);
    // The final drawing goes onto the surface cut to the window's size.
    redraw(false);
    setFixedSize(width, height);
    continue_->move((width - kButtonWidth) / 2, y + kButtonGap);
    const QString reading = FeedbackRenderer::reading(messageText_);
    setAccessibleDescription(reading);
    continue_->setAccessibleDescription(reading);
}

std::vector<AccessiblePart> FeedbackWindow::accessibleParts() const
{
    const QString reading = FeedbackRenderer::reading(messageText_);
    // The window has a single read-only text part, covering the full width from the top down to
    // the Continue button.
    AccessiblePart message{QAccessible::StaticText, reading, {}, reading, QRect(0, 0, width(), continue_->y())};
    message.state.readOnly = true;
    return {message};
}

QRect FeedbackWindow::screenArea() const
{
    if (screenArea_)
        return *screenArea_;
    // An area set with setScreenArea wins. Otherwise the owner's screen is used, or the primary
    // screen when there is no owner, and 640×480 when no screen exists.
    const QScreen* screen = owner_ ? owner_->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 640, 480);
}

// Only the right and bottom edges are checked; the window is pushed left or up by just enough to
// bring them inside the area.
void FeedbackWindow::keepOnScreen()
{
    const QRect area = screenArea();
    QPoint at = pos();
    if (at.x() + width() > area.right() + 1)
        at.setX(area.right() + 1 - width());
    if (at.y() + height() > area.bottom() + 1)
        at.setY(area.bottom() + 1 - height());
    move(at);
}

void FeedbackWindow::checkY(const FeedbackPlacement& placement, bool higher)
{
    QPoint at = pos();
    if (placement.docked)
        at.setX(placement.mainWindow.x() + placement.workArea.x() + placement.questionLeft - kDockedGap);
    else
        at.setX(placement.floatingWindow.x() - kFloatingGap);
    // Example: a window 100 high at y 700 on an area ending at 767 reaches 800 > 768, so it rises
    // to 700 - 100 - 50 = 550, or to 530 with higher.
    if (at.y() + height() > screenArea().bottom() + 1)
        at.setY(at.y() - height() - kAboveGap - (higher ? kAboveGapHigher : 0));
    move(at);
}

void FeedbackWindow::showMessage()
{
    prepare(session().feedbackMessage);
    showPrepared();
}

void FeedbackWindow::showPrepared()
{
    keepOnScreen();
    update();
    // Without a modal host the window is laid out and focused but not run modally here.
    continue_->setFocus();
    if (services_.modalHost)
        services_.modalHost->runModal(*this);
}

void FeedbackWindow::printText(const std::string& text)
{
    // widest_ only grows, so a short line never narrows what was measured before.
    widest_ = std::max(widest_, renderer_.printText(surface_, text));
    update();
}

void FeedbackWindow::continue_Click() { close(); }

void FeedbackWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, surface_.image());
}

void FeedbackWindow::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Other keys, and Enter when the design doesn't allow it, go to the default handling.
    if (enter && design_.enterCloses) {
        continue_Click();
        return;
    }
    QWidget::keyPressEvent(event);
}
