#pragma once
#include <filesystem>
#include <string>
#include <string_view>

// Why a write failed: the system's error number (to choose the advice) and its text.
struct WriteFailure {
    int code = 0;
    std::string reason;
};

// Writes a whole file through a temporary file beside it that replaces the old one only once
// every byte is on disk: a full disk or a crash never leaves half a file. On failure the old
// file is untouched and `failure` (when given) receives the system's explanation. Only an
// ordinary file (or none) is replaced: a device, a named pipe or a folder of that name is refused.
//
// The temporary file has one fixed name per file (see temporaryFileFor), so that whatever a
// killed save left behind is simply replaced by the next save. A write past the process's
// file-size limit fails with EFBIG like any other failed write instead of ending the program.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes, WriteFailure* failure);
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr);

// The temporary file a save of `path` writes before it takes the file's place.
std::filesystem::path temporaryFileFor(const std::filesystem::path& path);
// Whether the name is one that temporaryFileFor gives.
bool isTemporaryFile(const std::filesystem::path& path);
