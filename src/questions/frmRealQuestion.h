#pragma once
#include "core/EditTarget.h"
#include "core/RunWindows.h"
#include "platform/accessibility/AccessibleSurface.h"
#include "questions/AnswerEntry.h"
#include "questions/QuestionAccessibleParts.h"
#include "questions/QuestionEngine.h"
#include "questions/QuestionPointer.h"
#include <QWidget>
#include <functional>
#include <optional>

class QAction;

// The question window: exactly the question page's surface, docked in the main window's work area
// (or shown as the floating copy). It shows the engine's surface with the current-field marker
// over it and hands mouse and keys to the page in surface pixels.
//
// Tab and Shift+Tab move between the answer fields as they always have. Ctrl+Tab and
// Ctrl+Shift+Tab go round what the mouse would drag or click instead (items, word tiles, hot spots
// and the three icons); while one of those has the keyboard, Enter or Space puts it into the field
// with the marker (or clicks it), and Escape goes back to the field.
class frmRealQuestion : public QWidget, public PresenterPort, public EditTarget, public AccessibleSurface {
public:
    static constexpr const char* kCaption = "Question";
    static constexpr std::uint32_t kMarkerColour = 0x0000FF;   // red

    frmRealQuestion(const Services& services, QuestionPorts ports = {}, QWidget* parent = nullptr,
                    bool docked = true);
    ~frmRealQuestion() override;

    // PresenterPort.
    QWidget* window() override { return this; }
    void setScript(const std::string& script) override;
    void reset() override;
    void processCommands() override;
    // Leaving the question through the main window needs nothing from this window.
    void returnToMenu() override {}
    void moveOut() override;

    void printText(const std::string& text, bool reprint = false);

    // EditTarget: the shared context menu's Edit entries act on the page's paste target.
    void cutField() override;
    void copyField() override;
    void pasteField() override;
    void clearField() override;
    void createFormMenu() override;
    // The main window's shared context menu entries, by position (Cut 0, Copy 1, Paste 2, Clear
    // 3, Return to menu 6, separator 10).
    void setContextEntries(std::function<QAction*(int)> entries) { contextEntry_ = std::move(entries); }

    QuestionEngine& engine() { return engine_; }
    AnswerEntry& entry() { return entry_; }
    QuestionPointer& pointer() { return pointer_; }

    // AccessibleSurface
    std::vector<AccessiblePart> accessibleParts() const override;
    void doAccessibleAction(int part, const QString& action) override;
    int focusedAccessiblePart() const override;
    // What Ctrl+Tab gave the keyboard to; none while the keyboard is on the fields.
    std::optional<QuestionAccessibleParts::Target> keyboardPick() const { return keyboardPick_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QuestionEngine engine_;
    AnswerEntry entry_;
    QuestionPointer pointer_;
    std::function<QAction*(int)> contextEntry_;
    bool dragArmed_ = false;
    QPoint pressedAt_;
    std::optional<QuestionAccessibleParts::Target> keyboardPick_;

    void movePick(bool next);
    // Puts an item, tile or framed hot spot into the field with the marker, or clicks the rest.
    void usePick(const QuestionAccessibleParts::Target& target);
    bool pickKey(QKeyEvent* event);
    void announceField();

    void becomeClipboardTarget();
    void showEditorSelectionSoon();
    void startDrag();
    QPixmap dragIcon();
};
