#pragma once
#include <QAccessibleWidget>
#include <memory>
#include <vector>

struct AccessiblePart;

class AccessibleSurface;
class DrawnPartAccessible;

// The accessible face of a widget that draws its own content: the widget itself, with one child
// per part the widget reports (AccessibleSurface). Children are made when first asked for and
// live as long as the widget's interface. A surface whose role is a table answers as a table too.
class DrawnSurfaceAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    DrawnSurfaceAccessible(QWidget* widget, AccessibleSurface* surface);
    ~DrawnSurfaceAccessible() override;

    QAccessible::Role role() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTableInterface: the cells are the parts with a row and column.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int columnCount() const override;
    int rowCount() const override;
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    // What the widget shows now; nothing once the widget is being destroyed.
    std::vector<AccessiblePart> parts() const;
    int focusedPart() const;

    AccessibleSurface* surface_;
    std::weak_ptr<const int> surfaceLife_;
    mutable std::vector<QAccessible::Id> children_;
};
