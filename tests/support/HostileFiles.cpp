/*
 * Builds on disk the awkward things that Kind names: named pipes, links to a device, sparse files
 * of gigabytes, links to those, and folders. Every maker starts with clear, which wipes whatever
 * is at the path and makes sure its parent folder exists, so a test may build on the same path
 * again and again. The link kinds first make their target at the path with ".target" added, then a
 * symlink that holds only the target's file name, so the link resolves in its own folder.
 */
#include "support/HostileFiles.h"
#include <fstream>
#include <stdexcept>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace HostileFiles {

namespace {
void clear(const fs::path& at)
{
    std::error_code ignored;
    fs::remove_all(at, ignored);
    // Only the parent is created here; the path itself is left empty for the caller to fill.
    fs::create_directories(at.parent_path());
}

void makePipe(const fs::path& at)
{
    clear(at);
    // 0600 gives read and write to the owner alone; a failure throws so that a test stops rather
    // than running against nothing.
    if (::mkfifo(at.c_str(), 0600) != 0)
        throw std::runtime_error("cannot make a named pipe at " + at.string());
}

fs::path targetBeside(const fs::path& at)
{
    fs::path target = at;
    target += ".target";
    return target;
}

void link(const fs::path& at, const fs::path& target)
{
    clear(at);
    fs::create_symlink(target, at);
}
} // namespace

void makeSparse(const fs::path& at, std::uintmax_t size, const std::string& head)
{
    clear(at);
    std::ofstream(at, std::ios::binary) << head;
    // Growing the file past the written head leaves a hole, so a 4 GiB file takes next to no disk
    // space.
    fs::resize_file(at, size);
}

void make(Kind kind, const fs::path& at)
{
    switch (kind) {
    case Kind::NamedPipe: makePipe(at); break;
    case Kind::Device: link(at, "/dev/zero"); break;
    case Kind::HugeFile: makeSparse(at, kFourGiB); break;
    case Kind::LinkToPipe:
        makePipe(targetBeside(at));
        // A relative target of just the file name, so the link still finds its target if the whole
        // folder is moved.
        link(at, targetBeside(at).filename());
        break;
    case Kind::LinkToHugeFile:
        makeSparse(targetBeside(at), kFourGiB);
        link(at, targetBeside(at).filename());
        break;
    case Kind::Folder:
        clear(at);
        fs::create_directory(at);
        break;
    }
}

const std::vector<Case>& everyKind()
{
    static const std::vector<Case> cases = {
        {Kind::NamedPipe, "a named pipe"},         {Kind::Device, "a link to /dev/zero"},
        {Kind::HugeFile, "a sparse 4 GiB file"},   {Kind::LinkToPipe, "a link to a named pipe"},
        {Kind::LinkToHugeFile, "a link to a sparse 4 GiB file"}, {Kind::Folder, "a folder"},
    };
    return cases;
}

} // namespace HostileFiles
