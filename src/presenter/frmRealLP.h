#pragma once
#include "core/EditTarget.h"
#include "core/RunWindows.h"
#include "core/Services.h"
#include "platform/accessibility/AccessibleSurface.h"
#include "presenter/LearningPointAccessibleParts.h"
#include "presenter/LearningPointEngine.h"
#include <QWidget>
#include <functional>
#include <memory>

class QAction;
class TutorStage;

// The learning-point window ("Learning point"): shows its engine's page 1:1 and hands it the
// pupil's mouse. The run control docks one as the course window; links and the index open a
// second one in the floating frame.
//
// Keyboard: Tab and Shift+Tab go round the page's text, its words and hot spots, the tutor and
// the panel buttons that can be pressed; Enter or Space does what a click on the one with the
// keyboard does (a key-step word is copied, as a double-click copies it). Whenever the page waits
// for the pupil the keyboard goes back to the page's text, which a screen reader then reads out.
class frmRealLP : public QWidget, public PresenterPort, public EditTarget, public AccessibleSurface {
public:
    frmRealLP(QWidget* parent, const Services& services, LearningPointEngine::Hooks hooks, bool courseWindow = true);
    ~frmRealLP() override;

    // PresenterPort
    QWidget* window() override { return this; }
    void setScript(const std::string& script) override { engine_->setScript(script); }
    void reset() override { engine_->reset(); }
    void processCommands() override { engine_->processCommands(); }
    void returnToMenu() override { engine_->returnToMenu(); }
    // Called every 50 ms with the pointer in session().cursorX/Y (screen pixels).
    void moveOut() override;
    void replaySound() override { engine_->replaySound(); }
    void stopSound() override { engine_->stopSound(); }
    std::string script() const override { return engine_->script(); }

    // EditTarget: the window's own entries of the shared context menu.
    void createFormMenu() override;
    // The entries of the main window's shared context menu, by number, for createFormMenu.
    void setContextEntries(std::function<QAction*(int)> entries) { contextEntry_ = std::move(entries); }
    // The preferences changed ("Use Tutor").
    void showTutor() { engine_->showTutor(); }

    void changeKeyPoint(int n) { engine_->changeKeyPoint(n); }
    void jump(int n) { engine_->jump(n); }
    LearningPointEngine& engine() { return *engine_; }

    QSize sizeHint() const override { return {LearningPointEngine::kWidth, LearningPointEngine::kHeight}; }

    // AccessibleSurface
    std::vector<AccessiblePart> accessibleParts() const override;
    void doAccessibleAction(int part, const QString& action) override;
    int focusedAccessiblePart() const override;
    // What has the keyboard on the page.
    LearningPointAccessibleParts::Target keyboardTarget() const { return keyboardTarget_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    Services services_;
    // The drawn tutor, unless the caller brought a stage of its own; made before the engine that
    // uses it and gone after it.
    std::unique_ptr<TutorStage> tutor_;
    std::unique_ptr<LearningPointEngine> engine_;
    bool buttonHeld_ = false;
    std::function<QAction*(int)> contextEntry_;
    bool menuFromButton_ = false;
    LearningPointAccessibleParts::Target keyboardTarget_;

    // Carries out what a click on a part does.
    void activate(int part);
    void moveKeyboard(bool next);
    void pageWaitsForPupil();

    void showButtonHelp(int button);
    // A right press on a tutor: that tutor's speech can be repeated, sound switched, or the tutor
    // explained.
    void showSpeakerMenu(int speaker);
    static LearningPointEngine::Hooks withTutor(LearningPointEngine::Hooks hooks, TutorStage* tutor);
};
