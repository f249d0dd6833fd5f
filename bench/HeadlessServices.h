#pragma once
#include "core/MediaVolume.h"
#include "core/ProgramText.h"
#include "core/Services.h"
#include "course/ScriptFile.h"
#include "platform/ClipboardPort.h"
#include "platform/ManualScheduler.h"
#include "platform/MediaStore.h"
#include "platform/ProgramExit.h"
#include "platform/ProgramFolders.h"
#include "platform/Prompter.h"
#include "platform/audio/TimedAudioOutput.h"
#include "platform/graphics/ProgramImages.h"
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A benchmark's page never prompts unless its script is broken; a prompt is counted, not shown.
class SilentPrompter : public Prompter {
public:
    int shown = 0;
    std::string last;
    PromptAnswer ask(const std::string& text, PromptButtons buttons, PromptIcon, const std::string&) override
    {
        ++shown;
        last = text;
        return buttons == PromptButtons::YesNo || buttons == PromptButtons::YesNoCancel ? PromptAnswer::Yes
                                                                                        : PromptAnswer::Ok;
    }
};

// The services of the program without its windows, on the demo course volume: the manual clock,
// silent timed speech, the program texts and pictures of this build tree.
struct HeadlessServices {
    SilentPrompter prompter;
    ManualScheduler scheduler;
    MemoryClipboard clipboard;
    RecordingProgramExit programExit;
    MediaStore media;
    ProgramFolders folders;
    MediaVolume mediaVolume{media, prompter, programExit};
    TimedAudioOutput audio{scheduler};
    Services services;

    // volume: the brindlemath folder of a built demo course.
    explicit HeadlessServices(const std::filesystem::path& volume) : folders(QV_BENCH_BUILD_DIR)
    {
        media.setCandidates({volume.parent_path()});
        media.locate();
        programText().configure(std::filesystem::path(QV_BENCH_BUILD_DIR) / "program.txt", &prompter);
        ProgramImages::setFolder(std::filesystem::path(QV_BENCH_BUILD_DIR) / "program-images");
        services.prompter = &prompter;
        services.scheduler = &scheduler;
        services.clipboard = &clipboard;
        services.programExit = &programExit;
        services.media = &media;
        services.mediaVolume = &mediaVolume;
        services.folders = &folders;
        services.audio = &audio;
    }
};

// The scripts of one folder of the demo course ("learning", "question"), decoded, by file name.
inline std::vector<std::pair<std::string, std::string>> demoScripts(const std::filesystem::path& volume,
                                                                      const std::string& folder)
{
    std::vector<std::pair<std::string, std::string>> scripts;
    const auto dir = volume / "mathdemo" / "database" / folder;
    if (!std::filesystem::is_directory(dir))
        return scripts;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        scripts.emplace_back(entry.path().filename().string(), ScriptFile::decode(bytes).text);
    }
    std::sort(scripts.begin(), scripts.end());
    return scripts;
}
