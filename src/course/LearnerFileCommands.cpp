#include "course/LearnerFileCommands.h"
#include "core/ProgramText.h"
#include "core/SessionState.h"
#include "course/CourseCatalogue.h"
#include "course/LearnerProfileStore.h"
#include "course/ProgressTable.h"
#include "platform/Cp1252.h"
#include "platform/FileDialogs.h"
#include "platform/ProgramFolders.h"
#include "platform/Prompter.h"
#include "course/AtomicFile.h"
#include <QFile>
#include <cerrno>

namespace {
const char* const kFilterName = "Quorvanta data files";
const char* const kFilterPattern = "*.QVM";

std::string titleOf(const std::filesystem::path& path) { return LearnerProfileStore::titleOf(path); }
} // namespace

LearnerFileCommands::LearnerFileCommands(LearnerProfileStore& store, CourseCatalogue& catalogue,
                                         ProgressTable& progress, SessionState& state, FileDialogs& dialogs,
                                         Prompter& prompter, const ProgramFolders& folders)
    : store_(store), catalogue_(catalogue), progress_(progress), state_(state), dialogs_(dialogs), prompter_(prompter),
      folders_(folders)
{
}

FileDialogRequest LearnerFileCommands::openRequest() const
{
    FileDialogRequest r;
    r.title = "Open ...";
    r.defaultExtension = "qvm";
    r.initialPath = folders_.learnerDataFolder() / kFilterPattern;
    r.filterName = kFilterName;
    r.filterPattern = kFilterPattern;
    r.mustExist = true;
    return r;
}

FileDialogRequest LearnerFileCommands::saveRequest() const
{
    FileDialogRequest r;
    r.title = "Save as ...";
    r.defaultExtension = "QVM";
    r.initialPath = !state_.dataFileTitle.empty() ? std::filesystem::path(state_.dataFilePath)
                                                  : folders_.learnerDataFolder() / kFilterPattern;
    r.filterName = kFilterName;
    r.filterPattern = kFilterPattern;
    r.overwritePrompt = true;
    return r;
}

void LearnerFileCommands::fileNew()
{
    if (hooks_.openNewLearnerDialog)
        hooks_.openNewLearnerDialog(0);
}

bool LearnerFileCommands::fileOpen()
{
    if (state_.dataDirty != kFalse && !askToSaveDataFirst())
        return false;
    const VBool wasDirty = state_.dataDirty;
    state_.dataDirty = kFalse;
    warnWhenNamedDataFolderIsMissing();
    const auto chosen = dialogs_.chooseFileToOpen(openRequest());
    if (!chosen) {
        state_.dataDirty = wasDirty;
        return false;
    }
    if (openLearnerFile(*chosen) != 1) {
        // The learner in memory is unchanged, and so is whether it needs saving.
        state_.dataDirty = wasDirty;
        return false;
    }
    if (hooks_.resumeFromFile)
        hooks_.resumeFromFile();
    return true;
}

bool LearnerFileCommands::isOpenFile(const std::filesystem::path& path) const
{
    if (openFile_.empty())
        return false;
    // The same file under another name (a link, another spelling of the folder), or the same
    // name when the file has gone from the disk since.
    std::error_code ec;
    if (std::filesystem::equivalent(path, openFile_, ec) && !ec)
        return true;
    const auto normal = [](const std::filesystem::path& p) {
        std::error_code ignored;
        return std::filesystem::absolute(p, ignored).lexically_normal();
    };
    return normal(path) == normal(openFile_);
}

int LearnerFileCommands::openLearnerFile(const std::filesystem::path& path)
{
    // The lock first, so that no other copy can save between our reading and our locking. The
    // file this copy has open already is locked by this copy.
    const bool alreadyOpen = isOpenFile(path);
    LearnerFileLock lock;
    bool readOnly = alreadyOpen && readOnly_;
    if (!alreadyOpen && lock.lock(path) == LearnerFileLock::Outcome::InUse) {
        const auto answer = prompter_.ask(LearnerProfileStore::namingFile(kInUseOpenText, path), PromptButtons::YesNo,
                                          PromptIcon::Warning);
        if (answer != PromptAnswer::Yes)
            return 0;
        readOnly = true;
    }
    const int result = store_.getUserProfile(path.string());
    if (result != 1)
        return result;  // a lock just taken goes with `lock`; the open file keeps its own
    if (!alreadyOpen) {
        lock_ = std::move(lock);
        openFile_ = path;
    }
    readOnly_ = readOnly;
    stamp_ = FileStamp::of(path);
    adoptOpenedFile(path);
    return 1;
}

void LearnerFileCommands::adoptOpenedFile(const std::filesystem::path& path)
{
    state_.dataFilePath = path.string();
    state_.dataFileTitle = titleOf(path);
    catalogue_.createCStructure();
    progress_.CreateTrueMax(true);
    state_.fastForward = kTrue;
}

int LearnerFileCommands::openFromCommandLine(const std::string& path) { return openLearnerFile(path); }

void LearnerFileCommands::forgetOpenFile()
{
    lock_.release();
    openFile_.clear();
    readOnly_ = false;
    stamp_.reset();
}

std::string LearnerFileCommands::saveFailedMessage(const std::filesystem::path& path, const WriteFailure& failure)
{
    const std::string start = std::string(kSaveFailedStart) + " '" + titleOf(path) + "'";
    if (failure.code == ENOSPC || failure.code == EDQUOT)
        return start + ". " + kDiskFullAdvice + " " + kTryAgain;
    return start + " (" + failure.reason + "). " + kTryAgain;
}

bool LearnerFileCommands::saveTo(const std::string& path)
{
    state_.lastSaveSucceeded = kFalse;
    // Saving under the name of a lock or of a save under way would break that lock or that save
    // (a lock written over never goes stale, and the file would stay "in use" for good).
    if (LearnerFileLock::isLockFile(path) || isTemporaryFile(path)) {
        prompter_.tell(saveFailedMessage(path, WriteFailure{0, kReservedNameReason}), PromptIcon::Error);
        return false;
    }
    const bool openFile = isOpenFile(path);
    // Any file but the one this copy holds locked must not be in use by another copy; the lock is
    // taken before writing and kept once the file is the learner's.
    const bool needsLock = !openFile || !lock_.held();
    LearnerFileLock lock;
    if (needsLock && lock.lock(path) == LearnerFileLock::Outcome::InUse) {
        prompter_.tell(LearnerProfileStore::namingFile(kInUseSaveText, path), PromptIcon::Error);
        return false;
    }
    // Somebody else's save since this copy last read or wrote the file is not written over
    // without asking.
    if (openFile && stamp_) {
        const auto onDisk = FileStamp::of(path);
        if (onDisk && *onDisk != *stamp_ &&
            prompter_.ask(LearnerProfileStore::namingFile(kChangedOnDiskText, path), PromptButtons::YesNo,
                          PromptIcon::Warning) != PromptAnswer::Yes)
            return false;
    }
    if (!store_.putUserProfile(path)) {
        prompter_.tell(saveFailedMessage(path, store_.lastFailure()), PromptIcon::Error);
        return false;
    }
    if (needsLock) {
        lock_ = std::move(lock);
        openFile_ = path;
        readOnly_ = false;
    }
    stamp_ = FileStamp::of(path);
    state_.lastSaveSucceeded = kTrue;
    return true;
}

bool LearnerFileCommands::fileSave()
{
    state_.lastSaveSucceeded = kTrue;
    // A read-only learner never writes over the file it came from: Save asks for another name.
    if (state_.dataFilePath.empty() || readOnly_)
        return fileSaveAs();
    return saveTo(state_.dataFilePath);
}

bool LearnerFileCommands::fileSaveAs()
{
    // A learner with a file of their own saves beside it; only a new one starts in the folder.
    if (state_.dataFileTitle.empty())
        warnWhenNamedDataFolderIsMissing();
    const auto chosen = dialogs_.chooseFileToSave(saveRequest());
    if (!chosen) {
        state_.lastSaveSucceeded = kFalse;
        return false;
    }
    // The chosen file becomes the learner's file only once it has been written: after a failed
    // Save As the next Save goes to the file the learner had.
    if (!saveTo(chosen->string()))
        return false;
    state_.dataFilePath = chosen->string();
    state_.dataFileTitle = titleOf(*chosen);
    return true;
}

void LearnerFileCommands::warnWhenNamedDataFolderIsMissing() const
{
    // A school's shared folder that is not mounted on this machine cannot be made either.
    const std::filesystem::path folder = folders_.learnerDataFolder();
    std::error_code ec;
    if (!folders_.namedDataFolder() || std::filesystem::is_directory(folder, ec))
        return;
    prompter_.tell(std::string(kDataFolderMissing) + " '" + unicodeToCp1252(QFile::decodeName(folder.c_str())) + "'",
                   PromptIcon::Warning);
}

bool LearnerFileCommands::askToSaveDataFirst()
{
    const std::string title = state_.dataFileTitle.empty() ? getText(61) : state_.dataFileTitle;
    const auto answer =
        prompter_.ask(getText(191) + " '" + title + "'", PromptButtons::YesNoCancel, PromptIcon::Warning);
    switch (answer) {
    case PromptAnswer::Yes: return fileSave();
    case PromptAnswer::No: state_.dataDirty = kFalse; return true;
    default: return false;
    }
}
