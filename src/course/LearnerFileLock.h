#pragma once
#include <filesystem>
#include <memory>

class QLockFile;

// The lock beside an open learner file (".NAME.lock" in its folder) that tells a second copy of
// the program the file is in use, so that two copies never save over each other's work. The
// lock names the process holding it: a lock left by a copy that crashed (its process gone) is
// stale and is taken over; a copy that is still running keeps it however long it is open.
class LearnerFileLock {
public:
    enum class Outcome {
        Locked,      // this copy holds the lock now
        InUse,       // another running copy of the program holds it
        Unavailable  // no lock can be made there (a folder that may not be written)
    };

    LearnerFileLock();
    ~LearnerFileLock();
    LearnerFileLock(LearnerFileLock&&) noexcept;
    LearnerFileLock& operator=(LearnerFileLock&&) noexcept;

    Outcome lock(const std::filesystem::path& learnerFile);
    void release();
    bool held() const { return lock_ != nullptr; }

    static std::filesystem::path lockFileFor(const std::filesystem::path& learnerFile);
    // Whether the name is one that lockFileFor gives: such a file is never a learner's.
    static bool isLockFile(const std::filesystem::path& path);

private:
    std::unique_ptr<QLockFile> lock_;
};
