#pragma once
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

// The demo course volume the benchmarks read: the first program argument, else the volume built
// in this build tree, else the one in the default build folder.
inline std::optional<std::filesystem::path> demoVolume(int argc, char** argv)
{
    std::filesystem::path candidates[] = {argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::path(),
                                          QV_BENCH_BUILT_MEDIA, QV_BENCH_DEFAULT_MEDIA};
    for (const auto& candidate : candidates)
        if (!candidate.empty() && std::filesystem::is_directory(candidate / "mathdemo"))
            return candidate;
    return std::nullopt;
}

// demoVolume, saying on stderr that the benchmark `what` has nothing to run when there is none.
inline std::optional<std::filesystem::path> demoVolumeOrSay(int argc, char** argv, const char* what)
{
    auto volume = demoVolume(argc, argv);
    if (!volume)
        std::fprintf(stderr, "%s: no demo course volume (build the demo course or pass its folder)\n", what);
    return volume;
}

inline std::optional<std::string> readWholeFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}
