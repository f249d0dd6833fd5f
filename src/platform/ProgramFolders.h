#pragma once
#include <filesystem>
#include <optional>
#include <string>

// Where the program's own files and the learner files live.
class ProgramFolders {
public:
    // dataOption is the folder of --data; without one $QUORVANTA_DATA is asked, once, here. A
    // relative folder is taken from the current folder at this moment.
    explicit ProgramFolders(std::filesystem::path programFolder,
                            const std::optional<std::string>& dataOption = std::nullopt);

    // The folder of the executable: program.txt and the help files sit beside it.
    const std::filesystem::path& programFolder() const { return programFolder_; }
    std::filesystem::path programFile(const std::string& name) const { return programFolder_ / name; }

    // The folder named by --data, else by $QUORVANTA_DATA, else "maths data" in the program
    // folder when that can be written, else $XDG_DATA_HOME/quorvanta/maths data. The folder is
    // created; failures are ignored. A named folder is kept even when it cannot be written: a
    // school's pupils must never save somewhere their teacher does not look.
    std::filesystem::path learnerDataFolder() const;
    // The folder named by --data or $QUORVANTA_DATA, if any.
    const std::optional<std::filesystem::path>& namedDataFolder() const { return namedDataFolder_; }

private:
    std::filesystem::path programFolder_;
    std::optional<std::filesystem::path> namedDataFolder_;
};

// True when the path lies on an iso9660 or udf mount (a CD or DVD), as /proc/mounts tells.
bool isOnOpticalDisc(const std::filesystem::path& path, const std::filesystem::path& mountsFile = "/proc/mounts");
