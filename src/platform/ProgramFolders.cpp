/*
 * Works out where learner files are kept and whether a path lies on a CD or DVD mount. The
 * constructor fixes the named folder once, from the option or else the environment variable, and
 * makes it absolute against the current folder. learnerDataFolder then returns the named folder,
 * or the folder beside the program, or a per-user folder, creating whichever it picks.
 * isOnOpticalDisc reads a mounts table and takes the type of the longest mount point that covers
 * the path.
 */
#include "platform/ProgramFolders.h"
#include <cstdlib>
#include <fstream>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
bool writableFolder(const fs::path& folder)
{
    std::error_code ec;
    fs::create_directories(folder, ec);
    // Errors while creating are ignored. The folder counts only when it exists as a folder
    // afterwards and this process may write into it.
    return fs::is_directory(folder, ec) && ::access(folder.c_str(), W_OK) == 0;
}

// /proc/mounts writes blanks and some other characters in mount points as octal escapes.
std::string unescapeMountPoint(const std::string& s)
{
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 3 < s.size()) {
            const std::string oct = s.substr(i + 1, 3);
            if (oct.size() == 3 && oct.find_first_not_of("01234567") == std::string::npos) {
                // For example, "/media/my\040disc" becomes "/media/my disc", since octal 040 is
                // 32, a blank.
                out.push_back(static_cast<char>(std::stoi(oct, nullptr, 8)));
                i += 3;
                continue;
            }
        }
        out.push_back(s[i]);
    }
    return out;
}
} // namespace

ProgramFolders::ProgramFolders(fs::path programFolder, const std::optional<std::string>& dataOption)
    : programFolder_(std::move(programFolder))
{
    std::string named;
    if (dataOption && !dataOption->empty())
        named = *dataOption;
    else if (const char* env = std::getenv("QUORVANTA_DATA"); env && *env)
        named = env;
    if (!named.empty()) {
        std::error_code ec;
        fs::path absolute = fs::absolute(named, ec);
        // When the current folder cannot be found, the name is kept exactly as given.
        namedDataFolder_ = ec ? fs::path(named) : absolute;
    }
}

fs::path ProgramFolders::learnerDataFolder() const
{
    if (namedDataFolder_) {
        writableFolder(*namedDataFolder_);
        return *namedDataFolder_;
    }
    const fs::path beside = programFolder_ / "maths data";
    if (writableFolder(beside))
        return beside;
    fs::path base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = fs::path(home) / ".local" / "share";
    else
        base = fs::temp_directory_path();
    const fs::path folder = base / "quorvanta" / "maths data";
    writableFolder(folder);
    return folder;
}

bool isOnOpticalDisc(const fs::path& path, const fs::path& mountsFile)
{
    std::error_code ec;
    fs::path real = fs::weakly_canonical(path, ec);
    // Links are resolved first, so a link into a disc mount is judged by where it points. If
    // resolving fails, the path is used as given.
    if (ec)
        real = path;
    const std::string target = real.string();
    std::ifstream mounts(mountsFile);
    std::string device, mountPoint, type, rest;
    size_t bestLength = 0;
    std::string bestType;
    while (mounts >> device >> mountPoint >> type) {
        std::getline(mounts, rest);
        const std::string mp = unescapeMountPoint(mountPoint);
        // A mount point covers the target when they are equal, when it is the root, or when it is
        // a prefix followed by '/'. So "/media/cd" covers "/media/cd/a" but not "/media/cdrom".
        const bool covers = target == mp || mp == "/" ||
                            (target.size() > mp.size() && target.compare(0, mp.size(), mp) == 0 && target[mp.size()] == '/');
        // The ">=" lets a later entry for the same mount point win over an earlier one.
        if (covers && mp.size() >= bestLength) {
            bestLength = mp.size();
            bestType = type;
        }
    }
    // With an unreadable or empty mounts file no type is found, so the answer is false.
    return bestType == "iso9660" || bestType == "udf";
}
