#pragma once
// The pupil robot: a seeded random sequence of pupil actions on the whole program, each chosen
// among what the screen on show offers and done through real Qt events, with the invariants
// checked before every next action. It acts from a zero-time Qt timer, so it goes on acting
// inside the nested loop of any window the program shows modally, as a pupil does.
#include "robot/RobotInvariants.h"
#include "robot/RobotProgram.h"
#include <QEventLoop>
#include <QDialog>
#include <QObject>
#include <QPointer>
#include <cstdio>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

class QMenu;
class QWidget;

namespace robot {

struct RobotOptions {
    unsigned seed = 1;
    int actions = 300;
    // Classes of action left out (a fault known and being fixed elsewhere, say).
    std::set<std::string> excluded;
    // Every action as it is done, numbered, flushed at once (a crash leaves the list behind).
    std::FILE* log = nullptr;
};

class PupilRobot : public QObject {
public:
    PupilRobot(RobotProgram& program, RobotOptions options);

    // Runs the actions and closes what is still open; false when an invariant failed (the
    // failure has been printed with the numbered actions).
    bool run();
    int actionsDone() const { return done_; }
    // Every class of action the robot knows, for --list.
    static std::vector<std::string> actionClasses();

    struct Action {
        std::string actionClass;
        std::string what;
        std::function<void()> act;
        int weight = 1;
    };

private:
    RobotProgram& program_;
    RobotOptions options_;
    std::mt19937 random_;
    RobotInvariants invariants_;
    QEventLoop loop_;
    std::vector<std::string> log_;
    int done_ = 0;
    int depth_ = 0;
    int windDownSteps_ = 0;
    bool finished_ = false;
    bool failed_ = false;
    std::filesystem::path files_;
    int fileCounter_ = 0;

    QPointer<QDialog> watchedDialog_;
    bool newLearnerConfirmed_ = false;
    bool changingTier_ = false;
    int tierBefore_ = 0;

    void tick();
    void note(const std::string& line);
    // The new-learner dialog, once confirmed, is followed by the check that nothing of the
    // previous learner is left.
    void watchNewLearnerDialog();
    void scheduleTick();
    void fail(const std::string& why);
    void perform(const Action& action);
    void windDown();
    bool closeTopWindow();

    int pick(int n);
    bool chance(int percent);
    template <typename T>
    const T& any(const std::vector<T>& items) { return items[static_cast<size_t>(pick(static_cast<int>(items.size())))]; }
    QPoint pointIn(const QWidget& w);

    // What the screen offers, by screen.
    void offer(std::vector<Action>& out, std::string actionClass, std::string what, std::function<void()> act,
               int weight = 1);
    void offerTime(std::vector<Action>& out, bool underWindow);
    void offerPopup(std::vector<Action>& out, QMenu& menu);
    void offerModal(std::vector<Action>& out, QWidget& modal);
    void offerMenuBar(std::vector<Action>& out);
    void offerTopicMenu(std::vector<Action>& out);
    void offerLearningPoint(std::vector<Action>& out, QWidget& lp, const std::string& name);
    void offerQuestion(std::vector<Action>& out, QWidget& question, const std::string& name);
    void offerUtilities(std::vector<Action>& out);
    void offerDesk(std::vector<Action>& out);
    void offerTyping(std::vector<Action>& out, const std::string& where, QWidget& target, const std::string& actionClass);

    // Files for the Open and Save As dialogs, in the robot's own folder.
    std::optional<std::filesystem::path> chooseFile(bool forSaving);
    std::string randomClipboardText(bool& toolText);
    // Whether the robot may open that file: a file saved in the middle of an exam or a training
    // run resumes it, which --exclude resume-exam or resume-training leaves out.
    bool resumable(const std::filesystem::path& file);
};

} // namespace robot
