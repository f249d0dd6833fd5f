#include "course/LearnerProfileStore.h"
#include "core/ProgramText.h"
#include "core/SessionState.h"
#include "course/AtomicFile.h"
#include "course/LearnerFile.h"
#include "course/LearnerRecord.h"
#include "platform/Prompter.h"
#include "platform/RegularFile.h"
#include <stdexcept>

LearnerProfileStore::LearnerProfileStore(LearnerRecord& record, SessionState& state, Prompter& prompter)
    : record_(record), state_(state), prompter_(prompter)
{
}

bool LearnerProfileStore::putUserProfile(const std::string& path)
{
    bool saved = false;
    try {
        saved = writeFileAtomically(path, writeLearnerFile(record_, state_), &lastError_);
    } catch (const std::length_error& e) {
        lastError_ = e.what();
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
        prompter_.tell(read.refusedForItsContent() ? fileRefusalText(path, read) : refusalReason(read), PromptIcon::Error);
        return 0;
    }
    switch (readLearnerFile(read.bytes, record_, state_)) {
    case LearnerFileStatus::Loaded: return 1;
    case LearnerFileStatus::WrongVersion: prompter_.tell(kForeignVersion, PromptIcon::Error); return 2;
    case LearnerFileStatus::WrongSignature:
    case LearnerFileStatus::Damaged: prompter_.tell(getText(190), PromptIcon::Error); return 2;
    }
    return 2;
}
