#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>

// Which version of a file is on disk: a file replaced or rewritten since (by a save of another
// program, or by hand) has another stamp. An atomic save gives the file a new inode, so even a
// rewrite within the same clock tick is seen.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;

    bool operator==(const FileStamp&) const = default;

    // Nothing when the file does not exist (or cannot be looked at).
    static std::optional<FileStamp> of(const std::filesystem::path& path);
};
