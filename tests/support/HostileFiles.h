#pragma once
#include "platform/RegularFile.h"
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// What a pupil's double-click or a damaged disc can put where the program expects an ordinary
// file: a named pipe, a device, a file of gigabytes, a link to any of them. Huge files are sparse
// (one hole), so they cost no disk.
namespace HostileFiles {

constexpr std::uintmax_t kFourGiB = std::uintmax_t{4} << 30;

enum class Kind {
    NamedPipe,      // with no writer: opening it for reading the usual way waits for ever
    Device,         // a link to /dev/zero, which never ends
    HugeFile,       // 4 GiB, sparse
    LinkToPipe,
    LinkToHugeFile,
    Folder,
};

// Makes a file of that kind at `at`, first removing whatever is there. Link targets are made
// beside it (`at` with ".target" added).
void make(Kind kind, const std::filesystem::path& at);
// A sparse file of `size` bytes whose first bytes are `head`.
void makeSparse(const std::filesystem::path& at, std::uintmax_t size, const std::string& head = {});

struct Case {
    Kind kind;
    const char* what;
};
// Every kind, for tables of cases.
const std::vector<Case>& everyKind();

// A case of a table of headed files: `size` bytes (sparse) beginning with `head`, and what a
// reader with a header-based limit makes of it.
struct HeadedCase {
    const char* what;
    std::uintmax_t size;
    std::string head;
    FileRefusal refusal;
};

} // namespace HostileFiles
