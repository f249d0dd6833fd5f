/*
 * Sets up each test's doubles around a scratch folder. The session and the program texts are reset
 * on construction and again on destruction, so no test sees another's state. Every pointer in
 * services is set to one of the members. The media store searches <scratch>/volume, which holds
 * nothing until makeVolume writes the marker file and locates it.
 */
#include "support/TestEnvironment.h"
#include "core/ProgramText.h"
#include "core/SessionState.h"
#include <fstream>

namespace fs = std::filesystem;

TestEnvironment::TestEnvironment()
{
    resetSession();
    programText().reset();
    folders = std::make_unique<ProgramFolders>(root());
    media.setCandidates({root() / "volume"});
    // The volume takes the store, prompter and exit double, which are declared before it in the
    // struct and so are destroyed after it.
    mediaVolume = std::make_unique<MediaVolume>(media, prompter, programExit);
    services.prompter = &prompter;
    services.modalHost = &modalHost;
    services.scheduler = &scheduler;
    services.clipboard = &clipboard;
    services.programExit = &programExit;
    services.media = &media;
    services.mediaVolume = mediaVolume.get();
    services.folders = folders.get();
    programText().configure(root() / "program.txt", &prompter);
}

TestEnvironment::~TestEnvironment()
{
    programText().reset();
    resetSession();
}

fs::path TestEnvironment::root() const { return fs::path(scratch.path().toStdString()); }

fs::path TestEnvironment::mediaRoot() const { return root() / "volume" / "brindlemath"; }

void TestEnvironment::addMediaFile(const std::string& relative, const std::string& bytes)
{
    std::string rel = relative;
    // Backslashes become slashes, so a course-style path such as "a\b.txt" makes a subfolder a on
    // this system.
    for (char& c : rel)
        if (c == '\\')
            c = '/';
    const fs::path path = mediaRoot() / rel;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

void TestEnvironment::makeVolume()
{
    addMediaFile("maths.del", "");
    media.locate();
}

void TestEnvironment::useProgramTexts(const std::string& bytes)
{
    std::ofstream(root() / "program.txt", std::ios::binary) << bytes;
    // The texts are reset before configuring again, so the new file replaces whatever was loaded.
    programText().reset();
    programText().configure(root() / "program.txt", &prompter);
}

void TestEnvironment::useShippedProgramTexts()
{
    programText().reset();
    programText().configure(fs::path(QV_SOURCE_DIR) / "resources" / "program.txt", &prompter);
}
