#pragma once
#include "support/ScriptedModalHost.h"
#include "support/ScriptedPrompter.h"
#include "core/MediaVolume.h"
#include "core/Services.h"
#include "platform/ClipboardPort.h"
#include "platform/ManualScheduler.h"
#include "platform/MediaStore.h"
#include "platform/ProgramExit.h"
#include "platform/ProgramFolders.h"
#include <QTemporaryDir>
#include <filesystem>
#include <memory>
#include <string>

// A complete set of service doubles around a scratch folder that stands for the program folder.
// The media volume is <scratch>/volume/brindlemath; files are added with addMediaFile.
struct TestEnvironment {
    TestEnvironment();
    ~TestEnvironment();

    QTemporaryDir scratch;
    ScriptedPrompter prompter;
    ScriptedModalHost modalHost;
    ManualScheduler scheduler;
    MemoryClipboard clipboard;
    RecordingProgramExit programExit;
    MediaStore media;
    std::unique_ptr<ProgramFolders> folders;
    std::unique_ptr<MediaVolume> mediaVolume;
    Services services;

    std::filesystem::path root() const;        // the scratch folder
    std::filesystem::path mediaRoot() const;   // <scratch>/volume/brindlemath
    // Writes a file below MediaRoot; `relative` uses backslashes like the course does.
    void addMediaFile(const std::string& relative, const std::string& bytes);
    // Creates the marker file so that the volume is found, and points the store at it.
    void makeVolume();
    // Writes program.txt into the program folder and points the program texts at it.
    void useProgramTexts(const std::string& bytes);
    // The program.txt shipped with the program.
    void useShippedProgramTexts();
};
