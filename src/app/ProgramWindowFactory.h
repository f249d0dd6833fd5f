#pragma once
#include "app/CatalogueLinks.h"
#include "app/MainWindowQuestionLinks.h"
#include "app/ProgramQuestionTools.h"
#include "tools/FormulaEditor.h"
#include <map>
#include <memory>
#include "questions/DataBaseQuestionCourse.h"
#include "questions/QuestionWindowDialogs.h"
#include "tools/KeyStepToolTransfer.h"
#include "tools/OfferedKeySteps.h"
#include "app/PlaceholderWindows.h"
#include "core/RunWindows.h"
#include "dialogs/NewLearnerHost.h"

class CourseDataBase;
class frmBackground;
struct Services;

// The windows the run control docks and shows, made from the program's modules. Presenters and
// the topic menu whose modules are still missing come from the stand-ins.
class ProgramWindowFactory : public WindowFactory, private NewLearnerHost {
public:
    ProgramWindowFactory(Services& services, CourseDataBase& course);
    // The main window, once it exists: the new-learner dialog reaches the run through it.
    ~ProgramWindowFactory() override;
    void setMainWindow(frmBackground* window)
    {
        mainWindow_ = window;
        questionLinks_.setMainWindow(window);
        questionTools_.setMainWindow(window);
        makeQuestionDialogs();
    }

    PresenterPort* createLearningPoint(QWidget* parent, bool courseWindow = true) override;
    PresenterPort* createQuestion(QWidget* parent) override;
    TopicMenuPort* createTopicMenu(QWidget* parent) override;
    DialogPort* createRunModeDialog(QWidget* parent) override;
    DialogPort* createNewLearnerDialog(QWidget* parent) override;
    QWidget* createUtilityWindow(int utility, QWidget* owner) override;
    bool printLearningPoint(const std::string& script, PrinterPort& printer) override;

private:
    Services& services_;
    CourseDataBase& course_;
    frmBackground* mainWindow_ = nullptr;
    PlaceholderWindowFactory placeholders_;
    CatalogueLinks dockedLinks_;
    CatalogueLinks floatingLinks_;
    MainWindowQuestionLinks questionLinks_;
    DataBaseQuestionCourse questionCourse_;
    std::unique_ptr<QuestionWindowDialogs> questionDialogs_;
    KeyStepToolTransfer keyStepTransfer_;
    // The key steps a question offers, kept while the viewer is closed and reopened.
    OfferedKeySteps offeredKeySteps_;
    // The one equation editor of the run: the question page draws formulas through it while its
    // window is closed.
    FormulaEditor formulaEditor_;
    ProgramQuestionTools questionTools_;
    // Marking keeps the state of the block being marked, so each question window (docked or
    // floating) has its own checker and feedback windows; they go when the window goes.
    struct QuestionMarking;
    std::map<QObject*, std::unique_ptr<QuestionMarking>> marking_;

    void makeQuestionDialogs();

    // NewLearnerHost
    void tutorial() override;
    void createTrueMax(bool force) override;
    void newUserProfile() override;
    void createCStructure() override;
    void executeProgram() override;
    void showStaffRoom() override;
};
