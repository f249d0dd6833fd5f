/*
 * Wraps MediaStore in the program's Retry/Cancel loops. readMediaFile first locates MediaRoot
 * through findMediaRoot when the store has not been located, then reads the file, and it asks the
 * pupil again after each failure. Any answer but Retry goes through endProgram, which runs the
 * before-exit hook before it requests exit code 0.
 */
#include "core/MediaVolume.h"
#include "core/ProgramText.h"
#include "platform/MediaStore.h"
#include "platform/ProgramExit.h"
#include "platform/Prompter.h"
#include "platform/Cp1252.h"
#include <QFile>
#include <filesystem>

namespace {
constexpr int kNoCourseInChosenFolderText = 294;
} // namespace

MediaVolume::MediaVolume(MediaStore& store, Prompter& prompter, ProgramExit& exit)
    : store_(store), prompter_(prompter), exit_(exit)
{
}

void MediaVolume::endProgram()
{
    if (beforeExit_)
        beforeExit_();
    exit_.requestExit(0);
}

bool MediaVolume::findMediaRoot()
{
    // The chosen-folder check runs only before the store has first been located. The folder is
    // cleared afterwards, so later searches never repeat the message.
    if (!chosenFolder_.empty() && !store_.located()) {
        if (!MediaStore::holdsCourse(chosenFolder_))
            prompter_.tell(getText(kNoCourseInChosenFolderText) + " '" +
                               unicodeToCp1252(QFile::decodeName(chosenFolder_.c_str())) + "'",
                           PromptIcon::Error);
        chosenFolder_.clear();  // said once
    }
    while (!store_.locate()) {
        // Any answer other than Retry, such as closing the prompt, is treated as Cancel.
        const auto answer = prompter_.ask(programText().join(200, 61), PromptButtons::RetryCancel, PromptIcon::Error);
        if (answer != PromptAnswer::Retry) {
            std::error_code ignored;
            std::filesystem::remove("wait.msg", ignored);
            endProgram();
            return false;
        }
    }
    return true;
}

std::optional<std::string> MediaVolume::readMediaFile(std::string_view relative, int messageText,
                                                      const FileLimit& limit)
{
    for (;;) {
        // A store that is no longer located sends the loop back through the search before the next
        // read.
        if (!store_.located() && !findMediaRoot())
            return std::nullopt;
        FileReadResult read = store_.read(relative, limit);
        if (read.ok())
            return std::move(read.bytes);
        std::string message = programText().join(messageText, 197);
        // The plain message is kept unless the store refused the file for its content and can
        // resolve its path; then the message names the file and the reason.
        if (read.refusedForItsContent())
            if (const auto path = store_.resolve(relative))
                message = getText(messageText) + " " + fileRefusalText(*path, read) + " " + getText(197);
        const auto answer = prompter_.ask(message, PromptButtons::RetryCancel, PromptIcon::Error);
        if (answer != PromptAnswer::Retry) {
            endProgram();
            return std::nullopt;
        }
    }
}
