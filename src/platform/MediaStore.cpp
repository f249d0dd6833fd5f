/*
 * Finds the course volume and maps course paths onto real files below it. locate tries the
 * candidate volumes in order and takes the first one whose marker file resolves and opens as a
 * regular file; that volume's brindleMath folder becomes root_. resolve checks a relative course
 * path with safeParts, matches each part case-insensitively with entryIn, and refuses any result
 * outside the base. Results are cached by lowercased path until setRoot changes the root or the
 * cached file disappears. read and readAll pass the resolved path to readRegularFile.
 */
#include "platform/MediaStore.h"
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string lower(std::string_view s)
{
    std::string out(s);
    // The lambda takes unsigned char so that bytes of 0x80 or above never reach tolower as
    // negative values.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

} // namespace

std::optional<fs::path> MediaStore::entryIn(const fs::path& folder, const std::string& name)
{
    std::error_code ec;
    fs::path exact = folder / name;
    // symlink_status does not follow links, so an exact entry wins without listing the folder,
    // even when it is a broken link. On an error the status is unknown, and exists gives false.
    if (fs::exists(fs::symlink_status(exact, ec)))
        return exact;
    const std::string wanted = lower(name);
    // A listing error ends the scan quietly. When several names differ only in case, the first one
    // in listing order wins.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (lower(it->path().filename().string()) == wanted)
            return it->path();
    }
    return std::nullopt;
}

namespace {

// Compares the canonical paths part by part, so "/m/course" does not count as containing
// "/m/courses". A candidate whose link resolves to "/etc/x" differs at its first part and is
// refused.
bool isInside(const fs::path& candidate, const fs::path& base)
{
    std::error_code ec;
    const fs::path realBase = fs::weakly_canonical(base, ec);
    if (ec)
        return false;
    const fs::path real = fs::weakly_canonical(candidate, ec);
    if (ec)
        return false;
    auto b = realBase.begin();
    auto r = real.begin();
    for (; b != realBase.end(); ++b, ++r) {
        if (b->empty())
            continue; // trailing separator of the base
        if (r == real.end() || *r != *b)
            return false;
    }
    return true;
}

} // namespace

MediaStore::MediaStore(std::vector<fs::path> candidateVolumes) : candidates_(std::move(candidateVolumes)) {}

void MediaStore::setCandidates(std::vector<fs::path> candidateVolumes)
{
    candidates_ = std::move(candidateVolumes);
}

std::vector<fs::path> MediaStore::defaultCandidates(const std::optional<std::string>& mediaOption,
                                                    const fs::path& programFolder)
{
    std::vector<fs::path> out;
    // An empty --media value adds no candidate.
    if (mediaOption && !mediaOption->empty())
        out.emplace_back(*mediaOption);
    if (const char* env = std::getenv("QUORVANTA_MEDIA"); env && *env)
        out.emplace_back(env);
    if (!programFolder.empty())
        out.push_back(programFolder / "media");

    // Mounted optical discs first, as the drive scan of old looked at CD-ROM drives.
    std::ifstream mounts("/proc/mounts");
    std::string device, mountPoint, type;
    std::string rest;
    // Only the first three fields of each line are used; getline discards the rest.
    while (mounts >> device >> mountPoint >> type) {
        std::getline(mounts, rest);
        if (type == "iso9660" || type == "udf")
            out.emplace_back(mountPoint);
    }
    for (const char* base : {"/media", "/run/media"}) {
        std::error_code ec;
        // Each folder below a user folder becomes a candidate; they are not checked here, because
        // holdsCourse does that later.
        for (fs::directory_iterator user(base, ec), end; !ec && user != end; user.increment(ec)) {
            std::error_code ec2;
            if (!user->is_directory(ec2))
                continue;
            for (fs::directory_iterator vol(user->path(), ec2), end2; !ec2 && vol != end2; vol.increment(ec2))
                out.push_back(vol->path());
        }
    }
    return out;
}

bool MediaStore::locate()
{
    // Once a root is set, no candidate is tried again until the root is cleared by setRoot.
    if (located())
        return true;
    for (const fs::path& volume : candidates_) {
        if (!holdsCourse(volume))
            continue;
        // The folder is the first part of the marker path that holdsCourse has just resolved.
        setRoot(*resolveBelow(volume, "brindleMath"));
        return true;
    }
    return false;
}

bool MediaStore::holdsCourse(const fs::path& volume)
{
    auto marker = resolveBelow(volume, "brindleMath\\maths.del");
    if (!marker)
        return false;
    // Opened and closed again at once; a pipe or a device under the marker's name is no course.
    return opensAsRegularFile(*marker);
}

void MediaStore::setRoot(const fs::path& mediaRoot)
{
    root_ = mediaRoot;
    // Cached paths belong to the old root, so they are dropped.
    cache_.clear();
}

std::optional<std::vector<std::string>> MediaStore::safeParts(std::string_view relative)
{
    if (relative.empty())
        return std::nullopt;
    // For example, "mathdemo\pictures\x.bmp" gives {"mathdemo", "pictures", "x.bmp"}. "a\.\b" and
    // "a\\b" give {"a", "b"}. "a\..\b", "\x" and "C:x" are refused.
    if (relative.front() == '\\' || relative.front() == '/')
        return std::nullopt;
    if (relative.size() >= 2 && relative[1] == ':')
        return std::nullopt; // a drive letter
    std::vector<std::string> parts;
    std::string part;
    auto flush = [&]() -> bool {
        if (part == "..")
            return false;
        if (!part.empty() && part != ".")
            parts.push_back(part);
        part.clear();
        return true;
    };
    for (char c : relative) {
        if (c == '\\' || c == '/') {
            if (!flush())
                return std::nullopt;
        } else if (c == '\0') {
            // A NUL byte cannot be part of a file name.
            return std::nullopt;
        } else {
            part.push_back(c);
        }
    }
    // A path made only of separators or "." parts has nothing left to name, so it is refused.
    if (!flush() || parts.empty())
        return std::nullopt;
    return parts;
}

std::optional<fs::path> MediaStore::resolveBelow(const fs::path& base, std::string_view relative)
{
    auto parts = safeParts(relative);
    if (!parts || base.empty())
        return std::nullopt;
    fs::path at = base;
    for (const std::string& part : *parts) {
        auto next = entryIn(at, part);
        if (!next)
            return std::nullopt;
        at = *next;
    }
    // A symbolic link below the base must not lead out of it.
    if (!isInside(at, base))
        return std::nullopt;
    return at;
}

std::optional<fs::path> MediaStore::resolve(std::string_view relative) const
{
    if (!located())
        return std::nullopt;
    // The key is lowered, so spellings that differ only in case share one cache entry.
    const std::string key = lower(relative);
    if (auto it = cache_.find(key); it != cache_.end()) {
        std::error_code ec;
        if (fs::exists(it->second, ec))
            return it->second;
        // A cached file that has gone is forgotten and looked up again.
        cache_.erase(it);
    }
    auto found = resolveBelow(root_, relative);
    if (found)
        cache_[key] = *found;
    return found;
}

FileReadResult MediaStore::read(std::string_view relative, const FileLimit& limit) const
{
    auto path = resolve(relative);
    if (!path) {
        FileReadResult missing;
        missing.refusal = FileRefusal::CannotOpen;
        // A path that cannot be found or is refused reads as a missing file.
        missing.error = ENOENT;
        return missing;
    }
    return readRegularFile(*path, limit);
}

std::optional<std::string> MediaStore::readAll(std::string_view relative, const FileLimit& limit) const
{
    FileReadResult result = read(relative, limit);
    if (!result.ok())
        return std::nullopt;
    return std::move(result.bytes);
}
