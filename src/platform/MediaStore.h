#pragma once
#include "platform/RegularFile.h"
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The media volume. Course data, pictures and speech live below MediaRoot, <volume>/brindlemath/.
// Paths handed in are relative to MediaRoot, in the course's own spelling: backslashes and
// Windows letter case ("mathdemo\pictures\x.bmp"). They are matched case-insensitively against the
// real files, and any path that would leave MediaRoot is refused.
class MediaStore {
public:
    MediaStore() = default;
    explicit MediaStore(std::vector<std::filesystem::path> candidateVolumes);

    // The volumes tried, in order: the --media folder, $QUORVANTA_MEDIA, the demo course built
    // beside the program (<program folder>/media), then mounted optical and removable volumes.
    static std::vector<std::filesystem::path> defaultCandidates(const std::optional<std::string>& mediaOption,
                                                                const std::filesystem::path& programFolder);

    void setCandidates(std::vector<std::filesystem::path> candidateVolumes);
    // Looks for the first volume with the marker file brindleMath\maths.del. Cached after success.
    bool locate();
    // The marker file of a course volume can be read in `volume`.
    static bool holdsCourse(const std::filesystem::path& volume);
    bool located() const { return !root_.empty(); }
    // Uses the given folder as MediaRoot directly (tests, the course tool).
    void setRoot(const std::filesystem::path& mediaRoot);
    const std::filesystem::path& root() const { return root_; }

    // The real file for a path below MediaRoot, or nothing when it does not exist or is refused.
    std::optional<std::filesystem::path> resolve(std::string_view relative) const;
    // The whole file, read at once when it is an ordinary file within its kind's limit; a file
    // that cannot be found is refused as CannotOpen.
    FileReadResult read(std::string_view relative, const FileLimit& limit) const;
    // The same, with nothing for any refusal.
    std::optional<std::string> readAll(std::string_view relative, const FileLimit& limit) const;
    bool exists(std::string_view relative) const { return resolve(relative).has_value(); }

    // Resolution below any folder: used by the course tool on a volume it is building.
    static std::optional<std::filesystem::path> resolveBelow(const std::filesystem::path& base,
                                                             std::string_view relative);
    // The entry of a folder whose name matches `name` ignoring letter case (an exact match wins),
    // whatever kind of entry it is.
    static std::optional<std::filesystem::path> entryIn(const std::filesystem::path& folder, const std::string& name);
    // The path split into its parts, or nothing when it is absolute or climbs out ("..").
    static std::optional<std::vector<std::string>> safeParts(std::string_view relative);

private:
    std::vector<std::filesystem::path> candidates_;
    std::filesystem::path root_;
    mutable std::unordered_map<std::string, std::filesystem::path> cache_;
};
