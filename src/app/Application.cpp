#include "app/Application.h"
#include "app/AfterFirstPaint.h"
#include "app/ProgramIcon.h"
#include "app/ProgramStyle.h"
#include "platform/accessibility/DrawnSurfaceFactory.h"
#include "app/ProgramVersion.h"
#include "app/PlaceholderWindows.h"
#include "app/PreviewStart.h"
#include "app/ProgramZoom.h"
#include "app/ProgramWindowFactory.h"
#include "app/frmBackground.h"
#include "core/MediaVolume.h"
#include "course/CourseDataBase.h"
#include "core/ProgramText.h"
#include "core/Services.h"
#include "core/SessionState.h"
#include "platform/CommandLine.h"
#include "platform/audio/AudioOutputFactory.h"
#include "platform/DecimalSeparator.h"
#include "platform/graphics/FontconfigWarmUp.h"
#include "platform/graphics/ProgramFonts.h"
#include "platform/graphics/ProgramImages.h"
#include "platform/MediaStore.h"
#include "platform/ProgramFolders.h"
#include "platform/QtClipboard.h"
#include "platform/QtProgramExit.h"
#include "platform/QtScheduler.h"
#include "platform/widgets/HelpViewerQt.h"
#include "platform/widgets/QtFileDialogs.h"
#include "platform/widgets/LoadablePrinter.h"
#include "platform/widgets/PrintModule.h"
#include "platform/widgets/QtModalHost.h"
#include "platform/widgets/QtPrompter.h"
#include <QApplication>
#include <QScopeGuard>
#include <filesystem>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <variant>

int runQuorvanta(int argc, char* argv[])
{
    const std::vector<std::string> args(argv, argv + argc);
    const CommandLine cl = CommandLine::parse(args);
    if (!cl.error.empty()) {
        std::fprintf(stderr, "quorvanta: %s\n\n%s", cl.error.c_str(), CommandLine::usage().c_str());
        return 2;
    }
    if (cl.help) {
        std::fputs(CommandLine::usage().c_str(), stdout);
        return 0;
    }
    if (cl.version) {
        std::printf("Quorvanta %s\n", kProgramVersion);
        return 0;
    }

    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        const int zoom = chooseProgramZoom(cl.zoom, argc, argv);
        qputenv("QT_SCALE_FACTOR", QByteArray::number(zoom));
    }
    // fontconfig starts beside the application object instead of after it, and whichever way
    // this function is left it is ready before the application object goes, whose font database
    // takes fontconfig's configuration down with it.
    const FontconfigWarmUp fontconfigWarmUp;
    QApplication app(argc, argv);
    const auto fontconfigReady = qScopeGuard([] { FontconfigWarmUp::waitForAny(); });
    QApplication::setStyle(new ProgramStyle);
    installDrawnSurfaceAccessibility();
    // Menus and dialogs show Latin text: laid out from the font's character map, not shaped
    // through HarfBuzz, as the page fonts are.
    QFont menuFont = QApplication::font();
    menuFont.setStyleStrategy(QFont::StyleStrategy(menuFont.styleStrategy() | QFont::PreferNoShaping));
    QApplication::setFont(menuFont);
    QApplication::setOrganizationName(QStringLiteral("Quorvanta"));
    QApplication::setApplicationName(QStringLiteral("quorvanta"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvanta.Quorvanta"));

    ProgramFolders folders(QCoreApplication::applicationDirPath().toStdString(), cl.dataFolder);
    ProgramImages::setFolder(folders.programFile("program-images"));
    // Looking for the icon and decoding its pictures for the desktop waits until the first window
    // is on screen.
    const AfterFirstPaint iconAfterFirstPaint(QString(), [&folders] {
        QApplication::setWindowIcon(programIcon(folders.programFile("program-images")));
    });
    QtPrompter prompter;
    programText().configure(folders.programFile("program.txt"), &prompter);
    prompter.setDefaultTitle(programText().productName());
    session().decimalSeparator = decimalSeparatorOf();

    QtModalHost modalHost;
    QtScheduler scheduler;
    QtClipboard clipboard;
    QtProgramExit programExit;
    MediaStore media(MediaStore::defaultCandidates(cl.mediaFolder, folders.programFolder()));
    MediaVolume mediaVolume(media, prompter, programExit);
    if (cl.mediaFolder && !cl.mediaFolder->empty())
        mediaVolume.setChosenFolder(*cl.mediaFolder);
    std::optional<PreviewPlace> preview;
    if (!cl.preview.empty()) {
        auto found = findPreviewPlace(cl.preview, cl.previewTier, media);
        if (const auto* why = std::get_if<std::string>(&found)) {
            std::fprintf(stderr, "quorvanta: --preview %s: %s\n", cl.preview.c_str(), why->c_str());
            return 2;
        }
        preview = std::get<PreviewPlace>(found);
    }
    // No sound device is no reason to stop: speech then keeps its timing in silence.
    AudioSetup audio = makeAudioOutput(cl.audio, scheduler);
    if (!audio.error.empty())
        std::fprintf(stderr, "quorvanta: %s\n", audio.error.c_str()); // only for an explicit --audio choice

    Services services;
    services.prompter = &prompter;
    services.modalHost = &modalHost;
    services.scheduler = &scheduler;
    services.clipboard = &clipboard;
    services.programExit = &programExit;
    services.media = &media;
    services.mediaVolume = &mediaVolume;
    services.folders = &folders;
    services.audio = audio.output.get();

    if (isOnOpticalDisc(folders.programFolder())) {
        prompter.tell(getText(182), PromptIcon::Error);
        return 1;
    }

    QtFileDialogs fileDialogs;
    services.fileDialogs = &fileDialogs;
    HelpViewerQt help(folders.programFolder());
    services.help = &help;
    LoadablePrinter printer(folders.programFile(kPrintModuleFile));
    services.printer = &printer;
    CourseDataBase course(services, fileDialogs, session());
    ProgramWindowFactory windows(services, course);
    // The desk and its menus are built, the course volume found and the learner's file read while
    // fontconfig is still starting on its own thread; the window measures its menus when it is
    // first shown, after the fonts are in.
    frmBackground mainWindow(services, course, windows);
    windows.setMainWindow(&mainWindow);
    mainWindow.setCourseDataBase(&course);
    prompter.setParentWindow(&mainWindow);
    fileDialogs.setParentWindow(&mainWindow);
    help.setParentWindow(&mainWindow);
    printer.setParentWindow(&mainWindow);
    const bool ready = mainWindow.readStartingState(preview ? std::string() : cl.learnerFile);
    if (!ready || programExit.exitRequested())
        return programExit.code();
    ProgramFonts::load();
    std::unique_ptr<AfterFirstPaint> exitAfterFirstPaint;
    if (cl.exitAfterFirstPaint)
        exitAfterFirstPaint = std::make_unique<AfterFirstPaint>(QStringLiteral("frmOptionControl"),
                                                                [] { QCoreApplication::exit(0); });
    mainWindow.show();
    if (preview)
        mainWindow.startPreview(*preview);
    else
        mainWindow.startFirstRun();
    if (programExit.exitRequested())
        return programExit.code();
    return QApplication::exec();
}
