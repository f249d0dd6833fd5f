#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

struct FileLimit;
class MediaStore;
class Prompter;
class ProgramExit;

// Finding MediaRoot and reading media files with the program's Retry/Cancel prompts. Cancel ends
// the program, but first runs the before-exit hook, which offers to save the learner's changes.
class MediaVolume {
public:
    MediaVolume(MediaStore& store, Prompter& prompter, ProgramExit& exit);

    // Runs before the program ends from a Cancel; the main window offers to save the learner file.
    void setBeforeExit(std::function<void()> hook) { beforeExit_ = std::move(hook); }

    // The folder the pupil named with --media. When it does not hold the course, the first search
    // says so, naming the folder (program text 294), before it goes on to the other volumes.
    void setChosenFolder(std::filesystem::path folder) { chosenFolder_ = std::move(folder); }

    // Finds MediaRoot (cached after the first success). When no volume holds the course, shows
    // program text 200, a blank and text 61 with Retry and Cancel; Retry searches again, Cancel
    // deletes "wait.msg" in the current folder and ends the program (returning false).
    bool findMediaRoot();

    // Reads a whole media file of a kind limited by `limit`. When it cannot be read, shows program
    // text `messageText`, a blank and text 197 with Retry and Cancel; Cancel ends the program and
    // returns nothing. A file that is there but refused (no ordinary file, too large for its kind,
    // an impossible header) is named in the message, with the reason, before text 197.
    std::optional<std::string> readMediaFile(std::string_view relative, int messageText, const FileLimit& limit);

    MediaStore& store() { return store_; }

private:
    MediaStore& store_;
    Prompter& prompter_;
    ProgramExit& exit_;
    std::function<void()> beforeExit_;
    std::filesystem::path chosenFolder_;
    void endProgram();
};
