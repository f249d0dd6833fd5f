/*
 * Makes each window the run control asks for and links it to the shared objects: the services, the
 * course database, the main window once set, the one formula editor and the list of offered key
 * steps. Learning points get catalogue links chosen by whether they are docked. Each question
 * window gets its own marking state in marking_, erased when the window is destroyed. Question
 * dialogs are built on first need and again whenever the main window is set, because their links
 * hold its pointer. As the new-learner dialog's host, the factory passes those requests on to the
 * course or the main window.
 */
#include "app/ProgramWindowFactory.h"
#include "app/frmBackground.h"
#include "course/CourseDataBase.h"
#include "dialogs/frmNew.h"
#include "dialogs/frmRunWhatMode.h"
#include "app/WorkArea.h"
#include "menu/GradeTable.h"
#include "menu/frmOptionControl.h"
#include "app/Docking.h"
#include "core/Services.h"
#include "core/SessionState.h"
#include "presenter/KeyStepTable.h"
#include "presenter/LpPageAttachments.h"
#include "presenter/LpPrintRun.h"
#include "presenter/frmIndex.h"
#include "presenter/frmRealLP.h"
#include "tools/frmFormulae.h"
#include "tools/frmKeyPoints.h"
#include "questions/FeedbackWindows.h"
#include "questions/MarkingChecker.h"
#include "questions/frmRealQuestion.h"
#include <QPointer>
#include "tools/frmCalculatorReal.h"
#include "tools/ToolClipboardText.h"
#include "tools/frmNotes.h"
#include "platform/Prompter.h"
#include "tools/frmUnits.h"

// questionTools_ takes references to formulaEditor_ and offeredKeySteps_. The header declares both
// before it, so they are already built when it is.
ProgramWindowFactory::ProgramWindowFactory(Services& services, CourseDataBase& course)
    : services_(services), course_(course), dockedLinks_(course, CourseCatalogue::Presenter::Docked),
      floatingLinks_(course, CourseCatalogue::Presenter::IndexCopy), questionCourse_(course),
      formulaEditor_(services.prompter), questionTools_(formulaEditor_, offeredKeySteps_)
{
}

PresenterPort* ProgramWindowFactory::createLearningPoint(QWidget* parent, bool courseWindow)
{
    LearningPointEngine::Hooks hooks;
    // The main window pointer is stored as it is at creation time. Later calls to setMainWindow do
    // not reach an existing learning point's hooks.
    hooks.run = mainWindow_;
    hooks.course = courseWindow ? &dockedLinks_ : &floatingLinks_;
    // The pointer on the page's words and the Key Steps pop-up go with the window.
    const LpPageAttachments extras = LpPageAttachments::make(services_, {mainWindow_, hooks.course, &keyStepTransfer_});
    extras.addTo(hooks);
    auto* window = new frmRealLP(parent, services_, hooks, courseWindow);
    extras.attach(*window, window->engine());
    // Looked up at call time, so the shared context menu entries work once the main window exists,
    // and give null before then.
    window->setContextEntries([this](int entry) { return mainWindow_ ? mainWindow_->contextEntry(entry) : nullptr; });
    return window;
}

bool ProgramWindowFactory::printLearningPoint(const std::string& script, PrinterPort& printer)
{
    // Printing builds its own run over the docked catalogue links rather than using an on-screen
    // window. The printout is named after the catalogue's current learning point.
    LpPrintRun run(services_, dockedLinks_);
    return run.print(script, course_.catalogue().getLPName(), printer);
}

struct ProgramWindowFactory::QuestionMarking {
    MarkingChecker checker;
    std::unique_ptr<FeedbackWindows> feedback;
    QPointer<QWidget> window;
};

ProgramWindowFactory::~ProgramWindowFactory() = default;

void ProgramWindowFactory::makeQuestionDialogs()
{
    QuestionWindowDialogs::Links links;
    links.mainWindow = mainWindow_;
    // A pass is decided by the grade table, from the mark and its maximum.
    links.passes = [](double mark, double maximum) { return GradeTable::gradeFor(mark, maximum); };
    links.takeABreak = [this] {
        if (mainWindow_)
            mainWindow_->takeABreak();
    };
    links.centre = [](QWidget& w) { centreWindow(w); };
    links.placeAccessDialog = [this](QWidget& w) {
        if (!mainWindow_)
            return;
        // Over the staff room, as the other run dialogs.
        const QPoint desk = mainWindow_->workArea().mapToGlobal(QPoint(0, 0));
        // The dialog is placed relative to the desk's screen position. With the desk at (100, 50),
        // x = 100 + 292 − 10 = 382 and y = 50 + 82 + 18 + 188 = 338.
        w.move(desk.x() + WorkArea::kStaffRoomAt.x() - 10, desk.y() + WorkArea::kStaffRoomAt.y() + 18 + 188);
    };
    // The links are copied into the dialogs when they are made. This is why setMainWindow rebuilds
    // them.
    questionDialogs_ = std::make_unique<QuestionWindowDialogs>(services_, links);
}

PresenterPort* ProgramWindowFactory::createQuestion(QWidget* parent)
{
    QuestionPorts ports;
    ports.runControl = &questionLinks_;
    if (!questionDialogs_)
        makeQuestionDialogs();
    ports.dialogs = questionDialogs_.get();
    ports.course = &questionCourse_;
    ports.tools = &questionTools_;
    // The docked question belongs to the course run; the floating copy is the main window's own.
    const bool docked = !mainWindow_ || parent != mainWindow_->floatingWindow();
    auto marking = std::make_unique<QuestionMarking>();
    QuestionMarking* m = marking.get();
    // The placement is worked out each time feedback is shown, so it follows windows that have
    // moved since. m stays valid for as long as this callback can run, because the feedback
    // windows are owned by the same marking entry.
    marking->feedback = std::make_unique<FeedbackWindows>(services_, mainWindow_, [this, m, docked] {
        FeedbackPlacement p;
        p.docked = docked;
        if (mainWindow_) {
            p.mainWindow = mainWindow_->frameGeometry().topLeft();
            p.workArea = mainWindow_->workArea().pos();
            p.questionLeft = mainWindow_->questionLeft();
            if (QWidget* floating = mainWindow_->floatingWindow())
                p.floatingWindow = floating->pos();
        }
        // The pointer tracks the question window and reads as null once that window is gone.
        p.asker = m->window.data();
        return p;
    });
    ports.checker = &marking->checker;
    ports.feedback = marking->feedback.get();
    auto* window = new frmRealQuestion(services_, ports, parent, docked);
    window->setContextEntries([this](int entry) { return mainWindow_ ? mainWindow_->contextEntry(entry) : nullptr; });
    marking->window = window;
    // The destroyed signal fires while the object is being torn down. The lambda therefore keeps
    // only the address as the map key and never uses the object.
    QObject* key = window;
    marking_[key] = std::move(marking);
    // Erasing the entry deletes that window's checker and feedback windows.
    QObject::connect(window, &QObject::destroyed, [this, key] { marking_.erase(key); });
    return window;
}

TopicMenuPort* ProgramWindowFactory::createTopicMenu(QWidget* parent)
{
    TopicMenuHooks hooks;
    hooks.setOptions = &frmRunWhatMode::setOptions;
    hooks.showRunMode = [this] {
        if (mainWindow_)
            mainWindow_->showRunMode();
    };
    hooks.showStaffRoom = [this](const QImage& picture) {
        if (mainWindow_)
            mainWindow_->workArea().setStaffRoomPicture(picture);
    };
    hooks.showCheckBoxMenu = [this] {
        if (mainWindow_)
            mainWindow_->showCheckBoxMenu();
    };
    return new frmOptionControl(parent, services_, course_, hooks);
}

DialogPort* ProgramWindowFactory::createRunModeDialog(QWidget* parent) { return new frmRunWhatMode(parent, services_); }

DialogPort* ProgramWindowFactory::createNewLearnerDialog(QWidget* parent)
{
    return new frmNew(parent, services_, *this);
}

QWidget* ProgramWindowFactory::createUtilityWindow(int utility, QWidget* owner)
{
    // The main window keeps the places and turns the utility off when a tool window closes, so
    // the tools only need the shared context menu from it.
    ToolWindowHost host;
    host.contextEntry = [this](int entry) { return mainWindow_ ? mainWindow_->contextEntry(entry) : nullptr; };
    switch (utility) {
    case 0:
        // Utility numbers 0 to 5 match the desk icons and the F2 to F7 menu entries: calculator,
        // units, formulae, key steps, notepad and index.
        return new frmCalculatorReal(services_, owner, host);
    case 1:
        return new frmUnits(services_, owner, host);
    case 2:
        return new frmFormulae(services_, owner, formulaEditor_);
    case 3:
        // The viewer gets a callback that reloads the key-step table from the media store. It also
        // gets the shared offered list, so steps offered while it was closed still appear.
        return new frmKeyPoints(services_, owner, host, [this] { loadKeyStepTable(*services_.media); }, &offeredKeySteps_);
    case 4: {
        frmNotes::Hooks hooks;
        hooks.loadText = [this] { return course_.record().notepadText; };
        // The notepad text lives in the learner record. The session is marked dirty only when the
        // text actually changed, so opening and closing the notepad causes no save prompt.
        hooks.saveText = [this](const std::string& text) {
            if (course_.record().notepadText != text) {
                course_.record().notepadText = text;
                session().dataDirty = kTrue;
            }
        };
        hooks.decodeToolText = [](const std::string& text) { return decodeToolText(text); };
        hooks.tell = [this](const std::string& text) {
            if (services_.prompter)
                services_.prompter->tell(text);
        };
        return new frmNotes(*services_.clipboard, *services_.printer, std::move(hooks), owner);
    }
    case 5:
        // The index needs the main window as its host. Before the main window is set, no window is
        // made and the caller gets null.
        if (!mainWindow_)
            return nullptr;
        return new frmIndex(services_, owner, course_.scripts(), *mainWindow_, [] {});
    default:
        return nullptr;
    }
}

void ProgramWindowFactory::tutorial()
{
    if (mainWindow_)
        mainWindow_->tutorial();
}

// The new-learner host requests below go straight to the course database or to the main window.
// Those that need the main window do nothing until it is set.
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
