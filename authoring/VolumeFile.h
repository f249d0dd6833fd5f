#pragma once
#include <filesystem>
#include <string>
#include <string_view>

// What a path below a course folder (a volume's MediaRoot, a source folder) leads to. The program
// reads only regular files inside its volume; a folder, a FIFO, a link that loops or leads out of
// the volume stands where a file belongs and must be named to the author, not taken for missing.
struct VolumeFile {
    enum class Kind { Regular, Missing, Folder, Special, LinkLoop, LinkOutside, Unreadable };
    Kind kind = Kind::Missing;
    std::filesystem::path path;   // the entry found, when there is one

    // Looks the path up as the program does (any letter case, "\" or "/").
    static VolumeFile find(const std::filesystem::path& base, std::string_view relative);

    bool usable() const { return kind == Kind::Regular; }
    // Why the program cannot read it: "is a folder", ...; empty for a regular file or a missing one.
    std::string fault() const;
};
