#include "app/ProgramWindowFactory.h"
#include "app/frmBackground.h"
#include "course/CourseDataBase.h"
#include "dialogs/frmNew.h"
#include "dialogs/frmRunWhatMode.h"

ProgramWindowFactory::ProgramWindowFactory(Services& services, CourseDataBase& course)
    : services_(services), course_(course)
{
}

PresenterPort* ProgramWindowFactory::createLearningPoint(QWidget* parent)
{
    return placeholders_.createLearningPoint(parent);
}

PresenterPort* ProgramWindowFactory::createQuestion(QWidget* parent) { return placeholders_.createQuestion(parent); }

TopicMenuPort* ProgramWindowFactory::createTopicMenu(QWidget* parent) { return placeholders_.createTopicMenu(parent); }

DialogPort* ProgramWindowFactory::createRunModeDialog(QWidget* parent) { return new frmRunWhatMode(parent, services_); }

DialogPort* ProgramWindowFactory::createNewLearnerDialog(QWidget* parent)
{
    return new frmNew(parent, services_, *this);
}

void ProgramWindowFactory::tutorial()
{
    if (mainWindow_)
        mainWindow_->tutorial();
}

void ProgramWindowFactory::createTrueMax(bool force) { course_.progress().CreateTrueMax(force); }

void ProgramWindowFactory::newUserProfile() { course_.newUserProfile(); }

void ProgramWindowFactory::createCStructure() { course_.createCStructure(); }

void ProgramWindowFactory::executeProgram()
{
    if (mainWindow_)
        mainWindow_->executeProgram();
}

void ProgramWindowFactory::showStaffRoom()
{
    if (mainWindow_)
        mainWindow_->showStaffRoom();
}
