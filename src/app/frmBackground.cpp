/*
 * Runs the main window. It owns the desk, the menus, the shared context menu, the exam clock and
 * two scheduler timers, and drives every run through executeProgram, which moves the session
 * between the learning-point ("LP"), question ("Q") and topic-menu ("options") states. Docked and
 * utility windows are created on demand through the window factory, start hidden and are tracked
 * for closing. The floating window holds index copies of a learning point or a question. Most
 * state lives in the shared session object, which the course run and the windows also read and
 * write, so the order of steps matters. Closing asks to save dirty data before every tracked
 * window is closed.
 */
#include "app/frmBackground.h"
#include "app/FocusKeeper.h"
#include "app/Docking.h"
#include "app/ExamClock.h"
#include "app/LauncherProgram.h"
#include "app/WorkArea.h"
#include "app/frmSplashScreen.h"
#include "dialogs/Preferences.h"
#include "dialogs/frmTakeABreak.h"
#include "presenter/KeyStepTable.h"
#include "presenter/frmRealLP.h"
#include "app/frmFloatingWindow.h"
#include "core/CourseRun.h"
#include "course/CourseDataBase.h"
#include "course/LearnerFile.h"
#include "course/LearnerFileCommands.h"
#include "course/LearnerRecord.h"
#include "course/PreviewItem.h"
#include "menu/frmOptionControl.h"
#include "menu/ExamScorePage.h"
#include "menu/GradeTable.h"
#include "menu/frmProgress.h"
#include "questions/frmExamOver.h"
#include "core/EditTarget.h"
#include "core/ExamTimeUp.h"
#include "core/MediaVolume.h"
#include "core/ProgramText.h"
#include "core/RunWindows.h"
#include "core/Services.h"
#include "core/UtilityPlacement.h"
#include "platform/HelpViewer.h"
#include "platform/PrinterPort.h"
#include "platform/Cp1252.h"
#include "platform/MediaStore.h"
#include "platform/ModalHost.h"
#include "platform/ProgramExit.h"
#include "platform/ProgramFolders.h"
#include "platform/Prompter.h"
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QMenu>
#include <QMenuBar>
#include <filesystem>

namespace {
// Program text n, converted from cp1252 to a QString.
QString text(int n) { return cp1252ToUnicode(getText(n)); }

// The hourglass while a run step works; the pointer comes back when the step ends.
class Hourglass {
public:
    // Qt keeps override cursors on a stack. Each Hourglass pushes one and its destructor pops it,
    // so the pointer comes back even when a step returns early.
    Hourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Hourglass() { QApplication::restoreOverrideCursor(); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
};

constexpr int kPrintedText = 180;
constexpr int kNotPrintedText = 181;
constexpr int kNoLearningPointText = 283;
constexpr int kNoQuestionText = 284;
// Added to the scheduler's tick at start-up to set when the break reminder is due.
constexpr std::uint32_t kBreakInterval = 2700000;
} // namespace

frmBackground::frmBackground(Services& services, CourseRun& course, WindowFactory& factory, QWidget* parent)
    : QMainWindow(parent), services_(services), course_(course), factory_(factory)
{
    setObjectName(QStringLiteral("frmBackground"));
    // The desk must exist before the clock hooks, the menus and the signal connections below, all
    // of which use workArea_.
    workArea_ = new WorkArea(this);
    setCentralWidget(workArea_);
    workArea_->loadPictures();
    ExamClock::Hooks clock;
    clock.show = [this](int seconds) { workArea_->setClock(seconds); };
    clock.closeWindows = [this] {
        if (services_.modalHost)
            services_.modalHost->closeAll();
    };
    // Message boxes and the system's dialogs run loops of their own too.
    clock.windowsOpen = [this] {
        // Both kinds of modal window count: those the modal host opened and any Qt modal widget.
        return (services_.modalHost && services_.modalHost->anyOpen()) || QApplication::activeModalWidget();
    };
    clock.examOver = [this] { examTimeRanOut(); };
    examClock_ = std::make_unique<ExamClock>(*services_.scheduler, std::move(clock));
    buildMenus();
    buildContextMenus();
    // A double-click passes −1, so utilityToggle searches the available icons at the last mouse
    // position. A press from assistive technology names the utility directly.
    connect(workArea_, &WorkArea::utilityDoubleClicked, this, [this](int) { utilityToggle(-1); });
    connect(workArea_, &WorkArea::utilityChosen, this, [this](int utility) { utilityToggle(utility); });
    connect(workArea_, &WorkArea::rightClicked, this, [this](QPoint at) {
        // Help topics for the six icons, as text. The menu appears only over an icon whose utility
        // is available.
        static const char* const topics[6] = {"207", "208", "209", "210", "211", "212"};
        for (int u = 0; u < 6; ++u)
            if (utilityAvailable_[static_cast<size_t>(u)] == kTrue && workArea_->utilityRect(u).contains(at)) {
                showContextMenu(topics[u], "", false);
                return;
            }
    });
    if (services_.mediaVolume) {
        // Before the media volume lets the program exit, the pupil is offered a save of unsaved
        // learner data. The destructor removes this hook again.
        services_.mediaVolume->setBeforeExit([this] {
            if (session().dataDirty == kTrue)
                course_.askToSaveDataFirst();
        });
    }
    // Other windows reach the shared context menu through this pointer until the destructor clears
    // it.
    services_.contextMenu = this;
    // The pupil works in the question when one is on show, else in the learning point, else in
    // the topic menu.
    new FocusKeeper(*this, [this] {
        // The list is built again on each call, so windows created after start-up are included,
        // and missing ones are left out.
        std::vector<QWidget*> docked;
        for (PresenterPort* p : {question_, lp_})
            if (p)
                docked.push_back(p->window());
        if (topicMenu_)
            docked.push_back(topicMenu_->window());
        return docked;
    });
}

void frmBackground::setVisible(bool visible)
{
    // Size and centring happen only on the first show, when the menus and desk give the final size
    // hint. Later shows leave the window where it was moved.
    if (visible && !placedOnScreen_) {
        placedOnScreen_ = true;
        setFixedSize(sizeHint());
        centreWindow(*this);
    }
    QMainWindow::setVisible(visible);
}

frmBackground::~frmBackground()
{
    // Every shared hook that holds this window is removed, and the clock and timers are stopped,
    // so nothing calls back into a destroyed window.
    if (services_.contextMenu == this)
        services_.contextMenu = nullptr;
    if (services_.mediaVolume)
        services_.mediaVolume->setBeforeExit({});
    examClock_.reset();
    if (services_.scheduler) {
        for (auto id : {timer1_, timer2_})
            if (id)
                services_.scheduler->stop(id);
    }
}

void frmBackground::buildMenus()
{
    QMenuBar* bar = menuBar();
    // Menu titles and entries are program texts 1 to 24, in menu order. The About entry adds text
    // 61.
    QMenu* file = bar->addMenu(text(1));
    QAction* fileNew = file->addAction(text(2));
    fileNew->setObjectName(QStringLiteral("mnuFileNew"));
    connect(fileNew, &QAction::triggered, this, [this] { openNewLearnerDialog(0); });
    QAction* open = file->addAction(text(3));
    open->setObjectName(QStringLiteral("mnuFileOpen"));
    open->setShortcut(QKeySequence::Open);
    connect(open, &QAction::triggered, this, [this] {
        if (fileCommands_)
            fileCommands_->fileOpen();
    });
    QAction* save = file->addAction(text(4));
    save->setObjectName(QStringLiteral("mnuFileSave"));
    save->setShortcut(QKeySequence::Save);
    connect(save, &QAction::triggered, this, [this] {
        if (fileCommands_)
            fileCommands_->fileSave();
    });
    QAction* saveAs = file->addAction(text(5));
    saveAs->setObjectName(QStringLiteral("mnuFileSaveAs"));
    connect(saveAs, &QAction::triggered, this, [this] {
        if (fileCommands_)
            fileCommands_->fileSaveAs();
    });
    file->addSeparator();
    QAction* printSetup = file->addAction(text(6));
    printSetup->setObjectName(QStringLiteral("mnuPrintSetup"));
    connect(printSetup, &QAction::triggered, this, [this] {
        if (services_.printer)
            services_.printer->setupPrinter();
    });
    // Print stays disabled until executeProgram finds a learning point on show.
    mnuFilePrint_ = file->addAction(text(7));
    mnuFilePrint_->setObjectName(QStringLiteral("mnuFilePrint"));
    mnuFilePrint_->setEnabled(false);
    connect(mnuFilePrint_, &QAction::triggered, this, &frmBackground::mnuFilePrint_Click);
    file->addSeparator();
    QAction* preferences = file->addAction(text(8));
    preferences->setObjectName(QStringLiteral("mnuPreferences"));
    connect(preferences, &QAction::triggered, this, &frmBackground::mnuPreferences_Click);
    file->addSeparator();
    QAction* exit = file->addAction(text(9));
    exit->setObjectName(QStringLiteral("mnuFileExit"));
    connect(exit, &QAction::triggered, this, &QWidget::close);

    QMenu* menu = bar->addMenu(text(10));
    mnureturn_ = menu->addAction(text(11));
    // executeProgram turns this on while a run is in progress and off at the topic menu.
    mnureturn_->setEnabled(false);
    connect(mnureturn_, &QAction::triggered, this, &frmBackground::mnureturn_click);

    QMenu* utils = bar->addMenu(text(12));
    for (int u = 0; u < 6; ++u) {
        QAction* a = utils->addAction(cp1252ToUnicode(programText().withAccessKey(13 + u)));
        // Utilities get F2 to F7 in order, because Qt's function-key codes are consecutive.
        a->setShortcut(QKeySequence(Qt::Key_F2 + u));
        a->setCheckable(true);
        a->setEnabled(false);
        connect(a, &QAction::triggered, this, [this, u] {
            // The check mark follows the window, not the click.
            mnuUtils_[static_cast<size_t>(u)]->setChecked(!mnuUtils_[static_cast<size_t>(u)]->isChecked());
            // utilityToggle sets the check itself from whether the window opens, so the flip above
            // undoes the automatic toggle.
            utilityToggle(u);
        });
        mnuUtils_[static_cast<size_t>(u)] = a;
    }

    QMenu* progress = bar->addMenu(text(19));
    QAction* progressBar = progress->addAction(text(20));
    progressBar->setObjectName(QStringLiteral("mnuProgressBar"));
    connect(progressBar, &QAction::triggered, this, [this] {
        if (database_)
            frmProgress::mnuProgress_Click(services_, *database_, this, workArea_);
    });
    QAction* examScore = progress->addAction(text(21));
    examScore->setObjectName(QStringLiteral("mnuExamScore"));
    connect(examScore, &QAction::triggered, this, [this] {
        if (database_)
            frmProgress::mnuShowExamScore_Click(services_, *database_, this, workArea_);
    });

    QMenu* help = bar->addMenu(text(22));
    QAction* tutorial = help->addAction(text(23));
    tutorial->setShortcut(QKeySequence(Qt::Key_F1));
    tutorial->setObjectName(QStringLiteral("mnuTutorial"));
    connect(tutorial, &QAction::triggered, this, &frmBackground::tutorial);
    QAction* about = help->addAction(cp1252ToUnicode(getText(24) + " " + getText(61)));
    about->setObjectName(QStringLiteral("mnuAbout"));
    connect(about, &QAction::triggered, this, &frmBackground::showAbout);
}

void frmBackground::buildContextMenus()
{
    mnuControl_ = new QMenu(this);
    // Twelve slots indexed like mnuCtrl_Click's cases: 0 to 7 use texts 25 to 32, 8 and 10 are
    // separators, 9 uses text 33 and 11 (Help) uses text 34.
    for (int i = 0; i < 12; ++i) {
        QAction* a = nullptr;
        if (i == 8 || i == 10) {
            a = mnuControl_->addSeparator();
        } else {
            const int number = i <= 7 ? 25 + i : (i == 9 ? 33 : 34);
            a = mnuControl_->addAction(cp1252ToUnicode(programText().withAccessKey(number)));
            connect(a, &QAction::triggered, this, [this, i] { mnuCtrl_Click(i); });
        }
        mnuControlEntries_[static_cast<size_t>(i)] = a;
    }
    mnucheckOptions_ = new QMenu(this);
    using Command = void (frmOptionControl::*)();
    // Texts 35 to 39 map in order to these five commands. They run only when the topic menu is the
    // real frmOptionControl.
    static const Command commands[5] = {&frmOptionControl::mnuCheckAll_Click, &frmOptionControl::mnuClearCheck_Click,
                                        &frmOptionControl::mnuInvertCheck_Click, &frmOptionControl::mnuCheckBaddly_Click,
                                        &frmOptionControl::mnuNotDone_Click};
    for (int n = 35; n <= 39; ++n) {
        const Command command = commands[n - 35];
        connect(mnucheckOptions_->addAction(text(n)), &QAction::triggered, this, [this, command] {
            if (auto* menu = dynamic_cast<frmOptionControl*>(topicMenu_))
                (menu->*command)();
        });
    }
    mnucheckOptions_->addSeparator();
    connect(mnucheckOptions_->addAction(text(34)), &QAction::triggered, this, [this] { showHelpRaw(254); });
    // Starts with only the Help entry visible.
    clearmnu();
}

// ---------------------------------------------------------------------------------------------
// Start-up

void frmBackground::startUp(const std::string& learnerFile)
{
    // readStartingState returns false only when locating the media root fails. No run starts then,
    // and no timer is set.
    if (readStartingState(learnerFile))
        startFirstRun();
}

bool frmBackground::readStartingState(const std::string& learnerFile)
{
    SessionState& st = session();
    setWindowTitle(cp1252ToUnicode(programText().productName()));
    QApplication::setApplicationDisplayName(windowTitle());

    if (services_.mediaVolume && !services_.mediaVolume->findMediaRoot())
        return false; // Cancel: the program is ending
    if (services_.media)
        loadKeyStepTable(*services_.media);

    st.examSecondsLeft = -1;
    st.breakDueAt = services_.scheduler->tick() + kBreakInterval;
    if (services_.folders)
        services_.folders->learnerDataFolder(); // creates "maths data"; failures are ignored

    // A blank profile and course structure are made first, so the session has defaults when no
    // file is given or it does not open.
    course_.newUserProfile();
    course_.createCStructure();

    workArea_->setStaffRoomVisible(true);
    utilityAvailable_.fill(kFalse);

    // The file becomes the learner's file only once it has been read: a file that is not a
    // learner file must never be the one a later Save writes over.
    int opened = 0;
    // Only a result of 1 counts as opened. Any other value, or no file name, starts at the topic
    // menu with the new-learner dialog due.
    if (!learnerFile.empty())
        opened = course_.getUserProfile(learnerFile);
    if (opened == 1) {
        course_.createCStructure();
        // fastForward makes the first learning-point step run the page's commands at once. The
        // question step or the topic menu clears it again.
        st.fastForward = kTrue;
        resumeFromFile_ = true;
        started_ = true;
        enableUtilities(kFalse);
        // A file whose learner was never confirmed still gets the new-learner dialog.
        newLearnerDue_ = st.learnerReady != kTrue;
    } else {
        newLearnerDue_ = true;
        st.runState = "options";
        started_ = true;
    }
    return true;
}

void frmBackground::startFirstRun()
{
    // Timer2's callback records the cursor position and calls moveOut on each window on show.
    timer2_ = services_.scheduler->start(50, true, [this] { timer2Fired(); });
    executeProgram();
}

void frmBackground::startPreview(const PreviewPlace& place)
{
    SessionState& st = session();
    // A preview fills in the session directly: the tier, a confirmed learner (so no new-learner
    // dialog is due), and that tier's pass grade. It does this before the course structure is
    // rebuilt.
    st.tier = static_cast<std::int16_t>(place.tier);
    st.learnerReady = kTrue;
    LearnerRecord::resetPreference(st); // the pass grade of the tier
    course_.createCStructure();
    newLearnerDue_ = false;
    newLearnerDialogMode_ = kTrue;
    // The walk limited to the item's learning point, as when the pupil runs only that one.
    st.runPattern = 2;
    // The walk target is 0 followed by the item's s, g, t and o positions, narrowed to int16.
    st.walkTarget = {0, static_cast<std::int16_t>(place.position.s), static_cast<std::int16_t>(place.position.g),
                     static_cast<std::int16_t>(place.position.t), static_cast<std::int16_t>(place.position.o)};
    if (database_)
        database_->record().setToggle(place.position, static_cast<std::uint8_t>(place.questionToggle));
    // A question alone is a testing run; a learning point is trained, its question after it.
    st.runMode = place.question ? 2 : 1;
    st.scoreView = st.runMode;
    st.runState = place.question ? "Q" : "LP";
    st.currentNode = 1;
    // ensureTopicMenu makes the menu if needed, so its staff-room picture can be cleared before
    // the run starts.
    ensureTopicMenu().clearStaffRoomPicture();
    enableUtilities(kTrue);
    timer2_ = services_.scheduler->start(50, true, [this] { timer2Fired(); });
    executeProgram();
}

void frmBackground::setCourseDataBase(CourseDataBase* database)
{
    database_ = database;
    // A null database clears the file commands, so the File menu's Open, Save and Save As do
    // nothing.
    fileCommands_ = database ? &database->fileCommands() : nullptr;
    LearnerFileCommands* commands = fileCommands_;
    if (!commands)
        return;
    LearnerFileCommands::Hooks hooks;
    hooks.openNewLearnerDialog = [this](int mode) { openNewLearnerDialog(static_cast<VBool>(mode)); };
    hooks.resumeFromFile = [this] { resumeFromOpenedFile(); };
    commands->setHooks(std::move(hooks));
}

void frmBackground::showCheckBoxMenu() { mnucheckOptions_->popup(QCursor::pos()); }

void frmBackground::resumeFromOpenedFile()
{
    // Matches the opened-file branch of readStartingState, but runs a step at once instead of
    // waiting for startFirstRun.
    started_ = true;
    resumeFromFile_ = true;
    enableUtilities(kFalse);
    newLearnerDue_ = session().learnerReady != kTrue;
    executeProgram();
}

void frmBackground::showStaffRoom()
{
    workArea_->setStaffRoomVisible(true);
    workArea_->update();
}

void frmBackground::tutorial()
{
    if (services_.help)
        services_.help->showPage(HelpViewer::kTutorialFile, 1);
}

void frmBackground::showHelpRaw(int topic)
{
    if (services_.help)
        services_.help->showPopup(HelpViewer::kScreenHelpFile, topic);
}

void frmBackground::showHelp(const std::string& subjectArea, const std::string& itemName)
{
    // The course turns the subject area and item into help text, which is converted to a topic
    // number.
    showHelpRaw(HelpViewer::topicFromText(course_.getHelp(subjectArea, itemName)));
}

void frmBackground::mnuPreferences_Click()
{
    SessionState& st = session();
    // A full copy of the session before the dialog is compared afterwards, so only settings that
    // actually changed trigger the work below.
    const SessionState before = st;
    Preferences dialog(this, services_, [this] {
        if (lp_)
            lp_->stopSound();
        if (floatingLP_)
            floatingLP_->stopSound();
    });
    dialog.prepare();
    services_.modalHost->runModal(dialog);

    // Preferences and the pass mark live in the learner file: leaving must not drop them unasked.
    if (!sameLearnerFileFields(before, st))
        st.dataDirty = kTrue;
    const bool presenterShowing = st.lpShown == kTrue || st.questionShown == kTrue;
    if (st.backgroundColour != before.backgroundColour) {
        // When a presenter is on show or a floating copy is open, those windows repaint in the new
        // colour. Otherwise, only the topic menu redraws its background.
        if (presenterShowing || floatingLP_ || floatingQ_) {
            for (PresenterPort* p : {lp_, question_, floatingLP_, floatingQ_})
                if (p)
                    p->window()->update();
        } else if (topicMenu_) {
            topicMenu_->drawBackGround();
        }
    }
    if (st.maskPresentation != before.maskPresentation)
        redockAll();
    // The scoreboard is redrawn only when the topic menu is what the pupil sees.
    if (!presenterShowing && topicMenu_ &&
        (st.passGrade != before.passGrade || st.useWeighting != before.useWeighting))
        topicMenu_->updateScoreBoard();
    if (st.useTutor != before.useTutor) {
        // Only real learning-point windows can show the tutor, so other presenters are skipped.
        for (PresenterPort* p : {lp_, floatingLP_})
            if (auto* window = dynamic_cast<frmRealLP*>(p))
                window->showTutor();
    }
}

void frmBackground::takeABreak()
{
    if (examTimeUp())
        return; // the exam is ending; the reminder comes at the end of the next item

    frmTakeABreak reminder(this, services_);
    centreWindow(reminder);
    services_.modalHost->runModal(reminder);
    if (reminder.stopChosen()) {
        session().dataDirty = kTrue;
        // The close is queued, so it runs after this modal call has unwound. Because the data was
        // just marked dirty, closeEvent then asks to save.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    }
}

void frmBackground::showExamOver()
{
    if (!database_)
        return;
    const LearnerRecord& record = database_->record();
    const double percentage = ExamScorePage::percentage(record);
    // The grade comes from the exam's percentage on the same grade table used for the score page.
    frmExamOver over(this, services_, record.examPosition, percentage, GradeTable::gradeFor(percentage));
    centreWindow(over);
    services_.modalHost->runModal(over);
}

void frmBackground::showAbout()
{
    frmSplashScreen about(this);
    services_.modalHost->runModal(about);
}

// ---------------------------------------------------------------------------------------------
// Run control

bool frmBackground::isVisible(PresenterPort* p) const { return p && p->window() && !p->window()->isHidden(); }
bool frmBackground::learningPointVisible() const { return isVisible(lp_); }
bool frmBackground::questionVisible() const { return isVisible(question_); }

void frmBackground::showWindow(QWidget* w, bool visible)
{
    if (!w)
        return;
    if (visible) {
        w->show();
        w->raise();
    } else {
        w->hide();
    }
}

// Every window made here is tracked, so unloadAll can close it at exit, newest first.
void frmBackground::track(QWidget* w) { openedWindows_.emplace_back(w); }

PresenterPort& frmBackground::ensureLearningPoint()
{
    if (!lp_) {
        // Each docked presenter is made once, hidden, and reused by later steps, which place it
        // before showing it.
        lp_ = factory_.createLearningPoint(workArea_);
        lp_->window()->hide();
        track(lp_->window());
    }
    return *lp_;
}

PresenterPort& frmBackground::ensureQuestion()
{
    if (!question_) {
        question_ = factory_.createQuestion(workArea_);
        question_->window()->hide();
        track(question_->window());
    }
    return *question_;
}

TopicMenuPort& frmBackground::ensureTopicMenu()
{
    if (!topicMenu_) {
        topicMenu_ = factory_.createTopicMenu(workArea_);
        topicMenu_->window()->hide();
        track(topicMenu_->window());
    }
    return *topicMenu_;
}

void frmBackground::unloadLearningPoint()
{
    if (!lp_)
        return;
    delete lp_->window(); // the window owns its port
    lp_ = nullptr;
}

void frmBackground::hideTopicMenu()
{
    if (topicMenu_)
        topicMenu_->window()->hide();
    // topicMenuShown_ records what the run shows, and is cleared even when no menu was ever made.
    topicMenuShown_ = false;
}

void frmBackground::executeProgram(const std::string& from)
{
    SessionState& st = session();

    // A non-empty from names the step just finished. An exam always goes on to a question,
    // training alternates between "LP" and "Q", and other modes keep runState as it is.
    if (!from.empty()) {
        if (st.runMode == 3)
            st.runState = "Q";
        else if (st.runMode == 1)
            st.runState = from == "LP" ? "Q" : "LP";
    }

    // The clock on the desk is the opened record's: its exam runs on, or there is none.
    if (resumeFromFile_)
        resumeExamClock();

    // Learning-point step. A file saved in the middle of a training question first rebuilds the
    // learning point behind it.
    if (st.runState == "LP" || (st.runState == "Q" && st.runMode == 1 && resumeFromFile_)) {
        mnureturn_->setEnabled(true);
        Hourglass hourglass;
        // Leaving a training question for the next learning point hides and resets it. carriedOver
        // is kept only when resuming from a file.
        if (st.runState != "Q" && st.runMode == 1 && st.questionShown == kTrue && question_) {
            st.questionShown = kFalse;
            question_->reset();
            if (!resumeFromFile_)
                st.carriedOver = kFalse;
            question_->window()->hide();
        }
        if (resumeFromFile_) {
            if (topicMenu_)
                topicMenu_->clearStaffRoomPicture();
            enableUtilities(kTrue);
            // A resumed walk restarts from the node saved as previous before stepping on below.
            st.currentNode = st.previousNode;
            // The saved question comes back beside its learning point, which must not offer it
            // again: its "do the question" would move on to another learning point's question.
            if (st.runState == "Q")
                st.questionShown = kTrue;
        }
        st.previousNode = st.currentNode;
        // Request 3 steps the walk on from the current node. A result of 0 sends the run to the
        // topic menu instead.
        st.currentNode = static_cast<std::int16_t>(course_.getDatabaseInformation(st.currentNode, 3));
        // In a resumed training question, this node is the one the question step reads with
        // request 2.
        if (st.runState == "Q" && st.runMode == 1)
            st.previousNode = st.currentNode;
        PresenterPort& lp = ensureLearningPoint();
        lp.setScript(st.currentScript);
        if (st.currentNode == 0) {
            st.runState = "options";
        } else {
            // A learning point already on show is only reset to the new script. Otherwise it is
            // docked in the menu column and reset, then shown unless a resumed question is about
            // to join it.
            if (learningPointVisible()) {
                lp.reset();
            } else {
                lpLeft_ = kMenuLeft;
                dockWindow(*lp.window(), *workArea_, kMenuLeft, kDockTop);
                lp.reset();
                if (st.runState != "Q")
                    showWindow(lp.window(), true);
                if (st.runState == "LP")
                    hideTopicMenu();
            }
            if (st.fastForward == kTrue)
                lp.processCommands();
            st.lpShown = kTrue;
        }
    }

    // Question step.
    if (st.runState == "Q") {
        mnureturn_->setEnabled(true);
        Hourglass hourglass;
        if (resumeFromFile_) {
            if (topicMenu_)
                topicMenu_->clearStaffRoomPicture();
            enableUtilities(kTrue);
            // An exam takes its questions from its own list, not from the course walk: it
            // carries on at its saved position whatever node the walk last stood on.
            if (st.runMode == 3)
                st.currentNode = 1;
            else if (st.runMode != 1)
                st.currentNode = st.previousNode;
        } else {
            st.carriedOver = kFalse;
        }
        // Only testing steps the walk here. Training reached its node in the learning-point step,
        // and an exam uses its own list.
        if (st.runMode != 1 && st.runMode != 3) {
            st.previousNode = st.currentNode;
            st.currentNode = static_cast<std::int16_t>(course_.getDatabaseInformation(st.currentNode, 3));
        }
        if (st.currentNode != 0) {
            if (st.runMode == 3) {
                if (course_.examPosition() >= 17) {
                    st.currentNode = 0;
                    // All sixteen are done: the clock stops before the window shows, so that it
                    // cannot run out under it and end the exam a second time.
                    examClock_->stop();
                    showExamOver();
                } else
                    course_.getExamScript();
            } else {
                // Request 2 looks up the node's question. When the current option's question
                // toggle is 1, the same request is made once more from the result.
                st.currentNode = static_cast<std::int16_t>(course_.getDatabaseInformation(st.currentNode, 2));
                if (st.currentNode != 0 && course_.questionToggleOfCurrentOption() == 1)
                    st.currentNode = static_cast<std::int16_t>(course_.getDatabaseInformation(st.currentNode, 2));
            }
        }
        PresenterPort& q = ensureQuestion();
        q.setScript(st.currentScript);
        // Outside training, no learning point stays beside the question.
        if (st.runMode != 1 && lp_) {
            lp_->window()->hide();
            st.lpShown = kFalse;
        }
        if (st.currentNode != 0) {
            // The question takes the menu column when the presentation is masked or the run is not
            // training. Otherwise it sits in the right column, beside its learning point.
            questionLeft_ = (st.maskPresentation == kTrue || st.runMode != 1) ? kMenuLeft : kRightColumn;
            if (questionVisible()) {
                if (q.window()->x() != questionLeft_)
                    dockWindow(*q.window(), *workArea_, questionLeft_, kDockTop);
            } else {
                dockWindow(*q.window(), *workArea_, questionLeft_, kDockTop);
                // In a masked presentation, the learning point is docked but left hidden while the
                // question shows.
                if (st.lpShown == kTrue && lp_)
                    showWindow(lp_->window(), st.maskPresentation != kTrue);
            }
            hideTopicMenu();
            q.reset();
            if (st.lpShown == kTrue && lp_ && lp_->window()->isHidden())
                showWindow(lp_->window(), true);
            st.questionShown = kTrue;
            showWindow(q.window(), true);
            // Commands run after the window is shown, so they act on a visible page.
            q.processCommands();
        } else {
            st.runState = "options";
        }
        st.fastForward = kFalse;
    }

    // Cleared here, so only the first step after a file is opened takes the resume paths above.
    resumeFromFile_ = false;
    mnureturn_->setEnabled(st.runState != "options");

    // Topic-menu step.
    if (st.runState == "options") {
        // At the topic menu the learning-point window is deleted, while the question window is
        // only hidden and kept for reuse.
        unloadLearningPoint();
        st.formulaFieldActive = kFalse;
        // Reaching the menu stops any exam clock.
        examClock_->stop();
        topicMenuShown_ = true;
        TopicMenuPort& menu = ensureTopicMenu();
        if (menu.window()->isHidden())
            dockWindow(*menu.window(), *workArea_, kMenuLeft, kDockTop);
        menu.reset();
        menu.drawBackGround();
        menu.updateScoreBoard();
        showWindow(menu.window(), true);
        // Disabling the utilities also closes any utility window that is open.
        enableUtilities(kFalse);
        if (question_)
            question_->window()->hide();
        st.lpShown = kFalse;
        st.questionShown = kFalse;
        st.fastForward = kFalse;
    }

    mnuFilePrint_->setEnabled(printerAvailable() && st.lpShown == kTrue);

    // The new-learner dialog opens from timer1 after this step has returned, not from inside it.
    if (newLearnerDue_) {
        newLearnerDue_ = false;
        startTimer1();
    }
}

bool frmBackground::printerAvailable() const
{
    return true; // printing to a PDF file is always possible
}

void frmBackground::mnuFilePrint_Click()
{
    const SessionState& st = session();
    if (!services_.printer || !lp_ || st.lpShown != kTrue || !printerAvailable())
        return;
    // If the pupil cancels the printer choice, nothing is printed and no message appears.
    if (!services_.printer->choosePrinter())
        return;
    bool printed = false;
    {
        Hourglass hourglass;
        printed = factory_.printLearningPoint(lp_->script(), *services_.printer);
    }
    if (printed)
        services_.prompter->tell(getText(kPrintedText), PromptIcon::Information);
    else
        services_.prompter->tell(getText(kNotPrintedText), PromptIcon::Error);
}

void frmBackground::startTimer1()
{
    // A pending timer1 is left alone, so the dialog is never queued twice.
    if (timer1_ && services_.scheduler->isActive(timer1_))
        return;
    timer1_ = services_.scheduler->start(1, false, [this] { timer1Fired(); });
}

QWidget* frmBackground::floatingWindow() const { return floating_; }

bool frmBackground::timer1Pending() const { return timer1_ && services_.scheduler->isActive(timer1_); }

void frmBackground::showRunMode()
{
    SessionState& st = session();
    const std::int16_t previousMode = st.runMode;
    // The dialog is deleted when this pointer is reset after its modal run.
    std::unique_ptr<DialogPort> dialog(factory_.createRunModeDialog(this));
    QWidget* w = dialog->window();
    dialog->prepare();
    const QPoint origin = workArea_->mapToGlobal(WorkArea::kStaffRoomAt);
    // The dialog is placed 4 right and 48 down from the staff-room picture's screen position.
    w->move(origin.x() + 4, origin.y() + 48);
    // Pops the top override cursor, if there is one, so the dialog does not appear under an
    // hourglass.
    QApplication::restoreOverrideCursor();
    services_.modalHost->runModal(*w);
    dialog.reset();
    workArea_->setStaffRoomVisible(true);
    workArea_->update();

    // The dialog leaves the chosen mode in the session. Modes 1 to 3 start a run at node 1, and
    // any other value restores the previous mode.
    switch (st.runMode) {
    case 1:
    case 2:
    case 3:
        if (st.runMode == 3) {
            Hourglass hourglass;
            course_.createExam();
            // The exam list is built first, then the clock starts with the full exam time.
            examClock_->start(ExamClock::kExamSeconds);
        }
        mnureturn_->setEnabled(true);
        // Training scores under view 1, while testing and exams score under view 2.
        st.scoreView = st.runMode == 1 ? 1 : 2;
        if (topicMenu_)
            topicMenu_->clearStaffRoomPicture();
        st.runState = st.runMode == 1 ? "LP" : "Q";
        st.currentNode = 1;
        enableUtilities(kTrue);
        executeProgram();
        break;
    default:
        st.runMode = previousMode;
        break;
    }
}

void frmBackground::showLPForQ()
{
    SessionState& st = session();
    // The lookup (request 3, with true) sits between saveSearches and restoreSearches on the
    // course.
    course_.saveSearches();
    course_.getDatabaseInformation(st.currentNode, 3, true);
    course_.restoreSearches();
    PresenterPort& lp = ensureLearningPoint();
    lp.setScript(st.currentScript);
    if (learningPointVisible()) {
        lp.reset();
    } else {
        // A learning point opened for a question goes into the right column, beside the question.
        lpLeft_ = kRightColumn;
        dockWindow(*lp.window(), *workArea_, kRightColumn, kDockTop);
        lp.reset();
        showWindow(lp.window(), true);
    }
    hideTopicMenu();
    st.lpShown = kTrue;
}

void frmBackground::ensureFloatingWindow()
{
    if (floating_)
        return;
    // The floating window is made once and reused for both kinds of index copy.
    floating_ = new frmFloatingWindow(this);
    track(floating_);
    // It opens over the right half of the desk, where a second presenter sits beside the first;
    // the pupil can move it from there and it stays where it was put while the program runs.
    floating_->move(workArea_->mapToGlobal(QPoint(kRightColumn, kDockTop)));
    connect(floating_, &frmFloatingWindow::closed, this, [this] {
        // Closing the floating window deletes both copies later and clears their pointers, so the
        // next request makes fresh ones.
        for (PresenterPort** copy : {&floatingLP_, &floatingQ_}) {
            if (*copy) {
                (*copy)->window()->deleteLater();
                *copy = nullptr;
            }
        }
    });
}

bool frmBackground::requestLP()
{
    // Whatever script was loaded last must not be shown in place of a page that is not there.
    if (!course_.getIndexScript()) {
        services_.prompter->tell(getText(kNoLearningPointText));
        return false;
    }
    ensureFloatingWindow();
    if (!floatingLP_) {
        // false picks the floating catalogue links, for an index copy.
        floatingLP_ = factory_.createLearningPoint(floating_, false);
        floating_->hold(*floatingLP_, frmFloatingWindow::Holds::LearningPoint);
    }
    floatingLP_->setScript(session().currentScript);
    floatingLP_->reset();
    floatingLP_->window()->show();
    floating_->hold(*floatingLP_, frmFloatingWindow::Holds::LearningPoint);
    floating_->show();
    floatingLP_->window()->setFocus();
    // The floating window holds one copy at a time. Opening a learning point deletes any question
    // copy, and requestQ does the reverse.
    if (floatingQ_) {
        delete floatingQ_->window();
        floatingQ_ = nullptr;
    }
    return true;
}

bool frmBackground::requestQ()
{
    if (!course_.getIndexQScript()) {
        services_.prompter->tell(getText(kNoQuestionText));
        return false;
    }
    ensureFloatingWindow();
    if (!floatingQ_)
        floatingQ_ = factory_.createQuestion(floating_);
    floatingQ_->reset();
    floatingQ_->setScript(session().currentScript);
    floating_->hold(*floatingQ_, frmFloatingWindow::Holds::Question);
    floating_->show();
    // The question's commands run after it is placed in the floating window and shown.
    floatingQ_->processCommands();
    if (floatingLP_) {
        delete floatingLP_->window();
        floatingLP_ = nullptr;
    }
    return true;
}

void frmBackground::mnureturn_click()
{
    SessionState& st = session();
    if (st.lpShown == kTrue && lp_)
        lp_->returnToMenu();
    // At the topic menu, Return leaves the program. It starts the launcher program and requests
    // exit.
    if (topicMenuShown_) {
        if (st.dataDirty == kTrue) {
            // The exit is refused when the pupil cancels the save, or when data is still dirty
            // afterwards.
            if (!course_.askToSaveDataFirst() || st.dataDirty == kTrue)
                return;
        }
        startLauncherProgram(services_.folders ? services_.folders->programFolder() : std::filesystem::path(),
                             isMaximized());
        services_.programExit->requestExit(0);
        return;
    }
    st.runState = "options";
    executeProgram();
}

void frmBackground::enableUtilities(VBool enable)
{
    for (int u = 0; u < 6; ++u) {
        const size_t i = static_cast<size_t>(u);
        // Disabling closes any visible utility window through utilityToggle, so its menu check and
        // icon stay consistent.
        if (enable == kFalse && utilityWindows_[i] && utilityWindows_[i]->isVisible())
            utilityToggle(u);
        VBool flag = enable;
        // Exam mode is read from the session at call time, so showRunMode calls this after setting
        // the mode.
        if (u == 5 && session().runMode == 3)
            flag = kFalse; // no index during an exam
        utilityAvailable_[i] = flag;
        mnuUtils_[i]->setEnabled(flag == kTrue);
    }
    paintUtilityIcons();
}

void frmBackground::paintUtilityIcons()
{
    for (int u = 0; u < 6; ++u)
        workArea_->setUtilityShown(u, utilityAvailable_[static_cast<size_t>(u)] == kTrue);
}

void frmBackground::utilityToggle(int utility)
{
    // −1 means find the available icon under the last mouse position. A click that hits no icon
    // does nothing.
    if (utility < 0) {
        const QPoint at = workArea_->lastMouse();
        utility = -1;
        for (int u = 0; u < 6 && utility < 0; ++u)
            if (utilityAvailable_[static_cast<size_t>(u)] == kTrue && workArea_->utilityRect(u).contains(at))
                utility = u;
        if (utility < 0)
            return;
    }
    const size_t i = static_cast<size_t>(utility);
    Hourglass hourglass;
    // utilityAvailable_ also records whether a window is open. kTrue means available and closed,
    // kFalse means open or disabled. Opening flips the flag to kFalse, so the desk icon hides
    // while its window shows.
    const bool opening = utilityAvailable_[i] == kTrue;
    mnuUtils_[i]->setChecked(opening);
    utilityAvailable_[i] = opening ? kFalse : kTrue;
    if (!opening) {
        if (utilityWindows_[i])
            utilityWindows_[i]->hide();
    } else {
        if (!utilityWindows_[i]) {
            QWidget* window = factory_.createUtilityWindow(utility, this);
            if (window) {
                // The property tells eventFilter which utility a hidden window belongs to.
                window->setProperty("qvUtility", utility);
                window->installEventFilter(this);
                utilityWindows_[i] = window;
                track(window);
            }
        }
        if (QWidget* window = utilityWindows_[i]) {
            placeUtilityWindow(utility, *window);
            window->show();
            window->raise();
        }
    }
    paintUtilityIcons();
}

namespace {
constexpr const char* kPlacedOnce = "qvPlacedOnce";
} // namespace

// A remembered position for this layout when there is one (pulled back on screen), else the
// design position relative to the desk.
void frmBackground::placeUtilityWindow(int utility, QWidget& window)
{
    if (utility == 4 || utility == 5) {
        // The notepad and the index keep wherever they were last put; the first time they open
        // over the middle of the desk rather than wherever the system would put a new window.
        if (!window.property(kPlacedOnce).toBool()) {
            const QRect desk(workArea_->mapToGlobal(QPoint(0, 0)), workArea_->size());
            window.move(desk.center() - QPoint(window.width() / 2, window.height() / 2));
            window.setProperty(kPlacedOnce, true);
        }
        return;
    }
    const SessionState& st = session();
    // The layout depends on the run mode and whether the presentation is masked, and remembered
    // positions are kept per layout.
    const int layout = UtilityPlacement::layoutFor(st.runMode, st.maskPresentation == kTrue);
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->size() : QSize(1024, 768);
    if (auto* table = course_.utilityPlacement()) {
        // A remembered position is pulled back on screen. On a 1024×768 screen, an x of 980 (at or
        // past 960) becomes 512.
        if (auto at = UtilityPlacement::remembered(*table, utility, layout)) {
            if (at->x() >= screenSize.width() - 64)
                at->setX(screenSize.width() / 2);
            if (at->y() >= screenSize.height() - 64)
                at->setY(screenSize.height() / 2);
            window.move(*at);
            return;
        }
    }
    const QPoint desk = workArea_->mapToGlobal(QPoint(0, 0));
    const int baseX = desk.x();
    const int baseY = desk.y() + WorkArea::kStaffRoomAt.y() + 18;
    const int staffLeft = WorkArea::kStaffRoomAt.x();
    // Only utilities 0 to 3 reach this point, matching the four entries. For example, utility 0 in
    // layout 1 goes to desk x + 50, desk y + 82 + 18 + 60.
    static const QPoint sideBySide[4] = {{50, 60}, {6, 30}, {6, 60}, {6, 30}};
    static const QPoint masked[4] = {{50, 60}, {-10, 30}, {10, 60}, {-10, 30}};
    const QPoint offset = layout == 1 ? sideBySide[utility] : masked[utility] + QPoint(staffLeft, 0);
    window.move(baseX + offset.x(), baseY + offset.y());
}

// A utility window closed by the learner remembers where it was and turns its utility off.
void frmBackground::utilityWindowHidden(int utility)
{
    const size_t i = static_cast<size_t>(utility);
    if (utilityAvailable_[i] != kFalse || !utilityWindows_[i])
        return; // closed through utilityToggle, or the utility is disabled
    // The notepad and the index keep their own positions, so no placement is stored for them.
    if (utility != 4 && utility != 5) {
        if (auto* table = course_.utilityPlacement()) {
            const SessionState& st = session();
            UtilityPlacement::remember(*table, utility, UtilityPlacement::layoutFor(st.runMode, st.maskPresentation == kTrue),
                                       utilityWindows_[i]->pos());
        }
    }
    utilityToggle(utility);
}

bool frmBackground::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide || event->type() == QEvent::Close) {
        const QVariant utility = watched->property("qvUtility");
        // Hides during closing are ignored, so shutting windows down neither toggles utilities nor
        // stores placements.
        if (utility.isValid() && session().closing != kTrue)
            utilityWindowHidden(utility.toInt());
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmBackground::closeGeneralUtils()
{
    // Only the first four utilities are closed. The notepad and the index stay open.
    for (int u = 0; u < 4; ++u)
        if (utilityAvailable_[static_cast<size_t>(u)] == kFalse && utilityWindows_[static_cast<size_t>(u)] &&
            utilityWindows_[static_cast<size_t>(u)]->isVisible())
            utilityToggle(u);
}

void frmBackground::redockAll()
{
    SessionState& st = session();
    // Every window on show is docked again in one batch, in the column its current state calls
    // for.
    DockBatch batch(*workArea_);
    if (lp_ && st.lpShown == kTrue)
        batch.add(*lp_->window(), st.runMode == 1 ? kMenuLeft : kRightColumn, kDockTop);
    if (question_ && st.questionShown == kTrue) {
        questionLeft_ = (st.maskPresentation == kTrue || st.runMode != 1) ? kMenuLeft : kRightColumn;
        batch.add(*question_->window(), questionLeft_, kDockTop);
    }
    if (topicMenu_ && topicMenuShown_)
        batch.add(*topicMenu_->window(), kMenuLeft, kDockTop);
    if (st.runState == "Q" && st.lpShown == kTrue && lp_)
        showWindow(lp_->window(), st.maskPresentation != kTrue);
}

void frmBackground::openNewLearnerDialog(VBool changeTier)
{
    SessionState& st = session();
    // With unsaved data, the dialog opens only if the pupil does not cancel the save prompt.
    if (st.dataDirty == kTrue && !course_.askToSaveDataFirst())
        return;
    st.dataDirty = kFalse;
    st.changeTierMode = changeTier;
    workArea_->setStaffRoomVisible(false);
    std::unique_ptr<DialogPort> dialog(factory_.createNewLearnerDialog(this));
    dialog->prepare();
    services_.modalHost->runModal(*dialog->window());
    dialog.reset();
    // Timer1 opens the next one in the mode this one left: a confirmed tier makes a learner who
    // can later only change tier (the dialog then asks before a new record replaces the marks).
    newLearnerDialogMode_ = st.changeTierMode != 0 ? kTrue : kFalse;
    workArea_->setStaffRoomVisible(true);
    workArea_->update();
}

void frmBackground::timer1Fired()
{
    // Timer1 stops itself before acting, so its work happens once per startTimer1.
    if (timer1_)
        services_.scheduler->stop(timer1_);
    timer1_ = 0;
    session().dataDirty = kFalse;
    std::error_code ignored;
    // Any error from the removal is ignored.
    std::filesystem::remove("access.prg", ignored);
    openNewLearnerDialog(newLearnerDialogMode_);
    activateWindow();
}

void frmBackground::timer2Fired()
{
    // The cursor position is kept in the session for the windows that read it.
    const QPoint at = QCursor::pos();
    session().cursorX = at.x();
    session().cursorY = at.y();
    if (question_ && questionVisible())
        question_->moveOut();
    if (topicMenu_ && topicMenuShown_)
        topicMenu_->moveOut();
    if (lp_ && learningPointVisible())
        lp_->moveOut();
    if (floatingLP_)
        floatingLP_->moveOut();
}

// ---------------------------------------------------------------------------------------------
// Exam clock

void frmBackground::resumeExamClock()
{
    const SessionState& st = session();
    // The clock runs only for an exam resumed on a question, with the seconds left in the record.
    // Any other state stops it.
    if (st.runMode == 3 && st.runState == "Q")
        examClock_->start(st.examSecondsLeft);
    else
        examClock_->stop();
}

void frmBackground::examTimeRanOut()
{
    // The results window shows before the run leaves the exam.
    showExamOver();
    // The exam may already have given way to the topic menu, where "Return to menu" would leave
    // the program.
    if (!topicMenuShown_)
        mnureturn_click();
}

// ---------------------------------------------------------------------------------------------
// Shared context menu

void frmBackground::clearmnu()
{
    // Entries 0 to 10 are hidden and re-enabled, and Help (11) stays visible. Each use of the menu
    // then shows only what its caller turns on.
    for (int i = 0; i <= 10; ++i) {
        mnuControlEntries_[static_cast<size_t>(i)]->setVisible(false);
        mnuControlEntries_[static_cast<size_t>(i)]->setEnabled(true);
    }
    mnuControlEntries_[11]->setVisible(true);
}

void frmBackground::showContextMenu(const std::string& helpTopic, const std::string& helpName, bool withCopy,
                                    bool forControl)
{
    SessionState& st = session();
    st.helpTopic = helpTopic;
    st.helpName = helpName;
    clearmnu();
    // Outside a control, withCopy adds Copy (entry 1) and its separator (entry 10) beside Help.
    // For a control, the edit target turns on its own entries.
    if (!forControl) {
        if (withCopy) {
            mnuControlEntries_[1]->setVisible(true);
            mnuControlEntries_[10]->setVisible(true);
        }
    } else {
        const int kind = st.clipboardTarget;
        auto* target = dynamic_cast<EditTarget*>(st.contextTarget.data());
        // Only clipboard kinds 1, 2 and 5 with a real edit target get a menu. Otherwise a message
        // is shown and no menu appears.
        if ((kind == 1 || kind == 5 || kind == 2) && target) {
            target->createFormMenu();
        } else {
            services_.prompter->tell("Invalid CAF");
            return;
        }
    }
    QAction* copy = mnuControlEntries_[1];
    // When Copy is visible it becomes the default entry, and otherwise there is none.
    mnuControl_->setDefaultAction(copy->isVisible() ? copy : nullptr);
    mnuControl_->popup(QCursor::pos());
}

void frmBackground::mnuCtrl_Click(int entry)
{
    SessionState& st = session();
    auto* target = dynamic_cast<EditTarget*>(st.contextTarget.data());
    // The cases follow the slot indices from buildContextMenus. Slots 8 and 10 are separators and
    // never trigger.
    switch (entry) {
    case 0:
        // Cut works only for kind 1, while paste and clear accept kinds 1 and 2.
        if (st.clipboardTarget == 1 && target)
            target->cutField();
        break;
    case 1:
        if (target)
            target->copyField();
        break;
    case 2:
        if ((st.clipboardTarget == 1 || st.clipboardTarget == 2) && target)
            target->pasteField();
        break;
    case 3:
        if ((st.clipboardTarget == 1 || st.clipboardTarget == 2) && target)
            target->clearField();
        break;
    case 4:
        // Weighting, score view and sound are learner-file settings, so each toggle marks the data
        // dirty.
        st.useWeighting = st.useWeighting == kTrue ? kFalse : kTrue;
        st.dataDirty = kTrue;
        if (topicMenu_)
            topicMenu_->updateScoreBoard();
        break;
    case 5:
        st.scoreView = st.scoreView == 1 ? 2 : 1;
        st.dataDirty = kTrue;
        if (topicMenu_)
            topicMenu_->updateScoreBoard();
        break;
    case 6:
        if (auto* presenter = dynamic_cast<PresenterPort*>(st.contextTarget.data()))
            presenter->returnToMenu();
        // Return from a presenter's menu ends the run at the topic menu.
        st.runState = "options";
        executeProgram();
        break;
    case 7:
        if (target)
            target->replaySound();
        break;
    case 9:
        st.playSound = st.playSound == kTrue ? kFalse : kTrue;
        st.dataDirty = kTrue;
        if (lp_ && st.lpShown == kTrue)
            lp_->stopSound();
        if (floatingLP_)
            floatingLP_->stopSound();
        break;
    case 11:
        // With an item name, help is looked up through the course. Otherwise the stored topic text
        // is used directly.
        if (!st.helpName.empty())
            showHelp(st.helpTopic, st.helpName);
        else
            showHelpRaw(HelpViewer::topicFromText(st.helpTopic));
        st.helpTopic.clear();
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// Closing

void frmBackground::closeEvent(QCloseEvent* event)
{
    SessionState& st = session();
    // closing is set first, so eventFilter ignores window hides during the save prompt and the
    // unloading.
    st.closing = kTrue;
    if (st.dataDirty == kTrue) {
        // Closing is refused when the pupil cancels the save or data is still dirty. closing is
        // reset so utility windows behave normally again.
        if (!course_.askToSaveDataFirst() || st.dataDirty == kTrue) {
            st.closing = kFalse;
            event->ignore();
            return;
        }
    }
    event->accept();
    // Tracked windows are closed before exit is requested.
    unloadAll();
    services_.programExit->requestExit(0);
}

void frmBackground::unloadAll()
{
    // Most recently opened first.
    for (auto it = openedWindows_.rbegin(); it != openedWindows_.rend(); ++it)
        if (*it)
            (*it)->close();
    openedWindows_.clear();
}
