#pragma once
#include <filesystem>
#include <string>
#include <string_view>

// Writes a whole file through a temporary file beside it that replaces the old one only once
// every byte is on disk: a full disk or a crash never leaves half a file. On failure the old
// file is untouched and `error` (when given) receives the system's explanation.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr);
