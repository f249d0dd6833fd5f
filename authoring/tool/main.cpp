// quorvanta-course: the course tool.
//
//   quorvanta-course build SOURCE_DIR VOLUME_DIR
//   quorvanta-course check VOLUME_OR_SOURCE [--media VOLUME_DIR]
//   quorvanta-course check --answers VOLUME_OR_SOURCE [--media VOLUME_DIR]
//   quorvanta-course try SCRIPT [BLOCK ...] [--tier H|I|F] [--volume DIR] [--decimal-separator C]
//                        [--pass-grade N] [--json]
//   quorvanta-course dump VOLUME_DIR SOURCE_DIR
//   quorvanta-course speech SOURCE_DIR VOLUME_DIR
//   quorvanta-course preview SOURCE_DIR ITEM [--tier H|I|F] [--zoom N] [--audio MODE]
//   quorvanta-course learner show FILE [--json]
//   quorvanta-course learner new FILE [--tier H|I|F] [--force]
//   quorvanta-course class FOLDER [--html FILE] [--csv FILE] [--media DIR]
//   quorvanta-course calc KEYS [--comma]
//   quorvanta-course formula encode "NOTATION" | formula decode HEX

#include "authoring/CourseSource.h"
#include "authoring/LearnerJson.h"
#include "authoring/LearnerText.h"
#include "authoring/OutlineParser.h"
#include "authoring/SpeechMaker.h"
#include "authoring/VolumeBuilder.h"
#include "authoring/VolumeReader.h"
#include "CheckCommand.h"
#include "authoring/check/CourseCheckRun.h"
#include "FormulaCommand.h"
#include "PreviewCommand.h"
#include "ClassCommand.h"
#include "authoring/SourceText.h"
#include "authoring/trial/AnswerExpectations.h"
#include "authoring/trial/QuestionTrial.h"
#include "authoring/trial/TrialKeySteps.h"
#include "authoring/trial/TrialReport.h"
#include "core/ProgramText.h"
#include "course/AtomicFile.h"
#include "course/LearnerFile.h"
#include "course/ScriptFile.h"
#include "platform/MediaStore.h"

#include "platform/graphics/DisplayText.h"
#include "tools/CalculatorEngine.h"
#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <functional>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Exit status for a malformed command line. It is kept apart from 1, which every command returns
// when its own work fails, and from 0 for success.
constexpr int kUsage = 2;

// Prints the whole synopsis to stderr and returns kUsage, so that any caller can end with `return
// usage();`.
int usage()
{
    std::fputs("usage:\n"
               "  quorvanta-course build SOURCE_DIR VOLUME_DIR\n"
               "  quorvanta-course check VOLUME_OR_SOURCE [--media VOLUME_DIR]\n"
               "  quorvanta-course check --answers VOLUME_OR_SOURCE [--media VOLUME_DIR]\n"
               "  quorvanta-course try SCRIPT [BLOCK ...] [--tier H|I|F] [--volume DIR]\n"
               "                       [--decimal-separator C] [--pass-grade N] [--json]\n"
               "  quorvanta-course dump VOLUME_DIR SOURCE_DIR\n"
               "  quorvanta-course speech SOURCE_DIR VOLUME_DIR\n"
               "  quorvanta-course preview SOURCE_DIR ITEM [--tier H|I|F] [--zoom N] [--audio MODE]\n"
               "  quorvanta-course learner show FILE [--json]\n"
               "  quorvanta-course learner new FILE [--tier H|I|F] [--force]\n"
               "  quorvanta-course class FOLDER [--html FILE] [--csv FILE] [--media DIR]\n"
               "  quorvanta-course calc KEYS [--comma]\n"
               "  quorvanta-course formula encode \"NOTATION\" | formula decode HEX\n",
               stderr);
    return kUsage;
}

// Prints the faults; true when none of them is an error.
bool report(const std::vector<SourceError>& faults, const fs::path& folder = {}, std::FILE* out = stderr)
{
    // An empty list prints nothing and counts as clean.
    bool clean = true;
    // Each fault is copied, so its file can be joined to the folder for printing without changing
    // the caller's list.
    for (auto fault : faults) {
        // A fault's file is relative to the source folder; it is joined only when both the folder
        // and the file are given.
        if (!folder.empty() && !fault.file.empty())
            fault.file = (folder / fault.file).string();
        std::fprintf(out, "%s\n", fault.text().c_str());
        // Printing goes on past the first error so that every fault is shown; the result stays
        // true only while each fault is a warning.
        clean = clean && fault.warning;
    }
    return clean;
}

// Loads the source folder and prints its faults with their files under that folder. Warnings alone
// still give the source; any error gives no value.
std::optional<CourseSource> loadSource(const fs::path& folder)
{
    std::vector<SourceError> errors;
    CourseSource source = CourseSource::load(folder, errors);
    if (!report(errors, folder))
        return std::nullopt;
    return source;
}

// Runs three stages in order, stopping with status 1 at the first that fails: load the source,
// build the course files in memory, write them to the volume. Nothing is written unless the first
// two stages gave no error.
int build(const fs::path& sourceFolder, const fs::path& volume)
{
    const auto source = loadSource(sourceFolder);
    if (!source)
        return 1;
    std::vector<SourceError> errors;
    // The build reports into a fresh list, so the warnings printed while loading are not printed
    // again.
    const auto files = VolumeBuilder::build(*source, errors);
    if (!report(errors, sourceFolder))
        return 1;
    std::string why;
    if (!VolumeBuilder::write(files, volume, why)) {
        std::fprintf(stderr, "quorvanta-course: %s\n", why.c_str());
        return 1;
    }
    // The count is the number of entries the builder returned.
    std::printf("quorvanta-course: %zu course files written to %s\n", files.size(), volume.string().c_str());
    return 0;
}

// The script of "try": a volume's script file as the program reads it, or a source script.
std::optional<std::string> trialScript(const fs::path& file, std::optional<fs::path>& volume, fs::path& sourceFolder)
{
    // The read is bounded by the course's largest file size; a file that gives no bytes stops the
    // trial.
    const auto bytes = readWholeFile(file, CourseSource::kLargestFile);
    if (!bytes) {
        std::fprintf(stderr, "quorvanta-course: cannot read %s\n", file.string().c_str());
        return std::nullopt;
    }
    // Made absolute so that the upward walk below reaches the filesystem root even from a bare
    // relative name.
    const fs::path absolute = fs::absolute(file);
    // Walks from the script's folder up to, but not including, the root. For example,
    // /v/brindlemath/a.del tests /v/brindlemath and then /v.
    for (fs::path folder = absolute.parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
        // A script inside a media volume is already in course bytes and is decoded as the program
        // reads it. The volume found here is used only when --volume did not give one.
        if (VolumeReader::mediaRoot(folder)) {
            if (!volume)
                volume = TrialKeySteps::volumeFolder(folder);
            return ScriptFile::decode(*bytes).text;
        }
        // The nearest folder holding an outline becomes the source folder; later, higher folders
        // cannot replace it.
        if (sourceFolder.empty() && fs::exists(folder / CourseSource::kOutlineFile))
            sourceFolder = folder;
    }
    // Any other file is a source script: it is converted to course bytes, and each fault is
    // printed as FILE:LINE:COLUMN so editors can jump to it.
    const auto converted = SourceText::toCourse(*bytes, true);
    for (const auto& fault : converted.faults)
        std::fprintf(stderr, "%s:%d:%d: error: %s\n", file.string().c_str(), fault.line, fault.column,
                     fault.message.c_str());
    if (!converted.ok())
        return std::nullopt;
    return converted.bytes;
}

// Reads the options and the script, turns each BLOCK into trial entries, picks a key-step table,
// then runs the question. The blocks are handed out one per answer block in the order given.
int tryQuestion(const std::vector<std::string>& args)
{
    QuestionTrial::Settings settings;
    std::optional<fs::path> script;
    std::vector<std::string> blocks;
    bool json = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // hasValue guards every args[++i]. An option missing its value falls through to the "--"
        // branch and gives usage.
        const bool hasValue = i + 1 < args.size();
        if (a == "--json") {
            json = true;
        } else if (a == "--tier" && hasValue) {
            const std::string& t = args[++i];
            settings.tier = t == "H" ? 1 : t == "I" ? 2 : t == "F" ? 4 : 0;
            if (settings.tier == 0)
                return usage();
        } else if (a == "--volume" && hasValue) {
            settings.volume = TrialKeySteps::volumeFolder(args[++i]);
            if (!settings.volume) {
                std::fprintf(stderr, "quorvanta-course: %s is no media volume\n", args[i].c_str());
                return 1;
            }
        } else if (a == "--decimal-separator" && hasValue && args[i + 1].size() == 1) {
            settings.decimalSeparator = args[++i][0];
        } else if (a == "--pass-grade" && hasValue && args[i + 1].size() == 1 && args[i + 1][0] >= '1' &&
                   args[i + 1][0] <= '5') {
            settings.passGrade = args[++i][0] - '0';
        } else if (a.rfind("--", 0) == 0) {
            return usage();
        } else if (!script) {
            script = a;
        } else {
            blocks.push_back(a);
        }
    }
    if (!script)
        return usage();
    std::vector<std::vector<TrialEntry>> entries;
    // Blocks are converted and parsed before the script is read. The first conversion fault, or
    // else the parser's reason, is shown, with the block numbered from 1.
    for (const std::string& block : blocks) {
        const auto bytes = SourceText::toCourse(block, false);
        std::string why = bytes.ok() ? std::string() : bytes.faults.front().message;
        const auto parsed = bytes.ok() ? TrialEntry::parseList(bytes.bytes, why) : std::nullopt;
        if (!parsed) {
            std::fprintf(stderr, "quorvanta-course: block %zu: %s\n", entries.size() + 1,
                         TrialReport::readable(why).c_str());
            return kUsage;
        }
        entries.push_back(*parsed);
    }
    fs::path sourceFolder;
    const auto text = trialScript(*script, settings.volume, sourceFolder);
    if (!text)
        return 1;
    // Key steps come from the volume when one is known, either given or found beside the script.
    // Otherwise they come from the outline of the source folder found by trialScript, read as
    // empty if unreadable. With neither, the table stays empty.
    KeyStepTable keySteps;
    if (settings.volume) {
        keySteps = TrialKeySteps::fromVolume(*settings.volume);
    } else if (!sourceFolder.empty()) {
        const auto outlineText = readWholeFile(sourceFolder / CourseSource::kOutlineFile, CourseSource::kLargestFile);
        const auto outline = OutlineParser::parse(outlineText.value_or(""), CourseSource::kOutlineFile);
        keySteps = TrialKeySteps::fromOutline(outline.outline);
    }
    // next counts the blocks handed out. The callback ignores the block's shape and gives no value
    // once the blocks are used up.
    std::size_t next = 0;
    const auto result = QuestionTrial::run(*text, settings, keySteps, [&](const QuestionTrial::BlockShape&) {
        return next < entries.size() ? std::optional(entries[next++]) : std::nullopt;
    });
    std::fputs((json ? TrialReport::json(result) : TrialReport::text(result)).c_str(), stdout);
    // When blocks are left, next equals the number of answer blocks the question asked for.
    if (next < entries.size())
        std::fprintf(stderr, "quorvanta-course: entries for %zu block(s) left over: the question has %zu\n",
                     entries.size() - next, next);
    // Succeeds only when the trial found no problems and every given block was used.
    return result.problems.empty() && next == entries.size() ? 0 : 1;
}

// Reads a media volume back into a source folder, saves it, then rebuilds that saved source and
// compares the result with the volume's files byte by byte.
int dump(const fs::path& volume, const fs::path& sourceFolder)
{
    const auto root = VolumeReader::mediaRoot(volume);
    if (!root) {
        std::fprintf(stderr, "quorvanta-course: %s is no media volume (no brindlemath\\maths.del)\n", volume.string().c_str());
        return 1;
    }
    std::vector<SourceError> faults;
    const auto source = VolumeReader::read(*root, faults);
    // A read error or a missing source ends the dump before anything is saved.
    if (!report(faults) || !source)
        return 1;
    std::string why;
    if (!source->save(sourceFolder, why)) {
        std::fprintf(stderr, "quorvanta-course: %s\n", why.c_str());
        return 1;
    }
    // The scripts still name sounds whose sentences the volume cannot give back, so they are
    // listed for the author to add.
    if (const auto names = VolumeReader::soundNames(source->scripts); !names.empty())
        std::fprintf(stderr, "quorvanta-course: speech sentences are not stored in a volume; give them in the outline "
                             "for: %s\n", names.c_str());
    // The dump proves itself: the source it wrote must build the volume's course files again.
    std::vector<SourceError> rebuildErrors;
    // Rebuild faults are printed but do not change the exit status; the comparison below shows
    // their effect.
    const auto reread = CourseSource::load(sourceFolder, rebuildErrors);
    const auto files = VolumeBuilder::build(reread, rebuildErrors);
    report(rebuildErrors, sourceFolder);
    int differing = 0;
    for (const auto& [relative, bytes] : files) {
        // A course file the volume does not hold counts as differing.
        const auto existing = MediaStore::resolveBelow(volume, relative);
        // A file larger than the rebuilt one differs from it; no more than that is read.
        const auto old = existing ? readWholeFile(*existing, bytes.size()) : std::nullopt;
        if (!old || *old != bytes) {
            std::fprintf(stderr, "quorvanta-course: warning: %s will not be rebuilt byte for byte\n", relative.c_str());
            ++differing;
        }
    }
    // The closing remark is added only when every rebuilt file matched. Differences are warnings,
    // so the status stays 0.
    std::printf("quorvanta-course: %zu scripts dumped to %s%s\n", source->scripts.size(), sourceFolder.string().c_str(),
                differing ? "" : "; building it gives the same course files");
    return 0;
}

// Loads the source, makes sure the speech programs can run, then makes the outline's sounds under
// the volume's media root.
int speech(const fs::path& sourceFolder, const fs::path& volume)
{
    const auto source = loadSource(sourceFolder);
    if (!source)
        return 1;
    // Checked before any work, so a missing program is reported once instead of once per sound.
    if (!SpeechMaker::available({})) {
        std::fprintf(stderr, "quorvanta-course: speech needs espeak-ng and sox\n");
        return 1;
    }
    auto root = VolumeReader::mediaRoot(volume);
    // A volume without a media root yet gets one at the standard folder name, so sounds can go
    // into a fresh volume.
    const fs::path mediaRoot = root ? *root : volume / "brindlemath";
    const auto result = SpeechMaker::make(source->outline, sourceFolder / CourseSource::kOutlineFile, mediaRoot);
    // The status is 1 whenever the list is not empty, warnings included.
    report(result.errors);
    // Singular only for exactly one sound: "1 sound", "2 sounds".
    std::printf("quorvanta-course: %d sound%s made, %d up to date\n", result.made, result.made == 1 ? "" : "s",
                result.upToDate);
    return result.errors.empty() ? 0 : 1;
}

int learner(const std::vector<std::string>& args)
{
    // "show" takes exactly FILE or FILE --json; three arguments can only mean --json.
    if (args.size() >= 2 && args[0] == "show" && (args.size() == 2 || (args.size() == 3 && args[2] == "--json"))) {
        const auto bytes = readWholeFile(args[1], kLargestLearnerFile);
        if (!bytes) {
            std::fprintf(stderr, "quorvanta-course: cannot read %s\n", args[1].c_str());
            return 1;
        }
        std::string why;
        const auto text = args.size() == 3 ? LearnerJson::show(*bytes, why) : LearnerText::show(*bytes, why);
        if (!text) {
            std::fprintf(stderr, "quorvanta-course: %s: %s\n", args[1].c_str(), why.c_str());
            return 1;
        }
        std::fputs(text->c_str(), stdout);
        return 0;
    }
    if (args.size() >= 2 && args[0] == "new") {
        // 0 means no --tier was given and is passed through as such; an unknown letter becomes -1
        // and gives usage.
        int tier = 0;
        bool force = false;
        for (std::size_t i = 2; i < args.size(); ++i) {
            if (args[i] == "--force")
                force = true;
            else if (args[i] == "--tier" && i + 1 < args.size()) {
                const std::string& t = args[++i];
                tier = t == "H" ? 1 : t == "I" ? 2 : t == "F" ? 4 : -1;
                if (tier < 0)
                    return usage();
            } else
                return usage();
        }
        // An existing file is never replaced without --force, and the check comes before anything
        // is written.
        if (fs::exists(args[1]) && !force) {
            std::fprintf(stderr, "quorvanta-course: %s exists; add --force to replace it\n", args[1].c_str());
            return 1;
        }
        std::string why;
        if (!writeFileAtomically(args[1], LearnerText::newFile(tier), &why)) {
            std::fprintf(stderr, "quorvanta-course: cannot write %s: %s\n", args[1].c_str(), why.c_str());
            return 1;
        }
        return 0;
    }
    return usage();
}

// Presses the calculator's keys, given as the characters its key handler receives ("=" stands
// for Enter and "!" for Escape, AC), and prints the display after each one as the window draws
// it: the same engine and the same glyphs.
int calc(const std::string& keys, bool comma)
{
    // Each byte of KEYS is one key press; the unsigned char keeps bytes above 127 positive. For
    // example, "1+2=" prints four lines, and the last one is the display after Enter.
    CalculatorEngine engine(comma ? ',' : '.');
    for (unsigned char key : keys) {
        engine.handleKey(key == '=' ? CalculatorEngine::kKeyEnter : key == '!' ? CalculatorEngine::kKeyEscape : key);
        std::printf("%c  %s\n", key, DisplayText::toUnicode(engine.display()).toStdString().c_str());
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // argv[0] is dropped, so args[0] is the command.
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty())
        return usage();
    const std::string command = args[0];
    // "check --answers" is marked here because it needs the GUI setup below, like "try".
    const bool answers = command == "check" && args.size() >= 2 && args[1] == "--answers";
    // Questions draw their pages as the program does, which needs the GUI library, but never a
    // screen; the other commands need only the core (the speech programs' processes).
    std::unique_ptr<QCoreApplication> app;
    // The offscreen platform is set only when the user has not chosen one. It must be set before
    // QGuiApplication is built, because Qt picks its platform then.
    if (command == "try" || answers) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    // applicationDirPath needs the application object, so this comes after it is built. The tool's
    // folder is tried before its parent, and the first program.txt found is used.
    if (command == "try" || answers || command == "class") {
        // The program's texts make the engine's message boxes readable and name the grades and the
        // subject areas of a class report; without them they are blank.
        const fs::path toolFolder = QCoreApplication::applicationDirPath().toStdString();
        for (const fs::path& folder : {toolFolder, toolFolder.parent_path()})
            if (fs::exists(folder / "program.txt")) {
                programText().configure(folder / "program.txt", nullptr);
                break;
            }
    }
    if (command == "try")
        return tryQuestion({args.begin() + 1, args.end()});
    // Tried before the plain check so that a well-formed --answers command never has "--answers"
    // taken as a path.
    if (answers && (args.size() == 3 || (args.size() == 5 && args[3] == "--media")))
        return checkAnswers(args[2], args.size() == 5 ? std::optional<fs::path>(args[4]) : std::nullopt);
    if (command == "build" && args.size() == 3)
        return build(args[1], args[2]);
    if (command == "check" && (args.size() == 2 || (args.size() == 4 && args[2] == "--media")))
        return checkCourse(args[1], args.size() == 4 ? std::optional<fs::path>(args[3]) : std::nullopt);
    if (command == "dump" && args.size() == 3)
        return dump(args[1], args[2]);
    if (command == "speech" && args.size() == 3)
        return speech(args[1], args[2]);
    // preview and class return a negative status for bad arguments, which is turned into the usage
    // text here.
    if (command == "preview") {
        const int status = previewCommand({args.begin() + 1, args.end()});
        return status < 0 ? usage() : status;
    }
    if (command == "learner")
        return learner({args.begin() + 1, args.end()});
    if (command == "class") {
        const int status = classCommand({args.begin() + 1, args.end()});
        return status < 0 ? usage() : status;
    }
    if (command == "calc" && (args.size() == 2 || (args.size() == 3 && args[2] == "--comma")))
        return calc(args[1], args.size() == 3);
    if (command == "formula")
        return formulaCommand({args.begin() + 1, args.end()});
    // Any command or argument count not matched above is a usage error.
    return usage();
}
