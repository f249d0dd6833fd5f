#include "PreviewCommand.h"
#include "authoring/CourseSource.h"
#include "authoring/VolumeBuilder.h"
#include "authoring/VolumeReader.h"
#include "course/Cp1252Case.h"
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <signal.h>
#include <cstdio>
#include <filesystem>
#include <optional>

namespace fs = std::filesystem;

namespace {

constexpr int kUsage = -1; // the arguments are not understood

// The program of the preview, once started, and whether the tool was told to end before that.
volatile std::sig_atomic_t previewProgram = 0;
volatile std::sig_atomic_t endRequested = 0;

// A "kill" or a closed terminal ends the program on show rather than the tool, which then goes
// on to remove its temporary volume: a volume left behind holds a copy of the course's art.
void passOnToProgram(int signal)
{
    endRequested = signal;
    if (previewProgram > 0)
        ::kill(static_cast<pid_t>(previewProgram), signal);
}

// While it lives, SIGTERM and SIGHUP go to passOnToProgram; then what was there before.
class EndSignalsPassedOn {
public:
    EndSignalsPassedOn()
    {
        struct sigaction action {};
        action.sa_handler = passOnToProgram;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(SIGTERM, &action, &term_);
        ::sigaction(SIGHUP, &action, &hangUp_);
    }
    ~EndSignalsPassedOn()
    {
        ::sigaction(SIGTERM, &term_, nullptr);
        ::sigaction(SIGHUP, &hangUp_, nullptr);
    }
    EndSignalsPassedOn(const EndSignalsPassedOn&) = delete;
    EndSignalsPassedOn& operator=(const EndSignalsPassedOn&) = delete;

private:
    struct sigaction term_ {};
    struct sigaction hangUp_ {};
};

// The program beside the tool: in the same folder once installed, one folder up in a build tree.
std::optional<fs::path> programBesideTool()
{
    const fs::path toolFolder = QCoreApplication::applicationDirPath().toStdString();
    for (const fs::path& folder : {toolFolder, toolFolder.parent_path()}) {
        std::error_code ec;
        if (fs::is_regular_file(folder / "quorvanta", ec))
            return folder / "quorvanta";
    }
    return std::nullopt;
}

// Everything of the art volume but its course files, linked where the file system allows and
// copied where not: the program refuses links that lead out of its volume.
bool borrowArt(const fs::path& artRoot, const fs::path& intoRoot, std::string& why)
{
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(artRoot, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const fs::path relative = fs::relative(it->path(), artRoot, ec);
        if (cp1252Lower(relative.generic_string()) == "mathdemo/database") {
            it.disable_recursion_pending();
            continue;
        }
        const fs::path target = intoRoot / relative;
        if (it->is_directory(ec)) {
            fs::create_directories(target, ec);
        } else if (it->is_regular_file(ec)) {
            fs::create_hard_link(it->path(), target, ec);
            if (ec) {
                ec.clear();
                fs::copy_file(it->path(), target, fs::copy_options::overwrite_existing, ec);
            }
        }
        if (ec) {
            why = "cannot copy " + it->path().string() + ": " + ec.message();
            return false;
        }
    }
    if (ec) {
        why = "cannot read " + artRoot.string() + ": " + ec.message();
        return false;
    }
    return true;
}

} // namespace

int previewCommand(const std::vector<std::string>& args)
{
    if (args.size() < 2)
        return kUsage;
    const fs::path sourceFolder = args[0];
    QStringList programArgs;
    for (std::size_t i = 2; i < args.size(); ++i) {
        const std::string& a = args[i];
        if ((a == "--tier" || a == "--zoom" || a == "--audio") && i + 1 < args.size()) {
            programArgs << QString::fromStdString(a) << QString::fromStdString(args[++i]);
        } else if (a.rfind("--tier=", 0) == 0 || a.rfind("--zoom=", 0) == 0 || a.rfind("--audio=", 0) == 0) {
            programArgs << QString::fromStdString(a);
        } else {
            std::fprintf(stderr, "quorvanta-course: preview: unknown option %s\n", a.c_str());
            return kUsage;
        }
    }
    const auto program = programBesideTool();
    if (!program) {
        std::fprintf(stderr, "quorvanta-course: the program quorvanta is not beside the course tool\n");
        return 1;
    }
    const auto artRoot = VolumeReader::mediaRoot(program->parent_path() / "media");
    if (!artRoot) {
        std::fprintf(stderr, "quorvanta-course: no course volume beside the program (%s) to take pictures from\n",
                     (program->parent_path() / "media").string().c_str());
        return 1;
    }

    std::vector<SourceError> errors;
    const CourseSource source = CourseSource::load(sourceFolder, errors);
    VolumeBuilder::Files files;
    if (errors.empty())
        files = VolumeBuilder::build(source, errors);
    for (auto fault : errors) {
        if (!fault.file.empty() && fs::path(fault.file).is_relative())
            fault.file = (sourceFolder / fault.file).string();
        std::fprintf(stderr, "%s\n", fault.text().c_str());
    }
    bool stops = false;
    for (const auto& fault : errors)
        stops = stops || !fault.warning;
    if (stops)
        return 1;

    const EndSignalsPassedOn ending;
    QTemporaryDir volume(QDir::tempPath() + QStringLiteral("/quorvanta-preview-XXXXXX"));
    const fs::path volumeFolder = volume.path().toStdString();
    std::string why;
    if (!volume.isValid() || !borrowArt(*artRoot, volumeFolder / "brindlemath", why) ||
        !VolumeBuilder::write(files, volumeFolder, why)) {
        std::fprintf(stderr, "quorvanta-course: %s\n", why.empty() ? "cannot make a temporary volume" : why.c_str());
        return 1;
    }
    if (endRequested)
        return 1;
    programArgs.prepend(QString::fromStdString(args[1]));
    programArgs.prepend(QStringLiteral("--preview"));
    programArgs.prepend(volume.path());
    programArgs.prepend(QStringLiteral("--media"));
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    // Ctrl+C in the terminal ends the program; the tool waits for it and then removes the
    // temporary volume, as a shell's system() would.
    process.setChildProcessModifier([] {
        std::signal(SIGINT, SIG_DFL);
        std::signal(SIGQUIT, SIG_DFL);
    });
    const auto interrupt = std::signal(SIGINT, SIG_IGN);
    const auto quit = std::signal(SIGQUIT, SIG_IGN);
    process.start(QString::fromStdString(program->string()), programArgs);
    const bool started = process.waitForStarted(-1);
    if (started) {
        previewProgram = static_cast<std::sig_atomic_t>(process.processId());
        if (endRequested)
            ::kill(static_cast<pid_t>(previewProgram), endRequested);
        process.waitForFinished(-1);
        previewProgram = 0;
    }
    std::signal(SIGINT, interrupt);
    std::signal(SIGQUIT, quit);
    if (!started) {
        std::fprintf(stderr, "quorvanta-course: cannot start %s\n", program->string().c_str());
        return 1;
    }
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : 1;
}
