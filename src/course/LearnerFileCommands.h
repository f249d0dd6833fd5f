#pragma once
#include <filesystem>
#include <functional>
#include <string>

class CourseCatalogue;
class FileDialogs;
class LearnerProfileStore;
class ProgramFolders;
class ProgressTable;
class Prompter;
struct FileDialogRequest;
struct SessionState;

// File > New, Open, Save and Save As, and the save question asked before the learner's changes
// could be lost. The main window calls these from its menus and supplies what only it can do.
class LearnerFileCommands {
public:
    static constexpr const char* kSaveFailed =
        "Failed to save your data. Make sure you have enough disk space. Please try again.";

    struct Hooks {
        // File > New: the main window's new-learner dialog (argument 0: a new learner).
        std::function<void(int)> openNewLearnerDialog;
        // A learner file was opened: the main window resumes the saved run (started,
        // resumeFromFile, utilities off, the new-learner dialog when no tier was chosen,
        // executeProgram). fastForward is already set.
        std::function<void()> resumeFromFile;
    };

    LearnerFileCommands(LearnerProfileStore& store, CourseCatalogue& catalogue, ProgressTable& progress,
                        SessionState& state, FileDialogs& dialogs, Prompter& prompter, const ProgramFolders& folders);

    void setHooks(Hooks hooks) { hooks_ = std::move(hooks); }

    void fileNew();
    // True when a learner file was opened.
    bool fileOpen();
    // The learner file named on the command line. Only a file that was loaded becomes the
    // learner's file (a refused one must not be overwritten by the next Save); the catalogue
    // tables and maxima are rebuilt and fastForward set, and the main window then resumes.
    // Returns the reader's result: 1 loaded, anything else refused (the pupil has been told).
    int openFromCommandLine(const std::string& path);
    // True when the record was written; also leaves the answer in lastSaveSucceeded.
    bool fileSave();
    bool fileSaveAs();

    // Offers to save unsaved changes (Yes, No, Cancel); true when the caller may go on.
    bool askToSaveDataFirst();

    // The request the Open and Save As dialogs are shown with.
    FileDialogRequest openRequest() const;
    FileDialogRequest saveRequest() const;

private:
    LearnerProfileStore& store_;
    CourseCatalogue& catalogue_;
    ProgressTable& progress_;
    SessionState& state_;
    FileDialogs& dialogs_;
    Prompter& prompter_;
    const ProgramFolders& folders_;
    Hooks hooks_;

    bool saveTo(const std::string& path);
    void adoptOpenedFile(const std::filesystem::path& path);
};
