/*
 * Runs the equation editor's window on top of a FormulaEditor that lives longer than the window.
 * The constructor builds a menu bar and the formula canvas, registers refresh as the editor's
 * redraw callback and tells the editor the window has loaded. Mouse presses are hit-tested against
 * the editor's grid layout: they select boxes, open the symbol, divider, power or relation menus,
 * or start dragging the relation sign. Menu entries and typed keys reach the editor as key codes.
 * The window deletes itself on close, and the destructor removes the redraw callback so the editor
 * no longer calls into it.
 */
#include "tools/frmFormulae.h"
#include "core/ProgramText.h"
#include "core/Services.h"
#include "core/SessionState.h"
#include "platform/Cp1252.h"
#include "platform/HelpViewer.h"
#include "tools/FormulaAccessibleCells.h"
#include "tools/FormulaCanvas.h"
#include "tools/FormulaEditor.h"
#include "tools/FormulaKeys.h"
#include "tools/FormulaTokens.h"
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <cmath>

namespace {
// Program text number converted from CP1252 for Qt.
QString caption(int textNumber) { return cp1252ToUnicode(getText(textNumber)); }

// Help topics for the What's This entries of the symbol, power and divider menus.
constexpr int kSymHelp = 246;
constexpr int kPowerHelp = 247;
constexpr int kDividerHelp = 248;
}

frmFormulae::frmFormulae(Services& services, QWidget* owner, FormulaEditor& editor)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      services_(services), editor_(editor)
{
    setObjectName("frmFormulae");
    // The window is destroyed when closed, while the editor it refers to stays alive.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption(15));
    setAccessibleName(windowTitle());
    setFocusPolicy(Qt::StrongFocus);

    menuBar_ = new QMenuBar(this);
    imgFormula_ = new FormulaCanvas(this, {[this](QMouseEvent* e) { imgFormula_MouseDown(e); },
                                           [this](QMouseEvent* e) { imgFormula_MouseMove(e); },
                                           [this](QMouseEvent* e) { imgFormula_MouseUp(e); }});
    imgFormula_->setObjectName("imgFormula");
    imgFormula_->setAccessibleName(windowTitle());
    // The accessible table's cells and selection are read from the editor each time they are asked
    // for, so they follow the current grid.
    imgFormula_->setDescription({QAccessible::Table, [this] { return FormulaAccessibleCells::cells(editor_); },
                                 [this] { return FormulaAccessibleCells::selected(editor_); }});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar_);
    layout->addWidget(imgFormula_);
    // The fixed-size constraint makes the window follow the canvas and menu bar sizes.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    buildMenus();

    // The callback is set before windowLoaded, so any redraw during loading already reaches the
    // canvas. The final refresh shows the image even if no redraw happened.
    editor_.setRedrawn([this] { refresh(); });
    editor_.windowLoaded();
    refresh();
}

// Clears the callback so that later redraws of the longer-lived editor do not call refresh on a
// destroyed window.
frmFormulae::~frmFormulae() { editor_.setRedrawn({}); }

// ---------------------------------------------------------------------------------------------
// Menus

QAction* frmFormulae::keyEntry(QMenu* menu, int textNumber, int key)
{
    QAction* a = menu->addAction(caption(textNumber));
    // Each entry sends its key code to the editor as if it had been typed.
    connect(a, &QAction::triggered, this, [this, key] { editor_.keyPress(key); });
    return a;
}

void frmFormulae::whatsThis(QMenu* menu, int topic)
{
    // Text 34 is the caption of the entry that opens the pop-up help for the given topic.
    connect(menu->addAction(caption(34)), &QAction::triggered, this, [this, topic] {
        if (services_.help)
            services_.help->showPopup(HelpViewer::kScreenHelpFile, topic);
    });
}

void frmFormulae::buildMenus()
{
    // The cast through unsigned char keeps a byte above 127 a positive key code instead of a
    // negative int.
    const int plusMinus = static_cast<unsigned char>(FormulaTokens::kPlusMinus);

    mnuSym_ = new QMenu(this);
    mnuSym_->setObjectName("mnuSym");
    QMenu* brackets = mnuSym_->addMenu(caption(110));
    keyEntry(brackets, 111, '(');
    keyEntry(brackets, 112, ')');
    keyEntry(brackets, 113, '[');
    keyEntry(brackets, 114, ']');
    QMenu* symbols = mnuSym_->addMenu(caption(122));
    keyEntry(symbols, 115, '+');
    keyEntry(symbols, 116, '-');
    keyEntry(symbols, 119, '*');
    keyEntry(symbols, 117, '/');
    keyEntry(symbols, 118, plusMinus);
    mnuTerms_ = mnuSym_->addMenu(caption(120));
    mnuTerms_->setObjectName("mnuTerms");
    // The Terms menu is rebuilt each time it opens, so its letters match the editor at that
    // moment.
    connect(mnuTerms_, &QMenu::aboutToShow, this, &frmFormulae::refillTerms);
    // The square-root action is kept so that a right click on a box can enable or disable it.
    mnuSquareRoot_ = keyEntry(mnuSym_, 121, FormulaKeys::kRootKey);
    mnuSym_->addSeparator();
    whatsThis(mnuSym_, kSymHelp);
    // Filled once here so the menu is not empty before it first opens.
    refillTerms();

    mnuDividers_ = new QMenu(this);
    mnuDividers_->setObjectName("mnuDividers");
    QMenu* dividerSymbols = mnuDividers_->addMenu(caption(122));
    keyEntry(dividerSymbols, 115, '+');
    keyEntry(dividerSymbols, 116, '-');
    keyEntry(dividerSymbols, 119, '*');
    keyEntry(dividerSymbols, 117, '/');
    mnuDividers_->addSeparator();
    whatsThis(mnuDividers_, kDividerHelp);

    mnuFormulaeE_ = new QMenu(this);
    mnuFormulaeE_->setObjectName("mnuFormulaeE");
    // The power-slot menu holds only its What's This entry.
    whatsThis(mnuFormulaeE_, kPowerHelp);

    mnuEquals_ = menuBar_->addMenu(caption(102));
    mnuEquals_->setObjectName("mnuEquals");
    for (const FormulaTokens::Relation& r : FormulaTokens::relations()) {
        QAction* a = mnuEquals_->addAction(caption(r.menuText));
        // Each relation's kind is captured by value, so the action keeps it after the loop moves
        // on.
        connect(a, &QAction::triggered, this, [this, kind = r.kind] { editor_.chooseRelation(kind); });
    }
    mnuEquals_->addSeparator();
    // The relation menu's What's This entry passes the no-help topic.
    whatsThis(mnuEquals_, HelpViewer::kNoHelpTopic);

    QMenu* help = menuBar_->addMenu(caption(22));
    connect(help->addAction(caption(101)), &QAction::triggered, this, [this] {
        if (services_.help)
            services_.help->showPage(HelpViewer::kTutorialFile, HelpViewer::kEquationEditorHelp);
    });
}

void frmFormulae::refillTerms()
{
    mnuTerms_->clear();
    const std::vector<char> letters = editor_.termEntries();
    // When the editor offers no letters, one disabled entry with text 123 keeps the menu from
    // being empty.
    if (letters.empty()) {
        mnuTerms_->addAction(caption(123))->setEnabled(false);
        return;
    }
    for (char letter : letters) {
        QAction* a = mnuTerms_->addAction(QString(QChar(letter)));
        connect(a, &QAction::triggered, this, [this, letter] { editor_.keyPress(letter); });
    }
}

void frmFormulae::popup(QMenu* menu, QPoint at)
{
    // Records the menu so lastPopup() can report which right-click menu opened last.
    lastPopup_ = menu;
    menu->popup(imgFormula_->mapToGlobal(at));
}

// ---------------------------------------------------------------------------------------------
// Pointer

void frmFormulae::imgFormula_MouseDown(QMouseEvent* event)
{
    // A click on a window whose editor is not active only redraws it.
    if (!editor_.active()) {
        editor_.redraw();
        return;
    }
    const QPoint at = event->position().toPoint();
    const FormulaGridLayout layout = editor_.layout();
    const FormulaGridLayout::Hit hit = layout.hit(at);
    const bool right = event->button() == Qt::RightButton;
    // The relation sign is handled apart from the other boxes. A right click opens the relation
    // menu, and a left press copies the sign's picture out of the surface to start a drag.
    if (hit.kind == FormulaGridLayout::Hit::Relation) {
        if (right) {
            popup(mnuEquals_, at);
        } else if (event->button() == Qt::LeftButton) {
            dragging_ = true;
            dragStart_ = at;
            dragPicture_ = editor_.surface().image().copy(layout.relationPicture());
        }
        return;
    }
    if (hit.kind == FormulaGridLayout::Hit::None)
        return;
    // The box is selected before any menu opens, so the menu acts on it. A left click stops after
    // selecting.
    editor_.select(hit);
    if (!right)
        return;
    switch (hit.kind) {
    case FormulaGridLayout::Hit::Token: {
        const FormulaGrid& grid = editor_.grid();
        // Square root is disabled on the last column and on the relation's column.
        mnuSquareRoot_->setEnabled(hit.column != grid.cellCount && hit.column != grid.equalsAt);
        refillTerms();
        popup(mnuSym_, at);
        break;
    }
    case FormulaGridLayout::Hit::Divider: popup(mnuDividers_, at); break;
    case FormulaGridLayout::Hit::Power: popup(mnuFormulaeE_, at); break;
    default: break;
    }
}

void frmFormulae::imgFormula_MouseMove(QMouseEvent* event)
{
    if (!dragging_)
        return;
    const QRect picture = editor_.layout().relationPicture();
    // Only horizontal movement counts. The floating picture keeps the sign's top and shifts by the
    // pointer's x offset.
    const int dx = event->position().toPoint().x() - dragStart_.x();
    imgFormula_->setFloatingPicture(dragPicture_, QPoint(picture.left() + dx, picture.top()));
}

void frmFormulae::imgFormula_MouseUp(QMouseEvent* event)
{
    if (!dragging_)
        return;
    dragging_ = false;
    imgFormula_->setFloatingPicture({}, {});
    const int dx = event->position().toPoint().x() - dragStart_.x();
    const FormulaGrid& grid = editor_.grid();
    // The offset is rounded to whole columns with lround. An offset of 1.6 column widths moves the
    // sign 2 columns, and -0.4 does not move it.
    const int columns = static_cast<int>(std::lround(dx / static_cast<double>(FormulaGridLayout::kColumnWidth)));
    // The target is kept from 1 to cellCount - 1. With equalsAt 3 and cellCount 6, a move of +4
    // gives 7, which clamps to 5.
    const int target = std::clamp(grid.equalsAt + columns, 1, grid.cellCount - 1);
    editor_.moveRelation(target);
    refresh();
}

// ---------------------------------------------------------------------------------------------
// Keys, focus, closing

void frmFormulae::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    // Delete and Backspace go to keyDown before the Ctrl check, so they work with or without Ctrl.
    case Qt::Key_Delete: editor_.keyDown(FormulaKeys::kDelete); return;
    case Qt::Key_Backspace: editor_.keyDown(FormulaKeys::kBackspace); return;
    default: break;
    }
    // Ctrl+A, Ctrl+B and Ctrl+C send sine, cosine and root. Every other Ctrl key is swallowed
    // without being passed on.
    if (event->modifiers() & Qt::ControlModifier) {
        switch (event->key()) {
        case Qt::Key_A: editor_.keyPress(FormulaKeys::kSineKey); return;
        case Qt::Key_B: editor_.keyPress(FormulaKeys::kCosineKey); return;
        case Qt::Key_C: editor_.keyPress(FormulaKeys::kRootKey); return;
        default: return;
        }
    }
    const std::string bytes = unicodeToCp1252(event->text());
    // Only text that converts to a single CP1252 byte gives a key code. Anything else becomes 0
    // and goes to the base widget.
    const int code = bytes.size() == 1 ? static_cast<unsigned char>(bytes[0]) : 0;
    // Printable codes (32 and up) and the codes from kSineKey to kRootKey are typed into the grid.
    if (code >= 32 || (code >= FormulaKeys::kSineKey && code <= FormulaKeys::kRootKey))
        editor_.keyPress(code);
    else
        QWidget::keyPressEvent(event);
}

void frmFormulae::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow())
            editor_.focusGained();
        else
            editor_.focusLost();
    }
    QWidget::changeEvent(event);
}

void frmFormulae::closeEvent(QCloseEvent* event)
{
    // The selection is cleared before the window goes, so the editor holds no selection once the
    // window is gone.
    editor_.clearSelection();
    event->accept();
}

void frmFormulae::refresh()
{
    imgFormula_->setImage(editor_.surface().image());
}
