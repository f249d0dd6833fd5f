/*
 * Classifies what a relative path below a course folder leads to. It walks the path one entry at a
 * time with MediaStore's matching, then checks in order for a link loop, a missing target, a link
 * leading outside, a folder, a special file and a permission failure. fault turns the kind into
 * the phrase shown after the path to the author.
 */
#include "authoring/VolumeFile.h"
#include "platform/MediaStore.h"
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

VolumeFile VolumeFile::find(const fs::path& base, std::string_view relative)
{
    VolumeFile file;
    const auto parts = MediaStore::safeParts(relative);
    // An unsafe relative path or an empty base counts as missing.
    if (!parts || base.empty())
        return file;
    fs::path at = base;
    for (const std::string& part : *parts) {
        const auto next = MediaStore::entryIn(at, part);
        if (!next)
            return file;
        at = *next;
    }
    file.path = at;
    std::error_code ec;
    const fs::file_status status = fs::status(at, ec);
    // ELOOP from status means the links loop; it is checked before the general error test, which
    // would otherwise treat it as missing.
    if (ec && ec.value() == ELOOP) {
        file.kind = Kind::LinkLoop;
        return file;
    }
    if (ec || status.type() == fs::file_type::not_found)
        return file; // a link to nothing is as good as missing
    // The program's own look-up refuses what lies outside the volume once links are followed.
    if (!MediaStore::resolveBelow(base, relative)) {
        file.kind = Kind::LinkOutside;
        return file;
    }
    if (fs::is_directory(status)) {
        file.kind = Kind::Folder;
        return file;
    }
    if (!fs::is_regular_file(status)) {
        file.kind = Kind::Special;
        return file;
    }
    // Opening for reading tests the permissions; O_NONBLOCK keeps the open from waiting, and the
    // descriptor is closed straight away.
    const int fd = ::open(at.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        file.kind = Kind::Unreadable;
        return file;
    }
    ::close(fd);
    file.kind = Kind::Regular;
    return file;
}

std::string VolumeFile::fault() const
{
    switch (kind) {
    case Kind::Folder: return "is a folder, not a file";
    case Kind::Special: return "is not a regular file (a FIFO, device or socket)";
    case Kind::LinkLoop: return "is a symbolic link that loops";
    case Kind::LinkOutside: return "is a symbolic link that leads out of the volume, which the program refuses";
    case Kind::Unreadable: return "cannot be read (permissions)";
    case Kind::Regular:
    case Kind::Missing: break;
    }
    return {};
}
