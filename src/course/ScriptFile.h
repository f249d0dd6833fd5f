#pragma once
#include <string>
#include <string_view>

// A script file: a 16-bit byte count and that many bytes, line breaks kept.
namespace ScriptFile {
// The longest script a file can hold.
constexpr std::size_t kMaxLength = 32767;
// The largest script file: its count and the longest script. Anything larger is no script file.
constexpr std::size_t kLargestFile = 2 + kMaxLength;

// Throws std::length_error for a script longer than kMaxLength.
std::string encode(std::string_view script);

struct Decoded {
    std::string text;
    bool complete = true;   // false when the file holds fewer bytes than its count says
};
// Never reads past the bytes present: a file cut short gives the bytes that are there.
Decoded decode(std::string_view bytes);

// The path below MediaRoot of a script: "mathdemo\database\", the folder of the node type
// ("question\", "learning\", "helps\"; "help\" for help looked up by name), "ID", id, ".txt".
std::string path(int nodeType, int scriptId, bool lookedUpAsHelp = false);
} // namespace ScriptFile
