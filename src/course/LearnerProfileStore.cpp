#include "course/LearnerProfileStore.h"
#include "core/ProgramText.h"
#include "core/SessionState.h"
#include "course/LearnerFile.h"
#include "course/LearnerRecord.h"
#include "platform/Cp1252.h"
#include "platform/Prompter.h"
#include "platform/RegularFile.h"
#include <QFile>
#include <QString>
#include <stdexcept>

LearnerProfileStore::LearnerProfileStore(LearnerRecord& record, SessionState& state, Prompter& prompter)
    : record_(record), state_(state), prompter_(prompter)
{
}

std::string LearnerProfileStore::titleOf(const std::filesystem::path& path)
{
    return unicodeToCp1252(QFile::decodeName(path.filename().c_str()));
}

std::string LearnerProfileStore::namingFile(int text, const std::filesystem::path& path)
{
    return getText(text) + " '" + titleOf(path) + "'";
}

bool LearnerProfileStore::putUserProfile(const std::string& path)
{
    bool saved = false;
    try {
        saved = writeFileAtomically(path, writeLearnerFile(record_, state_), &lastFailure_);
    } catch (const std::length_error& e) {
        lastFailure_ = {0, e.what()};
    }
    state_.dataDirty = vbool(!saved);
    return saved;
}

int LearnerProfileStore::getUserProfile(const std::string& path)
{
    // A pipe, a device or a file far larger than any record is refused before anything is read,
    // naming the file; a pupil's double-click on the wrong file must neither hang nor exhaust the
    // program.
    const FileReadResult read = readRegularFile(path, FileLimit::atMost(kLargestLearnerFile));
    if (!read.ok()) {
        prompter_.tell(read.refusedForItsContent()
                           ? fileRefusalText(path, read)
                           : namingFile(kCannotOpenText, path) + " (" + refusalReason(read) + ")",
                       PromptIcon::Error);
        return 0;
    }
    bool repaired = false;
    switch (readLearnerFile(read.bytes, record_, state_, &repaired)) {
    case LearnerFileStatus::Loaded:
        if (repaired)
            prompter_.tell(namingFile(kRepairedText, path), PromptIcon::Warning);
        return 1;
    case LearnerFileStatus::WrongVersion: prompter_.tell(kForeignVersion, PromptIcon::Error); return 2;
    case LearnerFileStatus::WrongSignature:
        prompter_.tell(namingFile(kNotALearnerFileText, path), PromptIcon::Error);
        return 2;
    // This program's header with a record cut short or impossible values: the learner's own file,
    // damaged, not somebody else's.
    case LearnerFileStatus::Damaged:
    case LearnerFileStatus::ImpossibleValues: prompter_.tell(namingFile(kDamagedText, path), PromptIcon::Error); return 2;
    }
    return 2;
}
