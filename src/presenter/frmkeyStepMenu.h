#pragma once
#include "core/EditTarget.h"
#include "core/Services.h"
#include "presenter/KeyStepMenuList.h"
#include "presenter/KeyStepMenuPort.h"
#include <QPoint>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class KeyStepTransfer;
class LearningPointEngine;
class QLabel;

// The Key Steps pop-up of a learning point: its See Also references, then its key points. The
// pupil highlights an entry with the pointer or the arrow keys and chooses it with a click or
// Enter; key steps can also be copied or dragged into the tools. It hides as soon as it loses the
// focus.
class frmkeyStepMenu : public QWidget, public KeyStepMenuPort, public EditTarget {
    Q_OBJECT
public:
    static constexpr int kClipboardTarget = 6;
    static constexpr int kKeyPointHelp = 232;
    static constexpr int kSeeAlsoHelp = 245;
    static constexpr std::uint32_t kBarColour = 0x80FFFF;
    static constexpr std::uint32_t kSummaryColour = 0x000000;
    static constexpr std::uint32_t kKeyStepColour = 0x5000;
    static constexpr std::uint32_t kSeeAlsoColour = 0x50;

    frmkeyStepMenu(Services& services, QWidget* owner, KeyStepTransfer* transfer);

    // The learning point whose key points and See Also entries the menu lists: choosing an entry
    // goes back to it.
    void setInvoker(LearningPointEngine* invoker) { invoker_ = invoker; }

    // The main window's work area, in screen pixels, that the menu is placed against; without one
    // the owner's top-left corner stands in.
    void setWorkAreaOrigin(std::function<QPoint()> origin) { workAreaOrigin_ = std::move(origin); }

    // KeyStepMenuPort
    void resetKeyStep() override;
    void addKeyStep(const std::string& text, int kind) override;
    void setCurrentLearningPoint(int keyPoint) override;
    void showForm() override;

    // Copy of the shared context menu: the key step last right-clicked.
    void copyField() override;

    // Chooses entry n as a click or Enter does.
    void choose(int position);

    const KeyStepMenuList& list() const { return list_; }
    QLabel* entryLabel(int position) const { return labels_.at(static_cast<size_t>(position - 1)); }
    const std::string& copyText() const { return copyText_; }
    int currentLearningPoint() const { return currentLearningPoint_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Services& services_;
    LearningPointEngine* invoker_ = nullptr;
    KeyStepTransfer* transfer_;
    std::function<QPoint()> workAreaOrigin_;
    KeyStepMenuList list_;
    std::vector<QLabel*> labels_;
    std::string copyText_;
    int currentLearningPoint_ = 0;
    bool dragArmed_ = false;
    int armedEntry_ = 0;

    int entryOf(QObject* label) const;
    void entryMouseDown(int position, Qt::MouseButton button);
    void entryMouseMove(int position, Qt::MouseButtons held);
    void setHighlight(int position);
    void fitWidth();
};
