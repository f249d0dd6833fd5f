#include "platform/RegularFile.h"
#include "platform/Cp1252.h"
#include <QFile>
#include <QScopeGuard>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Opens for reading without waiting: a named pipe under a learner file's name must not hang the
// program at the open. Whatever is opened is then looked at through the descriptor, so a file
// swapped for a pipe between a check and the open is still caught.
int openForReading(const std::filesystem::path& path, FileReadResult& result)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        result.refusal = FileRefusal::CannotOpen;
        result.error = errno;
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        result.refusal = FileRefusal::CannotRead;
        result.error = errno;
        ::close(fd);
        return -1;
    }
    if (!S_ISREG(info.st_mode)) {
        result.refusal = FileRefusal::NotAFile;
        ::close(fd);
        return -1;
    }
    result.size = static_cast<std::uint64_t>(std::max<off_t>(info.st_size, 0));
    return fd;
}

ssize_t readSome(int fd, char* into, std::size_t most)
{
    for (;;) {
        const ssize_t got = ::read(fd, into, most);
        if (got >= 0 || errno != EINTR)
            return got;
    }
}

// Appends up to `most` bytes; false when the read failed. Room is made for what the file's size
// promises, and grown only when a file that grew since delivers more.
bool readUpTo(int fd, std::string& data, std::size_t most, std::uint64_t expected, FileReadResult& result)
{
    constexpr std::size_t kGrowth = 64 * 1024;
    const std::size_t start = data.size();
    std::size_t room = static_cast<std::size_t>(std::min<std::uint64_t>(most, expected));
    std::size_t filled = 0;
    for (;;) {
        if (filled == room) {
            if (room == most)
                break;
            room = std::min(most, room + kGrowth);
        }
        data.resize(start + room);
        const ssize_t got = readSome(fd, data.data() + start + filled, room - filled);
        if (got < 0) {
            result.refusal = FileRefusal::CannotRead;
            result.error = errno;
            data.resize(start + filled);
            return false;
        }
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    data.resize(start + filled);
    return true;
}

bool tooLarge(std::uint64_t size, std::size_t allowed, FileReadResult& result)
{
    if (size <= allowed)
        return false;
    result.refusal = FileRefusal::TooLarge;
    result.allowed = allowed;
    return true;
}

} // namespace

FileReadResult readRegularFile(const std::filesystem::path& path, const FileLimit& limit)
{
    FileReadResult result;
    const int fd = openForReading(path, result);
    if (fd < 0)
        return result;
    const auto closeFile = qScopeGuard([fd] { ::close(fd); });

    std::size_t allowed = limit.maxBytes;
    if (tooLarge(result.size, allowed, result))
        return result;
    std::string data;
    if (limit.fromHead) {
        if (!readUpTo(fd, data, std::min(limit.headBytes, allowed), result.size, result))
            return result;
        const std::optional<std::size_t> byHeader = limit.fromHead(data, result.size);
        if (!byHeader) {
            result.refusal = FileRefusal::Impossible;
            return result;
        }
        allowed = std::min(allowed, *byHeader);
        if (tooLarge(std::max<std::uint64_t>(result.size, data.size()), allowed, result))
            return result;
    }
    // One byte more than allowed is asked for, so that a file that grew since it was opened is
    // caught rather than cut.
    const std::uint64_t rest = result.size > data.size() ? result.size - data.size() : 0;
    if (!readUpTo(fd, data, allowed + 1 - data.size(), rest + 1, result))
        return result;
    if (tooLarge(data.size(), allowed, result))
        return result;
    result.bytes = std::move(data);
    return result;
}

std::optional<std::string> readWholeFile(const std::filesystem::path& path, std::size_t maxBytes)
{
    FileReadResult read = readRegularFile(path, FileLimit::atMost(maxBytes));
    if (!read.ok())
        return std::nullopt;
    return std::move(read.bytes);
}

bool opensAsRegularFile(const std::filesystem::path& path)
{
    FileReadResult result;
    const int fd = openForReading(path, result);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

std::string refusalReason(const FileReadResult& result)
{
    switch (result.refusal) {
    case FileRefusal::None: return {};
    case FileRefusal::NotAFile: return "it is not an ordinary file";
    case FileRefusal::TooLarge: return "it is larger than " + std::to_string(result.allowed) + " bytes";
    case FileRefusal::Impossible: return "its header is damaged or describes something this program cannot use";
    case FileRefusal::CannotOpen:
    case FileRefusal::CannotRead: break;
    }
    return std::strerror(result.error);
}

std::string fileRefusalText(const std::filesystem::path& path, const FileReadResult& result)
{
    return "The file \"" + unicodeToCp1252(QFile::decodeName(path.c_str())) + "\" cannot be read: " +
           refusalReason(result) + ".";
}
