#pragma once
#include <QImage>
#include <QPoint>
#include <QWidget>

class FormulaCanvas;
class FormulaEditor;
class QAction;
class QMenu;
class QMenuBar;
struct Services;

// The equation editor's window: shows the editor's grid (or the notice when the question asks for
// no formula), selects boxes with the mouse, opens the pop-up menus of symbols, dividers, power
// slots and relation signs, drags the relation sign, and types keys into the grid. The editor
// itself outlives the window: closing unloads the window only.
class frmFormulae : public QWidget {
    Q_OBJECT
public:
    static constexpr int kUtility = 2;

    frmFormulae(Services& services, QWidget* owner, FormulaEditor& editor);
    ~frmFormulae() override;

    FormulaEditor& editor() { return editor_; }
    FormulaCanvas* canvas() const { return imgFormula_; }
    QMenuBar* menuBar() const { return menuBar_; }
    QMenu* symMenu() const { return mnuSym_; }
    QMenu* termsMenu() const { return mnuTerms_; }
    QMenu* dividersMenu() const { return mnuDividers_; }
    QMenu* powerMenu() const { return mnuFormulaeE_; }
    QMenu* equalsMenu() const { return mnuEquals_; }
    QAction* squareRootEntry() const { return mnuSquareRoot_; }
    // The pop-up menu opened last by a right click, if any.
    QMenu* lastPopup() const { return lastPopup_; }
    // Fills the Terms menu from the editor's offered letters (done whenever the menu opens).
    void refillTerms();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Services& services_;
    FormulaEditor& editor_;
    QMenuBar* menuBar_ = nullptr;
    FormulaCanvas* imgFormula_ = nullptr;
    QMenu* mnuSym_ = nullptr;
    QMenu* mnuTerms_ = nullptr;
    QAction* mnuSquareRoot_ = nullptr;
    QMenu* mnuDividers_ = nullptr;
    QMenu* mnuFormulaeE_ = nullptr;
    QMenu* mnuEquals_ = nullptr;
    QMenu* lastPopup_ = nullptr;
    bool dragging_ = false;
    QPoint dragStart_;
    QImage dragPicture_;

    void buildMenus();
    QAction* keyEntry(QMenu* menu, int textNumber, int key);
    void whatsThis(QMenu* menu, int topic);
    void refresh();
    void popup(QMenu* menu, QPoint at);
    void imgFormula_MouseDown(QMouseEvent* event);
    void imgFormula_MouseMove(QMouseEvent* event);
    void imgFormula_MouseUp(QMouseEvent* event);
};
