#include "course/AtomicFile.h"
#include "platform/Cp1252.h"
#include "platform/RegularFile.h"
#include <QString>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Past RLIMIT_FSIZE the kernel sends SIGXFSZ, whose default action ends the process: a learner
// file that cannot be saved must be reported, not take the program and the unsaved work with it.
// Ignored, the signal turns into EFBIG from write.
// Set before every write (it costs one system call), so that nothing that reset it since can
// make a save fatal.
void ignoreFileSizeSignal()
{
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, nullptr);
}

std::string systemText(int code) { return unicodeToCp1252(qt_error_string(code)); }

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Saving through a symbolic link writes the file it names, as QSaveFile did.
fs::path finalFileFor(const fs::path& path)
{
    std::error_code ec;
    if (fs::is_symlink(path, ec)) {
        const fs::path target = fs::canonical(path, ec);
        if (!ec)
            return target;
    }
    return path;
}

} // namespace

fs::path temporaryFileFor(const fs::path& path)
{
    return path.parent_path() / ("." + path.filename().string() + ".saving");
}

bool isTemporaryFile(const fs::path& path)
{
    const std::string name = path.filename().string();
    const std::string_view suffix = ".saving";
    return name.size() > suffix.size() + 1 && name.front() == '.' && name.ends_with(suffix);
}

bool writeFileAtomically(const fs::path& path, std::string_view bytes, WriteFailure* failure)
{
    ignoreFileSizeSignal();
    const fs::path target = finalFileFor(path);
    // Only an ordinary file is ever replaced. The new file would take the place of a device, a
    // named pipe or a folder of that name: /dev/null given as a report's file would become a file.
    if (struct stat existing {}; ::stat(target.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
        if (failure) {
            FileReadResult notAFile;
            notAFile.refusal = FileRefusal::NotAFile;
            *failure = {0, refusalReason(notAFile)};
        }
        return false;
    }
    const fs::path temporary = temporaryFileFor(target);
    int fd = -1;
    const auto fail = [&](int code) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(temporary.c_str());
        if (failure)
            *failure = {code, systemText(code)};
        return false;
    };
    // What a killed save left goes first; O_EXCL then never writes through a link planted under
    // the temporary name.
    if (::unlink(temporary.c_str()) != 0 && errno != ENOENT)
        return fail(errno);
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int code = errno;
        if (failure)
            *failure = {code, systemText(code)};
        return false;
    }
    // The file keeps the permissions it had (a teacher may have made it group-readable).
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(fd, old.st_mode & 07777);
    if (!writeAll(fd, bytes))
        return fail(errno);
    if (::fsync(fd) != 0)
        return fail(errno);
    const int closing = ::close(fd);
    fd = -1;
    if (closing != 0)
        return fail(errno);
    if (::rename(temporary.c_str(), target.c_str()) != 0)
        return fail(errno);
    // The new name on disk too, so that a power cut after the save cannot bring back the old file.
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool writeFileAtomically(const fs::path& path, std::string_view bytes, std::string* error)
{
    WriteFailure failure;
    if (writeFileAtomically(path, bytes, &failure))
        return true;
    if (error)
        *error = failure.reason;
    return false;
}
