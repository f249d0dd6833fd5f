/*
 * Shows a frameless floating pop-up that lists a learning point's entries as labels, one for each
 * entry held in a KeyStepMenuList, and paints its side bar, icons, highlight bar and See Also
 * header itself. The KeyStepMenuPort calls build it in order: resetKeyStep empties the list and
 * the labels, addKeyStep appends an entry with its label and widens the form, and showForm colours
 * the labels, then places and shows the form. Labels pass their mouse events to the form's event
 * filter, which turns them into highlighting, context menus, drags and choices, while keys move
 * the highlight or choose. Positions are 1-based, and label n-1 shows entry n.
 */
#include "presenter/frmkeyStepMenu.h"
#include "core/ContextMenuService.h"
#include "core/ProgramText.h"
#include "core/SessionState.h"
#include "platform/ClipboardPort.h"
#include "platform/graphics/DisplayText.h"
#include "platform/graphics/FontChoice.h"
#include "platform/graphics/ProgramFonts.h"
#include "platform/graphics/VbColour.h"
#include "presenter/KeyStepTransfer.h"
#include "presenter/LearningPointEngine.h"
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace {
// Narrowest width the form is given; fitWidth only ever widens it past this.
constexpr int kMinimumWidth = 170;
constexpr int kSideBarWidth = 22;
constexpr int kPlacementTop = 290;
constexpr int kTallestUnmoved = 120;

// Horizontal offset from the placement origin, chosen from the session: one value when no question
// is shown, one for run mode 2, and another for every other mode.
int placementLeft(const SessionState& st)
{
    if (st.questionShown != kTrue)
        return 277;
    return st.runMode == 2 ? 297 : 11;
}

// A flight of three steps: the key-step icon, and larger and faint the bottom picture.
void drawSteps(QPainter& p, QRectF box, const QColor& colour)
{
    QPainterPath path;
    const qreal w = box.width() / 3;
    const qreal h = box.height() / 3;
    path.moveTo(box.left(), box.bottom());
    // Each pass adds a riser and then a tread. For a 60x54 box, w=20 and h=18, so relative to the
    // bottom-left corner the outline climbs to (0,-18), (20,-18), (20,-36), (40,-36), (40,-54) and
    // (60,-54), then drops to the bottom-right corner.
    for (int i = 0; i < 3; ++i) {
        path.lineTo(box.left() + i * w, box.bottom() - (i + 1) * h);
        path.lineTo(box.left() + (i + 1) * w, box.bottom() - (i + 1) * h);
    }
    path.lineTo(box.right(), box.bottom());
    path.closeSubpath();
    p.fillPath(path, colour);
}
} // namespace

// A frameless Qt::Tool window floats over its owner. Strong focus lets arrow keys and Enter reach
// keyPressEvent, and mouse tracking lets the pointer highlight entries with no button held.
frmkeyStepMenu::frmkeyStepMenu(Services& services, QWidget* owner, KeyStepTransfer* transfer)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint)
    , services_(services)
    , transfer_(transfer)
{
    setObjectName("frmkeyStepMenu");
    setAccessibleName(DisplayText::toUnicode(getText(16)));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    // The form starts with an empty list, so its first height is that list's height.
    list_.reset();
    resize(kMinimumWidth, list_.height());
}

// ---------------------------------------------------------------------------------------------
// Filling

void frmkeyStepMenu::resetKeyStep()
{
    // Labels are deleted together with the list because labels_ is indexed by entry position. The
    // drag state is dropped as well, so an arm left from an old entry cannot fire on a new one.
    for (QLabel* label : labels_)
        delete label;
    labels_.clear();
    list_.reset();
    dragArmed_ = false;
    armedEntry_ = 0;
    resize(kMinimumWidth, list_.height());
}

void frmkeyStepMenu::addKeyStep(const std::string& text, int kind)
{
    // Beyond the list's capacity the rest of the learning point's entries are simply not listed.
    if (!list_.add(text, kind))
        return;
    // The entry just added is the last one, at position count(). Its caption is shown, and its
    // full text becomes the label's accessible name.
    const KeyStepMenuList::Entry& entry = list_.at(list_.count());
    auto* label = new QLabel(DisplayText::toUnicode(entry.caption), this);
    label->setObjectName(QStringLiteral("lblKeyStep%1").arg(list_.count()));
    label->setAccessibleName(DisplayText::toUnicode(entry.text));
    label->setFont(ProgramFonts::font(FontChoice{"Ziduza8", 8.25, true}));
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setMouseTracking(true);
    label->adjustSize();
    // The label keeps its natural width but takes its top from the list and the fixed entry
    // height.
    label->setGeometry(KeyStepMenuList::kEntryLeft, entry.top, label->width(), KeyStepMenuList::kEntryHeight);
    // The form filters the label's events, so mouse input on the label arrives at eventFilter.
    label->installEventFilter(this);
    label->raise();
    label->show();
    labels_.push_back(label);
    fitWidth();
}

void frmkeyStepMenu::fitWidth()
{
    // The width is the widest label plus the entry indent plus 10, and never less than
    // kMinimumWidth; with an indent of 30 and a 180-wide label it is 220. The height always
    // follows the list.
    int widest = 0;
    for (QLabel* label : labels_)
        widest = std::max(widest, label->width());
    resize(std::max(kMinimumWidth, KeyStepMenuList::kEntryLeft + widest + 10), list_.height());
}

void frmkeyStepMenu::setCurrentLearningPoint(int keyPoint)
{
    // The key point number is also handed to the list as the highlighted position.
    currentLearningPoint_ = keyPoint;
    setHighlight(keyPoint);
}

void frmkeyStepMenu::showForm()
{
    // The highlight is cleared while the form is arranged, and then set to the first entry once
    // the form is up.
    setHighlight(0);
    // Summary steps and See Also entries get their own colours; every other kind gets the key-step
    // colour.
    for (int n = 1; n <= list_.count(); ++n) {
        std::uint32_t colour = kKeyStepColour;
        if (list_.at(n).kind == KeyStepMenuList::SummaryStep)
            colour = kSummaryColour;
        else if (list_.at(n).kind == KeyStepMenuList::SeeAlso)
            colour = kSeeAlsoColour;
        QPalette palette = labels_[static_cast<size_t>(n - 1)]->palette();
        palette.setColor(QPalette::WindowText, vbColour(colour));
        labels_[static_cast<size_t>(n - 1)]->setPalette(palette);
    }

    QPoint origin;
    // The origin comes from the work-area callback if one is set, otherwise from the owner's
    // top-left corner in screen coordinates; with neither it stays at (0,0).
    if (workAreaOrigin_)
        origin = workAreaOrigin_();
    else if (parentWidget())
        origin = parentWidget()->mapToGlobal(QPoint(0, 0));
    int top = origin.y() + kPlacementTop;
    // A form taller than kTallestUnmoved is raised by the excess. A 200-high form moves up 80,
    // from origin+290 to origin+210, so its bottom stays where a 120-high form's bottom would be.
    if (height() > kTallestUnmoved)
        top -= height() - kTallestUnmoved;
    move(origin.x() + placementLeft(session()), top);

    // Activation and focus are needed for the keys, and losing activation later hides the form in
    // changeEvent.
    show();
    raise();
    activateWindow();
    setFocus();
    setHighlight(1);
}

// ---------------------------------------------------------------------------------------------
// Highlight and choice

void frmkeyStepMenu::setHighlight(int position)
{
    // paintEvent draws the bar from the list's highlighted position, so a repaint is needed after
    // every change.
    list_.highlight(position);
    update();
}

void frmkeyStepMenu::choose(int position)
{
    // Positions out of range, including 0 (nothing highlighted), are ignored.
    if (position < 1 || position > list_.count())
        return;
    // A key-point entry asks the invoker to change and then hides. A See Also entry hides first
    // and then jumps. An entry that yields neither number leaves the form open.
    if (const int keyPoint = list_.keyPointOf(position)) {
        if (invoker_)
            invoker_->changeKeyPoint(keyPoint); // a key point that cannot be shown is simply not shown
        hide();
    } else if (const int reference = list_.seeAlsoOf(position)) {
        hide();
        if (invoker_)
            invoker_->jump(reference);
    }
}

void frmkeyStepMenu::keyPressEvent(QKeyEvent* event)
{
    // Up and Down move the highlight within the list, and Return or Enter chooses the highlighted
    // entry. Any other key goes to QWidget and is not accepted here.
    switch (event->key()) {
    case Qt::Key_Up:
        list_.highlightUp();
        update();
        break;
    case Qt::Key_Down:
        list_.highlightDown();
        update();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        choose(list_.highlighted());
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void frmkeyStepMenu::changeEvent(QEvent* event)
{
    // The visible pop-up hides as soon as another window becomes active, so a click elsewhere
    // dismisses it.
    if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow())
        hide();
    QWidget::changeEvent(event);
}

// ---------------------------------------------------------------------------------------------
// Entries

int frmkeyStepMenu::entryOf(QObject* label) const
{
    // Gives the watched object's 1-based entry position, or 0 for anything that is not one of the
    // labels.
    const auto found = std::find(labels_.begin(), labels_.end(), label);
    return found == labels_.end() ? 0 : static_cast<int>(found - labels_.begin()) + 1;
}

bool frmkeyStepMenu::eventFilter(QObject* watched, QEvent* event)
{
    const int position = entryOf(watched);
    if (position == 0)
        return QWidget::eventFilter(watched, event);
    // Only a mouse event may be taken for one: a label also sees palette, paint and other events.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        entryMouseDown(position, static_cast<QMouseEvent*>(event)->button());
        return true;
    case QEvent::MouseMove:
        entryMouseMove(position, static_cast<QMouseEvent*>(event)->buttons());
        return true;
    // Every release disarms the drag. The entry is chosen only for a left button released inside
    // the same label's rect, in label coordinates, so a press on an entry followed by a release
    // off it chooses nothing.
    case QEvent::MouseButtonRelease: {
        dragArmed_ = false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && labels_[static_cast<size_t>(position - 1)]->rect().contains(mouse->position().toPoint()))
            choose(position);
        return true;
    }
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void frmkeyStepMenu::entryMouseDown(int position, Qt::MouseButton button)
{
    // Any press records the form as the session's context target and kClipboardTarget as its
    // clipboard target before any menu opens.
    SessionState& st = session();
    st.contextTarget = this;
    st.clipboardTarget = kClipboardTarget;
    const KeyStepMenuList::Entry& entry = list_.at(position);
    // A right click on a key step stores the transfer's clipboard text for copyField and opens the
    // menu with true; other kinds open it with false, under the See Also help topic for
    // references.
    if (button == Qt::RightButton && services_.contextMenu) {
        if (entry.kind == KeyStepMenuList::KeyStep) {
            copyText_ = transfer_ ? transfer_->clipboardText(entry.text) : std::string();
            services_.contextMenu->showContextMenu(std::to_string(kKeyPointHelp), {}, true);
        } else {
            const int help = entry.kind == KeyStepMenuList::SeeAlso ? kSeeAlsoHelp : kKeyPointHelp;
            services_.contextMenu->showContextMenu(std::to_string(help), {}, false);
        }
    }
    // Every press arms a drag, the right button included; only a later move with the left button
    // held can start it.
    if (transfer_)
        transfer_->armDrag(entry.text);
    dragArmed_ = true;
    armedEntry_ = position;
}

void frmkeyStepMenu::entryMouseMove(int position, Qt::MouseButtons held)
{
    if (list_.highlighted() != position)
        setHighlight(position);
    // A drag starts at most once per press: it must be armed, the left button held, the pointer
    // still on the pressed entry, and that entry a key step. Disarming first stops further moves
    // from starting more drags.
    if (!dragArmed_ || !(held & Qt::LeftButton) || armedEntry_ != position ||
        list_.at(position).kind != KeyStepMenuList::KeyStep)
        return;
    dragArmed_ = false;
    if (transfer_)
        transfer_->startDrag(labels_[static_cast<size_t>(position - 1)]);
}

void frmkeyStepMenu::copyField()
{
    // Nothing is copied until a key step has been right-clicked with a transfer present; copyText_
    // keeps the text from the last such click.
    if (services_.clipboard && !copyText_.empty())
        services_.clipboard->setText(copyText_);
}

// ---------------------------------------------------------------------------------------------
// Pictures

void frmkeyStepMenu::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Layers are painted back to front: background, side bar, faint bottom picture, highlight bar,
    // See Also header and divider, key-step icon, and border. The labels are child widgets and
    // appear above all of these.
    p.fillRect(rect(), QColor(0xFF, 0xFB, 0xF0));
    // Picture2: the side bar.
    QLinearGradient bar(0, 0, kSideBarWidth, 0);
    bar.setColorAt(0, QColor(0x1F, 0x5F, 0x6F));
    bar.setColorAt(1, QColor(0x4F, 0x9F, 0xAF));
    p.fillRect(0, 0, kSideBarWidth, height(), bar);
    // keyStep: the bottom picture, behind the entries.
    drawSteps(p, QRectF(width() - 70, list_.bottomPictureTop() + 20, 60, 55), QColor(0xE8, 0xE0, 0xC8));
    // The highlight bar.
    if (list_.highlighted()) {
        // The bar covers the highlighted label's width plus 3 pixels on each side and the entry
        // height plus 3, at the top the list gives for it.
        const QLabel* label = labels_[static_cast<size_t>(list_.highlighted() - 1)];
        p.fillRect(QRect(KeyStepMenuList::kEntryLeft - 3, list_.highlightBarTop(), label->width() + 6,
                         KeyStepMenuList::kEntryHeight + 3),
                   vbColour(kBarColour));
    }
    // SeeAlso1-3: the header of the references and the divider under them.
    if (list_.seeAlsoHeaderShown()) {
        // Two overlapping ellipses and an underline mark the header, and a filled bar at the
        // list's divider top separates the references from the key steps.
        const int y = KeyStepMenuList::kHeaderTop;
        p.setPen(QPen(QColor(0x80, 0, 0), 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(3, y + 4, 9, 6));
        p.drawEllipse(QRectF(9, y + 4, 9, 6));
        p.setPen(QPen(QColor(0x80, 0, 0), 1));
        p.drawLine(KeyStepMenuList::kEntryLeft, y + 14, width() - 8, y + 14);
        p.fillRect(QRect(4, list_.dividerTop(), width() - 12, KeyStepMenuList::kDividerHeight), QColor(0x50, 0, 0));
    }
    // keystepIcon.
    drawSteps(p, QRectF(2, list_.keyStepIconTop(), 17, 14), QColor(0, 0x50, 0));
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.setBrush(Qt::NoBrush);
    // The -1 adjustment keeps the right and bottom border lines inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
