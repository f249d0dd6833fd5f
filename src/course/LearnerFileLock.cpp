#include "course/LearnerFileLock.h"
#include <QFile>
#include <QLockFile>
#include <string>
#include <string_view>

LearnerFileLock::LearnerFileLock() = default;
LearnerFileLock::~LearnerFileLock() = default;
LearnerFileLock::LearnerFileLock(LearnerFileLock&&) noexcept = default;
LearnerFileLock& LearnerFileLock::operator=(LearnerFileLock&&) noexcept = default;

std::filesystem::path LearnerFileLock::lockFileFor(const std::filesystem::path& learnerFile)
{
    return learnerFile.parent_path() / ("." + learnerFile.filename().string() + ".lock");
}

bool LearnerFileLock::isLockFile(const std::filesystem::path& path)
{
    const std::string name = path.filename().string();
    const std::string_view suffix = ".lock";
    return name.size() > suffix.size() + 1 && name.front() == '.' && name.ends_with(suffix);
}

LearnerFileLock::Outcome LearnerFileLock::lock(const std::filesystem::path& learnerFile)
{
    release();
    auto lock = std::make_unique<QLockFile>(QFile::decodeName(lockFileFor(learnerFile).c_str()));
    // A pupil keeps a file open for hours: only a lock whose process has gone is stale, never an
    // old one (the default would hand the file to a second copy after 30 seconds).
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        lock_ = std::move(lock);
        return Outcome::Locked;
    }
    return lock->error() == QLockFile::LockFailedError ? Outcome::InUse : Outcome::Unavailable;
}

void LearnerFileLock::release() { lock_.reset(); }
