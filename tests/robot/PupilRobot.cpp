/*
 * Drives the whole program with random pupil actions drawn from a seeded generator, so one seed
 * always replays the same run. Each tick checks the invariants, looks at what has input (an open
 * popup menu, a modal window, or else the main window's screens), collects weighted actions for it
 * through offer and performs one, logging it. When the program asks to exit, the robot closes its
 * windows and restarts it on the learner's file if resumable allows. File dialogs are answered by
 * chooseFile from saved files, a new name, Cancel or the non-learner files written by the
 * constructor. After options_.actions actions windDown closes everything and quits the robot's
 * event loop.
 */
#include "robot/PupilRobot.h"
#include "robot/RobotEvents.h"
#include "app/WorkArea.h"
#include "menu/frmOptionControl.h"
#include "presenter/frmRealLP.h"
#include "course/LearnerFile.h"
#include "questions/QuestionIcons.h"
#include "questions/frmRealQuestion.h"
#include "tools/ToolClipboardText.h"
#include "tools/ToolDragPayload.h"
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <cstdlib>
#include <fstream>

namespace robot {

namespace fs = std::filesystem;

namespace {
// Whole-course exam clock and speech run on the manual clock; the robot moves it.
constexpr int kTimeSteps[] = {20, 50, 200, 1000, 5000};

// Removes '&' mnemonic markers and keeps only the text before the first tab, so "&Save
// As...\tCtrl+S" becomes "Save As..."; a text with no tab is kept whole.
QString plain(const QString& menuText)
{
    QString t = menuText;
    t.remove('&');
    return t.section('\t', 0, 0);
}

// The class a menu-bar command belongs to, for --exclude.
std::string menuClass(const QString& text)
{
    // Matched on the plain text in this order, so "Save As..." gives "file-save" and any text
    // starting with "Print" gives "print"; "New" and "Exit" must match exactly, and anything
    // unmatched falls into the general "menu-bar" class.
    const QString t = plain(text);
    if (t == "New")
        return "file-new";
    if (t.startsWith("Open"))
        return "file-open";
    if (t.startsWith("Save"))
        return "file-save";
    if (t.startsWith("Print"))
        return "print";
    if (t.startsWith("Preferences"))
        return "preferences";
    if (t == "Exit")
        return "exit";
    return "menu-bar";
}

// Integer mid-point of the rect's edges: left 10 and right 21 give x 15.
QPoint centreOf(const QuestionLayout::Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// Null-tolerant visibility test, so callers can pass a window pointer that may be missing.
bool shown(QWidget* w) { return w && w->isVisible(); }
} // namespace

// The class names that --exclude accepts; every offer call and the file-dialog checks use one of
// these as the class of what they do.
std::vector<std::string> PupilRobot::actionClasses()
{
    return {"time",         "exam-clock",  "clock-under-window", "modal",      "menu-bar",    "file-new",
            "file-open",    "resume-exam", "resume-training", "hostile-open", "file-save",         "print",      "preferences", "exit",
            "topic-menu",   "go",          "learning-point",     "question-keys", "paste",    "paste-tool-text",
            "drop",         "question-mouse", "utility",         "desk",       "context-menu"};
}

PupilRobot::PupilRobot(RobotProgram& program, RobotOptions options)
    : program_(program)
    , options_(std::move(options))
    , random_(options_.seed)
    , invariants_(program, fs::path(program.scratch.path().toStdString()) / "pupil files")
    , files_(fs::path(program.scratch.path().toStdString()) / "pupil files")
{
    // Creates the pupil-files folder and the folder of non-learner files inside it; chooseFile's
    // hostile-open branch lists only that folder, and its scan of saved files skips it because it
    // is not a regular file.
    fs::create_directories(files_ / "not learner files");
    // A temporary stream creates a zero-length file and closes it at the end of the statement.
    std::ofstream(files_ / "not learner files" / "empty.QVM", std::ios::binary);
    std::ofstream(files_ / "not learner files" / "notes.QVM", std::ios::binary) << "Homework: page 12, questions 1-9\r\n";
    // The explicit length of 19 keeps the embedded zero bytes, which the const char* constructor
    // alone would stop at; 300 bytes of the same value follow.
    std::ofstream(files_ / "not learner files" / "cut.QVM", std::ios::binary)
        << std::string("\x06\x00V.1.02\x09\x00Quorvanta", 19) << std::string(300, '\x01');
    // Every Open and Save As dialog of the program is answered by chooseFile from here on, so file
    // choices follow the seed.
    program_.chooser.setChooser([this](bool forSaving) { return chooseFile(forSaving); });
}

// Uniform in 0..n-1; for n of 0 or 1 it returns 0 without drawing, which also keeps an empty range
// from reaching the distribution with a negative upper bound.
int PupilRobot::pick(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(random_); }
// pick(100) gives 0..99, so chance(50) is true for 50 of the 100 values.
bool PupilRobot::chance(int percent) { return pick(100) < percent; }
// A point in the widget's own coordinates; a zero width or height gives 0 on that axis.
QPoint PupilRobot::pointIn(const QWidget& w) { return {pick(w.width()), pick(w.height())}; }

// Blocks in the robot's own loop until windDown quits it; fail ends the process instead, so this
// returns only after a wind-down.
bool PupilRobot::run()
{
    scheduleTick();
    loop_.exec();
    return !failed_;
}

// Queued with a zero delay so that each action's events are handled before the next choice and
// ticks never recurse; nested modal event loops deliver it too, so the robot keeps acting inside
// dialogs.
void PupilRobot::scheduleTick() { QTimer::singleShot(0, this, [this] { tick(); }); }

// Prints the seed and the numbered log so the same run can be repeated, along with where the
// session stood, then ends the process at once.
void PupilRobot::fail(const std::string& why)
{
    failed_ = true;
    std::printf("seed %u failed after step %zu: %s\n", options_.seed, log_.size(), why.c_str());
    const SessionState& st = session();
    std::printf("  (run state %s, run mode %d, node %d, area %d, exam clock %d, file %s)\n", st.runState.c_str(), st.runMode,
                st.currentNode, st.walkCursor[1], st.examSecondsLeft, fs::path(st.dataFilePath).filename().c_str());
    for (std::size_t i = 0; i < log_.size(); ++i)
        std::printf("  %zu. %s\n", i + 1, log_[i].c_str());
    std::fflush(stdout);
    // Unwinding nested windows of a program in an unknown state proves nothing more.
    std::_Exit(1);
}

void PupilRobot::tick()
{
    if (finished_)
        return;
    // Runs before the invariant check so that a new-learner confirmation recorded when a dialog
    // finished is reported to the checker in this same tick.
    watchNewLearnerDialog();
    if (auto failure = invariants_.check(program_.exit.exitRequested()))
        fail(*failure);
    // A next tick is queued first, so closing goes on one window per tick until none is left.
    if (program_.exit.exitRequested()) {
        // The program has ended: once its windows are closed it is started again, on the file
        // the pupil had when there was one.
        scheduleTick();
        if (closeTopWindow())
            return;
        // depth_ of 0 means no action is still running below this tick in a nested loop;
        // restarting earlier would pull the program away from under that action.
        if (depth_ == 0) {
            const std::string file = session().dataFilePath;
            log_.push_back("(the program ends and starts again)");
            // Restarts on the last file only when it still exists and resumable allows it, for
            // example not on an exam file while resume-exam is excluded; otherwise an empty path
            // starts without a file.
            program_.restart(fs::exists(file) && resumable(file) ? file : std::string());
            invariants_.learnerReplaced();
        }
        return;
    }
    // done_ counts every performed action, the fallback wait included.
    if (done_ >= options_.actions) {
        windDown();
        return;
    }
    // Queued before the action runs because an action that opens a modal window does not return
    // until it closes, and the robot must keep ticking meanwhile.
    scheduleTick();

    std::vector<Action> offered;
    // An open popup menu takes all input, so it alone is offered; under a modal window only that
    // window and time are offered; otherwise every screen of the main window is.
    QWidget* popup = QApplication::activePopupWidget();
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* menu = qobject_cast<QMenu*>(popup)) {
        offerPopup(offered, *menu);
    } else if (modal) {
        offerModal(offered, *modal);
        offerTime(offered, true);
    } else {
        offerTime(offered, false);
        offerMenuBar(offered);
        offerDesk(offered);
        frmBackground& w = *program_.window;
        // The topic menu is offered only when the window reports it shown and its widget is
        // visible.
        if (w.topicMenuShown() && shown(w.topicMenu() ? w.topicMenu()->window() : nullptr))
            offerTopicMenu(offered);
        // The docked and the floating window are both offered when shown; the name in the log
        // tells them apart.
        for (PresenterPort* p : {w.learningPoint(), w.floatingLearningPoint()})
            if (p && shown(p->window()))
                offerLearningPoint(offered, *p->window(), p == w.learningPoint() ? "learning point" : "floating learning point");
        for (PresenterPort* p : {w.question(), w.floatingQuestion()})
            if (p && shown(p->window()))
                offerQuestion(offered, *p->window(), p == w.question() ? "question" : "floating question");
        offerUtilities(offered);
    }
    // Waiting is performed directly, not through offer, so a run whose classes are all excluded
    // still lets time pass.
    if (offered.empty()) {
        Action wait{"time", "wait 50 ms", [this] { program_.scheduler.advance(50); }, 1};
        perform(wait);
        return;
    }
    // Weighted draw: with weights 6, 2 and 1 the total is 9; a draw of 7 passes the first (7
    // becomes 1) and picks the second because 1 is below 2.
    int total = 0;
    for (const Action& a : offered)
        total += a.weight;
    int chosen = pick(total);
    for (const Action& a : offered) {
        if (chosen < a.weight) {
            perform(a);
            return;
        }
        chosen -= a.weight;
    }
}

// The log is always kept for fail's report; when a log stream is set each line is also written at
// once with the same 1-based number fail prints.
void PupilRobot::note(const std::string& line)
{
    log_.push_back(line);
    if (options_.log) {
        std::fprintf(options_.log, "%zu. %s\n", log_.size(), line.c_str());
        std::fflush(options_.log);
    }
}

// Two phases: the finished signal only records that the new-learner dialog was accepted, and the
// next tick passes the expectation to the checker.
void PupilRobot::watchNewLearnerDialog()
{
    if (newLearnerConfirmed_) {
        newLearnerConfirmed_ = false;
        // Changing to the same tier keeps the learner; anything else starts a new one.
        // Leaving File > New out also leaves out this check, which a tier change makes as well.
        const bool freshExpected = !changingTier_ || session().tier != tierBefore_;
        invariants_.newLearnerConfirmed(freshExpected && !options_.excluded.count("file-new"));
    }
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // The dialog is recognised by its object name, and each dialog is connected only once because
    // watchedDialog_ remembers it.
    if (!dialog || dialog->objectName() != QLatin1String("frmNew") || dialog == watchedDialog_)
        return;
    watchedDialog_ = dialog;
    connect(dialog, &QDialog::finished, this, [this](int result) {
        if (result != QDialog::Accepted)
            return;
        newLearnerConfirmed_ = true;
        // The change-tier mode and the tier are captured when the dialog finishes; the tier is
        // compared again at the following tick.
        changingTier_ = session().changeTierMode != 0;
        tierBefore_ = session().tier;
    });
}

// depth_ counts actions still inside act(); an action that opens a modal window stays there while
// later ticks run in the nested loop.
void PupilRobot::perform(const Action& action)
{
    ++done_;
    note(action.what);
    ++depth_;
    action.act();
    --depth_;
}

void PupilRobot::windDown()
{
    // The actions are done: close what is open, innermost first, then leave.
    if (++windDownSteps_ > 200)
        fail("the open windows would not close");
    if (closeTopWindow()) {
        scheduleTick();
        return;
    }
    // Nothing is left to close but an action is still on the stack; ticking again lets its nested
    // loop return first.
    if (depth_ > 0) {
        scheduleTick();
        return;
    }
    finished_ = true;
    loop_.quit();
}

// Closes the innermost thing only: a popup first, then the active modal window, and returns true
// whenever there was one to act on.
bool PupilRobot::closeTopWindow()
{
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        return true;
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return false;
    // A dialog is rejected, forced to finish with Rejected if rejecting left it up, and hidden as
    // a last step below.
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->reject();
        if (dialog->isVisible())
            dialog->done(QDialog::Rejected);
    } else {
        modal->close();
    }
    if (modal->isVisible())
        modal->hide();
    return true;
}

// The single place where excluded classes are dropped; only the menu bar and the file choice check
// exclusions themselves as well.
void PupilRobot::offer(std::vector<Action>& out, std::string actionClass, std::string what, std::function<void()> act,
                       int weight)
{
    if (options_.excluded.count(actionClass))
        return;
    out.push_back(Action{std::move(actionClass), std::move(what), std::move(act), weight});
}

// ---------------------------------------------------------------------------------------------
// Time

void PupilRobot::offerTime(std::vector<Action>& out, bool underWindow)
{
    // One wait length is drawn per tick; under a modal window waiting weighs 3 instead of 6.
    const int step = kTimeSteps[pick(std::size(kTimeSteps))];
    offer(out, "time", "wait " + std::to_string(step) + " ms", [this, step] { program_.scheduler.advance(step); },
          underWindow ? 3 : 6);
    // Exam-clock actions exist only while an exam has seconds left; their class depends on whether
    // a modal window is up, so the two can be excluded separately.
    if (session().examSecondsLeft > 0) {
        const std::string cls = underWindow ? "clock-under-window" : "exam-clock";
        // Moves the clock 1 to 120 seconds on.
        const int seconds = 1 + pick(120);
        offer(out, cls, "exam clock on " + std::to_string(seconds) + " s",
              [this, seconds] { program_.scheduler.advance(seconds * 1000); }, 2);
        // The clock moved to its last second: the next one ends the exam.
        offer(out, cls, "exam clock to 0", [this] {
            // Setting one second left and advancing 1000 ms makes the next clock step the one that
            // reaches zero.
            session().examSecondsLeft = 1;
            program_.scheduler.advance(1000);
        });
    }
}

// ---------------------------------------------------------------------------------------------
// Popup menus and modal windows

void PupilRobot::offerPopup(std::vector<Action>& out, QMenu& menu)
{
    const std::string title = plain(menu.title()).toStdString();
    for (QAction* a : menu.actions()) {
        // Separators, hidden or disabled entries and entries with no laid-out geometry are not
        // clickable, so they are not offered.
        if (a->isSeparator() || !a->isVisible() || !a->isEnabled() || menu.actionGeometry(a).isEmpty())
            continue;
        const std::string name = plain(a->text()).toStdString();
        QPointer<QMenu> guard(&menu);
        QPointer<QAction> action(a);
        // Each action holds QPointers and does nothing if its menu or entry has been deleted; the
        // click lands at the entry's geometry centre taken when acting.
        offer(out, "context-menu", "menu entry \"" + name + "\"", [guard, action] {
            if (guard && action)
                mouseClick(*guard, guard->actionGeometry(action).center());
        }, 3);
    }
    QPointer<QMenu> guard(&menu);
    offer(out, "context-menu", "Escape in the menu", [guard] {
        if (guard)
            keyClick(*guard, Qt::Key_Escape);
    });
}

void PupilRobot::offerModal(std::vector<Action>& out, QWidget& modal)
{
    // Labels log lines with the object name, or the class name when the window has none.
    const std::string name = modal.objectName().isEmpty() ? modal.metaObject()->className() : modal.objectName().toStdString();
    QPointer<QWidget> guard(&modal);
    for (QAbstractButton* b : modal.findChildren<QAbstractButton*>()) {
        if (!b->isVisible() || !b->isEnabled())
            continue;
        QPointer<QAbstractButton> button(b);
        // A button without text is named in the log by its object name.
        const std::string label = b->text().isEmpty() ? b->objectName().toStdString() : plain(b->text()).toStdString();
        offer(out, "modal", name + ": click \"" + label + "\"", [button] {
            if (button)
                mouseClick(*button, button->rect().center());
        }, 4);
    }
    for (QLineEdit* e : modal.findChildren<QLineEdit*>()) {
        if (!e->isVisible() || !e->isEnabled())
            continue;
        QPointer<QLineEdit> edit(e);
        // The empty word makes the action only select all, leaving typing out.
        static const char* const words[] = {"fraction", "area", "x", "12", "percentage", "", "zz"};
        const std::string word = words[pick(std::size(words))];
        offer(out, "modal", name + ": type \"" + word + "\" in " + e->objectName().toStdString(), [edit, word] {
            if (!edit)
                return;
            edit->setFocus();
            // Ctrl+A first selects the existing text so the word typed next replaces it.
            keyClick(*edit, Qt::Key_A, Qt::ControlModifier);
            // The edit is checked again before each character because a key may close the dialog.
            for (const char c : word)
                if (edit)
                    keyClick(*edit, QChar(c).toUpper().unicode(), Qt::NoModifier, QString(QChar(c)));
        }, 2);
    }
    const QPoint at = pointIn(modal);
    offer(out, "modal", name + ": click at " + std::to_string(at.x()) + "," + std::to_string(at.y()), [guard, at] {
        if (guard)
            mouseClick(*guard, at);
    });
    // One key is drawn per tick from these.
    static const int keys[] = {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space, Qt::Key_Tab, Qt::Key_Down, Qt::Key_Y,
                               Qt::Key_N};
    const int k = keys[pick(std::size(keys))];
    offer(out, "modal", name + ": key " + QKeySequence(k).toString().toStdString(), [guard, k] {
        if (!guard)
            return;
        // Y and N carry their lower-case letter as text and Space a blank; the other keys carry no
        // text.
        const QString text = (k == Qt::Key_Y || k == Qt::Key_N) ? QKeySequence(k).toString().toLower()
                             : k == Qt::Key_Space ? QStringLiteral(" ") : QString();
        keyClick(keyTarget(*guard), k, Qt::NoModifier, text);
    }, 2);
    offer(out, "modal", name + ": close the window", [guard] {
        if (guard)
            guard->close();
    });
}

// ---------------------------------------------------------------------------------------------
// The main window's menus and desk

void PupilRobot::offerMenuBar(std::vector<Action>& out)
{
    // One command of the menu bar at a time, so that its many entries do not crowd out the
    // screen's own actions.
    std::vector<std::pair<QAction*, QAction*>> commands;
    for (QAction* top : program_.window->menuBar()->actions())
        if (QMenu* menu = top->menu())
            for (QAction* a : menu->actions())
                if (!a->isSeparator() && a->isEnabled() && a->isVisible() &&
                    !options_.excluded.count(menuClass(a->text())))
                    commands.emplace_back(top, a);
    if (commands.empty())
        return;
    // any picks the one command offered from the collected pairs; the top-level menu is kept only
    // for the log line.
    const auto& [top, a] = any(commands);
    const std::string cls = menuClass(a->text());
    QPointer<QAction> action(a);
    offer(out, cls, plain(top->text()).toStdString() + " > " + plain(a->text()).toStdString(), [action] {
        if (action)
            action->trigger();
    }, cls == "exit" ? 1 : 6);
}

void PupilRobot::offerDesk(std::vector<Action>& out)
{
    WorkArea& desk = program_.window->workArea();
    // The six utility icons are offered only when the window reports them available as kTrue.
    for (int u = 0; u < 6; ++u) {
        if (program_.window->utilityAvailable(u) != kTrue)
            continue;
        const QPoint at = desk.utilityRect(u).center();
        QPointer<WorkArea> guard(&desk);
        offer(out, "desk", "double-click utility icon " + std::to_string(u), [guard, at] {
            if (guard)
                mouseDoubleClick(*guard, at);
        });
        offer(out, "context-menu", "right-click utility icon " + std::to_string(u), [guard, at] {
            if (guard)
                mouseClick(*guard, at, Qt::RightButton);
        });
    }
}

// ---------------------------------------------------------------------------------------------
// The topic menu

void PupilRobot::offerTopicMenu(std::vector<Action>& out)
{
    auto* menu = dynamic_cast<frmOptionControl*>(program_.window->topicMenu());
    if (!menu)
        return;
    QPointer<frmOptionControl> guard(menu);
    // One line is drawn per tick and several actions are offered on it.
    const auto& lines = menu->layout().lines();
    if (!lines.empty()) {
        const TopicMenuLayout::Line& line = any(lines);
        const int n = line.line;
        const QPoint caption = line.caption.center();
        const QPoint check = line.check.center();
        offer(out, "topic-menu", "menu: click line " + std::to_string(n), [guard, caption] {
            if (guard)
                mouseClick(*guard, caption);
        }, 4);
        offer(out, "topic-menu", "menu: double-click line " + std::to_string(n), [guard, caption] {
            if (guard)
                mouseDoubleClick(*guard, caption);
        }, 3);
        // Ticking is offered only when the line has a check box area.
        if (!line.check.isEmpty())
            offer(out, "topic-menu", "menu: tick line " + std::to_string(n), [guard, check] {
                if (guard)
                    mouseClick(*guard, check);
            }, 3);
        offer(out, "context-menu", "menu: right-click line " + std::to_string(n), [guard, caption] {
            if (guard)
                mouseClick(*guard, caption, Qt::RightButton);
        });
        offer(out, "context-menu", "menu: right-click check box " + std::to_string(n), [guard, check] {
            if (guard)
                mouseClick(*guard, check, Qt::RightButton);
        });
    }
    static const std::pair<int, const char*> keys[] = {{Qt::Key_Up, "Up"},       {Qt::Key_Down, "Down"},
                                                       {Qt::Key_Return, "Enter"}, {Qt::Key_Right, "Right"},
                                                       {Qt::Key_Left, "Left"},    {Qt::Key_Backspace, "Backspace"},
                                                       {Qt::Key_Space, "Space"}};
    // The Space key alone carries text with it.
    const auto& [k, name] = keys[pick(std::size(keys))];
    offer(out, "topic-menu", std::string("menu: key ") + name, [guard, k = k] {
        if (guard)
            keyClick(*guard, k, Qt::NoModifier, k == Qt::Key_Space ? QStringLiteral(" ") : QString());
    }, 4);
    // GO and the score view are at fixed layout points, not on any line.
    offer(out, "go", "menu: GO", [guard] {
        if (guard)
            mouseClick(*guard, TopicMenuLayout::kGo.center());
    }, 3);
    offer(out, "topic-menu", "menu: score view", [guard] {
        if (guard)
            mouseDoubleClick(*guard, TopicMenuLayout::kViewType.center());
    });
    offer(out, "context-menu", "menu: right-click score view", [guard] {
        if (guard)
            mouseClick(*guard, TopicMenuLayout::kViewType.center(), Qt::RightButton);
    });
    // The whole course, where the exam starts.
    for (const auto& line : lines) {
        // The line number is checked against the model's 1-based entries before entry() is read;
        // every line for the whole course gets an action that selects it and presses GO.
        if (line.line >= 1 && line.line <= menu->model().entryCount() && menu->model().entry(line.line).wholeCourse) {
            const QPoint at = line.caption.center();
            offer(out, "go", "menu: choose the whole course and GO", [guard, at] {
                if (!guard)
                    return;
                mouseClick(*guard, at);
                // Checked again because the first click may close or delete the menu.
                if (guard)
                    mouseClick(*guard, TopicMenuLayout::kGo.center());
            }, 2);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Learning points

void PupilRobot::offerLearningPoint(std::vector<Action>& out, QWidget& window, const std::string& name)
{
    // Only the real learning-point window has an engine; anything else offers nothing.
    auto* lp = dynamic_cast<frmRealLP*>(&window);
    if (!lp)
        return;
    QPointer<QWidget> guard(&window);
    static const char* const names[] = {"Forward", "Back", "Key steps", "Do the question"};
    // names is indexed by button number, so it follows PanelButtons' order; disabled buttons are
    // not offered.
    for (int b = 0; b < PanelButtons::kCount; ++b) {
        const auto button = static_cast<PanelButtons::Button>(b);
        if (!lp->engine().panel().enabled(button))
            continue;
        const QPoint at = lp->engine().panel().area(button).center();
        offer(out, "learning-point", name + ": " + names[b], [guard, at] {
            if (guard)
                mouseClick(*guard, at);
        }, 5);
    }
    // Hot spots, and the coloured words: key steps (also dragged to the question), help words
    // and links.
    LearningPointEngine& engine = lp->engine();
    if (engine.hotSpots().count() > 0) {
        // One hot spot is drawn per tick and named from 1 in the log.
        const int spot = pick(engine.hotSpots().count());
        const QPoint at = engine.hotSpots().at(spot).area.center();
        offer(out, "learning-point", name + ": hot spot " + std::to_string(spot + 1), [guard, at] {
            if (guard)
                mouseClick(*guard, at);
        }, 3);
    }
    static const char* const kinds[] = {"key step", "help word", "link word"};
    for (int kind = 0; kind < 3; ++kind) {
        // Kinds 0, 1 and 2 select the key-step, help-word and link-word tables.
        WordSpotTable& words = kind == 0 ? engine.renderer().keyWords()
                               : kind == 1 ? engine.renderer().helpWords() : engine.renderer().linkWords();
        std::vector<QPoint> places;
        // Slots run from 1 to capacity and free slots are skipped; the target is the word's middle
        // and half a font height down, so x 100, width 40, y 50 and font size 12 give (120, 56).
        for (int i = 1; i <= words.capacity(); ++i)
            if (!words.at(i).free())
                places.emplace_back(words.at(i).x + words.at(i).width / 2, words.at(i).y + words.at(i).fontSize / 2);
        if (places.empty())
            continue;
        const QPoint word = any(places);
        const std::string what = name + ": " + kinds[kind] + " at " + std::to_string(word.x()) + "," + std::to_string(word.y());
        offer(out, "learning-point", what, [guard, word] {
            if (guard)
                mouseClick(*guard, word);
        }, 3);
        PresenterPort* q = program_.window->question();
        // Only key steps are also dragged, and only while a question is shown.
        if (kind == 0 && q && shown(q->window())) {
            QPointer<QWidget> question(q->window());
            const QPoint to = pointIn(*q->window());
            offer(out, "drop", what + " dragged to the question", [guard, question, word, to] {
                if (!guard)
                    return;
                // Presses on the word, drops on the question only if the press started a drag
                // payload, then clicks the word if the window still exists.
                e2e::pressLeft(*guard, word);
                if (question && ToolDragPayload::active())
                    e2e::dropPayloadAt(*question, to);
                if (guard)
                    mouseClick(*guard, word);
            }, 2);
        }
    }
    // One random point serves the click, the pointer move and the right-click.
    const QPoint at = pointIn(window);
    const std::string where = std::to_string(at.x()) + "," + std::to_string(at.y());
    offer(out, "learning-point", name + ": click at " + where, [guard, at] {
        if (guard)
            mouseClick(*guard, at);
    }, 3);
    offer(out, "learning-point", name + ": pointer to " + where, [guard, at] {
        if (guard)
            mouseMove(*guard, at);
    });
    offer(out, "context-menu", name + ": right-click at " + where, [guard, at] {
        if (guard)
            mouseClick(*guard, at, Qt::RightButton);
    });
}

// ---------------------------------------------------------------------------------------------
// Questions

std::string PupilRobot::randomClipboardText(bool& toolText)
{
    static const char* const plainTexts[] = {"12", "-3.5", "1,250", "x", "3/4", "", "  7  ", "abc", "£4.20",
                                             "99999999999999999999", "-", "2x+1", "\t", "1.2.3"};
    static const char* const values[] = {"12", "-3.5", "0", "4,<cm", "1.5,>kg", "", "-", "x", "3", "<£", ",", "1e9"};
    // Half the pastes are plain text and half tool text; toolText tells the caller which class the
    // paste belongs to.
    toolText = chance(50);
    if (!toolText)
        return plainTexts[pick(std::size(plainTexts))];
    std::string text;
    switch (pick(4)) {
    // Case 0 uses a single flag bit (1 to 32), case 1 any flags 0 to 63, case 2 the tag with
    // broken fields, and the default flags 1 with 1 to 1200 sevens.
    case 0: return ToolClipboardText::make(1 << pick(6), values[pick(std::size(values))]);
    case 1: return ToolClipboardText::make(pick(64), values[pick(std::size(values))]);
    case 2: // malformed: no flags, flags out of range, missing commas
        text = std::string(ToolClipboardText::kTag);
        switch (pick(4)) {
        case 0: return text;
        case 1: return text + ",";
        case 2: return text + ",99999999999,5";
        default: return text + ",-1,5";
        }
    default: return ToolClipboardText::make(1, std::string(static_cast<size_t>(1 + pick(1200)), '7'));
    }
}

void PupilRobot::offerTyping(std::vector<Action>& out, const std::string& where, QWidget& target,
                             const std::string& actionClass)
{
    QPointer<QWidget> guard(&target);
    static const char typed[] = "0123456789.,Xx-/ aZ+=";
    // sizeof counts the closing zero byte, so subtracting one keeps the draw to the 21 printable
    // characters.
    const char c = typed[pick(static_cast<int>(sizeof typed) - 1)];
    offer(out, actionClass, where + ": type '" + std::string(1, c) + "'", [guard, c] {
        // The key code is the upper-case character and the text the typed one, so 'x' and 'X'
        // share Key_X with different text, and '.' sends its own code.
        if (guard)
            keyClick(*guard, QChar(c).toUpper().unicode(), Qt::NoModifier, QString(QChar(c)));
    }, 6);
    static const std::pair<int, const char*> keys[] = {{Qt::Key_Backspace, "Backspace"}, {Qt::Key_Delete, "Delete"},
                                                       {Qt::Key_Tab, "Tab"},             {Qt::Key_Return, "Enter"},
                                                       {Qt::Key_Left, "Left"},           {Qt::Key_Right, "Right"}};
    const auto& [k, name] = keys[pick(std::size(keys))];
    offer(out, actionClass, where + ": key " + name, [guard, k = k] {
        if (guard)
            keyClick(*guard, k);
    }, k == Qt::Key_Return ? 5 : 3);
}

void PupilRobot::offerQuestion(std::vector<Action>& out, QWidget& window, const std::string& name)
{
    auto* q = dynamic_cast<frmRealQuestion*>(&window);
    if (!q)
        return;
    QPointer<frmRealQuestion> guard(q);
    QuestionLayout& layout = q->engine().layout();
    if (layout.fieldCount() > 0) {
        // Fields are numbered from 1.
        const int field = 1 + pick(layout.fieldCount());
        const QPoint at = centreOf(layout.field(field).rect);
        offer(out, "question-mouse", name + ": click field " + std::to_string(field), [guard, at] {
            if (guard)
                mouseClick(*guard, at);
        }, 4);
    }
    offerTyping(out, name, window, "question-keys");
    bool toolText = false;
    const std::string text = randomClipboardText(toolText);
    // The clipboard is set when the action runs, not when offered; the log shows at most 40
    // characters of the text.
    offer(out, toolText ? "paste-tool-text" : "paste", name + ": paste \"" + text.substr(0, 40) + "\"", [this, guard, text] {
        program_.clipboard.setText(text);
        if (guard)
            keyClick(*guard, Qt::Key_V, Qt::ControlModifier);
    }, 3);
    for (const auto& [icon, iconName] : {std::pair{QuestionIcons::kActionRect, "action icon"},
                                         std::pair{QuestionIcons::kBackRect, "page back"},
                                         std::pair{QuestionIcons::kForwardRect, "page forward"}}) {
        const QPoint at = centreOf(icon);
        offer(out, "question-mouse", name + ": " + iconName, [guard, at] {
            if (guard)
                mouseClick(*guard, at);
        }, iconName[0] == 'a' ? 4 : 1);
    }
    const int page = q->engine().pages().currentPage();
    if (layout.tileCount() > 0 && layout.fieldCount() > 0) {
        const int k = 1 + pick(4);
        // One of the first four tiles of the current page; tileOfPage gives 0 when there is none,
        // and then no drag is offered.
        const int tile = layout.tileOfPage(page, k);
        const int field = 1 + pick(layout.fieldCount());
        if (tile != 0) {
            const QuestionLayout::WordTile& from = layout.tile(tile);
            const QPoint start(from.x + from.width / 2, from.y + from.height / 2);
            const QPoint end = centreOf(layout.field(field).rect);
            offer(out, "drop", name + ": drag tile " + std::to_string(k) + " to field " + std::to_string(field),
                  [guard, start, end] {
                      if (!guard)
                          return;
                      // Each step is guarded because pressing or dropping may delete the question
                      // window.
                      e2e::pressLeft(*guard, start);
                      if (guard)
                          e2e::dropPayloadAt(*guard, end);
                      if (guard)
                          mouseClick(*guard, end);
                  }, 2);
        }
    }
    // A value dragged in from a tool (calculator result, unit, key step).
    static const std::pair<int, const char*> payloads[] = {{1, "42"}, {1, "-0.25"}, {5, "3,>cm"}, {4, ">kg"},
                                                           {2, "Multiply out the brackets"}, {8, "x"}, {32, "\x01\x02"}};
    const auto& [flags, value] = payloads[pick(std::size(payloads))];
    // The drop lands on a random field when there are fields, else anywhere in the window.
    const QPoint at = layout.fieldCount() > 0 ? centreOf(layout.field(1 + pick(layout.fieldCount())).rect) : pointIn(window);
    offer(out, "drop", name + ": drop tool value " + std::to_string(flags) + "," + value, [guard, flags = flags, value = value, at] {
        if (!guard)
            return;
        // The payload is set directly, with no press, so the drop sees it as coming from a tool.
        ToolDragPayload::set(flags, value);
        e2e::dropPayloadAt(*guard, at);
    }, 2);
    // The same random point serves the click and the right-click.
    const QPoint anywhere = pointIn(window);
    offer(out, "question-mouse", name + ": click at " + std::to_string(anywhere.x()) + "," + std::to_string(anywhere.y()),
          [guard, anywhere] {
              if (guard)
                  mouseClick(*guard, anywhere);
          }, 2);
    offer(out, "context-menu", name + ": right-click", [guard, anywhere] {
        if (guard)
            mouseClick(*guard, anywhere, Qt::RightButton);
    });
}

// ---------------------------------------------------------------------------------------------
// Utilities

void PupilRobot::offerUtilities(std::vector<Action>& out)
{
    // Each visible utility window of the six gets its own actions.
    for (int u = 0; u < 6; ++u) {
        QWidget* w = program_.window->utilityWindow(u);
        if (!shown(w))
            continue;
        QPointer<QWidget> guard(w);
        const std::string name = "utility " + std::to_string(u);
        const QPoint at = pointIn(*w);
        offer(out, "utility", name + ": click at " + std::to_string(at.x()) + "," + std::to_string(at.y()), [guard, at] {
            if (guard)
                mouseClick(*guard, at);
        }, 4);
        offer(out, "utility", name + ": double-click at " + std::to_string(at.x()) + "," + std::to_string(at.y()),
              [guard, at] {
                  if (guard)
                      mouseDoubleClick(*guard, at);
              });
        offerTyping(out, name, keyTarget(*w), "utility");
        bool toolText = false;
        const std::string text = randomClipboardText(toolText);
        offer(out, toolText ? "paste-tool-text" : "paste", name + ": paste \"" + text.substr(0, 40) + "\"",
              [this, guard, text] {
                  program_.clipboard.setText(text);
                  if (guard)
                      keyClick(keyTarget(*guard), Qt::Key_V, Qt::ControlModifier);
              });
        // Pick a value up in the tool and drop it on the question.
        if (PresenterPort* q = program_.window->question(); q && shown(q->window())) {
            QPointer<QWidget> question(q->window());
            const QPoint to = pointIn(*q->window());
            offer(out, "drop", name + ": drag from " + std::to_string(at.x()) + "," + std::to_string(at.y()) + " to the question",
                  [guard, question, at, to] {
                      if (!guard)
                          return;
                      // The press goes to the child widget under the point, as a real press would,
                      // so a tool inside can start the drag.
                      const EventTarget t = targetAt(*guard, at);
                      e2e::pressLeft(*t.widget, t.at);
                      if (question && ToolDragPayload::active())
                          e2e::dropPayloadAt(*question, to);
                      if (guard)
                          mouseClick(*guard, at);
                  });
        }
        // Closing goes through the window's toggle for that utility, not through the widget.
        offer(out, "utility", name + ": close", [this, u] { program_.window->utilityToggle(u); });
    }
}

// ---------------------------------------------------------------------------------------------
// Files

bool PupilRobot::resumable(const fs::path& file)
{
    // Reads the whole file and decodes it the way the program does.
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LearnerRecord record;
    SessionState state;
    // A file that does not load, or that was saved at the options screen, resumes nothing, so it
    // may always be used.
    if (readLearnerFile(bytes, record, state) != LearnerFileStatus::Loaded || state.runState == "options")
        return true;
    // Run mode 3 files are refused when resume-exam is excluded and run mode 1 files when
    // resume-training is.
    if (state.runMode == 3)
        return !options_.excluded.count("resume-exam");
    if (state.runMode == 1)
        return !options_.excluded.count("resume-training");
    return true;
}

std::optional<fs::path> PupilRobot::chooseFile(bool forSaving)
{
    // What the file dialogs list: learner files, not the hidden lock and temporary files beside them.
    std::vector<fs::path> saved;
    // Only regular .QVM files not starting with '.' are listed; sorting makes the choice depend on
    // the seed alone, since directory order is unspecified.
    for (const auto& entry : fs::directory_iterator(files_)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name.front() != '.' && entry.path().extension() == ".QVM")
            saved.push_back(entry.path());
    }
    std::sort(saved.begin(), saved.end());
    // Roll 0 (one in ten) cancels; an Open rolls 1 to 2 to a non-learner file unless hostile-open
    // is excluded, else a saved file; Save As reuses a saved file on rolls 1 to 5 and takes a new
    // name otherwise.
    const int roll = pick(10);
    std::optional<fs::path> chosen;
    if (roll == 0) {
        chosen = std::nullopt; // Cancel
    } else if (!forSaving && roll <= 2 && !options_.excluded.count("hostile-open")) {
        std::vector<fs::path> hostile;
        for (const auto& entry : fs::directory_iterator(files_ / "not learner files"))
            hostile.push_back(entry.path());
        // Sorted for the same reason as the saved files.
        std::sort(hostile.begin(), hostile.end());
        chosen = any(hostile);
        invariants_.hostileFileChosen();
    } else if (!saved.empty() && (!forSaving || roll <= 5)) {
        chosen = any(saved);
    } else if (!forSaving) {
        // Opening with no saved file answers Cancel, as an empty dialog would.
        chosen = std::nullopt; // nothing saved yet: the Open dialog offers nothing to choose
    } else {
        // New names are numbered from 1: the first is "pupil 1.QVM".
        chosen = files_ / ("pupil " + std::to_string(++fileCounter_) + ".QVM");
    }
    // An open that would resume a run mode excluded by the options is turned into Cancel.
    if (!forSaving && chosen && !resumable(*chosen))
        chosen = std::nullopt;
    note(std::string("(") + (forSaving ? "save as" : "open") + " dialog: " +
         (chosen ? chosen->filename().string() : std::string("Cancel")) + ")");
    // Any file that is actually opened replaces the learner, so the checker is told before the
    // program reads it.
    if (!forSaving && chosen)
        invariants_.learnerReplaced();
    return chosen;
}

} // namespace robot
