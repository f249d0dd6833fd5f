#pragma once
// The whole program, offscreen, on the demo course built beside it, with test doubles for the
// platform: a manual clock, the real modal host with the pupil's answers posted into each modal
// window's own loop, scripted answers for message boxes, and sound that plays in the manual
// clock's time. The helpers drive it the way a pupil does: clicks and keys on
// the real windows, items found by their titles in the course. Used by the end-to-end tests and
// by the screenshot program.
#include "app/ProgramWindowFactory.h"
#include "app/frmBackground.h"
#include "core/MediaVolume.h"
#include "core/ProgramText.h"
#include "core/Services.h"
#include "core/SessionState.h"
#include "course/CourseCatalogue.h"
#include "course/CourseDataBase.h"
#include "menu/TopicMenuLayout.h"
#include "menu/frmOptionControl.h"
#include "platform/ClipboardPort.h"
#include "platform/FileDialogs.h"
#include "platform/HelpViewer.h"
#include "platform/ManualScheduler.h"
#include "platform/MediaStore.h"
#include "platform/PrinterPort.h"
#include "platform/ProgramExit.h"
#include "platform/ProgramFolders.h"
#include "platform/audio/TimedAudioOutput.h"
#include "platform/graphics/ProgramImages.h"
#include "questions/frmRealQuestion.h"
#include "support/QtTestApp.h"
#include "tools/ToolDrag.h"
#include "support/NestedLoopModalHost.h"
#include "support/ScriptedPrompter.h"
#include <QAbstractButton>
#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTemporaryDir>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace e2e {

namespace fs = std::filesystem;

template <typename T>
T* child(QWidget& parent, const char* name)
{
    return parent.findChild<T*>(QLatin1String(name));
}

inline void click(QWidget& widget, QPoint at)
{
    QMouseEvent press(QEvent::MouseButtonPress, at, widget.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&widget, &release);
}

inline void key(QWidget& widget, int code, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QApplication::sendEvent(&widget, &press);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
    QApplication::sendEvent(&widget, &release);
}

// The end of a drag as Qt delivers it to the window under the pointer, carrying the program's
// drag payload. False when the window refuses the drag.
inline bool dropPayloadAt(QWidget& target, QPoint at)
{
    std::unique_ptr<QMimeData> data(ToolDrag::payloadMimeData());
    QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &drop);
    return true;
}

// Presses the left button there; a drag may follow (the release then never comes).
inline void pressLeft(QWidget& widget, QPoint at)
{
    QMouseEvent press(QEvent::MouseButtonPress, at, widget.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
}

inline QPoint centre(const QuestionLayout::Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// Types plain characters, one key each; '\r' is the Enter key and '\t' the Tab key.
inline void type(QWidget& widget, const std::string& keys)
{
    for (const char c : keys) {
        if (c == '\r')
            key(widget, Qt::Key_Return);
        else if (c == '\t')
            key(widget, Qt::Key_Tab);
        else
            key(widget, QChar::fromLatin1(c).toUpper().unicode(), QString(QChar::fromLatin1(c)));
    }
}

// What went wrong while driving the program (a test reports it as a failure).
inline void fail(const std::string& what) { throw std::runtime_error(what); }

class ProgramHarness {
public:
    // The names of the radio buttons of the run-mode dialog.
    static constexpr const char* kTraining = "optTraining";
    static constexpr const char* kTesting = "optTesting";
    static constexpr const char* kExam = "Option1";

    static bool demoCourseBuilt()
    {
        return fs::exists(fs::path(QV_BUILD_DIR) / "media" / "brindlemath" / "mathdemo" / "database" / "treeView.map");
    }

    // Sets up the services and builds the program's main window (not yet started).
    void setUpProgram()
    {
        setUpServices();
        buildProgram();
    }
    void setUpServices()
    {
        ensureQtApplication();
        const fs::path build = QV_BUILD_DIR;
        resetSession();
        programText().reset();
        programText().configure(fs::path(QV_SOURCE_DIR) / "resources" / "program.txt", &prompter);
        ProgramImages::setFolder(build / "program-images");
        folders = std::make_unique<ProgramFolders>(fs::path(scratch.path().toStdString()));
        media.setCandidates({build / "media"});
        volume = std::make_unique<MediaVolume>(media, prompter, exit);
        services.prompter = &prompter;
        services.modalHost = &modalHost;
        services.scheduler = &scheduler;
        services.clipboard = &clipboard;
        services.programExit = &exit;
        services.media = &media;
        services.mediaVolume = volume.get();
        services.folders = folders.get();
        services.audio = &audio;
        services.fileDialogs = &fileDialogs;
        services.help = &help;
        services.printer = &printer;
    }
    void tearDownProgram()
    {
        closeProgram();
        programText().reset();
        resetSession();
    }

    // A fresh program instance over the same services, as a second start of the program is.
    void buildProgram()
    {
        course = std::make_unique<CourseDataBase>(services, fileDialogs, session());
        factory = std::make_unique<ProgramWindowFactory>(services, *course);
        window = std::make_unique<frmBackground>(services, *course, *factory);
        factory->setMainWindow(window.get());
        window->setCourseDataBase(course.get());
        window->show();
    }
    void closeProgram()
    {
        window.reset();
        factory.reset();
        course.reset();
    }

    // Lets the program's timers run for a while of its own time.
    void run(int ms)
    {
        for (int t = 0; t < ms; t += 10) {
            scheduler.advance(10);
            QApplication::processEvents();
        }
    }
    void runSeconds(int seconds)
    {
        for (int s = 0; s < seconds; ++s) {
            scheduler.advance(1000);
            QApplication::processEvents();
        }
    }

    // Starts the program with no learner file and answers the new-learner dialog: Foundation.
    void startAsNewPupil()
    {
        modalHost.queue([](QWidget& dialog) {
            if (auto* next = child<QAbstractButton>(dialog, "Command2"))
                next->click();
            child<QRadioButton>(dialog, "Option12")->click();
            child<QAbstractButton>(dialog, "ok")->click();
        });
        window->startUp("");
        run(20);
    }

    // --- the topic menu ---
    frmOptionControl& menu()
    {
        auto* m = dynamic_cast<frmOptionControl*>(window->topicMenu());
        if (!m)
            fail("no topic menu");
        return *m;
    }
    // The menu line showing that caption at the current level, 0 when there is none.
    int menuLine(const std::string& caption)
    {
        const TopicMenuModel& model = menu().model();
        for (int line = 1; line <= model.entryCount(); ++line)
            if (CourseCatalogue::strip(model.entry(line).caption) == caption)
                return line;
        fail("no menu line " + caption);
        return 0;
    }
    int wholeCourseLine()
    {
        const TopicMenuModel& model = menu().model();
        for (int line = 1; line <= model.entryCount(); ++line)
            if (model.entry(line).wholeCourse)
                return line;
        fail("no whole-course line");
        return 0;
    }
    void clickMenuLine(int line)
    {
        const TopicMenuLayout::Line* l = menu().layout().find(line);
        if (!l)
            fail("no menu line " + std::to_string(line));
        click(menu(), l->caption.center());
    }
    // Clicks each caption in turn and opens it with the Right key.
    void openMenuPath(std::initializer_list<std::string> captions)
    {
        for (const std::string& caption : captions) {
            clickMenuLine(menuLine(caption));
            key(menu(), Qt::Key_Right);
        }
    }
    // Backspace until the menu shows the subject areas.
    void menuToTop()
    {
        while (menu().model().level() > 1)
            key(menu(), Qt::Key_Backspace);
    }
    // Presses "go" with a choice ready for the run-mode dialog: the mode's radio button, OK.
    void go(const char* mode)
    {
        modalHost.queue([mode](QWidget& dialog) {
            child<QRadioButton>(dialog, mode)->click();
            child<QAbstractButton>(dialog, "cmdOK")->click();
        });
        click(menu(), TopicMenuLayout::kGo.center());
        run(300);
    }
    // The score on the menu's score board, as last drawn.
    std::string menuScore(const std::string& caption) { return menu().scoreText(menuLine(caption)); }
    // The score a menu line will show, worked out now (the menu may be hidden).
    std::string scoreOf(int line)
    {
        const CoursePosition p = menu().model().nodeOf(line);
        return menu().getScore(p.s, p.g, p.t, p.o);
    }

    // --- the run ---
    std::string captionOf(int node)
    {
        const CourseTree& tree = course->catalogue().tree();
        return tree.valid(node) ? CourseCatalogue::strip(tree.node(node).caption) : std::string();
    }
    std::string currentCaption() { return captionOf(session().currentNode); }
    // The node of that type (kLearningPoint, kQuestion) with that title, 0 when there is none.
    int nodeTitled(int type, const std::string& title)
    {
        const CourseTree& tree = course->catalogue().tree();
        for (int n = 1; n <= tree.size(); ++n)
            if (tree.node(n).nodeType == type && captionOf(n) == title)
                return n;
        fail("no node titled " + title);
        return 0;
    }
    // The title of the question with that script number.
    std::string questionTitle(int scriptId)
    {
        const CourseTree& tree = course->catalogue().tree();
        for (int n = 1; n <= tree.size(); ++n)
            if (tree.node(n).nodeType == kQuestion && tree.node(n).scriptId == scriptId)
                return captionOf(n);
        return {};
    }
    frmRealQuestion& question()
    {
        auto* q = dynamic_cast<frmRealQuestion*>(window->question());
        if (!q)
            fail("no question window");
        return *q;
    }
    // Types each block's answer and submits it with Enter.
    void answer(std::initializer_list<std::string> blocks)
    {
        frmRealQuestion& q = question();
        q.setFocus();
        for (const std::string& block : blocks) {
            type(q, block + "\r");
            run(500);
        }
    }
    void clickActionIcon()
    {
        click(question(), centre(QuestionIcons::kActionRect));
        run(300);
    }
    // Picks up the current page's kth word tile (in the order the page made them) and drops it on
    // answer field n.
    void dragTileOntoField(int k, int field)
    {
        frmRealQuestion& q = question();
        const int tile = q.engine().layout().tileOfPage(q.engine().pages().currentPage(), k);
        if (tile == 0)
            fail("no tile " + std::to_string(k));
        const QuestionLayout::WordTile& from = q.engine().layout().tile(tile);
        pressLeft(q, QPoint(from.x + from.width / 2, from.y + from.height / 2));
        if (!dropPayloadAt(q, centre(q.engine().layout().field(field).rect)))
            fail("the question refused the drag");
        run(100);
    }

    QTemporaryDir scratch;
    ScriptedPrompter prompter;
    NestedLoopModalHost modalHost;
    ManualScheduler scheduler;
    MemoryClipboard clipboard;
    RecordingProgramExit exit;
    MediaStore media;
    TimedAudioOutput audio{scheduler};
    ScriptedFileDialogs fileDialogs;
    RecordingHelpViewer help;
    RecordingPrinter printer;
    std::unique_ptr<ProgramFolders> folders;
    std::unique_ptr<MediaVolume> volume;
    Services services;
    std::unique_ptr<CourseDataBase> course;
    std::unique_ptr<ProgramWindowFactory> factory;
    std::unique_ptr<frmBackground> window;
};

} // namespace e2e
