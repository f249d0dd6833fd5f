/*
 * Shows the unit groups and units from unitGroups and unitRows as a tree, each unit node storing
 * its key bytes under kKeyRole. ToolTreeEvents passes the tree's presses, moves, double-clicks and
 * keys to the handlers here. A left press stores the drag payload and arms a drag, and the next
 * move with the button held starts it. A right press opens the context menu, and a double-click or
 * Ctrl+C sets copyKey_ and copies. Pressing or activating the window makes it the session's
 * clipboard and context target. Closing records placement and toggles the utility off unless the
 * program itself is closing.
 */
#include "tools/frmUnits.h"
#include "tools/ToolTreeEvents.h"
#include "core/ContextMenuService.h"
#include "core/ProgramText.h"
#include "core/Services.h"
#include "core/SessionState.h"
#include "platform/ClipboardPort.h"
#include "platform/Cp1252.h"
#include "platform/MediaStore.h"
#include "platform/Prompter.h"
#include "platform/graphics/DisplayText.h"
#include "platform/graphics/ProgramImages.h"
#include "tools/ToolClipboardText.h"
#include "tools/ToolDrag.h"
#include "tools/ToolDragPayload.h"
#include "tools/UnitCodes.h"
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
constexpr int kWidth = 200;
constexpr int kHeight = 280;

QString caption(int textNumber) { return DisplayText::toUnicode(getText(textNumber)); }

QIcon treePicture(std::string_view name)
{
    // A missing or unreadable picture gives an empty icon, and the node is shown without one.
    const QImage picture = ProgramImages::loadTransparent("units/" + std::string(name) + ".bmp");
    return picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture));
}
}

frmUnits::frmUnits(Services& services, QWidget* owner, ToolWindowHost host)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      services_(services), host_(std::move(host))
{
    setObjectName("frmUnits");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(cp1252ToUnicode(getText(14)));
    setAccessibleName(windowTitle());
    resize(kWidth, kHeight);

    treUnits_ = new QTreeWidget(this);
    treUnits_->setObjectName("treUnits");
    treUnits_->setAccessibleName(windowTitle());
    treUnits_->header()->hide();
    treUnits_->setColumnCount(1);
    treUnits_->setSelectionMode(QAbstractItemView::SingleSelection);
    treUnits_->setDragEnabled(false);
    treUnits_->setExpandsOnDoubleClick(true);
    // The handlers are, in order: press, move, double-click with its position, a reset that
    // disarms any pending drag, and key press, which returns whether the key was used.
    new ToolTreeEvents(*treUnits_, {[this](QMouseEvent* e) { treUnits_MouseDown(e); },
                                 [this](QMouseEvent* e) { treUnits_MouseMove(e); },
                                 [this](QPoint at) {
                                     // The position is stored first because treUnits_DblClick
                                     // finds its node from lastPosition_.
                                     lastPosition_ = at;
                                     treUnits_DblClick();
                                 },
                                 [this] { dragArmed_ = false; },
                                 [this](QKeyEvent* e) { return treUnits_KeyPress(e); }});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(treUnits_);   // the tree fills the window at any size

    buildTree();
}

void frmUnits::buildTree()
{
    // Groups are kept in table order, because each unit row's group value indexes this vector and
    // must be in range.
    std::vector<QTreeWidgetItem*> groups;
    for (const UnitGroup& g : unitGroups()) {
        auto* node = new QTreeWidgetItem(treUnits_, QStringList(caption(g.captionText)));
        node->setIcon(0, treePicture(g.picture));
        groups.push_back(node);
    }
    for (const UnitRow& u : unitRows()) {
        // The key is the first character of the unit code followed by the symbol text. For
        // example, a code starting with 'L' and a symbol "cm" give "Lcm". The code must not be
        // empty.
        const std::string key = std::string(1, u.code.front()) + getText(u.symbolText);
        auto* node = new QTreeWidgetItem(groups[static_cast<std::size_t>(u.group)], QStringList(caption(u.captionText)));
        node->setIcon(0, treePicture(u.picture));
        // Stored as raw bytes rather than a QString, so the code-page-1252 bytes of the symbol
        // come back unchanged in nodeKey.
        node->setData(0, kKeyRole, QByteArray(key.data(), static_cast<qsizetype>(key.size())));
        node->setToolTip(0, DisplayText::toUnicode(getText(u.symbolText)));
        node->setData(0, Qt::AccessibleDescriptionRole, DisplayText::toUnicode(getText(u.symbolText)));
    }
}

std::string frmUnits::nodeKey(const QTreeWidgetItem* item)
{
    if (!item)
        return {};
    // Group nodes have no data under this role, which gives an empty array and so an empty key.
    const QByteArray key = item->data(0, kKeyRole).toByteArray();
    return std::string(key.constData(), static_cast<std::size_t>(key.size()));
}

void frmUnits::becomeClipboardTarget()
{
    session().clipboardTarget = kClipboardTarget;
    session().contextTarget = this;
}

// ---------------------------------------------------------------------------------------------
// Tree events

void frmUnits::treUnits_MouseDown(QMouseEvent* event)
{
    becomeClipboardTarget();
    lastPosition_ = event->position().toPoint();
    QTreeWidgetItem* item = treUnits_->itemAt(lastPosition_);
    const std::string key = nodeKey(item);
    // Every press disarms first; only a left press on a node with a key arms again.
    dragArmed_ = false;

    if (event->button() == Qt::LeftButton) {
        if (!item)
            return;
        treUnits_->setCurrentItem(item);
        // The payload is set even for a group's empty key, but the drag stays disarmed.
        ToolDragPayload::set(ToolTextFlags::Unit, key);
        dragArmed_ = !key.empty();
    } else if (event->button() == Qt::RightButton && services_.contextMenu) {
        if (!key.empty()) {
            copyKey_ = key;
            services_.contextMenu->showContextMenu("units", std::string(unitSymbol(key)), true);
        } else if (item) {
            services_.contextMenu->showContextMenu("units", unicodeToCp1252(item->text(0)), false);
        } else {
            services_.contextMenu->showContextMenu("units", "form", false);
        }
    }
}

void frmUnits::treUnits_MouseMove(QMouseEvent* event)
{
    lastPosition_ = event->position().toPoint();
    if (!dragArmed_ || !(event->buttons() & Qt::LeftButton))
        return;
    // Disarming here means one press starts at most one drag.
    dragArmed_ = false;
    loadDragIcon(nodeKey(treUnits_->currentItem()));
    ToolDrag::start(treUnits_, dragIcon_);
}

void frmUnits::loadDragIcon(const std::string& key)
{
    const std::string path = unitDragIconPath(key);
    // A key with no table row has no path and returns without a message.
    if (path.empty())
        return;
    std::optional<std::string> bytes;
    // Without a media store, bytes stays empty and the failure is reported like a missing file.
    if (services_.media)
        bytes = services_.media->readAll(path, ToolDrag::iconFileLimit());
    const QPixmap icon = bytes ? ToolDrag::iconFromBytes(*bytes) : QPixmap();
    if (icon.isNull()) {
        // The drag still carries the unit; it only shows the previous picture.
        if (services_.prompter) {
            std::string shown = path;
            if (services_.media && services_.media->located())
                shown = unicodeToCp1252(QString::fromStdString(services_.media->root().string())) + "\\" + path;
            services_.prompter->tell("Can't drag! -" + shown);
        }
        return;
    }
    dragIcon_ = icon;
}

void frmUnits::treUnits_DblClick()
{
    // The node comes from the click's position, not the current item. Double-clicking a group
    // copies nothing; the tree only expands or collapses it.
    const std::string key = nodeKey(treUnits_->itemAt(lastPosition_));
    if (key.empty())
        return;
    copyKey_ = key;
    copyField();
}

bool frmUnits::treUnits_KeyPress(QKeyEvent* event)
{
    // Any other key returns false, so the tree still handles it.
    if (!(event->modifiers() & Qt::ControlModifier) || event->key() != Qt::Key_C)
        return false;
    const std::string key = nodeKey(treUnits_->currentItem());
    if (key.empty())
        return false;
    copyKey_ = key;
    copyField();
    return true;
}

void frmUnits::copyField()
{
    // Before any unit has been chosen, copyKey_ is empty and the clipboard is left alone.
    if (services_.clipboard && !copyKey_.empty())
        services_.clipboard->setText(ToolClipboardText::make(ToolTextFlags::Unit, copyKey_));
}

// ---------------------------------------------------------------------------------------------
// Window

void frmUnits::changeEvent(QEvent* event)
{
    // Becoming the active window makes this palette the target again, even without a click.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        becomeClipboardTarget();
    QWidget::changeEvent(event);
}

void frmUnits::closeEvent(QCloseEvent* event)
{
    // While the program is closing, placement is not remembered and the utility toggle is not
    // flipped.
    if (session().closing != kTrue) {
        if (host_.rememberPlacement)
            host_.rememberPlacement(kUtility, x(), y());
        if (host_.utilityToggle)
            host_.utilityToggle(kUtility);
    }
    event->accept();
}
