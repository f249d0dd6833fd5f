#pragma once
#include "core/ContextMenuService.h"
#include "core/SessionState.h"
#include "platform/Scheduler.h"
#include "presenter/RunControl.h"
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <memory>
#include <string>
#include <vector>

class CourseRun;
struct PreviewPlace;
class CourseDataBase;
class ExamClock;
class LearnerFileCommands;
class DialogPort;
class PresenterPort;
class QAction;
class QMenu;
struct Services;
class TopicMenuPort;
class WindowFactory;
class WorkArea;
class frmFloatingWindow;

// The program's one top-level window: the desk with its docked windows, the menus, the timers,
// and the run control that decides which of topic menu, learning point and question is showing.
class frmBackground : public QMainWindow, public ContextMenuService, public RunControl {
    Q_OBJECT
public:
    static constexpr int kMenuLeft = 12;      // topic menu and training learning point
    static constexpr int kRightColumn = 290;  // question beside its learning point
    static constexpr int kDockTop = 63;

    // Builds the desk and the menus without measuring any text: the window takes its size from
    // its menus when it is first shown, so that it can be built while the fonts are still loading.
    frmBackground(Services& services, CourseRun& course, WindowFactory& factory, QWidget* parent = nullptr);
    ~frmBackground() override;
    void setVisible(bool visible) override;

    // The load handler: brings the program up in order and ends in executeProgram.
    // learnerFile is the learner file named on the command line ("" for none).
    void startUp(const std::string& learnerFile);
    // The load handler in its two parts. readStartingState finds the course volume and reads the
    // learner's file, drawing nothing (the program can do it while the fonts are still loading);
    // false when the program is ending instead. startFirstRun then brings up the first screen.
    bool readStartingState(const std::string& learnerFile);
    void startFirstRun();
    // Instead of the first run: opens one item as a pupil of the place's tier sees it, with a new
    // learner of that tier and no new-learner dialog. After it the program carries on as usual.
    void startPreview(const PreviewPlace& place);

    // --- run control ---
    void executeProgram(const std::string& from = {}) override;
    void showRunMode();
    void showLPForQ();
    bool requestLP() override;
    bool requestQ() override;
    // The take-a-break reminder; OK ends the session through the closing path.
    void takeABreak() override;
    void mnureturn_click();
    void enableUtilities(VBool enable);
    void redockAll();
    void openNewLearnerDialog(VBool changeTier);
    void timer1Fired();
    void timer2Fired();
    // The course catalogue behind the File and Progress menus (learner files, progress windows).
    void setCourseDataBase(CourseDataBase* database);
    // The topic menu's check-box menu, opened over its check boxes.
    void showCheckBoxMenu();
    // A learner file was opened: carry on where the pupil left off.
    void resumeFromOpenedFile();
    // Draws the staff-room picture on the desk again.
    void showStaffRoom();
    // Help: the tutorial at its contents; a pop-up topic by number; a course help item's topic.
    void tutorial();
    void showHelpRaw(int topic);
    void showHelp(const std::string& subjectArea, const std::string& itemName) override;
    // Opens a closed utility or closes an open one (-1: the icon under the last mouse position).
    void utilityToggle(int utility);
    // Closes the calculator, units, equation editor and key steps if they are open.
    void closeGeneralUtils();
    QWidget* utilityWindow(int utility) const { return utilityWindows_[static_cast<size_t>(utility)]; }

    // --- shared context menu ---
    void showContextMenu(const std::string& helpTopic, const std::string& helpName, bool withCopy,
                         bool forControl = false) override;
    void clearmnu();
    QMenu& contextMenu() { return *mnuControl_; }
    QAction* contextEntry(int index) { return mnuControlEntries_[static_cast<size_t>(index)]; }

    // --- what the run control shows (for the other windows and for tests) ---
    bool topicMenuShown() const { return topicMenuShown_; }
    bool learningPointVisible() const;
    bool questionVisible() const;
    int learningPointLeft() const { return lpLeft_; }
    int questionLeft() const { return questionLeft_; }
    PresenterPort* learningPoint() const { return lp_; }
    PresenterPort* question() const { return question_; }
    TopicMenuPort* topicMenu() const { return topicMenu_; }
    PresenterPort* floatingLearningPoint() const { return floatingLP_; }
    PresenterPort* floatingQuestion() const { return floatingQ_; }
    VBool utilityAvailable(int utility) const { return utilityAvailable_[static_cast<size_t>(utility)]; }
    WorkArea& workArea() { return *workArea_; }
    QWidget* floatingWindow() const;
    QAction* printAction() const { return mnuFilePrint_; }
    QAction* returnAction() const { return mnureturn_; }
    QAction* utilityAction(int utility) const { return mnuUtils_[static_cast<size_t>(utility)]; }
    bool timer1Pending() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Services& services_;
    CourseRun& course_;
    WindowFactory& factory_;
    WorkArea* workArea_ = nullptr;
    bool placedOnScreen_ = false;

    PresenterPort* lp_ = nullptr;
    PresenterPort* question_ = nullptr;
    TopicMenuPort* topicMenu_ = nullptr;
    QPointer<frmFloatingWindow> floating_;
    PresenterPort* floatingLP_ = nullptr;
    PresenterPort* floatingQ_ = nullptr;

    bool topicMenuShown_ = false;
    bool resumeFromFile_ = false;
    bool newLearnerDue_ = false;
    bool started_ = false;
    int lpLeft_ = kMenuLeft;
    int questionLeft_ = kRightColumn;
    VBool newLearnerDialogMode_ = 0;
    std::array<VBool, 6> utilityAvailable_{};
    std::array<QPointer<QWidget>, 6> utilityWindows_{};
    std::vector<QPointer<QWidget>> openedWindows_;

    std::unique_ptr<ExamClock> examClock_;
    Scheduler::TimerId timer1_ = 0;
    Scheduler::TimerId timer2_ = 0;

    LearnerFileCommands* fileCommands_ = nullptr;
    CourseDataBase* database_ = nullptr;
    QAction* mnuFilePrint_ = nullptr;
    QAction* mnureturn_ = nullptr;
    std::array<QAction*, 6> mnuUtils_{};
    QMenu* mnuControl_ = nullptr;
    std::array<QAction*, 12> mnuControlEntries_{};
    QMenu* mnucheckOptions_ = nullptr;

    void buildMenus();
    void buildContextMenus();
    void mnuCtrl_Click(int entry);
    PresenterPort& ensureLearningPoint();
    PresenterPort& ensureQuestion();
    TopicMenuPort& ensureTopicMenu();
    void unloadLearningPoint();
    void showWindow(QWidget* w, bool visible);
    bool isVisible(PresenterPort* p) const;
    void hideTopicMenu();
    void paintUtilityIcons();
    void placeUtilityWindow(int utility, QWidget& window);
    void utilityWindowHidden(int utility);
    void showAbout();
    void mnuPreferences_Click();
    // The exam-over window with the exam's score and grade.
    void showExamOver();
    void ensureFloatingWindow();
    // A learner file was opened: an exam it holds runs on from its saved seconds; anything else
    // runs without the clock.
    void resumeExamClock();
    // The exam clock ran out and every window has unwound: the exam ends.
    void examTimeRanOut();
    bool printerAvailable() const;
    // File > Print: the learning point on show, as a printout of its key points.
    void mnuFilePrint_Click();
    void track(QWidget* w);
    void unloadAll();
    void startTimer1();
};
