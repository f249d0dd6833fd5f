// Renders every kind of window of the program from the demo course into PNG files, at twice the
// normal size: the main window with the topic menu, a learning point with its tutor, a question
// with answer fields and each feedback window, the utilities and every dialog. It drives the real
// windows offscreen on the manual clock, so the pictures come out the same every time.
//
//   program-screenshots OUTPUT_FOLDER
//
// scripts/screenshots.sh builds it and writes docs/screenshots/.
#include "e2e/ProgramHarness.h"
#include "dialogs/frmTakeABreak.h"
#include "presenter/PanelButtons.h"
#include "course/SearchFile.h"
#include "presenter/frmIndex.h"
#include "questions/frmCorrect.h"
#include "questions/frmPleaseNote.h"
#include "questions/frmWrong.h"
#include "tools/NotepadEdit.h"
#include "tools/frmCalculatorReal.h"
#include "tools/frmFormulae.h"
#include "tools/frmKeyPoints.h"
#include "tools/frmUnits.h"
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <cstdio>
#include <map>
#include <set>
#include <utility>

using namespace e2e;

namespace {

// Drives one program through a fixed script of steps and saves each screen it reaches, including
// every modal window, which it photographs through its own modal host. The destructor tears the
// program down, so a run that stops with an exception still closes its windows.
class Screenshots : public ProgramHarness {
public:
    explicit Screenshots(fs::path folder) : folder_(std::move(folder)) {}
    ~Screenshots() { tearDownProgram(); }

    // Saves the window as it looks now, unless a picture of that name was taken already.
    void save(QWidget& w, const std::string& name)
    {
        // The first picture of a name wins. A window that opens again, such as a second feedback
        // window of the same kind, keeps its first picture.
        if (taken_.count(name))
            return;
        // The window is shown, raised and given one pass of the event loop so that layout and
        // painting are finished before grab reads its pixels.
        w.show();
        w.raise();
        QApplication::processEvents();
        const QPixmap picture = w.grab();
        const fs::path file = folder_ / (name + ".png");
        if (!picture.save(QString::fromStdString(file.string()), "PNG"))
            fail("cannot write " + file.string());
        taken_.insert(name);
        // The path and pixel size are printed for each picture written.
        std::printf("%s  %dx%d\n", file.string().c_str(), picture.width(), picture.height());
    }

    // Every window shown modally is photographed as it opens, then answered by the script.
    class CapturingHost : public ModalHost {
    public:
        explicit CapturingHost(Screenshots& shots) : shots_(shots) {}
        // The picture is taken before the window is answered, so it shows the window as it opens.
        // Only when anotherQuestion_ is set does the grade window get Yes clicked and get hidden
        // without a modal loop. Every other window goes to the harness modal host, which runs the
        // queued answers.
        void runModal(QWidget& window) override
        {
            shots_.save(window, shots_.dialogName(window));
            if (shots_.anotherQuestion_ && window.objectName() == "frmGoodGrade") {
                child<QAbstractButton>(window, "Yes")->click();
                window.hide();
                return;
            }
            shots_.modalHost.runModal(window);
        }
        // Both calls go to the inner host, so the harness sees the same open windows whichever
        // host showed them.
        void closeAll() override { shots_.modalHost.closeAll(); }
        bool anyOpen() const override { return shots_.modalHost.anyOpen(); }

    private:
        Screenshots& shots_;
    };

    // Feedback windows are told apart by type first. After that comes a one-off name set by the
    // script; std::exchange clears it after a single use. Last comes the map of object names, with
    // the class name used when the object has none. For example, "frmExamOver" gives
    // "dialog-exam-over", and an unlisted object "Foo" gives "dialog-Foo".
    std::string dialogName(QWidget& w)
    {
        if (dynamic_cast<frmCorrect*>(&w))
            return "feedback-correct";
        if (dynamic_cast<frmWrong*>(&w))
            return "feedback-wrong";
        if (dynamic_cast<frmPleaseNote*>(&w))
            return "feedback-please-note";
        if (!nextDialogName_.empty())
            return std::exchange(nextDialogName_, std::string());
        static const std::map<std::string, std::string> names{
            {"frmNew", "dialog-new-learner"},         {"frmRunWhatMode", "dialog-run-mode"},
            {"frmAccessLPForQuestion", "dialog-learning-point-access"},
            {"frmExamOver", "dialog-exam-over"},      {"frmProgress", "progress"},
            {"frmGoodGrade", "dialog-good-grade"},    {"frmIndexTopic", "dialog-index-topic"},
            {"frmTakeABreak", "dialog-take-a-break"}, {"frmSplashScreen", "dialog-about"},
            {"Preferences", "dialog-preferences"},
        };
        const std::string object = w.objectName().isEmpty() ? w.metaObject()->className() : w.objectName().toStdString();
        const auto found = names.find(object);
        return found != names.end() ? found->second : "dialog-" + object;
    }

    void takeAll()
    {
        // The capturing host replaces the modal host after the services are set up and before the
        // program is built, so every window the program opens modally passes through it.
        setUpServices();
        services.modalHost = &capturing_;
        buildProgram();

        // The steps share one program and one learner, and each begins where the one before left
        // the window. For example, topicMenu photographs the main window that newLearner's
        // start-up showed.
        newLearner();
        topicMenu();
        learningPoint();
        questionAndFeedback();
        utilities();
        menuWindows();
        testingAccess();
        equationEditor();
        keySteps();
        exam();
        takeABreak();
        tearDownProgram();
    }

private:
    fs::path folder_;
    std::set<std::string> taken_;
    // The capturing host holds a reference back to this object, so it is usable only while this
    // Screenshots lives.
    CapturingHost capturing_{*this};
    // Set by the exam step, so that the second progress window, which would otherwise be named
    // "progress" and skipped as already taken, gets its own picture.
    std::string nextDialogName_;  // the name of the next modal window's picture, when not its usual
    bool anotherQuestion_ = false;  // the grade window is answered "try another question"

    // Finds a menu action by object name anywhere under the main window; a missing entry goes to
    // fail.
    QAction& menuAction(const char* name)
    {
        auto* action = window->findChild<QAction*>(QLatin1String(name));
        if (!action)
            fail(std::string("no menu entry ") + name);
        return *action;
    }

    void newLearner()
    {
        // Both pages of the new-learner dialog: the name, then the tier.
        modalHost.queue([this](QWidget& dialog) {
            if (auto* next = child<QAbstractButton>(dialog, "Command2"))
                next->click();
            QApplication::processEvents();
            save(dialog, "dialog-new-learner-tier");
            child<QRadioButton>(dialog, "Option12")->click();
            child<QAbstractButton>(dialog, "ok")->click();
        });
        // An empty learner file starts as a first start, and the queued answer above handles the
        // dialog that start-up shows.
        window->startUp("");
        run(20);
    }

    void topicMenu()
    {
        save(*window, "main-window-topic-menu");
        openMenuPath({"Number", "Fractions and percentages"});
        save(menu(), "topic-menu");
    }

    void learningPoint()
    {
        openMenuPath({"Percentages"});
        clickMenuLine(menuLine("Percentages of an amount"));
        go(kTraining);
        QWidget& lp = *window->learningPoint()->window();
        const PanelButtons panel;
        // Three pages forward, each followed by time on the clock, give a page with the tutor at
        // work for the picture.
        for (int i = 0; i < 3; ++i) {
            click(lp, panel.area(PanelButtons::Forward).center());
            run(3000);
        }
        save(lp, "learning-point");
        save(*window, "main-window-learning-point");
        // Twenty more Forward clicks move on through the learning point before DoQuestion asks for
        // its question.
        for (int i = 0; i < 20; ++i) {
            click(lp, panel.area(PanelButtons::Forward).center());
            run(3000);
        }
        click(lp, panel.area(PanelButtons::DoQuestion).center());
        run(500);
    }

    void questionAndFeedback()
    {
        frmRealQuestion& q = question();
        save(q, "question");
        // Nothing typed yet: the please-note window; then a right and a wrong answer.
        answer({""});
        answer({"4"});
        answer({"600"});
        save(*window, "main-window-question");
    }

    void utilities()
    {
        // The same action opens and closes a utility window. It is triggered here only for windows
        // not yet visible, and at the end only for visible ones, so all six end up closed again.
        for (int u = 0; u < 6; ++u)
            if (!window->utilityWindow(u) || !window->utilityWindow(u)->isVisible())
                window->utilityAction(u)->trigger();
        run(200);
        auto* calculator = qobject_cast<frmCalculatorReal*>(window->utilityWindow(frmCalculatorReal::kUtility));
        // The "\r" ends the sum as Enter would, so the picture shows the result.
        type(*calculator, "40*15/100\r");
        save(*calculator, "calculator");
        auto* units = qobject_cast<frmUnits*>(window->utilityWindow(frmUnits::kUtility));
        // Expanding the first group shows its entries in the picture.
        units->tree()->expandItem(units->tree()->topLevelItem(0));
        save(*units, "units");
        // Utility 4 is the window saved as the notepad. The text is set only when a NotepadEdit is
        // found inside it.
        QWidget& notes = *window->utilityWindow(4);
        if (auto* edit = notes.findChild<NotepadEdit*>())
            edit->setPlainText("10% of 40 = 4\n5% of 40 = 2\nso 15% of 40 = 6");
        save(notes, "notepad");
        auto* index = qobject_cast<frmIndex*>(window->utilityWindow(frmIndex::kUtility));
        index->tree()->expandItem(index->tree()->topLevelItem(0));
        index->tree()->setCurrentItem(index->tree()->topLevelItem(0)->child(0));
        save(*index, "index-tree");
        index->tabs()->setCurrentWidget(child<QWidget>(*index, "tabSearch"));
        type(*index->searchText(), "percent");
        save(*index, "index-keywords");
        // A keyword of more than one learning point asks which one.
        for (const std::string& word : index->keywords().list()) {
            const SearchKeyword* found = index->keywords().find(word);
            if (found && found->topics.size() > 1) {
                index->searchText()->clear();
                type(*index->searchText(), word);
                index->displayButton()->click();
                break;
            }
        }
        for (int u = 0; u < 6; ++u)
            if (window->utilityWindow(u) && window->utilityWindow(u)->isVisible())
                window->utilityAction(u)->trigger();
        run(100);
    }

    void menuWindows()
    {
        // Each menu entry opens a modal window that the capturing host photographs under its
        // mapped name: progress, dialog-about and dialog-preferences.
        menuAction("mnuProgressBar").trigger();
        run(50);

        menuAction("mnuAbout").trigger();
        run(50);
        menuAction("mnuPreferences").trigger();
        run(50);
    }

    void testingAccess()
    {
        window->returnAction()->trigger();
        run(200);
        menuToTop();
        openMenuPath({"Algebra", "Expressions", "Substitution"});
        clickMenuLine(menuLine("Substituting into a formula"));
        go(kTesting);
        // Opening the question from the action icon in testing mode shows a dialog; the queued
        // answer clicks Yes when it has such a button.
        modalHost.queue([](QWidget& dialog) {
            if (auto* yes = child<QAbstractButton>(dialog, "Yes"))
                yes->click();
        });
        clickActionIcon();
        save(*window, "main-window-testing");
        answer({"17", "17"});
        window->returnAction()->trigger();
        run(200);
        // The topic menu is photographed again after the test, so that it shows the scores just
        // earned.
        save(menu(), "topic-menu-scores");
    }

    // A question with an equation to build in the equation editor.
    void equationEditor()
    {
        menuToTop();
        openMenuPath({"Algebra", "Expressions", "Brackets"});
        clickMenuLine(menuLine("Multiplying out brackets"));
        go(kTesting);
        // The caption check makes sure the pictures are of the expected first question; a
        // different caption goes to fail.
        if (currentCaption() != "Multiplying out one bracket")
            fail("the brackets run starts with " + currentCaption());
        // The "\t" moves to the next answer field, so the two values fill two fields.
        answer({"2\t10"});
        if (!window->utilityWindow(frmFormulae::kUtility) || !window->utilityWindow(frmFormulae::kUtility)->isVisible())
            window->utilityAction(frmFormulae::kUtility)->trigger();
        run(200);
        QWidget& editor = *window->utilityWindow(frmFormulae::kUtility);
        // The editor takes focus so that the typed keys reach it.
        editor.setFocus();
        type(editor, "2x+6");
        run(100);
        save(editor, "equation-editor");
        save(*window, "main-window-equation");
        // Triggering the action again closes the editor before the return to the menu.
        window->utilityAction(frmFormulae::kUtility)->trigger();
        window->returnAction()->trigger();
        run(200);
    }

    // The key steps offered by the pie-chart question that asks for one: reached as "another
    // question like this one" after a poor mark on the first pie-chart question.
    void keySteps()
    {
        menuToTop();
        openMenuPath({"Handling data", "Charts", "Pie charts"});
        clickMenuLine(menuLine("Reading and drawing pie charts"));
        go(kTesting);
        // The flag is set only around this one answer, so that only this grade window is answered
        // "another question".
        anotherQuestion_ = true;
        answer({"1\t1"});
        anotherQuestion_ = false;
        // The second pie-chart question is expected here; any other caption means the run went a
        // different way, and it goes to fail.
        if (currentCaption() != "Drawing a pie chart")
            fail("no second pie-chart question but " + currentCaption());
        QWidget* steps = window->utilityWindow(frmKeyPoints::kUtility);
        if (!steps || !steps->isVisible())
            window->utilityAction(frmKeyPoints::kUtility)->trigger();
        run(200);
        save(*window->utilityWindow(frmKeyPoints::kUtility), "key-steps");
        window->utilityAction(frmKeyPoints::kUtility)->trigger();
        window->returnAction()->trigger();
        run(200);
    }

    void exam()
    {
        menuToTop();
        // A fixed draw of 0.3 makes the exam pick the same way on every run.
        course->exam().setRandom([] { return 0.3; });
        clickMenuLine(wholeCourseLine());
        go(kExam);
        // The first picture is taken just over a minute into the exam. The clock then runs on by
        // 2700 seconds before the score is asked for.
        runSeconds(65);
        save(*window, "main-window-exam");
        runSeconds(2700);
        run(200);
        nextDialogName_ = "progress-exam-score";
        menuAction("mnuExamScore").trigger();
        run(50);
    }

    void takeABreak()
    {
        // The reminder is answered by closing it, so that the session goes on.
        modalHost.queue([](QWidget& dialog) { dialog.close(); });
        // The queued answer closes the reminder without choosing any button.
        window->takeABreak();
        run(50);
    }
};

} // namespace

int main(int argc, char** argv)
{
    // A wrong argument count gives exit status 2, which is kept apart from the status 1 used for
    // run failures.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    // The offscreen platform and the scale factor have to be set before QApplication is made. A
    // scale factor the caller has already set is kept.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    if (!ProgramHarness::demoCourseBuilt()) {
        std::fprintf(stderr, "build the demo course first (cmake --build build)\n");
        return 1;
    }
    const fs::path folder = argv[1];
    fs::create_directories(folder);
    // An exception from any step is printed and gives exit status 1; the Screenshots destructor
    // has already torn the program down by then.
    try {
        Screenshots shots(folder);
        shots.takeAll();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "screenshots: %s\n", e.what());
        return 1;
    }
    return 0;
}
