// quorvanta-course: the course tool.
//
//   quorvanta-course build SOURCE_DIR VOLUME_DIR
//   quorvanta-course check VOLUME_OR_SOURCE [--media VOLUME_DIR]
//   quorvanta-course dump VOLUME_DIR SOURCE_DIR
//   quorvanta-course speech SOURCE_DIR VOLUME_DIR
//   quorvanta-course learner show FILE
//   quorvanta-course learner new FILE [--tier H|I|F] [--force]
//   quorvanta-course calc KEYS [--comma]
//   quorvanta-course formula encode "NOTATION" | formula decode HEX

#include "authoring/CourseChecker.h"
#include "authoring/CourseSource.h"
#include "authoring/LearnerText.h"
#include "authoring/SpeechMaker.h"
#include "authoring/VolumeBuilder.h"
#include "authoring/VolumeReader.h"
#include "FormulaCommand.h"
#include "course/AtomicFile.h"
#include "course/ScriptFile.h"
#include "platform/MediaStore.h"

#include "platform/graphics/DisplayText.h"
#include "tools/CalculatorEngine.h"
#include <QCoreApplication>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kUsage = 2;

int usage()
{
    std::fputs("usage:\n"
               "  quorvanta-course build SOURCE_DIR VOLUME_DIR\n"
               "  quorvanta-course check VOLUME_OR_SOURCE [--media VOLUME_DIR]\n"
               "  quorvanta-course dump VOLUME_DIR SOURCE_DIR\n"
               "  quorvanta-course speech SOURCE_DIR VOLUME_DIR\n"
               "  quorvanta-course learner show FILE\n"
               "  quorvanta-course learner new FILE [--tier H|I|F] [--force]\n"
               "  quorvanta-course calc KEYS [--comma]\n"
               "  quorvanta-course formula encode \"NOTATION\" | formula decode HEX\n",
               stderr);
    return kUsage;
}

// Prints the faults; true when none of them is an error.
bool report(const std::vector<SourceError>& faults, const fs::path& folder = {}, std::FILE* out = stderr)
{
    bool clean = true;
    for (auto fault : faults) {
        if (!folder.empty() && !fault.file.empty())
            fault.file = (folder / fault.file).string();
        std::fprintf(out, "%s\n", fault.text().c_str());
        clean = clean && fault.warning;
    }
    return clean;
}

std::optional<CourseSource> loadSource(const fs::path& folder)
{
    std::vector<SourceError> errors;
    CourseSource source = CourseSource::load(folder, errors);
    if (!report(errors, folder))
        return std::nullopt;
    return source;
}

int build(const fs::path& sourceFolder, const fs::path& volume)
{
    const auto source = loadSource(sourceFolder);
    if (!source)
        return 1;
    std::vector<SourceError> errors;
    const auto files = VolumeBuilder::build(*source, errors);
    if (!report(errors, sourceFolder))
        return 1;
    std::string why;
    if (!VolumeBuilder::write(files, volume, why)) {
        std::fprintf(stderr, "quorvanta-course: %s\n", why.c_str());
        return 1;
    }
    std::printf("quorvanta-course: %zu course files written to %s\n", files.size(), volume.string().c_str());
    return 0;
}

int check(const fs::path& target, const std::optional<fs::path>& media)
{
    CourseChecker::Options options;
    std::vector<SourceError> faults;
    fs::path sourceFolder;
    std::optional<CourseSource> source;
    std::optional<fs::path> mediaRoot;
    if (const auto root = VolumeReader::mediaRoot(target)) {
        mediaRoot = root;
        source = VolumeReader::read(*root, faults);
        options.scriptName = [](const OutlineNode& node) {
            return ScriptFile::path(node.record.nodeType, node.record.scriptId);
        };
    } else if (fs::exists(target / CourseSource::kOutlineFile)) {
        sourceFolder = target;
        source = CourseSource::load(target, faults);
        for (auto& f : faults)
            if (!f.file.empty())
                f.file = (target / f.file).string();
        if (media)
            mediaRoot = VolumeReader::mediaRoot(*media);
        if (media && !mediaRoot) {
            std::fprintf(stderr, "quorvanta-course: %s is no media volume\n", media->string().c_str());
            return 1;
        }
    } else {
        std::fprintf(stderr, "quorvanta-course: %s is neither a media volume nor a course source\n",
                     target.string().c_str());
        return 1;
    }
    if (mediaRoot)
        options.mediaExists = [root = *mediaRoot](const std::string& relative) {
            return MediaStore::resolveBelow(root, relative).has_value();
        };
    bool readable = report(faults);
    if (!source || !readable)
        return 1;
    const auto found = CourseChecker::check(*source, options);
    const bool clean = report(found, sourceFolder, stdout);
    int errors = 0, warnings = 0;
    for (const auto& f : found)
        (f.warning ? warnings : errors) += 1;
    std::printf("quorvanta-course: %d error%s, %d warning%s%s\n", errors, errors == 1 ? "" : "s", warnings,
                warnings == 1 ? "" : "s", mediaRoot ? "" : " (pictures not checked: no media volume given)");
    return clean ? 0 : 1;
}

int dump(const fs::path& volume, const fs::path& sourceFolder)
{
    const auto root = VolumeReader::mediaRoot(volume);
    if (!root) {
        std::fprintf(stderr, "quorvanta-course: %s is no media volume (no brindlemath\\maths.del)\n", volume.string().c_str());
        return 1;
    }
    std::vector<SourceError> faults;
    const auto source = VolumeReader::read(*root, faults);
    if (!report(faults) || !source)
        return 1;
    std::string why;
    if (!source->save(sourceFolder, why)) {
        std::fprintf(stderr, "quorvanta-course: %s\n", why.c_str());
        return 1;
    }
    if (const auto names = VolumeReader::soundNames(source->scripts); !names.empty())
        std::fprintf(stderr, "quorvanta-course: speech sentences are not stored in a volume; give them in the outline "
                             "for: %s\n", names.c_str());
    // The dump proves itself: the source it wrote must build the volume's course files again.
    std::vector<SourceError> rebuildErrors;
    const auto reread = CourseSource::load(sourceFolder, rebuildErrors);
    const auto files = VolumeBuilder::build(reread, rebuildErrors);
    report(rebuildErrors, sourceFolder);
    int differing = 0;
    for (const auto& [relative, bytes] : files) {
        const auto existing = MediaStore::resolveBelow(volume, relative);
        const auto old = existing ? readWholeFile(*existing) : std::nullopt;
        if (!old || *old != bytes) {
            std::fprintf(stderr, "quorvanta-course: warning: %s will not be rebuilt byte for byte\n", relative.c_str());
            ++differing;
        }
    }
    std::printf("quorvanta-course: %zu scripts dumped to %s%s\n", source->scripts.size(), sourceFolder.string().c_str(),
                differing ? "" : "; building it gives the same course files");
    return 0;
}

int speech(const fs::path& sourceFolder, const fs::path& volume)
{
    const auto source = loadSource(sourceFolder);
    if (!source)
        return 1;
    if (!SpeechMaker::available({})) {
        std::fprintf(stderr, "quorvanta-course: speech needs espeak-ng and sox\n");
        return 1;
    }
    auto root = VolumeReader::mediaRoot(volume);
    const fs::path mediaRoot = root ? *root : volume / "brindlemath";
    const auto result = SpeechMaker::make(source->outline, sourceFolder / CourseSource::kOutlineFile, mediaRoot);
    report(result.errors);
    std::printf("quorvanta-course: %d sound%s made, %d up to date\n", result.made, result.made == 1 ? "" : "s",
                result.upToDate);
    return result.errors.empty() ? 0 : 1;
}

int learner(const std::vector<std::string>& args)
{
    if (args.size() >= 2 && args[0] == "show" && args.size() == 2) {
        const auto bytes = readWholeFile(args[1]);
        if (!bytes) {
            std::fprintf(stderr, "quorvanta-course: cannot read %s\n", args[1].c_str());
            return 1;
        }
        std::string why;
        const auto text = LearnerText::show(*bytes, why);
        if (!text) {
            std::fprintf(stderr, "quorvanta-course: %s: %s\n", args[1].c_str(), why.c_str());
            return 1;
        }
        std::fputs(text->c_str(), stdout);
        return 0;
    }
    if (args.size() >= 2 && args[0] == "new") {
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
    QCoreApplication app(argc, argv);  // for the speech programs' processes
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty())
        return usage();
    const std::string command = args[0];
    if (command == "build" && args.size() == 3)
        return build(args[1], args[2]);
    if (command == "check" && (args.size() == 2 || (args.size() == 4 && args[2] == "--media")))
        return check(args[1], args.size() == 4 ? std::optional<fs::path>(args[3]) : std::nullopt);
    if (command == "dump" && args.size() == 3)
        return dump(args[1], args[2]);
    if (command == "speech" && args.size() == 3)
        return speech(args[1], args[2]);
    if (command == "learner")
        return learner({args.begin() + 1, args.end()});
    if (command == "calc" && (args.size() == 2 || (args.size() == 3 && args[2] == "--comma")))
        return calc(args[1], args.size() == 3);
    if (command == "formula")
        return formulaCommand({args.begin() + 1, args.end()});
    return usage();
}
