#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Reading a file that anyone may have put in the program's way: a learner file the pupil picked,
// course media on a disc, the program's own files. Only an ordinary file is read (a named pipe, a
// device or a folder is refused, also behind a link), it is opened without waiting (a named pipe
// with no writer would block the open for ever), and never more than its kind allows is read,
// whatever size the file claims or grows to while it is read.

// How large a file of one kind may be. Every file of the kind is at most maxBytes. When fromHead
// is set it is given the file's first headBytes bytes (fewer when the file is shorter) and the
// file's size, and says how large a file with that header may be, or nothing when the header is
// impossible (damaged, beyond what the kind allows, or promising data the file does not hold).
struct FileLimit {
    std::size_t maxBytes = 0;
    std::size_t headBytes = 0;
    std::function<std::optional<std::size_t>(std::string_view head, std::uint64_t fileSize)> fromHead;

    static FileLimit atMost(std::size_t bytes) { return FileLimit{bytes, 0, {}}; }
};

enum class FileRefusal {
    None,
    CannotOpen,  // missing, not allowed, ...: `error` holds the system's error number
    NotAFile,    // a folder, a named pipe, a device, a socket
    TooLarge,    // larger than its kind allows
    Impossible,  // its header describes something its kind cannot be
    CannotRead,  // the read itself failed: `error` holds the system's error number
};

struct FileReadResult {
    std::string bytes;
    FileRefusal refusal = FileRefusal::None;
    int error = 0;
    std::uint64_t size = 0;     // the size the file had when it was opened
    std::size_t allowed = 0;    // the size it was allowed, for TooLarge

    bool ok() const { return refusal == FileRefusal::None; }
    // Refused for what the file is rather than for where it is: it exists but is no file of its
    // kind, so trying again will not help until the file itself is replaced.
    bool refusedForItsContent() const
    {
        return refusal == FileRefusal::NotAFile || refusal == FileRefusal::TooLarge || refusal == FileRefusal::Impossible;
    }
};

FileReadResult readRegularFile(const std::filesystem::path& path, const FileLimit& limit);

// The whole file when it is an ordinary file of at most maxBytes; nothing otherwise.
std::optional<std::string> readWholeFile(const std::filesystem::path& path, std::size_t maxBytes);

// Whether the path names an ordinary file that can be opened for reading (without reading it).
bool opensAsRegularFile(const std::filesystem::path& path);

// Why a file was refused, in words for a message: "it is not an ordinary file", "it is larger
// than 32769 bytes", or the system's text for the error.
std::string refusalReason(const FileReadResult& result);
// The file named with that reason: The file "<path>" cannot be read: <reason>.
std::string fileRefusalText(const std::filesystem::path& path, const FileReadResult& result);
