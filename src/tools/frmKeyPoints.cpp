/*
 * Shows the offered key steps as a flat, sorted tree, or a message when there are none or no
 * question is on screen. drawTheTree runs the reload callback, rebuilds the nodes from offered_
 * and sizes the window to the row count. Tree events arm and start drags through transfer_, while
 * a double click, Ctrl+C or the shared context menu copy a title through copyText_ and copyField.
 * offered_ is the caller's list when one is given, else the window's own; clearTree and addNewKP
 * change it, and drawTheTree shows the result.
 */
#include "tools/frmKeyPoints.h"
#include "tools/ToolTreeEvents.h"
#include "core/ContextMenuService.h"
#include "core/ProgramText.h"
#include "core/Services.h"
#include "core/SessionState.h"
#include "platform/ClipboardPort.h"
#include "platform/graphics/DisplayText.h"
#include "platform/graphics/ProgramImages.h"
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTreeWidget>

namespace {
// Fixed window width; the height follows the number of rows.
constexpr int kWidth = 340;

QString shown(const std::string& bytes) { return DisplayText::toUnicode(bytes); }

// The picture of a key-step node: the program's own when it has one, else a small flight of steps.
QIcon keyPointPicture()
{
    const QImage picture = ProgramImages::loadTransparent("keyPoint.bmp");
    if (!picture.isNull())
        return QIcon(QPixmap::fromImage(picture));
    // The fallback picture is three green bars of shrinking width, stacked as steps.
    QPixmap steps(16, 16);
    steps.fill(Qt::transparent);
    QPainter p(&steps);
    const QColor green(0, 0x50, 0);
    p.fillRect(1, 11, 14, 4, green);
    p.fillRect(5, 7, 10, 4, green);
    p.fillRect(9, 3, 6, 4, green);
    return QIcon(steps);
}
} // namespace

frmKeyPoints::frmKeyPoints(Services& services, QWidget* owner, ToolWindowHost host, std::function<void()> reloadKeyStepTable,
                           OfferedKeySteps* offered)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      services_(services), host_(std::move(host)), reloadKeyStepTable_(std::move(reloadKeyStepTable)),
      offered_(offered ? *offered : ownOffered_)
{
    setObjectName("frmKeyPoints");
    // The window is destroyed when it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(shown(getText(16)));
    setAccessibleName(windowTitle());

    treKeyPoints_ = new QTreeWidget(this);
    treKeyPoints_->setObjectName("treKeyPoints");
    treKeyPoints_->setAccessibleName(windowTitle());
    treKeyPoints_->header()->hide();
    treKeyPoints_->setColumnCount(1);
    treKeyPoints_->setRootIsDecorated(false);
    treKeyPoints_->setSelectionMode(QAbstractItemView::SingleSelection);
    treKeyPoints_->setDragEnabled(false);
    // The double-click handler records the point first, because treKeyPoints_DblClick looks up the
    // node at lastPosition_. Releasing the mouse disarms any pending drag.
    new ToolTreeEvents(*treKeyPoints_, {[this](QMouseEvent* e) { treKeyPoints_MouseDown(e); },
                                 [this](QMouseEvent* e) { treKeyPoints_MouseMove(e); },
                                 [this](QPoint at) {
                                     lastPosition_ = at;
                                     treKeyPoints_DblClick();
                                 },
                                 [this] { dragArmed_ = false; },
                                 [this](QKeyEvent* e) { return treKeyPoints_KeyPress(e); }});

    lblMessage_ = new QLabel(this);
    lblMessage_->setObjectName("lblMessage");
    lblMessage_->setWordWrap(true);
    lblMessage_->setMargin(4);
    lblMessage_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The window starts at the height for two rows, the same size used for the message.
    resize(kWidth, OfferedKeySteps::heightFor(2));
    drawTheTree();
}

// ---------------------------------------------------------------------------------------------
// The list

void frmKeyPoints::clearTree()
{
    treKeyPoints_->clear();
    // Empties both the shown nodes and the offered list, so a later drawTheTree shows nothing
    // until addNewKP adds titles again.
    offered_.clear();
}

void frmKeyPoints::addNewKP(const std::string& title) { offered_.add(title); }

void frmKeyPoints::drawTheTree(bool fromQuestion)
{
    // The reload callback runs before offered_ is read.
    if (reloadKeyStepTable_)
        reloadKeyStepTable_();
    lblMessage_->setText(QStringLiteral(" "));
    treKeyPoints_->clear();
    const QIcon picture = keyPointPicture();
    for (const std::string& title : offered_.sorted()) {
        auto* node = new QTreeWidgetItem(treKeyPoints_, QStringList(shown(title)));
        node->setIcon(0, picture);
        node->setToolTip(0, shown(title));
        // Each node stores "K" plus its title as bytes; nodeKey strips that first character off
        // again.
        const std::string key = "K" + title;
        node->setData(0, kKeyRole, QByteArray(key.data(), static_cast<qsizetype>(key.size())));
    }
    // fromQuestion lets a caller show the list before the session marks the question as shown.
    const bool questionShowing = fromQuestion || session().questionShown == kTrue;
    if (!offered_.empty() && questionShowing) {
        lblMessage_->hide();
        treKeyPoints_->show();
        resize(width(), OfferedKeySteps::heightFor(static_cast<int>(offered_.sorted().size())));
    } else {
        treKeyPoints_->hide();
        // The message says there are no key steps when a question is shown, and that there is no
        // question otherwise.
        showMessage(questionShowing ? kNoKeyStepsText : kNoQuestionText);
        resize(width(), OfferedKeySteps::heightFor(2));
    }
}

void frmKeyPoints::showMessage(int textNumber)
{
    lblMessage_->setText(shown(getText(textNumber)));
    lblMessage_->show();
}

std::string frmKeyPoints::nodeKey(const QTreeWidgetItem* item)
{
    if (!item)
        return {};
    const QByteArray key = item->data(0, kKeyRole).toByteArray();
    if (key.isEmpty())
        return {};
    // Drops the first character, so "KStep 1" gives "Step 1". A node without key data gives an
    // empty string, which callers treat as no node.
    return std::string(key.constData() + 1, static_cast<std::size_t>(key.size() - 1));
}

void frmKeyPoints::resizeEvent(QResizeEvent* event)
{
    // The tree reaches 5 pixels below the window, so that no partial border shows under the last row.
    treKeyPoints_->setGeometry(0, 0, width(), height() + 5);
    // The message label covers the whole window, in the same place as the tree.
    lblMessage_->setGeometry(0, 0, width(), height());
    QWidget::resizeEvent(event);
}

// ---------------------------------------------------------------------------------------------
// Pointer and keys

void frmKeyPoints::becomeClipboardTarget()
{
    // Makes this window the session's clipboard target and context-menu receiver, so the shared
    // menu's copy reaches copyField.
    session().clipboardTarget = kClipboardTarget;
    session().contextTarget = this;
}

void frmKeyPoints::treKeyPoints_MouseDown(QMouseEvent* event)
{
    becomeClipboardTarget();
    lastPosition_ = event->position().toPoint();
    QTreeWidgetItem* item = treKeyPoints_->itemAt(lastPosition_);
    const std::string title = nodeKey(item);
    // Every press starts disarmed; only a left press on a node with a title arms a drag.
    dragArmed_ = false;
    if (event->button() == Qt::LeftButton) {
        if (!item)
            return;
        treKeyPoints_->setCurrentItem(item);
        transfer_.armDrag(title);
        dragArmed_ = !title.empty();
    } else if (event->button() == Qt::RightButton) {
        if (item)
            treKeyPoints_->setCurrentItem(item);
        // A right click on empty space keeps the earlier copyText_. The menu's last argument is
        // true only when the click was on a node.
        if (!title.empty())
            copyText_ = title;
        if (services_.contextMenu)
            services_.contextMenu->showContextMenu(std::to_string(kHelpTopic), {}, !title.empty());
    }
}

void frmKeyPoints::treKeyPoints_MouseMove(QMouseEvent* event)
{
    lastPosition_ = event->position().toPoint();
    // The drag starts on the first move with the left button held after arming, and is disarmed
    // first so one press gives one drag.
    if (!dragArmed_ || !(event->buttons() & Qt::LeftButton))
        return;
    dragArmed_ = false;
    transfer_.startDrag(treKeyPoints_);
}

void frmKeyPoints::treKeyPoints_DblClick()
{
    const std::string title = nodeKey(treKeyPoints_->itemAt(lastPosition_));
    if (title.empty())
        return;
    copyText_ = title;
    copyField();
}

bool frmKeyPoints::treKeyPoints_KeyPress(QKeyEvent* event)
{
    // Anything other than Ctrl+C on a node returns false, reporting the key as not handled here.
    if (!(event->modifiers() & Qt::ControlModifier) || event->key() != Qt::Key_C)
        return false;
    const std::string title = nodeKey(treKeyPoints_->currentItem());
    if (title.empty())
        return false;
    copyText_ = title;
    copyField();
    return true;
}

void frmKeyPoints::copyField()
{
    // Nothing is copied until a title has been picked.
    if (services_.clipboard && !copyText_.empty())
        services_.clipboard->setText(transfer_.clipboardText(copyText_));
}

// ---------------------------------------------------------------------------------------------
// Window

void frmKeyPoints::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        becomeClipboardTarget();
    QWidget::changeEvent(event);
}

void frmKeyPoints::closeEvent(QCloseEvent* event)
{
    // During program shutdown the placement is not saved and the toggle is not called. The close
    // is always accepted, and the window is then deleted.
    if (session().closing != kTrue) {
        if (host_.rememberPlacement)
            host_.rememberPlacement(kUtility, x(), y());
        if (host_.utilityToggle)
            host_.utilityToggle(kUtility);
    }
    event->accept();
}
