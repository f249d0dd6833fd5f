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
#include <QFile>

namespace {
const char* const kFilterName = "Quorvanta data files";
const char* const kFilterPattern = "*.QVM";

// The file name as the learner sees it in messages.
std::string titleOf(const std::filesystem::path& path)
{
    return unicodeToCp1252(QFile::decodeName(path.filename().c_str()));
}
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
    const auto chosen = dialogs_.chooseFileToOpen(openRequest());
    if (!chosen) {
        state_.dataDirty = wasDirty;
        return false;
    }
    if (store_.getUserProfile(chosen->string()) != 1) {
        // The learner in memory is unchanged, and so is whether it needs saving.
        state_.dataDirty = wasDirty;
        return false;
    }
    adoptOpenedFile(*chosen);
    if (hooks_.resumeFromFile)
        hooks_.resumeFromFile();
    return true;
}

void LearnerFileCommands::adoptOpenedFile(const std::filesystem::path& path)
{
    state_.dataFilePath = path.string();
    state_.dataFileTitle = titleOf(path);
    catalogue_.createCStructure();
    progress_.CreateTrueMax(true);
    state_.fastForward = kTrue;
}

int LearnerFileCommands::openFromCommandLine(const std::string& path)
{
    const int result = store_.getUserProfile(path);
    if (result == 1)
        adoptOpenedFile(path);
    return result;
}

bool LearnerFileCommands::saveTo(const std::string& path)
{
    if (store_.putUserProfile(path)) {
        state_.lastSaveSucceeded = kTrue;
        return true;
    }
    prompter_.tell(kSaveFailed, PromptIcon::Error);
    state_.lastSaveSucceeded = kFalse;
    return false;
}

bool LearnerFileCommands::fileSave()
{
    state_.lastSaveSucceeded = kTrue;
    if (state_.dataFilePath.empty())
        return fileSaveAs();
    return saveTo(state_.dataFilePath);
}

bool LearnerFileCommands::fileSaveAs()
{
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
