#pragma once
#include <filesystem>

// Where the program's own files and the learner files live.
class ProgramFolders {
public:
    explicit ProgramFolders(std::filesystem::path programFolder) : programFolder_(std::move(programFolder)) {}

    // The folder of the executable: program.txt and the help files sit beside it.
    const std::filesystem::path& programFolder() const { return programFolder_; }
    std::filesystem::path programFile(const std::string& name) const { return programFolder_ / name; }

    // "maths data" in the program folder when that can be written, else
    // $XDG_DATA_HOME/quorvanta/maths data. The folder is created; failures are ignored.
    std::filesystem::path learnerDataFolder() const;

private:
    std::filesystem::path programFolder_;
};

// True when the path lies on an iso9660 or udf mount (a CD or DVD), as /proc/mounts tells.
bool isOnOpticalDisc(const std::filesystem::path& path, const std::filesystem::path& mountsFile = "/proc/mounts");
