#pragma once
#include "course/AtomicFile.h"
#include "course/FileStamp.h"
#include "course/LearnerFileLock.h"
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
//
// The learner's file is locked while it is open (LearnerFileLock): a second copy of the program
// is told the file is in use and may open it read-only, and a read-only learner is never saved
// over that file (Save asks for another name). No save writes over a file that has changed on
// disk since it was read or saved without asking first.
class LearnerFileCommands {
public:
    // The save failure messages: the first names the file, then comes the system's reason, or the
    // disk-space advice when the disk (or the learner's share of it) is full.
    static constexpr const char* kSaveFailedStart = "Failed to save your data in";
    static constexpr const char* kDiskFullAdvice = "Make sure you have enough disk space.";
    static constexpr const char* kTryAgain = "Please try again.";
    static constexpr const char* kReservedNameReason = "the program keeps that name for its own use";
    // Shown before Open or Save As when the folder named for learner files (--data,
    // QUORVANTA_DATA) is not there, followed by a blank and the folder in quotes.
    static constexpr const char* kDataFolderMissing =
        "The folder for learner files cannot be found, so your teacher will not see a file you save "
        "anywhere else. Please tell your teacher. Folder:";
    // Program texts, each followed by a blank and the file's name in quotes.
    static constexpr int kInUseOpenText = 298;   // Yes: open read-only, No: do not open
    static constexpr int kInUseSaveText = 297;
    static constexpr int kChangedOnDiskText = 296; // Yes: save over it, No: do not save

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

    // The learner in memory is no longer the open file's (a new learner record was made): its
    // lock is given up at once so that another copy may open it.
    void forgetOpenFile();
    // The learner's file was opened read-only (it is in use elsewhere).
    bool readOnly() const { return readOnly_; }
    // The save failure message for the file at `path`.
    static std::string saveFailedMessage(const std::filesystem::path& path, const WriteFailure& failure);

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
    // The open learner file: its lock (none when read-only or when no lock can be made there) and
    // the version on disk this copy last read or wrote.
    std::filesystem::path openFile_;
    LearnerFileLock lock_;
    bool readOnly_ = false;
    std::optional<FileStamp> stamp_;

    bool saveTo(const std::string& path);
    // Opens a learner file, taking its lock first; 1 loaded, anything else not (pupil told).
    int openLearnerFile(const std::filesystem::path& path);
    void adoptOpenedFile(const std::filesystem::path& path);
    bool isOpenFile(const std::filesystem::path& path) const;
    // Tells the pupil when the folder named for learner files is not there: the file dialog
    // would quietly start in another folder.
    void warnWhenNamedDataFolderIsMissing() const;
};
