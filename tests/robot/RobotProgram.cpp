/*
 * Starts, restarts and stops the program that the robot drives. The first start sets up the
 * harness services once, then swaps in the real modal host, the recording prompter and the robot's
 * file chooser. Every start builds the course database, the window factory and the main window
 * afresh. The exam's random draws come from a new generator seeded by examSeed and the count of
 * starts, so a run repeats while each start draws differently.
 */
#include "robot/RobotProgram.h"
#include <memory>
#include <random>

namespace robot {

void RobotProgram::start(const std::string& learnerFile)
{
    // The services are set up and rewired only once; a restart reuses them, so the robot's chooser
    // and the recorded prompt texts carry over between starts.
    if (!servicesReady_) {
        setUpServices();
        services.modalHost = &realModalHost;
        services.prompter = &realPrompter;
        services.fileDialogs = &chooser;
        servicesReady_ = true;
    }
    build();
    window->startUp(learnerFile);
}

void RobotProgram::restart(const std::string& learnerFile)
{
    closeProgram();
    // A second start begins from a fresh session, as a new process does.
    resetSession();
    // The recorded program exit is replaced so that an exit seen in the last run is not taken for
    // one in the new run.
    exit = RecordingProgramExit();
    start(learnerFile);
}

void RobotProgram::stop()
{
    // The message boxes lose their parent before teardown, so no later box is parented to the
    // window being destroyed.
    realPrompter.real.setParentWindow(nullptr);
    tearDownProgram();
}

void RobotProgram::build()
{
    course = std::make_unique<CourseDataBase>(services, chooser, session());
    factory = std::make_unique<ProgramWindowFactory>(services, *course);
    window = std::make_unique<frmBackground>(services, *course, *factory);
    factory->setMainWindow(window.get());
    window->setCourseDataBase(course.get());
    // The seed mixes examSeed with starts_, which goes up after each use: with examSeed 1 the
    // first build seeds 7919 and the second 7920.
    auto draws = std::make_shared<std::mt19937>(examSeed * 7919u + starts_++);
    // The lambda keeps the generator alive through the shared pointer, and each call gives a
    // number in [0, 1).
    course->exam().setRandom([draws] { return std::uniform_real_distribution<double>(0.0, 1.0)(*draws); });
    realPrompter.real.setParentWindow(window.get());
    window->show();
}

} // namespace robot
