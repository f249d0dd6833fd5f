#include "course/LearnerProfileStore.h"
#include "core/ProgramText.h"
#include "core/SessionState.h"
#include "course/AtomicFile.h"
#include "course/LearnerFile.h"
#include "course/LearnerRecord.h"
#include "platform/Cp1252.h"
#include "platform/Prompter.h"
#include <QFile>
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
    QFile file(QFile::decodeName(path.c_str()));
    if (!file.open(QIODevice::ReadOnly)) {
        prompter_.tell(unicodeToCp1252(file.errorString()), PromptIcon::Error);
        return 0;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    switch (readLearnerFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), record_, state_)) {
    case LearnerFileStatus::Loaded: return 1;
    case LearnerFileStatus::WrongVersion: prompter_.tell(kForeignVersion, PromptIcon::Error); return 2;
    case LearnerFileStatus::WrongSignature:
    case LearnerFileStatus::Damaged: prompter_.tell(getText(190), PromptIcon::Error); return 2;
    }
    return 2;
}
