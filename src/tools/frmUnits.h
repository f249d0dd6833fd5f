#pragma once
#include "core/EditTarget.h"
#include "tools/ToolWindowHost.h"
#include <QPixmap>
#include <QPoint>
#include <QWidget>
#include <string>

class QTreeWidget;
class QTreeWidgetItem;
struct Services;

// The units palette: a tree of quantities and their units. A unit is dragged onto an answer field
// or copied and pasted there as its unit code; the palette converts nothing. Closing unloads it.
class frmUnits : public QWidget, public EditTarget {
    Q_OBJECT
public:
    static constexpr int kUtility = 1;
    static constexpr int kClipboardTarget = 3;
    // Text of a unit's node key (marker and symbol), stored with each unit node.
    static constexpr int kKeyRole = Qt::UserRole + 1;

    frmUnits(Services& services, QWidget* owner, ToolWindowHost host = {});

    // Copy: the last clicked unit's code as the tools' clipboard text.
    void copyField() override;

    QTreeWidget* tree() const { return treUnits_; }
    // The node key of an item: marker and symbol for a unit, empty for a group.
    static std::string nodeKey(const QTreeWidgetItem* item);
    const std::string& unitToCopy() const { return copyKey_; }
    // Loads the drag icon of a unit's node key for the next drag. A missing icon file is reported
    // ("Can't drag! -" and its path) and the previous icon stays; a key without a table row has no
    // icon and says nothing.
    void loadDragIcon(const std::string& key);
    const QPixmap& dragIcon() const { return dragIcon_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    Services& services_;
    ToolWindowHost host_;
    QTreeWidget* treUnits_ = nullptr;
    std::string copyKey_;
    QPixmap dragIcon_;
    QPoint lastPosition_;
    bool dragArmed_ = false;

    void buildTree();
    void becomeClipboardTarget();
    void treUnits_MouseDown(QMouseEvent* event);
    void treUnits_MouseMove(QMouseEvent* event);
    void treUnits_DblClick();
    bool treUnits_KeyPress(QKeyEvent* event);
};
