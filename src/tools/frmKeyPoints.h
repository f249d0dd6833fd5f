#pragma once
#include "core/EditTarget.h"
#include "tools/KeyStepToolTransfer.h"
#include "tools/OfferedKeySteps.h"
#include "tools/ToolWindowHost.h"
#include <QPoint>
#include <QWidget>
#include <functional>
#include <string>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
struct Services;

// The key-steps viewer: lists the key steps the current question offers, for the pupil to drag
// onto a key-step answer field or to copy there. Closing unloads it.
class frmKeyPoints : public QWidget, public EditTarget {
    Q_OBJECT
public:
    static constexpr int kUtility = 3;
    static constexpr int kClipboardTarget = 4;
    static constexpr int kHelpTopic = 241;
    static constexpr int kNoQuestionText = 135;
    static constexpr int kNoKeyStepsText = 140;
    static constexpr int kKeyRole = Qt::UserRole + 1;

    // reloadKeyStepTable: reads the course's key-step file into the program's table again.
    // offered: the key steps of the question on show, kept by the main window so that they
    // outlive the viewer, which is unloaded when closed; without one the viewer keeps its own.
    frmKeyPoints(Services& services, QWidget* owner, ToolWindowHost host = {},
                 std::function<void()> reloadKeyStepTable = {}, OfferedKeySteps* offered = nullptr);

    // What the question presenter calls when a question starts.
    void clearTree();
    void addNewKP(const std::string& title);
    // fromQuestion: the question presenter asks (the list is shown even while the run control has
    // not yet marked the question as showing).
    void drawTheTree(bool fromQuestion = false);

    // Copy: the key step last chosen for copying, as the tools' clipboard text.
    void copyField() override;

    QTreeWidget* tree() const { return treKeyPoints_; }
    QLabel* message() const { return lblMessage_; }
    const OfferedKeySteps& offeredSteps() const { return offered_; }
    const std::string& copyText() const { return copyText_; }
    // The key step a node stands for; empty for a node that is not a key step.
    static std::string nodeKey(const QTreeWidgetItem* item);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Services& services_;
    ToolWindowHost host_;
    std::function<void()> reloadKeyStepTable_;
    KeyStepToolTransfer transfer_;
    OfferedKeySteps ownOffered_;
    OfferedKeySteps& offered_;
    std::string copyText_;
    QTreeWidget* treKeyPoints_ = nullptr;
    QLabel* lblMessage_ = nullptr;
    QPoint lastPosition_;
    bool dragArmed_ = false;

    void becomeClipboardTarget();
    void showMessage(int textNumber);
    void treKeyPoints_MouseDown(QMouseEvent* event);
    void treKeyPoints_MouseMove(QMouseEvent* event);
    void treKeyPoints_DblClick();
    bool treKeyPoints_KeyPress(QKeyEvent* event);
};
